#include "schedule/Dates.h"

int DaysInMonth(int year, int month) {
    // The common case by table: the calendar walks run this for every day they look at.
    if (year >= 1 && year <= 9999 && month >= 1 && month <= 12) {
        static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        return month == 2 && leap ? 29 : kDays[month - 1];
    }
    // Day 0 of the next month is the last day of this one; month 13 is January next year.
    const QDate first = QDate(year, 1, 1).addMonths(month);
    return first.addDays(-1).day();
}

QDate DateAddMulti(const QDate& date, int years, int months, int days) {
    return date.addYears(years).addMonths(months).addDays(days);
}
