// The calendar's day-item popups: their lines, tags and fixed tails, and the sort state
// they leave.
#include <gtest/gtest.h>

#include "grid/GridState.h"
#include "platform/LocaleFormats.h"
#include "platform/testsupport/TestSupport.h"
#include "schedule/ViewRows.h"
#include "schedule/tests/FakeMainView.h"
#include "schedule/tests/StoreFixtures.h"
#include "views/Popups.h"

using namespace fixtures;

// Three assignments of one class: a done one with a description and an open one without, with
// reminder and priority, both on 10 March, and a long open one on 11 March that only the second
// popup shows.
TEST(CalendarPopups, HomeworkLinesOpenFirstWithTheirMarks) {
    Store s;
    ClassSpec c;
    c.id = "1";
    c.name = "Biology";
    AddClass(s, c);
    AssignmentSpec a;
    a.date = "2026/03/10";
    a.done = "True";
    a.desc = "Lab report";
    AddAssignment(s, a);
    a.done = "False";
    a.desc = "";
    a.timeLeft = "01 : 30";
    a.reminder = "True";
    // The index AddAssignment returns names the open record, both for setting its priority and in
    // the expected row list.
    const int open = AddAssignment(s, a);
    s.AssignmentPriority.replace(open, "True");
    a.desc = QString(100, QLatin1Char('x'));
    a.reminder = "False";
    a.date = "2026/03/11";
    AddAssignment(s, a);

    FakeMainView port;
    ViewRows rows;
    GridState state;
    // A sort state is set beforehand so that the checks below show the popup replacing it.
    state.SortColumn = 3;
    state.SortDirection = 2;
    const grid::PopupItems items =
        views::CalendarHomeworkPopup(s, port, rows, state, QDate(2026, 3, 10));
    // Column 8 ascending is the done column, where "False" sorts before "True", so the open
    // homework comes first.
    EXPECT_EQ(state.SortColumn, 8);
    EXPECT_EQ(state.SortDirection, 1);
    // Two homework lines, then four fixed items beginning with the separator.
    ASSERT_EQ(items.size(), 2 + 4);
    // The open line shows "01 : 30" as 01:30, "!" for priority and "®" for the reminder, and shows
    // the empty description as "New Assignment". The done line shows "(Done)" in place of a time.
    EXPECT_EQ(items[0].caption, "(01:30 left)  ! \u00AE Biology - New Assignment ...");
    // The tags count the lines from 1 in popup order, in step with the row list checked below.
    EXPECT_EQ(items[0].tag, "homework 1");
    EXPECT_EQ(items[1].caption, "(Done)  Biology - Lab report ...");
    EXPECT_EQ(items[1].tag, "homework 2");
    EXPECT_EQ(items[2].caption, "-");
    EXPECT_EQ(items[3].tag, "homework new");
    EXPECT_EQ(rows.HomeworkList, QList<int>({open, 1}));

    // A long description is cut at 75 characters.
    const grid::PopupItems next =
        views::CalendarHomeworkPopup(s, port, rows, state, QDate(2026, 3, 11));
    // 75 kept characters plus the four of " ..." make 79.
    EXPECT_EQ(next[0].caption.size(), 79);
    EXPECT_TRUE(next[0].caption.endsWith("xxx ..."));

    // A time left that does not read (negative) shows as none.
    s.AssignmentTimeLeft.replace(open, "-01 : 30");
    const grid::PopupItems odd =
        views::CalendarHomeworkPopup(s, port, rows, state, QDate(2026, 3, 10));
    EXPECT_EQ(odd[0].caption, "(00:00 left)  ! \u00AE Biology - New Assignment ...");
}

// Two tasks and three events on 10 March. An empty description reads "New Task" or "New Event",
// and only the Gym event has a reminder and a daily recurrence.
TEST(CalendarPopups, TaskAndEventLines) {
    Store s;
    TaskSpec t;
    t.date = "2026/03/10";
    t.desc = "";
    AddTask(s, t);
    t.desc = "Call";
    t.done = "True";
    t.reminder = "True";
    AddTask(s, t);
    EventSpec e;
    e.date = "2026/03/10";
    e.time = "2:00 PM";
    e.desc = "";
    e.type = "None";
    AddEvent(s, e);
    e.time = "None";
    e.desc = "Gym";
    e.recurrence = "Day";
    e.reminder = "True";
    AddEvent(s, e);
    e.time = "8:00 AM";
    e.desc = "Breakfast";
    e.recurrence = "None";
    e.reminder = "False";
    AddEvent(s, e);

    FakeMainView port;
    ViewRows rows;
    rows.TaskListTypeName.clear();
    GridState state;
    const grid::PopupItems tasks =
        views::CalendarTasksPopup(s, port, rows, state, QDate(2026, 3, 10));
    // The task popup leaves the list sorted on column 6, the done column, which here puts the open
    // task first.
    EXPECT_EQ(state.SortColumn, 6);
    // Two task lines and three fixed items, the last one tagged "task view".
    ASSERT_EQ(tasks.size(), 2 + 3);
    EXPECT_EQ(tasks[0].caption, "(Not Done)  New Task ...");
    EXPECT_EQ(tasks[1].caption, "(Done)  \u00AE Call ...");
    EXPECT_EQ(tasks[4].tag, "task view");

    port.setMode(Mode::Calendar);
    const grid::PopupItems events =
        views::CalendarEventsPopup(s, port, rows, state, QDate(2026, 3, 10));
    // Column 4 is the start time: 8:00 AM, then 2:00 PM, then the untimed Gym last, as in the
    // start-time sort.
    EXPECT_EQ(state.SortColumn, 4);
    ASSERT_EQ(events.size(), 3 + 3);
    EXPECT_EQ(events[0].caption, "(08:00 AM)  Breakfast  ...");
    EXPECT_EQ(events[1].caption, "(02:00 PM)  New Event ...");
    // With no start time, no time in brackets shows. "§" marks the recurrence beside the
    // reminder's "®".
    EXPECT_EQ(events[2].caption, "\u00AE \u00A7 Gym  ...");
    EXPECT_EQ(events[2].tag, "event 3");

    // A day without events: the separator and the fixed items only.
    const grid::PopupItems none =
        views::CalendarEventsPopup(s, port, rows, state, QDate(2026, 3, 9));
    // Only the three fixed items remain, with the separator first.
    ASSERT_EQ(none.size(), 3);
    EXPECT_EQ(none[0].caption, "-");
}

// Start times in the words of the locale that wrote them order the day's events and show
// as the times they name.
TEST(CalendarPopups, EventTimesInTheLocalesWords) {
    // Each locale writes the evening time first, so the popup has to read both words to put the
    // morning event ahead.
    const struct {
        const char* locale;
        const char* evening;  // 9:00 PM as that locale's editor wrote it
        const char* morning;  // 8:00 AM
    } cases[] = {{"es_ES", "09:00 p. m.", "08:00 A.\u00a0M."},
                 {"ja_JP", "09:00 \u5348\u5f8c", "\u5348\u524d8:00"},
                 {"en_GB", "09:00 pm", "08:00 am"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        testsupport::ScopedLocale locale{QLocale(QString::fromLatin1(c.locale))};
        Store s;
        for (const auto& [time, desc] : {std::pair{c.evening, "Late"}, {c.morning, "Early"}}) {
            EventSpec e;
            e.date = "2026/03/10";
            e.time = QString::fromUtf8(time);
            e.desc = desc;
            AddEvent(s, e);
        }
        FakeMainView port;
        port.setMode(Mode::Calendar);
        ViewRows rows;
        GridState state;
        const grid::PopupItems events =
            views::CalendarEventsPopup(s, port, rows, state, QDate(2026, 3, 10));
        ASSERT_EQ(events.size(), 2 + 3);
        // The expected times are formatted under the locale set for this pass, so they follow that
        // locale's medium time format.
        EXPECT_EQ(events[0].caption,
                  "(" + platform::FormatMediumTime(QTime(8, 0)) + ")  Early  ...");
        EXPECT_EQ(events[1].caption,
                  "(" + platform::FormatMediumTime(QTime(21, 0)) + ")  Late  ...");
    }
}
