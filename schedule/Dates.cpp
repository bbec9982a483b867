#include "schedule/Dates.h"

QDate ReadStoredDate(const QString& text) {
    const QChar* p = text.constData();
    const QChar* end = p + text.size();
    while (p < end && *p == QLatin1Char(' '))
        ++p;
    while (end > p && *(end - 1) == QLatin1Char(' '))
        --end;
    int parts[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        int digits = 0;
        while (p < end && p->isDigit() && p->unicode() < 128) {
            if (++digits > 4) return {};
            parts[i] = parts[i] * 10 + (p->unicode() - '0');
            ++p;
        }
        if (digits == 0) return {};
        if (i < 2) {
            if (p >= end || (p->isDigit() && p->unicode() < 128)) return {};
            ++p;  // the separator
        }
    }
    if (p != end) return {};
    return QDate(parts[0], parts[1], parts[2]);
}

int DaysInMonth(int year, int month) {
    // Day 0 of the next month is the last day of this one; month 13 is January next year.
    const QDate first = QDate(year, 1, 1).addMonths(month);
    return first.addDays(-1).day();
}

QDate DateAddMulti(const QDate& date, int years, int months, int days) {
    return date.addYears(years).addMonths(months).addDays(days);
}
