#include "schedule/Dates.h"

int DaysInMonth(int year, int month) {
    // Day 0 of the next month is the last day of this one; month 13 is January next year.
    const QDate first = QDate(year, 1, 1).addMonths(month);
    return first.addDays(-1).day();
}

QDate DateAddMulti(const QDate& date, int years, int months, int days) {
    return date.addYears(years).addMonths(months).addDays(days);
}
