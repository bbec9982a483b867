/*
 * Keeps the colours-and-names window's working lists in step with the type table and the class
 * records. AddClassRows rebuilds the table's "Class" rows from the current term's classes,
 * ColorListsFromTypeTable copies the table into five parallel lists for the window to sort and
 * edit, and ApplyColorLists rebuilds the table from the rows that are not classes and writes class
 * colours back into the store. Store columns count positions from 1, while the table and the lists
 * count from 0, so each loop that crosses between them shifts by one.
 */
#include "mainwindow/ColorLists.h"

#include <QCollator>

#include "schedule/TypeTableInit.h"
#include "platform/Units.h"
#include "schedule/RowCommon.h"
#include "store/Store.h"
#include "store/StoredText.h"

namespace {

// Whether class position i (from 1) belongs to the current term.
bool InCurrentTerm(const Store& store, int i) {
    // A term text that does not read as a whole number puts the class in no term, so it is
    // skipped.
    int term = 0;
    return ReadWholeNumber16(store.ClassTerm.value(i), term) && term == store.CurrentTermID;
}

// Appends to all five parallel columns at once, so they keep the same length.
void AppendRow(TypeTable& t, const QString& category, const QString& name, const QString& custom,
               long long fore, long long back) {
    t.TypeCategory.append(category);
    t.TypeName.append(name);
    t.TypeCustomName.append(custom);
    t.TypeForeColor.append(fore);
    t.TypeBackColor.append(back);
}

// Writes a class colour only where it differs from the one its stored text gives, so a
// stored text that is not a plain number (a hand-edited word, "&HE5E5FF") stays as it is
// unless its colour was changed.
void ReplaceColor(StoreColumn& column, int i, long long color) {
    if (platform::ColorTextValue(column.value(i)) == color) return;
    column.replace(i, QString::number(color));
}

}  // namespace

// Works on 0-based indexes i - 1 and i, so i runs from 1 to count - 1. With three rows,
// SwapColorsRows(2) exchanges rows 2 and 3, and SwapColorsRows(3) does nothing; with zero or one
// row every call does nothing.
void ColorLists::SwapColorsRows(int i) {
    if (i < 1 || i >= ColorListCount()) return;
    ColorListCategory.swapItemsAt(i - 1, i);
    ColorListName.swapItemsAt(i - 1, i);
    ColorListCustomName.swapItemsAt(i - 1, i);
    ColorListBackColor.swapItemsAt(i - 1, i);
    ColorListForeColor.swapItemsAt(i - 1, i);
}

void AddClassRows(TypeTable& types, const Store& store) {
    // Walks backwards so that each removal does not shift rows still waiting to be checked.
    for (int r = types.count() - 1; r >= 0; --r) {
        if (types.TypeCategory.at(r) != kTypeCategoryClass) continue;
        types.TypeCategory.removeAt(r);
        types.TypeName.removeAt(r);
        types.TypeCustomName.removeAt(r);
        types.TypeForeColor.removeAt(r);
        types.TypeBackColor.removeAt(r);
    }
    for (int i = 1; i <= store.ClassName.count(); ++i) {
        const QString name = store.ClassName.value(i);
        if (!InCurrentTerm(store, i) || name == DeletedRecordMarker) continue;
        AppendRow(types, kTypeCategoryClass, name, name,
                  platform::ColorTextValue(store.ClassForeColor.value(i)),
                  platform::ColorTextValue(store.ClassBackColor.value(i)));
    }
}

ColorLists ColorListsFromTypeTable(const TypeTable& types) {
    ColorLists lists;
    lists.ColorListCategory = types.TypeCategory;
    lists.ColorListName = types.TypeName;
    lists.ColorListCustomName = types.TypeCustomName;
    lists.ColorListForeColor = types.TypeForeColor;
    lists.ColorListBackColor = types.TypeBackColor;
    return lists;
}

void ApplyColorLists(const ColorLists& lists, TypeTable& types, Store& store) {
    // Starts from an empty table, so rows the window dropped stay dropped. After this call the
    // table holds no "Class" rows.
    types = TypeTable();
    for (int j = 0; j < lists.ColorListCount(); ++j) {
        if (lists.ColorListCategory.at(j) == kTypeCategoryClass) continue;
        AppendRow(types, lists.ColorListCategory.at(j), lists.ColorListName.at(j),
                  lists.ColorListCustomName.at(j), lists.ColorListForeColor.at(j),
                  lists.ColorListBackColor.at(j));
    }
    // Each matching row overwrites the one before it, so with two "Class" rows of the same name
    // the later row wins. Classes outside the current term, and classes with no matching row, keep
    // their colours.
    for (int i = store.ClassName.count(); i >= 1; --i) {
        if (!InCurrentTerm(store, i)) continue;
        for (int j = 0; j < lists.ColorListCount(); ++j) {
            if (lists.ColorListCategory.at(j) != kTypeCategoryClass ||
                lists.ColorListName.at(j) != store.ClassName.value(i))
                continue;
            ReplaceColor(store.ClassForeColor, i, lists.ColorListForeColor.at(j));
            ReplaceColor(store.ClassBackColor, i, lists.ColorListBackColor.at(j));
        }
    }
}

void SortColorsList(ColorLists& lists, int sortColumn, int sortDirection) {
    const int n = lists.ColorListCount();
    // Fewer than two rows are already in order, and any direction other than 1 or 2 leaves the
    // rows alone.
    if (n < 2 || (sortDirection != 1 && sortDirection != 2)) return;
    const QStringList* keys = sortColumn == 1   ? &lists.ColorListCategory
                              : sortColumn == 2 ? &lists.ColorListName
                              : sortColumn == 3 ? &lists.ColorListCustomName
                                                : nullptr;
    if (!keys) return;
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Passes of neighbour exchanges until one exchanges nothing; equal keys stay in order.
    bool exchanged = true;
    // Each pass moves the greatest remaining key to its place, so at most n passes run. keys
    // points into lists, and SwapColorsRows exchanges that list too, so the comparisons always see
    // the current order.
    while (exchanged) {
        exchanged = false;
        for (int i = 1; i < n; ++i) {
            const int order = collator.compare(keys->at(i - 1), keys->at(i));
            // Direction 1 exchanges when the left key sorts after the right one, and direction 2
            // when it sorts before. Ascending over "b", "A", "c" exchanges the first pair to give
            // "A", "b", "c", and the next pass exchanges nothing. Equal keys compare as 0 and are
            // never exchanged.
            if (sortDirection == 1 ? order > 0 : order < 0) {
                lists.SwapColorsRows(i);
                exchanged = true;
            }
        }
    }
}

void RestoreDefaultColors(ColorLists& lists) {
    // Rows with no built-in row of the same category and name keep their colours, and custom names
    // are never touched.
    const TypeTable defaults = BuiltInTypeTable();
    for (int i = lists.ColorListCount() - 1; i >= 0; --i) {
        for (int j = 0; j < defaults.count(); ++j) {
            if (lists.ColorListCategory.at(i) != defaults.TypeCategory.at(j) ||
                lists.ColorListName.at(i) != defaults.TypeName.at(j))
                continue;
            lists.ColorListBackColor[i] = defaults.TypeBackColor.at(j);
            lists.ColorListForeColor[i] = defaults.TypeForeColor.at(j);
        }
    }
}

QString CustomNameFromEntry(const QString& text) {
    // Cuts before trimming. Ten leading blanks followed by 50 letters are cut to the blanks and 40
    // letters, and trimming then leaves 40 letters.
    return TrimBlanks(text.left(kCustomNameLength));
}
