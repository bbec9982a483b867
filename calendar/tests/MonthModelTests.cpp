/*
 * Checks the month layout functions LeadingDays, LayOutCalendarMonth, WeekdayHeaderLayout and
 * LayOutPickerMonth against fixed 2026 dates. Each test builds a MonthModel with ModelFor, lays it
 * out against the fixed kToday, and reads the MonthCells arrays (texts, dates, in-month flags,
 * colours, selection) through small helpers that scan the cells. LayOutCalendarMonth takes a
 * callback that receives the date of cell 0 and can set marks and the palette before colours are
 * chosen. The model's SelectedDate, ShownDate and ShownMonth carry state from one layout call to
 * the next.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "calendar/MonthModel.h"
#include "platform/testsupport/TestSupport.h"

namespace {

// Collects CellText for count cells starting at index from; no bound is checked, so from + count
// must stay within the cell count.
QStringList Texts(const MonthCells& c, int from, int count) {
    QStringList out;
    for (int k = from; k < from + count; ++k)
        out << c.CellText[k];
    return out;
}

// Counts the true entries of CellSelected; after each layout the tests expect exactly one.
int SelectedCount(const MonthCells& c) {
    int n = 0;
    for (bool s : c.CellSelected)
        n += s ? 1 : 0;
    return n;
}

// Linear search for the first cell holding date d, or -1 when the date is not on the grid; callers
// guard with ASSERT_GE or pass only dates known to be shown.
int CellOf(const MonthCells& c, const QDate& d) {
    for (int k = 0; k < kCalendarCells; ++k)
        if (c.CalDates[k] == d) return k;
    return -1;
}

// Both SelectedDate and ShownDate start on the given day, and ShownMonth keeps its default, so the
// first layout counts as a first build (see the recount test).
MonthModel ModelFor(const QDate& selected, const QString& startDay = QStringLiteral("Sunday")) {
    MonthModel m;
    m.SelectedDate = m.ShownDate = selected;
    m.StartDayofWeek = startDay;
    return m;
}

// A fixed today keeps results independent of the clock; the today and tomorrow navigation slots
// derive from it.
const QDate kToday(2026, 3, 10);

}  // namespace

// A 1st that falls on the start day still gets 7 leading days rather than 0, so row 0 always holds
// the previous month. For example, 1 June 2026 is a Monday: a Sunday start gives 1, a Monday start
// gives 7 and a Saturday start gives 2.
TEST(MonthModel, LeadingDaysForEveryStartDayAndWeekdayOfTheFirst) {
    // The 1st of these 2026 months falls on Sunday to Saturday in turn.
    const QDate firsts[] = {{2026, 2, 1}, {2026, 6, 1}, {2026, 9, 1}, {2026, 4, 1},
                            {2026, 1, 1}, {2026, 5, 1}, {2026, 8, 1}};
    // Index i is the weekday of the 1st, with 0 for Sunday; the counts wrap from 7 to 1 because
    // zero leading days never occurs.
    const int sunday[] = {7, 1, 2, 3, 4, 5, 6};
    const int monday[] = {6, 7, 1, 2, 3, 4, 5};
    // With a Saturday start a Sunday 1st gets 1 and a Saturday 1st (i = 6) gets 7.
    const int saturday[] = {1, 2, 3, 4, 5, 6, 7};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(LeadingDays(firsts[i], "Sunday"), sunday[i]) << i;
        EXPECT_EQ(LeadingDays(firsts[i], "Monday"), monday[i]) << i;
        EXPECT_EQ(LeadingDays(firsts[i], "Saturday"), saturday[i]) << i;
        // Any other text lays the month out as a Sunday start.
        EXPECT_EQ(LeadingDays(firsts[i], "Tuesday"), sunday[i]) << i;
        EXPECT_EQ(LeadingDays(firsts[i], ""), sunday[i]) << i;
    }
}

// 1 February 2026 is a Sunday, so with the default Sunday start row 0 is 25 to 31 January,
// February fills cells 7 to 34, and cells 35 to 41 hold 1 to 7 March.
TEST(MonthModel, FebruaryStartingOnTheFirstDayOfTheWeekShowsAFullLeadingWeek) {
    MonthModel m = ModelFor(QDate(2026, 2, 14));
    LayOutCalendarMonth(m, kToday, false, {});
    const MonthCells& c = m.cells;
    EXPECT_EQ(c.Title, "February 2026");
    EXPECT_EQ(Texts(c, 0, 7), QStringList({"25", "26", "27", "28", "29", "30", "31"}));
    EXPECT_EQ(Texts(c, 35, 7), QStringList({"1", "2", "3", "4", "5", "6", "7"}));
    EXPECT_EQ(c.CalDates[7], QDate(2026, 2, 1));
    EXPECT_EQ(c.CalDates[34], QDate(2026, 2, 28));
    // Every cell's date is cell 0 plus its index, so dates run without gaps across month borders.
    for (int k = 0; k < kCalendarCells; ++k) {
        const bool in = k >= 7 && k <= 34;
        EXPECT_EQ(c.CellInMonth[k], in ? 1 : 0) << k;
        // The selected cell has its own colours, so only unselected cells are checked for the
        // in-month and out-of-month fore colours.
        if (!c.CellSelected[k]) {
            EXPECT_EQ(c.CellForeColor[k], in ? "&H000000" : "&HA9A9A9") << k;
        }
        EXPECT_EQ(c.CalDates[k], QDate(2026, 1, 25).addDays(k));
    }
    EXPECT_EQ(SelectedCount(c), 1);
    EXPECT_TRUE(c.CellSelected[CellOf(c, QDate(2026, 2, 14))]);
}

// Covers 24 months from January 2025 under three start days. Leading days stay within 1 to 7, so
// with 28 to 31 days in the month the trailing count lies between 42 - 7 - 31 = 4 and 42 - 1 - 28
// = 13.
TEST(MonthModel, EveryMonthFillsFortyTwoCellsWithOneToSevenLeadingDays) {
    for (const char* start : {"Sunday", "Monday", "Saturday"}) {
        for (int month = 1; month <= 24; ++month) {
            const QDate d = QDate(2025, 1, 1).addMonths(month - 1);
            MonthModel m = ModelFor(d, start);
            LayOutCalendarMonth(m, kToday, false, {});
            int leading = 0;
            while (leading < kCalendarCells && m.cells.CellInMonth[leading] == 0)
                ++leading;
            EXPECT_GE(leading, 1) << start << " " << month;
            EXPECT_LE(leading, 7) << start << " " << month;
            int inMonth = 0;
            for (int v : m.cells.CellInMonth)
                inMonth += v;
            EXPECT_EQ(inMonth, d.daysInMonth());
            const int trailing = kCalendarCells - leading - inMonth;
            EXPECT_GE(trailing, 4);
            EXPECT_LE(trailing, 13);
            // Cell 41 is exactly 41 days after cell 0, so the dates form one contiguous run.
            EXPECT_EQ(m.cells.CalDates[41], m.cells.CalDates[0].addDays(41));
        }
    }
}

// With February 2026 shown, 3 March sits in the trailing cells but is not flagged as today; once
// March is shown, the flag matches the date cell for cell.
TEST(MonthModel, TodayIsFlaggedOnlyInItsOwnMonth) {
    const QDate today(2026, 3, 3);
    MonthModel m = ModelFor(QDate(2026, 2, 10));  // 3 March is a trailing day here
    LayOutCalendarMonth(m, today, false, {});
    const int trailingCell = CellOf(m.cells, today);
    ASSERT_GE(trailingCell, 0);
    for (bool t : m.cells.CellIsToday)
        EXPECT_FALSE(t);

    // Moving the selection into March makes March the shown month on the next layout.
    m.SelectedDate = QDate(2026, 3, 20);
    LayOutCalendarMonth(m, today, false, {});
    for (int k = 0; k < kCalendarCells; ++k)
        EXPECT_EQ(m.cells.CellIsToday[k], m.cells.CalDates[k] == today) << k;
}

// Each row sets the inputs that choose the selected cell's back colour: calendar mode, the mark,
// the open task count and the mark tint. In every row the fore colour stays the same and exactly
// one cell is selected.
TEST(MonthModel, SelectedDayColours) {
    struct Case {
        const char* name;
        bool calendarMode;
        bool marked;
        int tasksLeft;
        const char* markTint;
        const char* expectedBack;
    } cases[] = {
        {"open task in Calendar mode", true, false, 1, "&HF0E8E2", "&H374EC1"},
        {"open task outside Calendar mode, marked", false, true, 1, "&HE2F7E1", "&H00A600"},
        {"marked with the neutral tint", false, true, 0, "&HF0E8E2", "&HA88A76"},
        {"marked with the tan tint", false, true, 0, "&HD7EBFA", "&H20A5DA"},
        {"unmarked", false, false, 0, "&HF0E8E2", "&H000000"},
    };
    const QDate day(2026, 3, 18);
    for (const Case& c : cases) {
        MonthModel m = ModelFor(day);
        // The callback receives the date of cell 0, so daysTo yields the selected day's cell index
        // before the cells are filled in.
        LayOutCalendarMonth(m, kToday, c.calendarMode, [&](const QDate& cell0) {
            const int k = int(cell0.daysTo(day));
            m.palette.CalMarkedBackColor = c.markTint;
            m.marks.CellMarked[k] = c.marked;
            m.marks.CellTasksLeft[k] = c.tasksLeft;
        });
        const int k = CellOf(m.cells, day);
        EXPECT_EQ(m.cells.CellBackColor[k], c.expectedBack) << c.name;
        EXPECT_EQ(m.cells.CellForeColor[k], "&HFFFFFF") << c.name;
        EXPECT_TRUE(m.cells.CellSelected[k]) << c.name;
        EXPECT_EQ(SelectedCount(m.cells), 1) << c.name;
    }
}

// A first layout finds the cell of 5 March; a mark and open homework are then set directly on the
// model, and two more layouts compare calendar mode with plain mode. The unmarked next day keeps
// the plain back colour.
TEST(MonthModel, RedTintForOpenWorkOnlyInCalendarMode) {
    MonthModel m = ModelFor(QDate(2026, 3, 18));
    LayOutCalendarMonth(m, kToday, true, {});
    const int k = CellOf(m.cells, QDate(2026, 3, 5));
    m.palette.CalMarkedBackColor = m.palette.TintGreen;
    m.marks.CellMarked[k] = true;
    m.marks.CellHomeworkLeft[k] = 2;
    // When the cell is marked with homework left in calendar mode, its colour differs from the
    // mark tint set above.
    LayOutCalendarMonth(m, kToday, true, {});
    EXPECT_EQ(m.cells.CellBackColor[k], "&HE5E5FF");
    // Outside calendar mode the mark tint itself shows.
    LayOutCalendarMonth(m, kToday, false, {});
    EXPECT_EQ(m.cells.CellBackColor[k], "&HE2F7E1");
    EXPECT_EQ(m.cells.CellBackColor[k + 1], "&HFFFFFF");
}

// Dates before 1 January 1600 or after 31 December 3100 are clamped, and the result is written
// back to both SelectedDate and ShownDate. The navigation slots can still step outside that range,
// to 1 December 1599 and 31 January 3101.
TEST(MonthModel, DatesOutsideTheRangeAreClamped) {
    MonthModel early = ModelFor(QDate(1599, 6, 15));
    LayOutCalendarMonth(early, kToday, false, {});
    EXPECT_EQ(early.SelectedDate, QDate(1600, 1, 1));
    EXPECT_EQ(early.ShownDate, QDate(1600, 1, 1));
    EXPECT_EQ(early.cells.Title, "January 1600");
    EXPECT_EQ(early.cells.CalDates[kSlotMonthBack], QDate(1599, 12, 1));

    MonthModel late = ModelFor(QDate(3200, 1, 1));
    LayOutCalendarMonth(late, kToday, false, {});
    EXPECT_EQ(late.SelectedDate, QDate(3100, 12, 31));
    EXPECT_EQ(late.cells.Title, "December 3100");
    EXPECT_EQ(late.cells.CalDates[kSlotMonthOn], QDate(3101, 1, 31));
    EXPECT_TRUE(late.cells.CellSelected[CellOf(late.cells, QDate(3100, 12, 31))]);
}

// A month step keeps the day of the month unless the target month is shorter; then it takes that
// month's last day. For example, 31 March 2026 steps back to 28 February and on to 30 April, while
// in 2024 the step back gives 29 February.
TEST(MonthModel, NavigationDatesClampMonthStepsToTheMonthsEnd) {
    struct Case {
        QDate date, monthBack, monthOn;
    } cases[] = {
        {{2026, 3, 31}, {2026, 2, 28}, {2026, 4, 30}},
        {{2024, 3, 31}, {2024, 2, 29}, {2024, 4, 30}},
        {{2026, 1, 31}, {2025, 12, 31}, {2026, 2, 28}},
        {{2026, 12, 15}, {2026, 11, 15}, {2027, 1, 15}},
    };
    for (const Case& c : cases) {
        MonthModel m = ModelFor(c.date);
        LayOutCalendarMonth(m, kToday, false, {});
        EXPECT_EQ(m.cells.CalDates[kSlotMonthBack], c.monthBack) << qPrintable(c.date.toString());
        EXPECT_EQ(m.cells.CalDates[kSlotMonthOn], c.monthOn) << qPrintable(c.date.toString());
        EXPECT_EQ(m.cells.CalDates[kSlotDayOn], c.date.addDays(1));
        EXPECT_EQ(m.cells.CalDates[kSlotDayBack], c.date.addDays(-1));
        // The today and tomorrow slots follow the today passed in, not the selection.
        EXPECT_EQ(m.cells.CalDates[kSlotToday], kToday);
        EXPECT_EQ(m.cells.CalDates[kSlotTomorrow], QDate(2026, 3, 11));
    }
}

// A layout returns true and calls the mark callback when the shown month differs from the last one
// counted. A jump to March 2027 keeps month number 3 but still recounts, so a change of year alone
// also triggers a recount.
TEST(MonthModel, MarksAreRecountedWhenTheMonthOrOnlyTheYearChanges) {
    MonthModel m = ModelFor(kToday);
    QList<QDate> counted;
    const auto mark = [&](const QDate& cell0) { counted << cell0; };

    EXPECT_TRUE(LayOutCalendarMonth(m, kToday, false, mark));  // ShownMonth 0: first build
    // March 2026 starts on a Sunday, so under a Sunday start cell 0 is 22 February, the first day
    // of the leading week.
    EXPECT_EQ(counted, QList<QDate>({QDate(2026, 2, 22)}));
    EXPECT_EQ(m.ShownMonth, 3);

    m.SelectedDate = QDate(2026, 3, 25);  // inside the month: no recount
    EXPECT_FALSE(LayOutCalendarMonth(m, kToday, false, mark));

    m.SelectedDate = QDate(2027, 3, 25);  // twelve months on: same month number
    EXPECT_TRUE(LayOutCalendarMonth(m, kToday, false, mark));
    m.SelectedDate = kToday;  // and back with Today
    EXPECT_TRUE(LayOutCalendarMonth(m, kToday, false, mark));
    EXPECT_EQ(counted.size(), 3);

    // ShownMonth 13 matches no real month, so the next layout cannot skip the recount.
    m.ShownMonth = 13;  // the central refresh forces a recount
    EXPECT_TRUE(LayOutCalendarMonth(m, kToday, false, mark));
    EXPECT_EQ(counted.size(), 4);
}

// Each row gives the captions in column order, the tag of column 0, the two underlined column
// indexes and the start-day menu entry that is checked. Any text other than the three start days
// behaves like Sunday.
TEST(MonthModel, WeekdayHeadersForEachStartDay) {
    struct Case {
        const char* start;
        const char* captions;
        const char* firstTag;
        int underlinedA, underlinedB;
        const char* menu;
    } cases[] = {
        {"Sunday", "SMTWTFS", "Sunday", 1, 6, "MenuStartSun"},
        {"Monday", "MTWTFSS", "Monday", 5, 6, "MenuStartMon"},
        {"Saturday", "SSMTWTF", "Saturday", 1, 2, "MenuStartSat"},
        {"Thursday", "SMTWTFS", "Sunday", 1, 6, "MenuStartSun"},
    };
    for (const Case& c : cases) {
        const WeekdayHeaders h = WeekdayHeaderLayout(c.start);
        QString captions;
        for (const QString& s : h.captions)
            captions += s;
        EXPECT_EQ(captions, c.captions) << c.start;
        EXPECT_EQ(h.tags[0], c.firstTag) << c.start;
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(h.underlined[i], i == c.underlinedA || i == c.underlinedB)
                << c.start << " " << i;
        EXPECT_EQ(h.checkedMenu, c.menu);
    }
    // With a Saturday start the tags carry on through the week, from Sunday at index 1 to Friday
    // at index 6.
    const WeekdayHeaders sat = WeekdayHeaderLayout("Saturday");
    EXPECT_EQ(sat.tags[1], "Sunday");
    EXPECT_EQ(sat.tags[2], "Monday");
    EXPECT_EQ(sat.tags[6], "Friday");
}

// LayOutPickerMonth works on a bare date, palette and cell set. It clamps the date in place, so
// 1500 becomes 1 January 1600, and it ignores the mark tint: every unselected cell gets one plain
// back colour.
TEST(MonthModel, PickerCellsAreNeverMarked) {
    CalendarPalette palette;
    palette.CalMarkedBackColor = palette.TintRed;
    MonthCells cells;
    QDate picker(1500, 5, 5);
    LayOutPickerMonth(picker, "Monday", palette, cells, kToday);
    EXPECT_EQ(picker, QDate(1600, 1, 1));
    for (int k = 0; k < kCalendarCells; ++k) {
        if (cells.CellSelected[k]) {
            EXPECT_EQ(cells.CellBackColor[k], "&H000000");
            EXPECT_EQ(cells.CellForeColor[k], "&HFFFFFF");
        } else {
            EXPECT_EQ(cells.CellBackColor[k], "&HFFFFFF");
        }
    }
    EXPECT_EQ(SelectedCount(cells), 1);
    EXPECT_EQ(cells.Title, "January 1600");
}
