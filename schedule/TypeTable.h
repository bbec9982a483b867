#pragma once
// The task and event type table: five parallel lists, one entry per type. Category
// "Task", "Event" or "Class"; the built-in type name that records store; the custom name
// (empty when the user gave none); the text and fill colours as colour numbers in
// blue-green-red order. Readers scan it from the first entry to the last.
#include <QList>
#include <QStringList>

struct TypeTable {
    QStringList TypeCategory;
    QStringList TypeName;
    QStringList TypeCustomName;
    QList<long long> TypeForeColor;
    QList<long long> TypeBackColor;

    int count() const { return int(TypeName.size()); }
};
