/*
 * Answers look-ups on the type table by category. Shown gives a row's custom name, or its type
 * name when the custom name is empty. Each function scans the whole table without stopping early,
 * so when several rows match, the last one decides.
 */
#include "planner/TypeChoices.h"

#include "schedule/TypeTable.h"

namespace {

QString Shown(const TypeTable& types, int t) {
    const QString custom = types.TypeCustomName.value(t);
    // An empty custom name falls back to the built-in type name.
    return custom.isEmpty() ? types.TypeName.value(t) : custom;
}

}  // namespace

QStringList TypeDisplayNames(const TypeTable& types, const QString& category,
                             const QString& except) {
    QStringList names;
    for (int t = 0; t < types.count(); ++t)
        if (types.TypeCategory.value(t) == category &&
            (except.isEmpty() || types.TypeName.value(t) != except))
            names << Shown(types, t);
    return names;
}

QString TypeDisplayName(const TypeTable& types, const QString& category, const QString& typeName) {
    QString shown;
    for (int t = 0; t < types.count(); ++t)
        if (types.TypeCategory.value(t) == category && types.TypeName.value(t) == typeName)
            shown = Shown(types, t);
    return shown;
}

bool TypeNameShownAs(const TypeTable& types, const QString& category, const QString& shown,
                     QString& typeName) {
    bool found = false;
    for (int t = 0; t < types.count(); ++t) {
        if (types.TypeCategory.value(t) != category) continue;
        const QString custom = types.TypeCustomName.value(t);
        // An empty custom name never matches, so a row is found by its type name alone; a row
        // matches when either name equals shown.
        if ((!custom.isEmpty() && custom == shown) || types.TypeName.value(t) == shown) {
            typeName = types.TypeName.value(t);
            found = true;
        }
    }
    return found;
}
