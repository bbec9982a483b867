/*
 * Reads an event's recurrence fields once into an EventSeries, then answers day by day whether the
 * event occurs. Exception dates are kept as sorted Julian day numbers, so each day's exception
 * test is a binary search. The pattern fields are read whatever the recurrence is, and
 * SeriesOccursOn decides which of them matter.
 */
#include "schedule/EventSeries.h"

#include <algorithm>

#include "schedule/Dates.h"
#include "schedule/RecordReading.h"
#include "schedule/Recurrence.h"
#include "store/Store.h"

EventSeries ReadEventSeries(const Store& s, int k) {
    EventSeries e;
    e.start = ReadStoredDate(s.EventDate.value(k));
    e.recurrence = s.EventRecurrence.value(k);
    e.letters = s.EventRepeatDaily.value(k);
    e.sameDate = s.EventSameDate.value(k) == QLatin1String("True");
    e.repeatNumber = s.EventRepeatNumber.value(k);
    e.repeatDay = s.EventRepeatDay.value(k);
    // The end date is read only when the EventEnd flag is exactly "True"; otherwise end stays
    // invalid.
    if (s.EventEnd.value(k) == QLatin1String("True"))
        e.end = ReadStoredDate(s.EventEndDate.value(k));
    const QString exceptions = s.EventExceptions.value(k);
    if (!exceptions.isEmpty()) {
        for (const QString& part : exceptions.split(QLatin1Char(' '))) {
            const QDate x = ReadStoredDate(part);
            if (x.isValid()) e.exceptionDays.push_back(x.toJulianDay());
        }
        std::sort(e.exceptionDays.begin(), e.exceptionDays.end());
    }
    return e;
}

bool SeriesOccursOn(const EventSeries& e, const QDate& D) {
    if (!e.start.isValid()) return false;
    if (std::binary_search(e.exceptionDays.begin(), e.exceptionDays.end(), D.toJulianDay()))
        return false;
    const qint64 fromStart = DayDiff(e.start, D);
    // The start day itself occurs even for "None", and before the end-date and pattern tests.
    if (fromStart == 0) return true;
    if (e.recurrence == QLatin1String("None") || fromStart < 0) return false;
    if (e.end.isValid() && DayDiff(e.end, D) > 0) return false;

    if (e.recurrence == QLatin1String("Day")) {
        const int position = D.dayOfWeek();  // Monday 1 .. Sunday 7
        return position <= e.letters.size() && e.letters.at(position - 1) == QLatin1Char('T');
    }
    bool hit;
    if (e.sameDate) {
        const int last = DaysInMonth(D.year(), D.month());
        // A start on the 29th to 31st falls back to a shorter month's last day: a series from 31
        // January hits 30 April and 28 February 2023.
        hit = D.day() == e.start.day() ||
              (D.day() == last && e.start.day() > 28 && D.day() < e.start.day());
    } else {
        hit = OrdinalRuleMatches(e.repeatNumber, e.repeatDay, D, e.start);
    }
    return hit && !(e.recurrence == QLatin1String("Year") && D.month() != e.start.month());
}
