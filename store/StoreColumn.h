#pragma once
// One store column: an ordered list of text values numbered from 1.
#include <QString>
#include <QStringList>
#include <utility>

class StoreColumn {
public:
    int count() const { return int(values_.size()); }
    // The value at position p (1 to count); the empty text for any other position.
    QString value(int p) const { return (p >= 1 && p <= count()) ? values_.at(p - 1) : QString(); }
    QString operator[](int p) const { return value(p); }
    void append(const QString& v) { values_.append(v); }
    void append(QString&& v) { values_.append(std::move(v)); }
    // Inserts after position p (0 inserts at the front); a position past the count appends,
    // one below 0 inserts at the front.
    void insertAfter(int p, const QString& v) { values_.insert(qBound(0, p, count()), v); }
    // Removes position p; every value behind it moves up by one.
    void remove(int p) {
        if (p >= 1 && p <= count()) values_.removeAt(p - 1);
    }
    // Changes the value at p in place: inserts the new value after p, then removes p.
    void replace(int p, const QString& v) {
        if (p < 1 || p > count()) return;
        insertAfter(p, v);
        remove(p);
    }
    void empty() { values_ = QStringList(); }
    void reserve(int n) { values_.reserve(n); }
    const QStringList& values() const { return values_; }

private:
    QStringList values_;
};
