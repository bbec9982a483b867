#pragma once
// Date helpers of the schedule computations. Stored date texts are read with
// ParseStoredDate (store/StoredDates.h).
#include <QDate>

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
