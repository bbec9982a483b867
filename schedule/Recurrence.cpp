#include "schedule/Recurrence.h"

#include "schedule/Dates.h"
#include "store/Store.h"

namespace {
const QString kDeleted = QStringLiteral("DELETED RECORD");
const QString kTrue = QStringLiteral("True");
}  // namespace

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

bool EventOccursOnDate(const Store& s, const QDate& D, int k) {
    if (!D.isValid()) return false;  // day counts to an invalid date would all read as 0
    if (s.EventDesc.value(k) == kDeleted) return false;

    const QString exceptions = s.EventExceptions.value(k);
    if (!exceptions.isEmpty()) {
        for (const QString& part : exceptions.split(QLatin1Char(' '))) {
            const QDate x = ReadStoredDate(part);
            // A part that is not a date (two blanks in a row) leaves the others in force.
            if (x.isValid() && DayDiff(x, D) == 0) return false;
        }
    }

    const QDate start = ReadStoredDate(s.EventDate.value(k));
    if (!start.isValid()) return false;  // an event without a readable day occurs on none
    const qint64 fromStart = DayDiff(start, D);
    if (fromStart == 0) return true;

    const QString recurrence = s.EventRecurrence.value(k);
    if (recurrence == QLatin1String("None")) return false;
    if (fromStart < 0) return false;

    if (s.EventEnd.value(k) == kTrue) {
        const QDate endDate = ReadStoredDate(s.EventEndDate.value(k));
        if (endDate.isValid() && DayDiff(endDate, D) > 0) return false;
    }

    if (recurrence == QLatin1String("Day")) {
        const int position = D.dayOfWeek();  // Monday 1 .. Sunday 7
        const QString letters = s.EventRepeatDaily.value(k);
        return position <= letters.size() && letters.at(position - 1) == QLatin1Char('T');
    }

    bool hit;
    if (s.EventSameDate.value(k) == kTrue) {
        hit = D.day() == start.day() || (D.day() == DaysInMonth(D.year(), D.month()) &&
                                         start.day() > 28 && D.day() < start.day());
    } else {
        hit = OrdinalRuleMatches(s.EventRepeatNumber.value(k), s.EventRepeatDay.value(k), D, start);
    }
    if (hit && recurrence == QLatin1String("Year") && D.month() != start.month()) return false;
    return hit;
}
