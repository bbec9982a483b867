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
    if (e.sameDate) {
        const int last = DaysInMonth(D.year(), D.month());
        hit = D.day() == e.start.day() ||
              (D.day() == last && e.start.day() > 28 && D.day() < e.start.day());
    } else {
        hit = OrdinalRuleMatches(e.repeatNumber, e.repeatDay, D, e.start);
    }
    return hit && !(e.recurrence == QLatin1String("Year") && D.month() != e.start.month());
}

bool EventOccursOnDate(const Store& s, const QDate& D, int k) {
    if (s.EventDesc.value(k) == DeletedRecordMarker) return false;
    return SeriesOccursOn(ReadEventSeries(s, k), D);
}
