/*
 * Tests which events BuildDayEventRows puts in a day's rows under each mode and list filter, and
 * the name and colours each row takes from its type or class. It also tests how ShowDayEventTotals
 * counts classes, other events and study time. The fixture stores thirteen events, numbered by the
 * comments beside them, with twelve of them on kDay. The remaining tests build their own store to
 * check duration parsing and a recurring series with an exception.
 */
#include <gtest/gtest.h>

#include "schedule/DayEvents.h"
#include "schedule/RowCommon.h"
#include "schedule/tests/FakeMainView.h"
#include "schedule/tests/StoreFixtures.h"

using namespace fixtures;

namespace {

// One day's events of every kind the rows and totals tell apart. The current term is 2;
// class 5 belongs to it, class 7 to term 1.
struct DayEvents : ::testing::Test {
    Store store;
    FakeMainView view;
    EventRows rows;

    void SetUp() override {
        // Term 2 is current, so only class 5's events count as current-term classes.
        store.CurrentTermID = 2;
        // Row 2 shows these colours, 255 and 65280, and the name Biology.
        AddClass(store, {"5", "2", "Biology", "255", "65280"});
        AddClass(store, {"7", "1", "Old Class", "1", "2"});
        // Colours 11 to 16 differ from every default, so the expected vectors show which type row
        // supplied each look.
        AddType(view.types, "Event", "Class", "", 11, 12);
        AddType(view.types, "Event", "Meeting", "Club", 13, 14);
        AddType(view.types, "Event", "Study Time", "", 15, 16);
        // Its category is "Task", so event 5's "None" finds no event type and keeps the
        // black-on-white look with no name.
        AddType(view.types, "Task", "None", "Nothing", 17, 18);  // not an event type
        view.setMode(Mode::Events);

        const char* d = "2026/03/10";
        AddEvent(store, {.date = d, .type = "Class"});             // 1 built-in class type
        AddEvent(store, {.date = d, .type = "TermID2-ClassID5"});  // 2 current term
        AddEvent(store, {.date = d, .type = "TermID1-ClassID7"});  // 3 other term
        AddEvent(store, {.date = d, .type = "TermID2-ClassID9"});  // 4 class is gone
        AddEvent(store, {.date = d, .type = "None"});              // 5
        AddEvent(store, {.date = d, .type = "Meeting"});           // 6 custom name
        AddEvent(store, {.date = d, .type = "Study Time", .duration = "1.5 Hours"});   // 7
        AddEvent(store, {.date = d, .type = "Study Time", .duration = "30 Minutes"});  // 8
        AddEvent(store, {.date = "2026/03/11", .type = "Meeting"});                 // 9 another day
        AddEvent(store, {.date = d, .desc = "DELETED RECORD", .type = "Meeting"});  // 10
        AddEvent(store, {.date = d, .type = "TermID2ClassID5"});                    // 11 no "-"
        AddEvent(store, {.date = d, .type = "TermIDx-ClassID5"});  // 12 term not a number
        AddEvent(store, {.date = d, .type = "TermID2-ClassID7"});  // 13 class of term 1
    }

    // The filter is set before the build, and each call replaces the rows of the one before.
    std::vector<int> RowsUnder(const QString& filter) {
        view.list = filter;
        BuildDayEventRows(store, view, rows, kDay);
        return Vec(rows.EventList);
    }
};

// Events 3, 4, 11 and 12 (other term, missing class, malformed types), 9 (another day) and 10
// (deleted) never appear. Event 13 is kept even though class 7 belongs to term 1.
TEST_F(DayEvents, ListFilterAndCurrentTermDecideTheRows) {
    struct Case {
        Mode mode;
        const char* filter;
        std::vector<int> expected;
    } cases[] = {
        {Mode::Events, "All", {1, 2, 5, 6, 7, 8, 13}},
        {Mode::Events, "Classes", {1}},
        {Mode::Events, "Other Events", {2, 5, 6, 7, 8, 13}},
        {Mode::Events, "Not Done", {}},  // another mode's choice passes nothing
        {Mode::Events, "", {}},
        {Mode::Calendar, "Not Done", {1, 2, 5, 6, 7, 8, 13}},  // the calendar ignores it
        {Mode::Calendar, "Classes", {1, 2, 5, 6, 7, 8, 13}},
    };
    for (const Case& c : cases) {
        view.setMode(c.mode);
        EXPECT_EQ(RowsUnder(c.filter), c.expected) << c.filter;
        // All five lists must have one entry per row for the views' sorts to keep them in step.
        const qsizetype n = qsizetype(c.expected.size());
        EXPECT_EQ(Vec(rows.EventListDate), std::vector<QDate>(c.expected.size(), kDay));
        EXPECT_EQ(rows.EventListForeColor.size(), n);
        EXPECT_EQ(rows.EventListBackColor.size(), n);
        EXPECT_EQ(rows.EventListTypeName.size(), n);
    }
}

TEST_F(DayEvents, RowsCarryTheTypeOrClassLook) {
    // ASSERT stops the test here, so the vectors below can be compared index by index against
    // these rows.
    ASSERT_EQ(RowsUnder("All"), std::vector<int>({1, 2, 5, 6, 7, 8, 13}));
    // Event 13's class reference finds no look, so it gets an empty name, text colour 0 and fill
    // 16777215, the same as event 5.
    EXPECT_EQ(rows.EventListTypeName,
              QStringList({"Class", "Biology", "", "Club", "Study Time", "Study Time", ""}));
    EXPECT_EQ(Vec(rows.EventListForeColor), std::vector<long long>({11, 255, 0, 13, 15, 15, 0}));
    EXPECT_EQ(Vec(rows.EventListBackColor),
              std::vector<long long>({12, 65280, 16777215, 14, 16, 16, 16777215}));

    // Another build replaces the rows; a day without events leaves none.
    BuildDayEventRows(store, view, rows, QDate(2026, 3, 12));
    EXPECT_TRUE(rows.EventList.isEmpty());
    EXPECT_TRUE(rows.EventListTypeName.isEmpty());
}

TEST_F(DayEvents, TotalsCountClassesOtherEventsAndStudyTime) {
    view.list = "Classes";  // the totals ignore the filter
    ShowDayEventTotals(store, view, rows, kDay);
    // Class events of the current term whose class exists: 2 and 13. Everything else but
    // the study events is another event, the malformed class types included.
    EXPECT_EQ(rows.ClassEventCount, 2);
    EXPECT_EQ(rows.OtherEventCount, 7);  // 1, 3, 4, 5, 6, 11, 12
    EXPECT_EQ(view.boxes["TextBoxClasses"].text, "2");
    EXPECT_EQ(view.boxes["TextBoxOtherEvents"].text, "7");
    // 1.5 hours plus 30 minutes makes 120 minutes, shown as hours and minutes.
    EXPECT_EQ(view.boxes["TextBoxSchedStudy"].text, "02:00");
    for (const char* box : {"TextBoxClasses", "TextBoxOtherEvents", "TextBoxSchedStudy"})
        EXPECT_EQ(view.boxes[box].backColor, kWhite) << box;

    ShowDayEventTotals(store, view, rows, QDate(2026, 3, 12));
    EXPECT_EQ(rows.ClassEventCount, 0);
    EXPECT_EQ(rows.OtherEventCount, 0);
    EXPECT_EQ(view.boxes["TextBoxClasses"].text, "0");
    EXPECT_EQ(view.boxes["TextBoxOtherEvents"].text, "0");
    EXPECT_EQ(view.boxes["TextBoxSchedStudy"].text, "00:00");
}

// Each case starts with a fresh store, so only its own study events add up. "2 Days" gives 48
// hours, and 0.75 hours plus 15 minutes gives 45 + 15 = 60 minutes.
TEST(DayEventTotals, StudyDurationUnits) {
    struct Case {
        QStringList durations;
        const char* expected;
    } cases[] = {
        {{"1 Hour"}, "01:00"},
        {{"1 Minute"}, "00:01"},
        {{"2 Days"}, "48:00"},
        {{"0.75 Hours", "15 Minutes"}, "01:00"},
        {{"45"}, "00:00"},                                   // no unit
        {{"many Minutes"}, "00:00"},                         // not a number
        {{"60 Hours", "50 Hours", "30 Minutes"}, "110:30"},  // every hour digit kept
        {{"30 minutes"}, "00:30"},                           // either letter case
        {{"-30 Minutes", "30 Minutes"}, "00:30"},            // a negative length is none
    };
    for (const Case& c : cases) {
        Store store;
        FakeMainView view;
        EventRows rows;
        for (const QString& d : c.durations)
            AddEvent(store, {.date = "2026/03/10", .type = "Study Time", .duration = d});
        ShowDayEventTotals(store, view, rows, kDay);
        EXPECT_EQ(view.boxes["TextBoxSchedStudy"].text, c.expected) << c.durations.join(',');
        // Study events count toward study time only, never toward other events, whatever their
        // duration text.
        EXPECT_EQ(rows.OtherEventCount, 0);
    }
}

// Event 1 is a series starting on Monday 2 March with 4 March as an exception. Event 2 occurs
// once, on 4 March.
TEST(DayEventRows, RecurringEventsFollowTheRule) {
    Store store;
    FakeMainView view;
    EventRows rows;
    AddEvent(store, {.date = "2026/03/02",
                     .recurrence = "Day",
                     .daily = "TFTFTFF",
                     .exceptions = "2026/03/04"});
    AddEvent(store, {.date = "2026/03/04"});
    std::vector<std::vector<int>> byDay;
    for (int d = 2; d <= 6; ++d) {
        BuildDayEventRows(store, view, rows, QDate(2026, 3, d));
        byDay.push_back(Vec(rows.EventList));
    }
    // The series appears on the 2nd and the 6th; the exception removes it on the 4th, where only
    // event 2 appears.
    EXPECT_EQ(byDay, (std::vector<std::vector<int>>{{1}, {}, {2}, {}, {1}}));
}

}  // namespace
