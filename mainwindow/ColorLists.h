#pragma once
// The colours-and-names window's working lists and the rules it applies to them, free of
// widgets: the "Class" rows added to the type table for the classes of the current term,
// the working copy, its sort, the default colours, the custom-name entry, and applying the
// working copy back to the type table and the class records when the window closes with OK.
#include <QList>
#include <QString>
#include <QStringList>

#include "schedule/TypeTable.h"

struct Store;

// Five parallel lists, one row per position: a working copy of the type table's rows.
struct ColorLists {
    QStringList ColorListCategory;
    QStringList ColorListName;
    QStringList ColorListCustomName;
    QList<long long> ColorListForeColor;
    QList<long long> ColorListBackColor;

    int ColorListCount() const { return int(ColorListName.size()); }
    // Exchanges rows i and i + 1 (from 1) in all five lists.
    void SwapColorsRows(int i);
};

// The most characters a custom name keeps.
constexpr int kCustomNameLength = 50;

// Removes every "Class" row from the table, then appends one for each class of the
// current term, in class-column order: category "Class", the class's name as default and
// custom name, and its text and background colours (a colour text that is not a number
// reads as 0). Classes marked "DELETED RECORD" are left out.
void AddClassRows(TypeTable& types, const Store& store);

// Every row of the table, in table order.
ColorLists ColorListsFromTypeTable(const TypeTable& types);

// What OK applies: the type table becomes the working rows that are not "Class" rows, in
// the working order; each class of the current term takes the colours of the last "Class"
// row whose default name equals its name (exact comparison), each replaced in place where
// it differs from the colour its stored text gives (the stored text stays otherwise).
void ApplyColorLists(const ColorLists& lists, TypeTable& types, Store& store);

// Sorts the rows by category (column 1), default name (2) or custom name (3), compared as
// text ignoring case, ascending (direction 1) or descending (2); stable. Any other column
// or direction leaves the order alone.
void SortColorsList(ColorLists& lists, int sortColumn, int sortDirection);

// Every "Task" and "Event" row with a built-in row of the same category and name gets that
// row's text and background colours; custom names and "Class" rows stay as they are.
void RestoreDefaultColors(ColorLists& lists);

// The custom name a typed text gives: its first 50 characters without leading and
// trailing blanks.
QString CustomNameFromEntry(const QString& text);
