/*
 * Helpers the row builders call to look up a row's colours and name in the type table or the class
 * list, write minute totals, read flags, apply the list filters and clamp doubles. They also split
 * class event types: ReadClassEventType produces the parts that IsCurrentTermClassEvent and
 * EventTypeLook then compare against the store.
 */
#include "schedule/RowCommon.h"

#include <limits>

#include "platform/Units.h"
#include "store/Store.h"
#include "store/StoredText.h"

bool FindTypeLook(const TypeTable& types, const QString& category, const QString& typeName,
                  RowLook& look) {
    for (int i = 0; i < types.count(); ++i) {
        // Both the category and the name compare exactly, letter case included.
        if (types.TypeCategory.value(i) != category || types.TypeName.at(i) != typeName) continue;
        // Type names are unique within a category; the first match decides.
        const QString custom = types.TypeCustomName.value(i);
        look.foreColor = types.TypeForeColor.value(i);
        look.backColor = types.TypeBackColor.value(i);
        look.name = custom.isEmpty() ? typeName : custom;
        return true;
    }
    return false;
}

QString MinutesText(qint64 totalMinutes) {
    // At least two digits each; hours of 100 or more keep all their digits. A total below
    // none is shown as none: no part is ever negative.
    if (totalMinutes < 0) totalMinutes = 0;
    const auto twoDigits = [](qint64 n) {
        // The field width pads to two digits but never cuts, so large hours keep every digit.
        return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    };
    return twoDigits(totalMinutes / 60) + QLatin1Char(':') + twoDigits(totalMinutes % 60);
}

bool FlagReadsTrue(const QString& text) {
    return TrimBlanks(text).compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

bool EventFilterPasses(const QString& filter, const QString& eventType) {
    const bool builtInClass = eventType == QLatin1String("Class");
    return filter == QLatin1String("All") || (filter == QLatin1String("Classes") && builtInClass) ||
           (filter == QLatin1String("Other Events") && !builtInClass);
}

bool DoneFilterPasses(const QString& filter, bool done) {
    return filter == QLatin1String("All") || (filter == QLatin1String("Done") && done) ||
           (filter == QLatin1String("Not Done") && !done);
}

int ClampToInt(double value) {
    // NaN is the one value not equal to itself; it gives 0.
    if (!(value == value)) return 0;  // not a number
    if (value >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    // The fraction is dropped toward zero: -2.7 gives -2.
    return int(value);
}

ClassEventType ReadClassEventType(const QString& eventType) {
    ClassEventType t;
    t.isClassEvent =
        eventType.contains(QLatin1String("TermID")) && eventType.contains(QLatin1String("ClassID"));
    if (!t.isClassEvent) return t;
    const qsizetype dash = eventType.indexOf(QLatin1Char('-'));
    if (dash < 0) return t;
    t.hasDash = true;
    // remove drops every occurrence of the marker. The split is at the first dash, so
    // "TermID3-ClassIDA-B" gives term part "3" and class part "A-B".
    t.termPart = eventType.left(dash).remove(QLatin1String("TermID"));
    t.classPart = eventType.mid(dash + 1).remove(QLatin1String("ClassID"));
    // The id is read from the trimmed text, while termPart keeps its blanks for the exact
    // comparison in EventTypeLook.
    t.termID = t.termPart.trimmed().toInt(&t.termIsNumber);
    return t;
}

bool IsCurrentTermClassEvent(const Store& store, const ClassEventType& type) {
    if (!type.isClassEvent || !type.hasDash || !type.termIsNumber) return false;
    if (type.termID != store.CurrentTermID) return false;
    // The class part must equal a ClassID exactly; the term of that class is not checked here.
    return store.ClassID.contains(type.classPart);
}

RowLook EventTypeLook(const Store& store, const TypeTable& types, const QString& eventType) {
    RowLook look;
    // A type-table entry wins over a class for the same event type.
    if (FindTypeLook(types, QStringLiteral("Event"), eventType, look)) return look;
    const ClassEventType type = ReadClassEventType(eventType);
    if (!type.isClassEvent || !type.hasDash) return look;
    for (int c = 1; c <= store.ClassID.count(); ++c) {
        // Compared as text, so the term part must match ClassTerm character for character.
        if (store.ClassTerm.value(c) != type.termPart || store.ClassID.value(c) != type.classPart)
            continue;
        // Class ids are unique over all terms; the first match decides.
        look.foreColor = platform::ColorTextValue(store.ClassForeColor.value(c));
        look.backColor = platform::ColorTextValue(store.ClassBackColor.value(c));
        look.name = store.ClassName.value(c);
        return look;
    }
    return look;
}
