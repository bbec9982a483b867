/*
 * Derives the recurrence texts from a date. NthWeekdayOf picks the week-of-month and weekday
 * names, and DayWithSuffix gives the ordinal day. The four caption functions fill these into fixed
 * English templates, taking only the month name from the locale.
 */
#include "planner/RecurrenceTexts.h"

#include "platform/LocaleFormats.h"
#include "schedule/Dates.h"

NthWeekday NthWeekdayOf(const QDate& date) {
    static const char* const weeks[] = {"First", "Second", "Third", "Fourth", "Last"};
    static const char* const days[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                       "Thursday", "Friday", "Saturday"};
    // An invalid date falls back to "First" "Day".
    if (!date.isValid()) return {QStringLiteral("First"), QStringLiteral("Day")};
    // The last day is checked before the week division: 2024-02-29 gives "Last" "Day", while
    // 2024-02-28 gives index (28-1)/7 = 3, "Fourth" plus its weekday.
    if (date.day() == DaysInMonth(date.year(), date.month()))
        return {QStringLiteral("Last"), QStringLiteral("Day")};
    // (day-1)/7 maps days 1 to 7 to 0 and days 29 and 30 to 4; day 10 gives 9/7 = 1, "Second". The
    // weekday table starts at Sunday and is indexed with Weekday(date) - 1, so Weekday must run
    // from 1 to 7.
    return {QString::fromLatin1(weeks[(date.day() - 1) / 7]),
            QString::fromLatin1(days[platform::Weekday(date) - 1])};
}

QString DayWithSuffix(int day) {
    const char* suffix = "th";
    // Days 11, 12 and 13 match none of these tests and keep "th".
    if (day == 1 || day == 21 || day == 31)
        suffix = "st";
    else if (day == 2 || day == 22)
        suffix = "nd";
    else if (day == 3 || day == 23)
        suffix = "rd";
    return QString::number(day) + QLatin1String(suffix);
}

QString MonthlyThisDateCaption(const QDate& date) {
    return QStringLiteral("The %1 of every month").arg(DayWithSuffix(date.day()));
}

QString MonthlyNthCaption(const NthWeekday& choice) {
    // The choice strings are used unchanged, so "Last" "Day" reads "The Last Day of every month".
    return QStringLiteral("The %1 %2 of every month").arg(choice.number, choice.day);
}

QString YearlyThisDateCaption(const QDate& date) {
    return QStringLiteral("The %1 of every %2")
        .arg(DayWithSuffix(date.day()), platform::MonthName(date.month()));
}

QString YearlyNthCaption(const NthWeekday& choice, const QDate& date) {
    return QStringLiteral("The %1 %2 of every %3")
        .arg(choice.number, choice.day, platform::MonthName(date.month()));
}
