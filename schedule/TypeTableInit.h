#pragma once
// The built-in task and event types and the lookups every reader of the type table uses.
// Rows are counted from 0 here; -1 means "no row".
#include <QString>
#include <QStringList>

#include "schedule/TypeTable.h"

inline const QString kTypeCategoryTask = QStringLiteral("Task");
inline const QString kTypeCategoryEvent = QStringLiteral("Event");
inline const QString kTypeCategoryClass = QStringLiteral("Class");

// Appends the 27 built-in rows (13 "Task" rows, then 14 "Event" rows) with their default
// colours and custom names. It appends and does not clear.
void InitTypeTable(TypeTable& table);

// A fresh table holding only the built-in rows: the defaults that "Restore Defaults" of
// the colours window goes back to.
TypeTable BuiltInTypeTable();

// The first row of the category whose built-in name equals the type name (exact,
// case-sensitive), or -1. A stored type such as "None" or a class reference has no row.
int FindTypeRow(const TypeTable& table, const QString& category, const QString& typeName);

// The last row of the category whose built-in name equals the type name, or -1: where a
// name stands twice, the later row is the one that counts.
int FindLastTypeRow(const TypeTable& table, const QString& category, const QString& typeName);

// The custom name of the row when it is not empty, else its built-in name.
QString TypeDisplayName(const TypeTable& table, int row);
// The display name of the last row of the category with that built-in name; empty when
// there is none.
QString TypeDisplayName(const TypeTable& table, const QString& category, const QString& typeName);

// The display names of the rows of one category, in table order, leaving out the row whose
// built-in name is `except` (when given): the type list of the task and event editors.
QStringList TypeDisplayNames(const TypeTable& table, const QString& category,
                             const QString& except = QString());

// Maps a name picked in an editor's type list back to the built-in name: every row of
// the category whose custom name (when it has one) or built-in name equals the text
// matches, and the last match wins. False, with typeName left alone, when no row matches.
bool TypeNameForDisplayName(const TypeTable& table, const QString& category, const QString& shown,
                            QString& typeName);
