#include <gtest/gtest.h>

#include "schedule/Dates.h"
#include "schedule/Recurrence.h"
#include "schedule/SeriesSteps.h"
#include "schedule/tests/StoreFixtures.h"
#include "store/Store.h"

namespace {

using fixtures::AddEvent;
using fixtures::EventSpec;

// Every day of [from, to] on which the event occurs, as "yyyy-MM-dd" texts.
QStringList Occurrences(const EventSpec& e, QDate from, QDate to) {
    Store s;
    const int k = AddEvent(s, e);
    QStringList out;
    for (QDate d = from; d <= to; d = d.addDays(1))
        if (EventOccursOnDate(s, d, k)) out << d.toString(Qt::ISODate);
    return out;
}

}  // namespace

TEST(Dates, DaysInMonthAndSteps) {
    EXPECT_EQ(DaysInMonth(2009, 2), 28);
    EXPECT_EQ(DaysInMonth(2008, 2), 29);
    EXPECT_EQ(DaysInMonth(2009, 12), 31);
    EXPECT_EQ(DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DaysInMonth(2000, 2), 29);
    // Every month of the storable years agrees with the calendar's own count; months past
    // either end of a year count as those of the next or the previous year.
    for (int year = 1; year <= 9999; ++year)
        for (int month = 1; month <= 12; ++month)
            ASSERT_EQ(DaysInMonth(year, month), QDate(year, month, 1).daysInMonth())
                << year << "/" << month;
    EXPECT_EQ(DaysInMonth(2026, 0), 31);
    EXPECT_EQ(DaysInMonth(2026, 14), 28);
    EXPECT_EQ(DateAddMulti(QDate(2024, 2, 29), 1, 0, -1), QDate(2025, 2, 27));
    EXPECT_EQ(DateAddMulti(QDate(2026, 1, 31), 0, 1, 0), QDate(2026, 2, 28));
}

TEST(Recurrence, OneTimeAndDailySeries) {
    const QDate from(2026, 3, 1), to(2026, 3, 31);
    // One-time: its day only; an exception on that day removes it.
    EXPECT_EQ(Occurrences({.date = "2026/03/10"}, from, to), QStringList{"2026-03-10"});
    EXPECT_TRUE(
        Occurrences({.date = "2026/03/10", .exceptions = "2026/03/10"}, from, to).isEmpty());
    // Daily with no flagged weekday, or started on an unflagged day: the start still counts.
    EXPECT_EQ(Occurrences({.date = "2026/03/10", .recurrence = "Day"}, from, to),
              QStringList{"2026-03-10"});
    // Monday and Friday from Tuesday 10 March to the end date Friday 20 March.
    EXPECT_EQ(Occurrences({.date = "2026/03/10",
                           .recurrence = "Day",
                           .daily = "TFFFTFF",
                           .end = "True",
                           .endDate = "2026/03/20"},
                          from, to),
              QStringList({"2026-03-10", "2026-03-13", "2026-03-16", "2026-03-20"}));
    // Sunday is the seventh letter; a short letter text never matches the missing days.
    EXPECT_EQ(Occurrences({.date = "2026/03/01", .recurrence = "Day", .daily = "FFFFFFT"}, from,
                          QDate(2026, 3, 15)),
              QStringList({"2026-03-01", "2026-03-08", "2026-03-15"}));
    EXPECT_EQ(Occurrences({.date = "2026/03/02", .recurrence = "Day", .daily = "TT"}, from,
                          QDate(2026, 3, 10)),
              QStringList({"2026-03-02", "2026-03-03", "2026-03-09", "2026-03-10"}));
    // An end date before the start leaves the start date only.
    EXPECT_EQ(Occurrences({.date = "2026/03/10",
                           .recurrence = "Day",
                           .daily = "TTTTTTT",
                           .end = "True",
                           .endDate = "2026/03/01"},
                          from, to),
              QStringList{"2026-03-10"});
}

TEST(Recurrence, MonthlySameDateFallsOnShorterMonthsLastDay) {
    const QDate from(2026, 1, 1), to(2026, 5, 31);
    struct Case {
        const char* start;
        QStringList expected;
    } cases[] = {
        {"2026/01/31", {"2026-01-31", "2026-02-28", "2026-03-31", "2026-04-30", "2026-05-31"}},
        {"2026/01/30", {"2026-01-30", "2026-02-28", "2026-03-30", "2026-04-30", "2026-05-30"}},
        {"2026/01/29", {"2026-01-29", "2026-02-28", "2026-03-29", "2026-04-29", "2026-05-29"}},
        {"2026/01/28", {"2026-01-28", "2026-02-28", "2026-03-28", "2026-04-28", "2026-05-28"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Occurrences({.date = c.start, .recurrence = "Month"}, from, to), c.expected)
            << c.start;
    // A leap year's February keeps the 29th; an unknown recurrence text behaves as "Month".
    EXPECT_EQ(Occurrences({.date = "2028/01/31", .recurrence = ""}, QDate(2028, 2, 1),
                          QDate(2028, 2, 29)),
              QStringList{"2028-02-29"});
}

TEST(Recurrence, OrdinalRules) {
    const QDate from(2026, 1, 1), to(2026, 12, 31);
    // Second day of every month, and the start date even though it is not the 2nd.
    const QStringList second = Occurrences({.date = "2026/10/15",
                                            .recurrence = "Month",
                                            .sameDate = "False",
                                            .number = "Second",
                                            .day = "Day"},
                                           from, to);
    EXPECT_EQ(second, QStringList({"2026-10-15", "2026-11-02", "2026-12-02"}));
    // Last day of the month.
    EXPECT_EQ(Occurrences({.date = "2026/01/05",
                           .recurrence = "Month",
                           .sameDate = "False",
                           .number = "Last",
                           .day = "Day"},
                          from, QDate(2026, 3, 31)),
              QStringList({"2026-01-05", "2026-01-31", "2026-02-28", "2026-03-31"}));
    // Fourth and last Thursday: in October 2026 (five Thursdays) they differ, in
    // November 2026 (four) they fall on the same day. The stored weekday name is ignored:
    // the start date's weekday (Thursday 1 October) decides.
    const EventSpec fourth{.date = "2026/10/01",
                           .recurrence = "Month",
                           .sameDate = "False",
                           .number = "Fourth",
                           .day = "Monday"};
    EXPECT_EQ(Occurrences(fourth, from, to),
              QStringList({"2026-10-01", "2026-10-22", "2026-11-26", "2026-12-24"}));
    EventSpec last = fourth;
    last.number = "Last";
    EXPECT_EQ(Occurrences(last, from, to),
              QStringList({"2026-10-01", "2026-10-29", "2026-11-26", "2026-12-31"}));
    // An unknown ordinal word keeps only the start date.
    EventSpec fifth = fourth;
    fifth.number = "Fifth";
    EXPECT_EQ(Occurrences(fifth, from, to), QStringList{"2026-10-01"});
}

TEST(Recurrence, YearlyRulesStayInTheStartMonth) {
    const QDate from(2026, 1, 1), to(2030, 12, 31);
    QStringList leapDay = Occurrences({.date = "2028/02/29", .recurrence = "Year"}, from, to);
    EXPECT_EQ(leapDay, QStringList({"2028-02-29", "2029-02-28", "2030-02-28"}));
    // Fourth Thursday of November, starting on Thursday 26 November 2026.
    const QStringList thanksgiving = Occurrences({.date = "2026/11/26",
                                                  .recurrence = "Year",
                                                  .sameDate = "False",
                                                  .number = "Fourth",
                                                  .day = "Thursday"},
                                                 from, to);
    EXPECT_EQ(thanksgiving,
              QStringList({"2026-11-26", "2027-11-25", "2028-11-23", "2029-11-22", "2030-11-28"}));
}

TEST(Recurrence, ExceptionsMarkersAndUnreadableFields) {
    const QDate from(2026, 3, 1), to(2026, 3, 7);
    const EventSpec daily{.date = "2026/03/01", .recurrence = "Day", .daily = "TTTTTTT"};
    EventSpec twoOut = daily;
    twoOut.exceptions = "2026/03/03 2026/03/05";
    EXPECT_EQ(Occurrences(twoOut, from, to),
              QStringList({"2026-03-01", "2026-03-02", "2026-03-04", "2026-03-06", "2026-03-07"}));
    // A blank part from two blanks in a row is skipped; the other exceptions still apply.
    EventSpec doubleBlank = daily;
    doubleBlank.exceptions = "2026/03/03  2026/03/05";
    EXPECT_EQ(Occurrences(doubleBlank, from, to), Occurrences(twoOut, from, to));
    EventSpec deleted = daily;
    deleted.desc = "DELETED RECORD";
    EXPECT_TRUE(Occurrences(deleted, from, to).isEmpty());
    // An unreadable start date occurs on no day; an unreadable end date is no end.
    EXPECT_TRUE(
        Occurrences({.date = "soon", .recurrence = "Day", .daily = "TTTTTTT"}, from, to).isEmpty());
    EventSpec badEnd = daily;
    badEnd.end = "True";
    badEnd.endDate = "never";
    EXPECT_EQ(Occurrences(badEnd, from, to).size(), 7);
    // An invalid day is no day of any event, the start date included.
    Store s;
    const int k = AddEvent(s, {.date = "2026/03/01"});
    EXPECT_FALSE(EventOccursOnDate(s, QDate(), k));
    EXPECT_FALSE(DailyLetterIs("TTTTTTT", QDate(), QLatin1Char('T')));
}

TEST(Recurrence, OrdinalWordsOverDaysAndWeekdays) {
    // Monthly from Tuesday 6 January 2026, looked at over February and March (Tuesdays
    // 3, 10, 17, 24 February and 3, 10, 17, 24, 31 March).
    const QDate from(2026, 2, 1), to(2026, 3, 31);
    struct Case {
        const char* number;
        const char* day;
        QStringList expected;
    } cases[] = {
        {"First", "Day", {"2026-02-01", "2026-03-01"}},
        {"Second", "Day", {"2026-02-02", "2026-03-02"}},
        {"Third", "Day", {"2026-02-03", "2026-03-03"}},
        {"Fourth", "Day", {"2026-02-04", "2026-03-04"}},
        {"Last", "Day", {"2026-02-28", "2026-03-31"}},
        {"First", "Tuesday", {"2026-02-03", "2026-03-03"}},
        {"Second", "Tuesday", {"2026-02-10", "2026-03-10"}},
        {"Third", "Tuesday", {"2026-02-17", "2026-03-17"}},
        {"Fourth", "Tuesday", {"2026-02-24", "2026-03-24"}},
        {"Last", "Tuesday", {"2026-02-24", "2026-03-31"}},
    };
    for (const Case& c : cases) {
        const EventSpec monthly{.date = "2026/01/06",
                                .recurrence = "Month",
                                .sameDate = "False",
                                .number = c.number,
                                .day = c.day};
        EXPECT_EQ(Occurrences(monthly, from, to), c.expected) << c.number << " " << c.day;
        // The same rule yearly keeps only the start month; an end date stops it.
        EventSpec yearly = monthly;
        yearly.recurrence = "Year";
        yearly.end = "True";
        yearly.endDate = "2027/01/31";
        const QStringList years = Occurrences(yearly, QDate(2026, 2, 1), QDate(2028, 12, 31));
        EXPECT_EQ(years.size(), 1) << c.number << " " << c.day << " " << years.join(',');
        if (!years.isEmpty()) {
            EXPECT_TRUE(years.first().startsWith("2027-01-")) << years.first();
        }
    }
}

// The next day of a series from any day on is the first day a day-by-day walk over the
// occurrence rule finds, for every kind of series.
TEST(Recurrence, NextOccurrenceIsTheFirstDayOfTheWalk) {
    const EventSpec series[] = {
        {.date = "2026/03/10"},
        {.date = "2026/03/10", .exceptions = "2026/03/10"},
        {.date = "2026/03/10",
         .recurrence = "Day",
         .daily = "TFFFTFF",
         .exceptions = "2026/03/13 2026/03/16 2026/03/20 2026/03/23"},
        {.date = "2026/03/10", .recurrence = "Day"},  // no weekday: the start only
        {.date = "2026/03/10", .recurrence = "Day", .daily = "TT"},
        {.date = "2026/03/10",
         .recurrence = "Day",
         .daily = "TTTTTTT",
         .end = "True",
         .endDate = "2026/04/02"},
        {.date = "2026/01/31", .recurrence = "Month", .exceptions = "2026/02/28 2026/03/31"},
        {.date = "2026/01/31", .recurrence = "Weekly"},  // an unknown text repeats monthly
        {.date = "2026/03/10",
         .recurrence = "Month",
         .sameDate = "False",
         .number = "Last",
         .day = "Monday"},
        {.date = "2026/03/10", .recurrence = "Month", .sameDate = "False", .number = "Fourth"},
        {.date = "2026/03/10", .recurrence = "Month", .sameDate = "False", .number = "Fifth"},
        {.date = "2024/02/29", .recurrence = "Year", .exceptions = "2027/02/28"},
        {.date = "2026/03/10",
         .recurrence = "Year",
         .sameDate = "False",
         .number = "Second",
         .day = "Tuesday",
         .end = "True",
         .endDate = "2029/03/01"},
    };
    for (const EventSpec& e : series) {
        Store s;
        const int k = AddEvent(s, e);
        const EventSeries read = ReadEventSeries(s, k);
        for (QDate from(2026, 1, 1); from <= QDate(2027, 6, 1); from = from.addDays(5)) {
            const QDate to = from.addDays(900);
            QDate walked;
            for (QDate d = from; d <= to && !walked.isValid(); d = d.addDays(1))
                if (SeriesOccursOn(read, d)) walked = d;
            EXPECT_EQ(NextOccurrence(read, from, to), walked)
                << e.date.toStdString() << " " << e.recurrence.toStdString() << " from "
                << from.toString(Qt::ISODate).toStdString();
        }
        // A span that ends before the next day finds none.
        EXPECT_FALSE(NextOccurrence(read, QDate(2030, 1, 1), QDate(2029, 1, 1)).isValid());
    }
}
