/*
 * Builds the dates of repeating series over a range of days. SeriesStepRule reads a monthly or
 * yearly event into a StepRule, StepDate turns step c of that rule into a date, and
 * AppendStepDates walks only the steps that can fall between two days. AppendWeekdayRuns does the
 * same for the weekday letters of a weekly series. Neither of the two appenders reads exceptions
 * or end dates.
 */
#include "schedule/SeriesSteps.h"

#include <algorithm>
#include <limits>

#include "platform/LocaleFormats.h"
#include "schedule/Dates.h"
#include "store/Store.h"

// Sunday gives 1 up to Friday 6; Saturday and any unknown text give 7.
int RepeatDayWeekday(const QString& repeatDay) {
    static const char* const names[] = {"Sunday",    "Monday",   "Tuesday",
                                        "Wednesday", "Thursday", "Friday"};
    for (int w = 0; w < 6; ++w)
        if (repeatDay == QLatin1String(names[w])) return w + 1;
    return 7;
}

bool SeriesStepRule(const Store& s, int i, bool sameDate, StepRule& rule) {
    const QString recurrence = s.EventRecurrence.value(i);
    // Other recurrences get no step rule, and the false result tells the caller so.
    if (recurrence != QLatin1String("Month") && recurrence != QLatin1String("Year")) return false;
    rule.yearly = recurrence == QLatin1String("Year");
    rule.number = s.EventRepeatNumber.value(i);
    const QString repeatDay = s.EventRepeatDay.value(i);
    if (sameDate) {
        rule.kind = StepKind::ShiftStart;
    } else if (repeatDay == QLatin1String("Day")) {
        // "Day" with an ordinal other than "Last" repeats the start's day number, like a same-date
        // series.
        rule.kind = rule.number == QLatin1String("Last") ? StepKind::LastDay : StepKind::ShiftStart;
    } else {
        rule.kind = StepKind::OrdinalWeekday;
        rule.weekday = RepeatDayWeekday(repeatDay);
    }
    return true;
}

namespace {

// The day of month (year, month) with the wanted weekday among the days the ordinal word
// names; 0 for an unknown word.
int OrdinalWeekdayDay(int year, int month, const QString& number, int weekday) {
    const auto weekdayOf = [&](int day) { return platform::Weekday(QDate(year, month, day)); };
    const int last = DaysInMonth(year, month);
    if (number == QLatin1String("Last")) {
        // Seven consecutive days, one of each weekday.
        for (int day = last; day >= last - 6; --day)
            if (weekdayOf(day) == weekday) return day;
        return 0;
    }
    static const char* const words[] = {"First", "Second", "Third", "Fourth"};
    for (int w = 0; w < 4; ++w) {
        if (number != QLatin1String(words[w])) continue;
        // "First" scans days 1 to 7 and "Third" 15 to 21; the highest is 28, which every month
        // has.
        for (int day = 7 * w + 1; day <= 7 * w + 7; ++day)
            if (weekdayOf(day) == weekday) return day;
    }
    return 0;
}

}  // namespace

QDate StepDate(const QDate& start, const StepRule& rule, int c) {
    // addMonths and addYears pull a day number the target month lacks back to that month's last
    // day, so a start on the 31st steps to the 30th in a 30-day month.
    const QDate shifted = rule.yearly ? start.addYears(c) : start.addMonths(c);
    switch (rule.kind) {
        case StepKind::ShiftStart:
            return shifted;
        case StepKind::LastDay:
            // Only the year and month of the shifted date count; the start's day number is
            // ignored.
            return QDate(shifted.year(), shifted.month(),
                         DaysInMonth(shifted.year(), shifted.month()));
        case StepKind::OrdinalWeekday: {
            const int day =
                OrdinalWeekdayDay(shifted.year(), shifted.month(), rule.number, rule.weekday);
            return day == 0 ? QDate() : QDate(shifted.year(), shifted.month(), day);
        }
    }
    return {};
}

bool DailyLetterIs(const QString& letters, const QDate& d, QChar letter) {
    const int position = d.dayOfWeek();  // Monday 1 .. Sunday 7; 0 for an invalid date
    // A letters text shorter than the weekday's position reads as no letter.
    return position >= 1 && position <= letters.size() && letters.at(position - 1) == letter;
}

void AppendWeekdayRuns(const QString& letters, const QDate& from, const QDate& to,
                       QList<QDate>& dates) {
    for (int k = 0; k <= 6; ++k) {
        const QDate first = from.addDays(k);
        if (!DailyLetterIs(letters, first, QLatin1Char('T'))) continue;
        // Runs are appended weekday by weekday, so the dates come grouped by weekday, not in date
        // order.
        for (QDate x = first; x <= to; x = x.addDays(7))
            dates.append(x);
    }
}

void AppendStepDates(const QDate& start, const StepRule& rule, const QDate& from, const QDate& to,
                     QList<QDate>& dates) {
    // Step c falls in the c-th month (or year) after the start's, so every step before the
    // one in from's month (or year) lies before `from`: the walk begins there, however
    // long ago the series started. A rule that gives no date gives none at any step.
    qint64 first = 0;
    if (from.isValid() && start.isValid()) {
        // Example: a start in November and `from` in February of the next year give 12 + 2 - 11 =
        // 3.
        first = rule.yearly
                    ? qint64(from.year()) - start.year()
                    : (qint64(from.year()) - start.year()) * 12 + from.month() - start.month();
        first = std::clamp<qint64>(first, 0, std::numeric_limits<int>::max());
    }
    for (int c = int(first);; ++c) {
        const QDate x = StepDate(start, rule, c);
        // Step dates rise with c, so the first one past `to` ends the walk.
        if (!x.isValid() || x > to) break;
        // The first step may lie in from's month but before `from` itself; it is skipped.
        if (x >= from) dates.append(x);
    }
}
