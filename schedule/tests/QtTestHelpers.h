#pragma once
// Test helpers for Qt values: readable texts and dates in test messages, and lists as
// standard vectors for comparisons (Qt's list comparison hands memcmp a null pointer when
// one side is empty, which the sanitizer rejects).
#include <QDate>
#include <QList>
#include <QString>
#include <ostream>
#include <vector>

inline std::ostream& operator<<(std::ostream& os, const QString& s) {
    return os << '"' << s.toStdString() << '"';
}

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << s;
}

inline void PrintTo(const QDate& d, std::ostream* os) {
    *os << d.toString(Qt::ISODate).toStdString();
}

template <typename T>
std::vector<T> Vec(const QList<T>& list) {
    return std::vector<T>(list.begin(), list.end());
}
