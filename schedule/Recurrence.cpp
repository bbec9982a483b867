#include "schedule/Recurrence.h"

#include <algorithm>

#include "schedule/Dates.h"
#include "schedule/RowCommon.h"
#include "schedule/SeriesSteps.h"
#include "store/Store.h"
#include "store/StoredDates.h"

bool OrdinalRuleMatches(const QString& number, const QString& repeatDay, const QDate& D,
                        const QDate& start) {
    const int day = D.day();
    const int last = DaysInMonth(D.year(), D.month());
    if (repeatDay == QLatin1String("Day")) {
        if (number == QLatin1String("First")) return day == 1;
        if (number == QLatin1String("Second")) return day == 2;
        if (number == QLatin1String("Third")) return day == 3;
        if (number == QLatin1String("Fourth")) return day == 4;
        if (number == QLatin1String("Last")) return day == last;
        return false;
    }
    // A weekday rule: the start date's weekday decides, not the stored weekday name.
    if (D.dayOfWeek() != start.dayOfWeek()) return false;
    if (number == QLatin1String("First")) return day <= 7;
    if (number == QLatin1String("Second")) return day >= 8 && day <= 14;
    if (number == QLatin1String("Third")) return day >= 15 && day <= 21;
    if (number == QLatin1String("Fourth")) return day >= 22 && day <= 28;
    if (number == QLatin1String("Last")) return day >= last - 6;
    return false;
}

EventSeries ReadEventSeries(const Store& s, int k) {
    EventSeries e;
    e.start = ParseStoredDate(s.EventDate.value(k));
    e.recurrence = s.EventRecurrence.value(k);
    const QString exceptions = s.EventExceptions.value(k);
    if (!exceptions.isEmpty()) {
        for (const QString& part : exceptions.split(QLatin1Char(' '))) {
            const QDate x = ParseStoredDate(part);
            if (x.isValid()) e.exceptionDays.push_back(x.toJulianDay());
        }
        std::sort(e.exceptionDays.begin(), e.exceptionDays.end());
    }
    // A one-time event occurs on its start date only; the pattern fields do not matter.
    if (!e.start.isValid() || e.recurrence == QLatin1String("None")) return e;
    e.letters = s.EventRepeatDaily.value(k);
    e.sameDate = s.EventSameDate.value(k) == QLatin1String("True");
    e.repeatNumber = s.EventRepeatNumber.value(k);
    e.repeatDay = s.EventRepeatDay.value(k);
    if (s.EventEnd.value(k) == QLatin1String("True"))
        e.end = ParseStoredDate(s.EventEndDate.value(k));
    return e;
}

bool SeriesOccursOn(const EventSeries& e, const QDate& D) {
    // Day counts to an invalid date would all read as 0, the start's own day.
    if (!D.isValid() || !e.start.isValid()) return false;
    if (std::binary_search(e.exceptionDays.begin(), e.exceptionDays.end(), D.toJulianDay()))
        return false;
    const qint64 fromStart = DayDiff(e.start, D);
    if (fromStart == 0) return true;
    if (e.recurrence == QLatin1String("None") || fromStart < 0) return false;
    if (e.end.isValid() && DayDiff(e.end, D) > 0) return false;

    if (e.recurrence == QLatin1String("Day")) return DailyLetterIs(e.letters, D, QLatin1Char('T'));
    bool hit;
    int year, month, day;
    D.getDate(&year, &month, &day);
    if (e.sameDate) {
        const int startDay = e.start.day();
        hit = day == startDay ||
              (startDay > 28 && day < startDay && day == DaysInMonth(year, month));
    } else {
        hit = OrdinalRuleMatches(e.repeatNumber, e.repeatDay, D, e.start);
    }
    return hit && !(e.recurrence == QLatin1String("Year") && month != e.start.month());
}

namespace {

bool IsOrdinalWord(const QString& word) {
    for (const char* w : {"First", "Second", "Third", "Fourth", "Last"})
        if (word == QLatin1String(w)) return true;
    return false;
}

}  // namespace

QDate NextOccurrence(const EventSeries& e, const QDate& from, const QDate& to) {
    if (!e.start.isValid() || !from.isValid() || !to.isValid() || from > to) return {};
    QDate d = from;
    if (d <= e.start) {
        // The start always occurs, unless it is an exception.
        if (e.start <= to && SeriesOccursOn(e, e.start)) return e.start;
        d = e.start.addDays(1);
    }
    if (e.recurrence == QLatin1String("None")) return {};
    const QDate last = e.end.isValid() && e.end < to ? e.end : to;
    if (d > last) return {};
    if (e.recurrence == QLatin1String("Day")) {
        // One of the seven letters must choose a weekday; each exception then delays the
        // next day by at most a week.
        if (!QStringView(e.letters).left(7).contains(QLatin1Char('T'))) return {};
        for (; d <= last; d = d.addDays(1))
            if (SeriesOccursOn(e, d)) return d;
        return {};
    }
    // A monthly (or unknown, read as monthly) or yearly pattern: one day in every month, or
    // in the start's month of every year, unless the ordinal word is none of the five.
    if (!e.sameDate && !IsOrdinalWord(e.repeatNumber)) return {};
    const bool yearly = e.recurrence == QLatin1String("Year");
    QDate month(d.year(), d.month(), 1);
    while (month.isValid() && month <= last) {
        if (yearly && month.month() != e.start.month()) {
            const int year = month.year() + (month.month() > e.start.month() ? 1 : 0);
            month = QDate(year, e.start.month(), 1);
            continue;
        }
        const QDate monthEnd(month.year(), month.month(), month.daysInMonth());
        const QDate stop = std::min(monthEnd, last);
        for (QDate x = std::max(d, month); x <= stop; x = x.addDays(1))
            if (SeriesOccursOn(e, x)) return x;
        month = month.addMonths(1);
    }
    return {};
}

bool EventOccursOnDate(const Store& s, const QDate& D, int k) {
    if (s.EventDesc.value(k) == DeletedRecordMarker) return false;
    return SeriesOccursOn(ReadEventSeries(s, k), D);
}
