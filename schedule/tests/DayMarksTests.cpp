/*
 * Checks MarkCalendarDays, which fills a DayMarks of per-cell mark flags and per-kind counts for
 * the 42 cells of the March 2026 month view, and which may overwrite a tint string. Each test
 * builds a Store with the fixtures and sets a FakeMainView's mode and list filter. It then runs
 * the marker through Mark, which hands it a fresh Marking whose tint starts neutral. Cell turns a
 * 2026 date into its cell index, and Marked and Nonzero flatten the results into ascending cell
 * lists, so a whole month compares in one expectation.
 */
#include <gtest/gtest.h>

#include "schedule/DayMarks.h"
#include "schedule/ReminderRows.h"
#include "schedule/RowCommon.h"
#include "schedule/tests/FakeMainView.h"
#include "schedule/tests/StoreFixtures.h"

using namespace fixtures;

namespace {

// The calendar of March 2026: cell 0 is Sunday 22 February, cell 41 Saturday 4 April.
const QDate kFirstCell(2026, 2, 22);

// Counts days from the first cell, so Cell(3, 10) is 16 and Cell(4, 4) is 41. Dates before 22
// February give negative indices, such as -1 for 21 February.
int Cell(int month, int day) {
    return int(kFirstCell.daysTo(QDate(2026, month, day)));
}
// Renders a 2026 date through DateText, the date text the store fixtures take.
QString On(int month, int day) {
    return DateText(QDate(2026, month, day));
}

// Lists the marked cells in ascending order, so every expectation is a sorted cell list.
QList<int> Marked(const DayMarks& m) {
    QList<int> cells;
    for (int c = 0; c < kCalendarCells; ++c)
        if (m.CellMarked[c]) cells.append(c);
    return cells;
}

// Repeats each cell once per count, so a cell holding two events appears twice in a row. A zero or
// negative count adds nothing.
QList<int> Nonzero(const std::array<int, kCalendarCells>& counts) {
    QList<int> cells;
    for (int c = 0; c < kCalendarCells; ++c)
        for (int n = 0; n < counts[c]; ++n)
            cells.append(c);
    return cells;
}

// The calendar's marks and the tint a marking leaves, at first the palette's.
struct Marking : DayMarks {
    // The marker receives this field by reference as its tint output. Starting at TintNeutral lets
    // a test tell a mode that leaves the tint alone from one that sets it.
    QString CalMarkedBackColor = TintNeutral;  // the calendar palette's starting value
};

// Runs the marker with a fresh view set to the one given mode and filter. It passes no reminder
// rows unless some are given, and passes kFirstCell as the date of cell 0.
Marking Mark(const Store& s, Mode mode, const QString& filter, const ReminderRows& rows = {}) {
    FakeMainView view;
    view.setMode(mode);
    view.list = filter;
    Marking m;
    MarkCalendarDays(s, view, rows, m, m.CalMarkedBackColor, kFirstCell);
    return m;
}

// One item of each kind and state, on days of their own.
Store MixedStore() {
    // Current term 1 and class 5 of term 1 make the TermID1-ClassID5 event on 17 March a live
    // class event. The undated task on 14 March is never marked in the tests that use this store.
    Store s;
    s.CurrentTermID = 1;
    AddClass(s, {.id = "5", .term = "1"});
    AddAssignment(s, {.date = On(3, 10), .done = "True"});
    AddAssignment(s, {.date = On(3, 12)});
    AddTask(s, {.date = On(3, 11), .done = "True"});
    AddTask(s, {.date = On(3, 13)});
    AddTask(s, {.date = On(3, 14), .dated = "False"});
    AddEvent(s, {.date = On(3, 16), .type = "Class"});
    AddEvent(s, {.date = On(3, 17), .type = "TermID1-ClassID5"});
    AddEvent(s, {.date = On(3, 18), .type = "Birthday"});
    return s;
}

}  // namespace

// Calendar mode counts every kind even though the filter passed is Done. Deleted items, items
// dated a century back, undated tasks and wrongly spelled flags drop out.
TEST(DayMarks, CalendarModeCountsEveryKindWhateverTheFilter) {
    Store s;
    AddAssignment(s, {.date = On(3, 10), .done = "True"});
    AddAssignment(s, {.date = On(3, 10)});
    AddAssignment(s, {.date = On(3, 12), .done = "True"});
    AddAssignment(s, {.date = On(3, 12), .done = "true"});  // flags read true only as "True"
    AddAssignment(s, {.date = On(3, 13), .desc = "DELETED RECORD"});
    AddAssignment(s, {.date = "1926/03/10"});
    AddTask(s, {.date = On(3, 11)});
    AddTask(s, {.date = On(3, 11), .done = "True"});
    AddTask(s, {.date = On(3, 14), .dated = "False"});
    AddTask(s, {.date = On(3, 15), .dated = "true"});
    AddEvent(s, {.date = On(3, 16)});
    // The series starts before the cells, and the expected cells are Mondays from 23 February, so
    // the first letter of the daily pattern stands for Monday.
    AddEvent(s, {.date = "2026/02/02", .recurrence = "Day", .daily = "TFFFFFF"});

    const Marking m = Mark(s, Mode::Calendar, "Done");
    // 10 March holds one done and one open assignment. 12 March holds one marked "True" and one
    // marked "true", and the "true" one counts as left.
    EXPECT_EQ(Nonzero(m.CellHomeworkDone), QList<int>({Cell(3, 10), Cell(3, 12)}));
    EXPECT_EQ(Nonzero(m.CellHomeworkLeft), QList<int>({Cell(3, 10), Cell(3, 12)}));
    EXPECT_EQ(Nonzero(m.CellTasksDone), QList<int>({Cell(3, 11)}));
    EXPECT_EQ(Nonzero(m.CellTasksLeft), QList<int>({Cell(3, 11)}));  // "true" is no deadline
    // 16 March appears twice because both the one-time event and the Monday series fall on it.
    EXPECT_EQ(Nonzero(m.CellEventCount),
              QList<int>({Cell(2, 23), Cell(3, 2), Cell(3, 9), Cell(3, 16), Cell(3, 16),
                          Cell(3, 23), Cell(3, 30)}));
    // The marks are the union of the counted days. The deleted assignment on 13 March and the
    // tasks on 14 and 15 March leave no mark.
    EXPECT_EQ(Marked(m), QList<int>({Cell(2, 23), Cell(3, 2), Cell(3, 9), Cell(3, 10), Cell(3, 11),
                                     Cell(3, 12), Cell(3, 16), Cell(3, 23), Cell(3, 30)}));
    // Calendar mode leaves the tint at its starting value.
    EXPECT_EQ(m.CalMarkedBackColor, TintNeutral);
}

// Each list mode marks only the items its filter keeps and sets a tint per filter. The class event
// on 17 March falls under Other Events, while Classes keeps only the event typed Class in this
// store.
TEST(DayMarks, ListModesMarkByTheirFilterInTheirTint) {
    const Store s = MixedStore();
    const struct {
        Mode mode;
        const char* filter;
        QList<int> marked;
        QString tint;
    } cases[] = {
        {Mode::Homework, "All", {Cell(3, 10), Cell(3, 12)}, TintNeutral},
        {Mode::Homework, "Done", {Cell(3, 10)}, TintGreen},
        {Mode::Homework, "Not Done", {Cell(3, 12)}, TintRed},
        {Mode::Tasks, "All", {Cell(3, 11), Cell(3, 13)}, TintNeutral},
        {Mode::Tasks, "Done", {Cell(3, 11)}, TintGreen},
        {Mode::Tasks, "Not Done", {Cell(3, 13)}, TintRed},
        {Mode::Events, "All", {Cell(3, 16), Cell(3, 17), Cell(3, 18)}, TintNeutral},
        {Mode::Events, "Classes", {Cell(3, 16)}, TintTan},
        {Mode::Events, "Other Events", {Cell(3, 17), Cell(3, 18)}, TintGreen},
        {Mode::Events, "Not Done", {}, TintGreen},
        {Mode::StudySessions, "All", {}, TintNeutral},
        {Mode::None, "All", {}, TintNeutral},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("mode ") + std::to_string(int(c.mode)) + " " + c.filter);
        const Marking m = Mark(s, c.mode, c.filter);
        EXPECT_EQ(Marked(m), c.marked);
        EXPECT_EQ(m.CalMarkedBackColor, c.tint);
    }
}

// Every count is prefilled with 7 and every mark with true, then the counts on 12 March are
// checked. The mode's own pair reads 0 there, even in Homework mode where an open assignment falls
// on that day, while the other kinds keep their 7.
TEST(DayMarks, OutsideCalendarModeAMarkerClearsOnlyItsOwnCounts) {
    const Store s = MixedStore();
    const struct {
        Mode mode;
        // Holds two member pointers per mode. Events names CellEventCount twice to fill both
        // slots.
        std::array<int, kCalendarCells> DayMarks::*cleared[2];
    } cases[] = {
        {Mode::Homework, {&DayMarks::CellHomeworkDone, &DayMarks::CellHomeworkLeft}},
        {Mode::Tasks, {&DayMarks::CellTasksDone, &DayMarks::CellTasksLeft}},
        {Mode::Events, {&DayMarks::CellEventCount, &DayMarks::CellEventCount}},
    };
    for (const auto& c : cases) {
        FakeMainView view;
        view.setMode(c.mode);
        Marking m;
        m.CellMarked.fill(true);
        for (auto counts :
             {&DayMarks::CellHomeworkDone, &DayMarks::CellHomeworkLeft, &DayMarks::CellEventCount,
              &DayMarks::CellTasksDone, &DayMarks::CellTasksLeft})
            (m.*counts).fill(7);
        MarkCalendarDays(s, view, {}, m, m.CalMarkedBackColor, kFirstCell);
        for (auto counts :
             {&DayMarks::CellHomeworkDone, &DayMarks::CellHomeworkLeft, &DayMarks::CellEventCount,
              &DayMarks::CellTasksDone, &DayMarks::CellTasksLeft}) {
            const bool own = counts == c.cleared[0] || counts == c.cleared[1];
            EXPECT_EQ((m.*counts)[Cell(3, 12)], own ? 0 : 7) << int(c.mode);
        }
        // Every mark started true, so a marked total of 2 or 3 shows the marks are cleared before
        // the mode's items are marked under the view's default All filter.
        EXPECT_EQ(Marked(m).size(), c.mode == Mode::Events ? 3 : 2) << int(c.mode);
    }
}

TEST(DayMarks, ClassEventsMarkOnlyWhileTheirTermIsCurrentAndTheirClassExists) {
    // Mondays and Wednesdays from Monday 23 February, the start date among the cells.
    const auto store = [](const QString& type, int term, bool classExists) {
        // Builds a store whose current term is term, adds class 5 of term 2 when classExists, and
        // adds one Monday-and-Wednesday series of the given type.
        Store s;
        s.CurrentTermID = term;
        if (classExists) AddClass(s, {.id = "5", .term = "2"});
        AddEvent(s, {.date = On(2, 23), .recurrence = "Day", .daily = "TFTFFFF", .type = type});
        return s;
    };
    const QList<int> mondaysAndWednesdays = {Cell(2, 23), Cell(2, 25), Cell(3, 2),  Cell(3, 4),
                                             Cell(3, 9),  Cell(3, 11), Cell(3, 16), Cell(3, 18),
                                             Cell(3, 23), Cell(3, 25), Cell(3, 30), Cell(4, 1)};
    // Marks twelve Mondays and Wednesdays from 23 February to 1 April, the last Wednesday before
    // the final cell on 4 April.
    EXPECT_EQ(Marked(Mark(store("TermID2-ClassID5", 2, true), Mode::Calendar, "All")),
              mondaysAndWednesdays);
    // The type names term 2, so making term 3 current hides the whole series.
    EXPECT_TRUE(Marked(Mark(store("TermID2-ClassID5", 3, true), Mode::Calendar, "All")).isEmpty());
    EXPECT_TRUE(Marked(Mark(store("TermID2-ClassID5", 2, false), Mode::Events, "All")).isEmpty());
    // A type without the hyphen, or with a term that is not a number, marks nothing.
    EXPECT_TRUE(Marked(Mark(store("TermID2ClassID5", 2, true), Mode::Events, "All")).isEmpty());
    EXPECT_TRUE(Marked(Mark(store("TermIDx-ClassID5", 2, true), Mode::Events, "All")).isEmpty());
    // A one-time class event of another term is left out on its date as well.
    Store once = store("TermID2-ClassID5", 3, true);
    // The store's one event sits at index 1. Turning it into a one-time event does not bring back
    // its date.
    once.EventRecurrence.replace(1, "None");
    EXPECT_TRUE(Marked(Mark(once, Mode::Events, "All")).isEmpty());
}

TEST(DayMarks, ExceptionsOnlyForSeriesAndDatesOutsideTheCellsAreIgnored) {
    Store s;
    // A one-time event is placed by its date: its exception list is not consulted.
    AddEvent(s, {.date = On(3, 10), .exceptions = On(3, 10)});
    // A series' exception leaves that day unmarked and uncounted.
    AddEvent(s, {.date = On(3, 24),
                 .recurrence = "Day",
                 .daily = "TTTTTTT",
                 .end = "True",
                 .endDate = On(3, 26),
                 .exceptions = On(3, 25)});
    // A yearly series from a century ago consults the rule; a one-time event then does not.
    AddEvent(s, {.date = "1926/03/12", .recurrence = "Year"});
    AddEvent(s, {.date = "1926/03/13"});
    // Just outside and just inside the 42 cells.
    AddEvent(s, {.date = On(2, 21)});
    AddEvent(s, {.date = On(2, 22)});
    AddEvent(s, {.date = On(4, 4)});
    AddEvent(s, {.date = On(4, 5)});
    // In the expected cells, 0 and 41 are 22 February and 4 April, and 16 is the one-time event
    // despite its exception. 18 is the yearly series' 12 March, and 30 and 32 are the short series
    // without its excepted 25 March.
    const Marking m = Mark(s, Mode::Calendar, "All");
    EXPECT_EQ(Nonzero(m.CellEventCount),
              QList<int>({0, Cell(3, 10), Cell(3, 12), Cell(3, 24), Cell(3, 26), 41}));
    // Every counted cell is marked, and no other cell is.
    EXPECT_EQ(Marked(m), Nonzero(m.CellEventCount));
}

// Series that begin or end at the edges of the 42 cells, and one whose end lies before its
// start, mark exactly the days their rule gives within the cells.
TEST(DayMarks, SeriesAtTheEdgesOfTheCellsMarkTheirDaysInside) {
    Store s;
    const QString daily = "TTTTTTT";
    // Ends the day before the first cell; ends on the first cell.
    AddEvent(s, {.date = On(2, 1), .recurrence = "Day", .daily = daily, .end = "True",
                 .endDate = On(2, 21)});
    AddEvent(s, {.date = On(2, 1), .recurrence = "Day", .daily = daily, .end = "True",
                 .endDate = On(2, 22)});
    // Starts on the last cell; starts the day after it.
    AddEvent(s, {.date = On(4, 4), .recurrence = "Day", .daily = daily});
    AddEvent(s, {.date = On(4, 5), .recurrence = "Day", .daily = daily});
    // Its end lies before the cells but its start within them: the start day only.
    AddEvent(s, {.date = On(3, 3), .recurrence = "Day", .daily = daily, .end = "True",
                 .endDate = On(1, 1)});
    // A monthly series from long before, without an end: the 12th of each month shown.
    AddEvent(s, {.date = "2001/05/12", .recurrence = "Month", .sameDate = "True"});
    // The marker keeps the start day of a series whose end precedes its start. The range walk in
    // the event list tests lists nothing for the same case.
    const Marking m = Mark(s, Mode::Calendar, "All");
    // Cell 0 comes from the series ending on 22 February and 9 is the start day of the series that
    // ends before it begins. 18 is the monthly 12 March and 41 is the series starting on 4 April.
    // 12 February and 12 April fall outside the cells.
    EXPECT_EQ(Nonzero(m.CellEventCount),
              QList<int>({0, Cell(3, 3), Cell(3, 12), 41}));
}

// Reminder mode marks from the rows' kinds and dates alone, since the store is empty. The 2030 row
// falls outside the cells.
TEST(DayMarks, ReminderMarksFollowTheViewsRows) {
    ReminderRows rows;
    const struct {
        const char* kind;
        QDate date;
    } rowData[] = {{"Task", QDate(2026, 3, 10)},
                   {"Homework", QDate(2026, 3, 11)},
                   {"Event", QDate(2026, 3, 12)},
                   {"Event", QDate(2030, 3, 12)}};
    for (const auto& r : rowData) {
        // The three lists are parallel, with one entry per row.
        rows.ReminderListIndex.append(1);
        rows.ReminderListKind.append(r.kind);
        rows.ReminderListDate.append(r.date);
    }
    const struct {
        const char* filter;
        QList<int> marked;
        QString tint;
    } cases[] = {
        {"All", {Cell(3, 10), Cell(3, 11), Cell(3, 12)}, TintNeutral},
        {"Homework", {Cell(3, 11)}, TintRed},
        {"Tasks", {Cell(3, 10)}, TintTan},
        {"Events", {Cell(3, 12)}, TintGreen},
        {"Done", {}, TintNeutral},
    };
    // Each kind filter tints in its own colour: Homework red, Tasks tan and Events green. All
    // stays neutral, and Done marks nothing and keeps the neutral tint.
    for (const auto& c : cases) {
        const Marking m = Mark(Store(), Mode::Reminders, c.filter, rows);
        EXPECT_EQ(Marked(m), c.marked) << c.filter;
        EXPECT_EQ(m.CalMarkedBackColor, c.tint) << c.filter;
    }
}

// An empty store marks nothing. Of the three sessions, only the one with "3" on 10 March marks,
// while the "-1" session and the 2030 session leave no mark.
TEST(DayMarks, StudySessionDaysNeedAnAssignment) {
    Store s;
    EXPECT_TRUE(Marked(Mark(s, Mode::StudySessions, "All")).isEmpty());
    AddSession(s, "3", "00 : 30", On(3, 10));
    AddSession(s, "-1", "00 : 30", On(3, 11));
    AddSession(s, "3", "00 : 30", "2030/03/10");
    EXPECT_EQ(Marked(Mark(s, Mode::StudySessions, "All")), QList<int>{Cell(3, 10)});
}
