#include "schedule/SeriesSteps.h"

#include "platform/LocaleFormats.h"
#include "schedule/Dates.h"

int RepeatDayWeekday(const QString& repeatDay) {
    static const char* const names[] = {"Sunday",    "Monday",   "Tuesday",
                                        "Wednesday", "Thursday", "Friday"};
    for (int w = 0; w < 6; ++w)
        if (repeatDay == QLatin1String(names[w])) return w + 1;
    return 7;
}

namespace {

// The day of month (year, month) with the wanted weekday among the days the ordinal word
// names; 0 for an unknown word.
int OrdinalWeekdayDay(int year, int month, const QString& number, int weekday) {
    const auto weekdayOf = [&](int day) { return platform::Weekday(QDate(year, month, day)); };
    const int last = DaysInMonth(year, month);
    if (number == QLatin1String("Last")) {
        for (int day = last; day >= last - 6; --day)
            if (weekdayOf(day) == weekday) return day;
        return 0;
    }
    static const char* const words[] = {"First", "Second", "Third", "Fourth"};
    for (int w = 0; w < 4; ++w) {
        if (number != QLatin1String(words[w])) continue;
        for (int day = 7 * w + 1; day <= 7 * w + 7; ++day)
            if (weekdayOf(day) == weekday) return day;
    }
    return 0;
}

}  // namespace

QDate StepDate(const QDate& start, const StepRule& rule, int c) {
    const QDate shifted = rule.yearly ? start.addYears(c) : start.addMonths(c);
    switch (rule.kind) {
        case StepKind::ShiftStart:
            return shifted;
        case StepKind::LastDay:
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
    const int position = d.dayOfWeek();  // Monday 1 .. Sunday 7
    return position <= letters.size() && letters.at(position - 1) == letter;
}
