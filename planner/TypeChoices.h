#pragma once
// The type lists of the task and event editors: a type-table entry is shown by its custom
// name when it has one, else by its built-in type name, which is what records store.
#include <QString>
#include <QStringList>

struct TypeTable;

// The shown names of the category's entries in table order, leaving out the entry whose
// type name is `except`.
QStringList TypeDisplayNames(const TypeTable& types, const QString& category,
                             const QString& except = QString());

// The shown name of the last entry of the category with that type name; empty when none.
QString TypeDisplayName(const TypeTable& types, const QString& category, const QString& typeName);

// The type name of the last entry of the category shown as `shown` (by a custom name that
// is not empty, or by its type name); false, typeName left alone, when none is.
bool TypeNameShownAs(const TypeTable& types, const QString& category, const QString& shown,
                     QString& typeName);
