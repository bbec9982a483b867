/*
 * Holds the built-in task and event types as constant arrays, copies them into a TypeTable, and
 * runs linear searches over the table's five parallel lists. AppendRows adds one entry to each
 * list for every built-in type, so the lists grow together; built-in text colours are always 0.
 * Every lookup compares the category and the built-in name exactly. FindTypeRow scans forward and
 * FindLastTypeRow scans backward. The display-name lookup by type name and TypeNameForDisplayName
 * both let the last matching row win.
 */
#include "schedule/TypeTableInit.h"

namespace {

struct BuiltInType {
    const char* name;
    const char* customName;
    long long backColor;  // &HBBGGRR
};

constexpr BuiltInType kTaskTypes[] = {
    {"School", "", 0xA3C4DE},     {"Class", "", 0x9797F9},   {"Home", "", 0xC6E7FF},
    {"Personal", "", 0xADEFEF},   {"Friends", "", 0xFCFED6}, {"Family", "", 0xBFFFBF},
    {"Recreation", "", 0xFFE7B3}, {"Work", "", 0xA8FFFF},    {"Project", "", 0xE8E1FF},
    {"Idea", "", 0xD0D92D},       {"Custom1", "", 0xFFFFFF}, {"Custom2", "", 0xFFFFFF},
    {"Custom3", "", 0xFFFFFF},
};

constexpr BuiltInType kEventTypes[] = {
    {"Study Time", "Study Time", 0x4A4AFF},
    {"Class", "", 0x9797F9},
    {"Birthday", "", 0xE6B9E6},
    {"Holiday", "", 0x00D9FF},
    {"School", "", 0xA3C4DE},
    {"Home", "", 0xC6E7FF},
    {"Personal", "", 0xADEFEF},
    {"Friends", "", 0xFCFED6},
    {"Family", "", 0xBFFFBF},
    {"Recreation", "", 0xFFE7B3},
    {"Work", "", 0xA8FFFF},
    {"Custom1", "", 0xFFFFFF},
    {"Custom2", "", 0xFFFFFF},
    {"Custom3", "", 0xFFFFFF},
};

// N is taken from the array's size, so each table's length comes from its initializer alone.
template <std::size_t N>
void AppendRows(TypeTable& table, const QString& category, const BuiltInType (&rows)[N]) {
    for (const BuiltInType& t : rows) {
        table.TypeCategory.append(category);
        table.TypeName.append(QString::fromLatin1(t.name));
        table.TypeCustomName.append(QString::fromLatin1(t.customName));
        // Every built-in type starts with text colour 0; only the fill colour comes from the
        // array.
        table.TypeForeColor.append(0);
        table.TypeBackColor.append(t.backColor);
    }
}

}  // namespace

void InitTypeTable(TypeTable& table) {
    // Task rows come first, so in a fresh table rows 0–12 are "Task" and rows 13–26 are "Event".
    AppendRows(table, kTypeCategoryTask, kTaskTypes);
    AppendRows(table, kTypeCategoryEvent, kEventTypes);
}

TypeTable BuiltInTypeTable() {
    TypeTable table;
    InitTypeTable(table);
    return table;
}

int FindTypeRow(const TypeTable& table, const QString& category, const QString& typeName) {
    for (int i = 0; i < table.count(); ++i)
        if (table.TypeCategory.at(i) == category && table.TypeName.at(i) == typeName) return i;
    return -1;
}

int FindLastTypeRow(const TypeTable& table, const QString& category, const QString& typeName) {
    for (int i = table.count() - 1; i >= 0; --i)
        if (table.TypeCategory.at(i) == category && table.TypeName.at(i) == typeName) return i;
    return -1;
}

QString TypeDisplayName(const TypeTable& table, int row) {
    // `row` must lie in 0..count()-1, because `at` gives no checked fallback.
    const QString& custom = table.TypeCustomName.at(row);
    return custom.isEmpty() ? table.TypeName.at(row) : custom;
}

QString TypeDisplayName(const TypeTable& table, const QString& category, const QString& typeName) {
    // Searching from the end makes a later duplicate of a name take effect over an earlier one.
    const int row = FindLastTypeRow(table, category, typeName);
    return row < 0 ? QString() : TypeDisplayName(table, row);
}

QStringList TypeDisplayNames(const TypeTable& table, const QString& category,
                             const QString& except) {
    QStringList names;
    // An empty `except` keeps every row of the category.
    for (int i = 0; i < table.count(); ++i)
        if (table.TypeCategory.at(i) == category &&
            (except.isEmpty() || table.TypeName.at(i) != except))
            names.append(TypeDisplayName(table, i));
    return names;
}

bool TypeNameForDisplayName(const TypeTable& table, const QString& category, const QString& shown,
                            QString& typeName) {
    bool found = false;
    // The loop has no early exit, so each later match overwrites typeName. For example, if the
    // Custom1 task row (row 10) has the custom name "Home", then "Home" matches row 2 and then row
    // 10, and the result is "Custom1".
    for (int i = 0; i < table.count(); ++i) {
        if (table.TypeCategory.at(i) != category) continue;
        // An empty custom name means "none": it never matches, not even an empty text.
        const QString& custom = table.TypeCustomName.at(i);
        if ((!custom.isEmpty() && custom == shown) || table.TypeName.at(i) == shown) {
            typeName = table.TypeName.at(i);
            found = true;
        }
    }
    return found;
}
