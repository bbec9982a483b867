/*
 * Tests the event list. EventListRangeEnd gives the last day of a Week, Month, Year or Day range,
 * and EventRangeOccurrences walks one event's dates between two days in its own order.
 * BuildEventListRows turns every event's occurrences into parallel row lists with type names and
 * colours, and writes class and other counts to the view's boxes. Walk runs the occurrence walk on
 * a one-event store and returns ISO date strings, so a whole sequence compares at once.
 */
#include <gtest/gtest.h>

#include "schedule/EventListRows.h"
#include "schedule/tests/FakeMainView.h"
#include "schedule/tests/StoreFixtures.h"

using namespace fixtures;

namespace {

// The event added to an empty store is record 1, the index passed to the walk. The dates keep the
// walk's order and are not sorted.
QStringList Walk(const EventSpec& e, const QDate& from, const QDate& to) {
    Store s;
    AddEvent(s, e);
    QStringList out;
    for (const QDate& d : EventRangeOccurrences(s, 1, from, to))
        out << d.toString(Qt::ISODate);
    return out;
}

}  // namespace

// A week ends seven days on, and a month ends one calendar month on, clamped to February's 28th.
// Year and Day both end 364 days on, so 29 February 2024 gives 27 February 2025.
TEST(EventListRange, RangeEnds) {
    EXPECT_EQ(EventListRangeEnd("Week", QDate(2025, 3, 3)), QDate(2025, 3, 10));
    EXPECT_EQ(EventListRangeEnd("Month", QDate(2025, 1, 31)), QDate(2025, 2, 28));
    EXPECT_EQ(EventListRangeEnd("Year", QDate(2024, 2, 29)), QDate(2025, 2, 27));
    EXPECT_EQ(EventListRangeEnd("Day", QDate(2025, 3, 3)), QDate(2026, 3, 2));
}

// The range walk: it reads no exceptions, steps monthly and yearly series from their start,
// lists a weekly series' start first and then its weekdays grouped by offset, and takes
// ordinal weekdays from EventRepeatDay.
TEST(EventListRange, DatesOfEachPatternInTheWindow) {
    // Mondays, Wednesdays and Fridays from Saturday 1 February 2025. The copy below starts on
    // Sunday 2 March, a day the pattern leaves out.
    const EventSpec mwf{.date = "2025/02/01", .recurrence = "Day", .daily = "TFTFTFF"};
    EventSpec mwfFromSunday = mwf;
    mwfFromSunday.date = "2025/03/02";
    // Starts on Saturday 1 March. March's Tuesdays fall on the 4th and 11th and April's on the 1st
    // and 8th, which gives 11 March and 8 April.
    const EventSpec secondTuesday{.date = "2025/03/01",
                                  .recurrence = "Month",
                                  .sameDate = "False",
                                  .number = "Second",
                                  .day = "Tuesday"};
    // Fifth is not read as an ordinal. With a weekday it yields nothing, even across September
    // 2025, which has five Tuesdays.
    EventSpec fifthTuesday = secondTuesday;
    fifthTuesday.number = "Fifth";
    // A one-time event ignores its end fields, and the range end is inclusive. Monthly dates clamp
    // to short months but step from the start, so the 31st returns in March, and a yearly 29
    // February falls to the 28th until 2028. Unlike the calendar marker, an end before the start
    // lists nothing and exception dates are still listed.
    const struct {
        const char* name;
        EventSpec event;
        QDate from, to;
        QStringList expected;
    } cases[] = {
        {"one-time on the range end",
         {.date = "2025/03/10", .end = "True", .endDate = "2025/01/01"},
         {2025, 3, 3},
         {2025, 3, 10},
         {"2025-03-10"}},
        {"one-time the day after", {.date = "2025/03/11"}, {2025, 3, 3}, {2025, 3, 10}, {}},
        {"weekly from before the range, grouped by weekday",
         mwf,
         {2025, 3, 3},
         {2025, 3, 10},
         {"2025-03-03", "2025-03-10", "2025-03-05", "2025-03-07"}},
        {"weekly started on an unchosen Sunday in the range",
         mwfFromSunday,
         {2025, 3, 1},
         {2025, 3, 8},
         {"2025-03-02", "2025-03-03", "2025-03-05", "2025-03-07"}},
        {"monthly on the 31st",
         {.date = "2025/01/31", .recurrence = "Month"},
         {2025, 2, 1},
         {2025, 5, 1},
         {"2025-02-28", "2025-03-31", "2025-04-30"}},
        {"monthly on the 30th",
         {.date = "2025/01/30", .recurrence = "Month"},
         {2025, 2, 1},
         {2025, 5, 1},
         {"2025-02-28", "2025-03-30", "2025-04-30"}},
        {"last day, not the start",
         {.date = "2025/01/15", .recurrence = "Month", .sameDate = "False", .number = "Last"},
         {2025, 1, 1},
         {2025, 3, 31},
         {"2025-01-31", "2025-02-28", "2025-03-31"}},
        {"second Tuesday",
         secondTuesday,
         {2025, 3, 1},
         {2025, 4, 30},
         {"2025-03-11", "2025-04-08"}},
        {"last Friday",
         {.date = "2025/02/01",
          .recurrence = "Month",
          .sameDate = "False",
          .number = "Last",
          .day = "Friday"},
         {2025, 2, 1},
         {2025, 2, 28},
         {"2025-02-28"}},
        {"the named weekday, not the start's (a Tuesday)",
         {.date = "2025/03/04",
          .recurrence = "Month",
          .sameDate = "False",
          .number = "First",
          .day = "Friday"},
         {2025, 3, 1},
         {2025, 4, 30},
         {"2025-03-07", "2025-04-04"}},
        {"\"First\" \"Day\" keeps the start's day number",
         {.date = "2025/01/15", .recurrence = "Month", .sameDate = "False"},
         {2025, 1, 1},
         {2025, 3, 31},
         {"2025-01-15", "2025-02-15", "2025-03-15"}},
        {"an unknown word with \"Day\" keeps it too",
         {.date = "2025/01/15", .recurrence = "Month", .sameDate = "False", .number = "Fifth"},
         {2025, 2, 1},
         {2025, 2, 28},
         {"2025-02-15"}},
        {"an unknown word with a weekday gives nothing",
         fifthTuesday,
         {2025, 3, 1},
         {2025, 12, 31},
         {}},
        {"end date inside the range",
         {.date = "2025/01/10", .recurrence = "Month", .end = "True", .endDate = "2025/03/10"},
         {2025, 1, 1},
         {2025, 12, 31},
         {"2025-01-10", "2025-02-10", "2025-03-10"}},
        {"end date before the range",
         {.date = "2025/01/10", .recurrence = "Month", .end = "True", .endDate = "2025/03/10"},
         {2025, 3, 11},
         {2025, 12, 31},
         {}},
        {"end date before the start: not even the start",
         {.date = "2025/03/05",
          .recurrence = "Day",
          .daily = "TTTTTTT",
          .end = "True",
          .endDate = "2025/03/01"},
         {2025, 3, 1},
         {2025, 3, 31},
         {}},
        {"exception dates are still listed",
         {.date = "2025/03/03",
          .recurrence = "Day",
          .daily = "TFFFFFF",
          .exceptions = "2025/03/10"},
         {2025, 3, 3},
         {2025, 3, 10},
         {"2025-03-03", "2025-03-10"}},
        {"unknown recurrence",
         {.date = "2025/03/05", .recurrence = ""},
         {2025, 3, 1},
         {2025, 3, 31},
         {}},
        {"deleted",
         {.date = "2025/03/05", .desc = "DELETED RECORD"},
         {2025, 3, 1},
         {2025, 3, 31},
         {}},
        {"yearly from 29 February",
         {.date = "2024/02/29", .recurrence = "Year"},
         {2024, 1, 1},
         {2028, 12, 31},
         {"2024-02-29", "2025-02-28", "2026-02-28", "2027-02-28", "2028-02-29"}},
        {"yearly fourth Thursday of November",
         {.date = "2025/11/27",
          .recurrence = "Year",
          .sameDate = "False",
          .number = "Fourth",
          .day = "Thursday"},
         {2025, 1, 1},
         {2027, 12, 31},
         {"2025-11-27", "2026-11-26", "2027-11-25"}},
    };
    // Each case walks its event over its own window.
    for (const auto& c : cases)
        EXPECT_EQ(Walk(c.event, c.from, c.to), c.expected) << c.name;
}

TEST(EventListRows, RowsOfEachRangeWithCountsColoursAndNames) {
    // Event 1 is a birthday on 5 March and event 2 a weekly Monday class series of term 2 from 6
    // January. Event 3 is a monthly Class-typed series from 10 February, and events 4 and 5 are
    // one-time on 10 March, typed None and typed with the absent class 6. Term 2 is not current,
    // yet event 2's rows are built.
    Store s;
    s.CurrentTermID = 1;
    AddClass(s, {.id = "5", .term = "2", .name = "Chem", .foreColor = "128", .backColor = "4096"});
    AddEvent(s, {.date = "2025/03/05", .type = "Birthday"});
    AddEvent(s, {.date = "2025/01/06",
                 .recurrence = "Day",
                 .daily = "TFFFFFF",
                 .type = "TermID2-ClassID5"});
    AddEvent(s, {.date = "2025/02/10", .recurrence = "Month", .type = "Class"});
    AddEvent(s, {.date = "2025/03/10", .type = "None"});
    AddEvent(s, {.date = "2025/03/10", .type = "TermID2-ClassID6"});

    FakeMainView view;
    // Birthday is listed under both Task and Event, and the rows use the Event entry's custom name
    // and colours. The Class entry's empty custom name falls back to its type name.
    view.types.TypeCategory = {"Task", "Event", "Event"};
    view.types.TypeName = {"Birthday", "Birthday", "Class"};
    view.types.TypeCustomName = {"Task birthday", "Bday", ""};
    view.types.TypeForeColor = {1, 2, 3};
    view.types.TypeBackColor = {10, 20, 30};
    const QDate day(2025, 3, 3);

    EventRows rows;
    view.range = "Week";
    BuildEventListRows(s, view, rows, day);
    // The week from 3 March runs to 10 March inclusive. Event 2 gives both Mondays and event 3 its
    // 10 March, and the rows stay grouped by event in store order.
    EXPECT_EQ(rows.EventList, QList<int>({1, 2, 2, 3, 4, 5}));
    EXPECT_EQ(rows.EventListDate, QList<QDate>({{2025, 3, 5},
                                                {2025, 3, 3},
                                                {2025, 3, 10},
                                                {2025, 3, 10},
                                                {2025, 3, 10},
                                                {2025, 3, 10}}));
    // Class events take the class's name and colours. The unmatched types get an empty name, fore
    // colour 0 and a white back.
    EXPECT_EQ(rows.EventListTypeName, QStringList({"Bday", "Chem", "Chem", "Class", "", ""}));
    EXPECT_EQ(rows.EventListForeColor, QList<long long>({2, 128, 128, 3, 0, 0}));
    EXPECT_EQ(rows.EventListBackColor, QList<long long>({20, 4096, 4096, 30, kWhite, kWhite}));
    // Only the Class-typed event counts as a class, and the class-series event counts as other.
    EXPECT_EQ(rows.ClassEventCount, 1);
    EXPECT_EQ(rows.OtherEventCount, 5);
    EXPECT_EQ(view.boxes["TextBoxClasses"].text, "1");
    EXPECT_EQ(view.boxes["TextBoxOtherEvents"].text, "5");
    EXPECT_EQ(view.boxes["TextBoxClasses"].backColor, kWhite);
    EXPECT_EQ(view.boxes["TextBoxOtherEvents"].backColor, kWhite);

    view.range = "Month";
    BuildEventListRows(s, view, rows, day);
    // The month ends 3 April, giving five Mondays for event 2 and only 10 March for event 3, so
    // there are 8 other events.
    EXPECT_EQ(rows.EventList, QList<int>({1, 2, 2, 2, 2, 2, 3, 4, 5}));
    EXPECT_EQ(
        rows.EventListDate.mid(1, 5),
        QList<QDate>({{2025, 3, 3}, {2025, 3, 10}, {2025, 3, 17}, {2025, 3, 24}, {2025, 3, 31}}));
    EXPECT_EQ(rows.OtherEventCount, 8);

    view.range = "Year";
    BuildEventListRows(s, view, rows, day);
    EXPECT_EQ(rows.ClassEventCount, 12);  // 10 March 2025 to 10 February 2026
    EXPECT_EQ(rows.OtherEventCount, 56);  // 53 Mondays to Monday 2 March 2026, and three
    // Row 0 is event 1 and rows 1 to 53 are event 2's Mondays, so row 53 is its last date and row
    // 54 is event 3's first.
    EXPECT_EQ(rows.EventListDate.at(53), QDate(2026, 3, 2));
    EXPECT_EQ(rows.EventListDate.at(54), QDate(2025, 3, 10));
    EXPECT_EQ(rows.EventListTypeName.size(), rows.EventList.size());

    // The filter keeps rows; the counts take every occurrence.
    view.range = "Week";
    view.list = "Classes";
    // The filter drops rows, but the counts still take every occurrence, so the week's totals stay
    // 1 and 5.
    BuildEventListRows(s, view, rows, day);
    EXPECT_EQ(rows.EventList, QList<int>({3}));
    EXPECT_EQ(rows.OtherEventCount, 5);
    view.list = "Other Events";
    BuildEventListRows(s, view, rows, day);
    EXPECT_EQ(rows.EventList, QList<int>({1, 2, 2, 4, 5}));
    view.list = "Homework";
    // A filter that matches no event leaves every row list empty, the parallel lists included,
    // while the totals still sum to the week's six.
    BuildEventListRows(s, view, rows, day);
    EXPECT_TRUE(rows.EventList.isEmpty());
    EXPECT_TRUE(rows.EventListTypeName.isEmpty());
    EXPECT_EQ(rows.ClassEventCount + rows.OtherEventCount, 6);
}
