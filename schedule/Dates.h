#pragma once
// Date helpers of the schedule computations.
#include <QDate>
#include <QString>

// Reads a stored date: year, month and day in this order, each a run of digits, joined by
// any single non-digit character ("2026/03/09", "2026-3-9", "2026.03.09"). Leading and
// trailing blanks are ignored. An invalid QDate when the text is not such a date.
QDate ReadStoredDate(const QString& text);

// The number of days of a month (February by the Gregorian leap rule).
int DaysInMonth(int year, int month);

// The number of whole calendar days from a to b: 0 on the same day, negative when b is
// earlier.
inline qint64 DayDiff(const QDate& a, const QDate& b) {
    return a.daysTo(b);
}

// Moves a date by years, then months, then days. Year and month steps keep the day number
// and give the last day of the target month when that month is shorter.
QDate DateAddMulti(const QDate& date, int years, int months, int days);
