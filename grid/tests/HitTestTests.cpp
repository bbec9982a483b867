// What a press and a release hit: calendar cells and icons, event blocks, list rows, and
// the start time of a new event.
#include <gtest/gtest.h>

#include "grid/HitTest.h"
#include "schedule/EventRows.h"

TEST(CalendarHit, CellsWithTheirEdgesTheUpperAndLeftCellWinning) {
    grid::MonthGeometry g;
    g.CalCellWidth = 1200;
    g.CalCellHeight = 900;
    const struct {
        double x, y;
        int cell;
    } cases[] = {
        {10, 10, -1},                      // the weekday row
        {10, 375, 0},                      // top edge of the first row
        {1200, 500, 0},                    // the line between two cells acts on the left one
        {1201, 500, 1},   {600, 1275, 0},  // the line between two rows: the upper one
        {8399, 5775, 41},                  // bottom right corner
        {8401, 500, -1},  {600, 5776, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(grid::CalendarCellAt(g, c.x, c.y), c.cell) << c.x << "," << c.y;

    g.HomeworkIconLeft[3] = 100;
    g.HomeworkIconTop[3] = 1000;
    g.EventIconLeft[3] = 100;
    g.EventIconTop[3] = 700;
    EXPECT_EQ(grid::CalendarIconAt(g, 3, 850, 1270), grid::CalendarIcon::Homework);
    EXPECT_EQ(grid::CalendarIconAt(g, 3, 580, 970), grid::CalendarIcon::Event);
    EXPECT_EQ(grid::CalendarIconAt(g, 3, 581, 800), grid::CalendarIcon::None);
    // A kind without an icon keeps its corner at 0, 0, in the weekday row.
    EXPECT_EQ(grid::CalendarIconAt(g, 4, 850, 1270), grid::CalendarIcon::None);
}

TEST(EventBlockHit, TheBlockDrawnLastWinsAndScrollingShiftsTheBlocks) {
    EventRows rows;
    // Two blocks over 9:00 to 10:00: column 0 from 47 px, column 1 from 300 px.
    rows.EventList = {4, 9};
    rows.EventBlockLeft = {47, 300};
    rows.EventBlockTop = {432, 432};
    rows.EventBlockRight = {550, 550};
    rows.EventBlockBottom = {528, 480};
    EXPECT_EQ(grid::EventBlockAt(rows, 1, 24, 320 * 15, 440 * 15), 2);
    EXPECT_EQ(grid::EventBlockAt(rows, 1, 24, 100 * 15, 440 * 15), 1);
    EXPECT_EQ(grid::EventBlockAt(rows, 1, 24, 320 * 15, 500 * 15), 1);  // below block 2
    EXPECT_EQ(grid::EventBlockAt(rows, 1, 24, 100 * 15, 300 * 15), 0);
    // Scrolled by ten slots (240 px) the blocks lie 240 px higher.
    EXPECT_EQ(grid::EventBlockAt(rows, 11, 24, 100 * 15, 200 * 15), 1);
    // The block's drawn edges: one pixel inside its top and left, two inside the others.
    EXPECT_EQ(grid::EventBlockAt(rows, 1, 24, 47 * 15 + 15, 432 * 15 + 15), 1);
    EXPECT_EQ(grid::EventBlockAt(rows, 1, 24, 47 * 15 + 14, 432 * 15 + 15), 0);
    EXPECT_EQ(grid::EventBlockAt(rows, 1, 24, 550 * 15 - 29, 440 * 15), 0);
}

TEST(ListHit, PressAndReleaseRows) {
    // Header 315 twips, rows of 330, inner 3600 x 6000 twips: whole rows end at 5940.
    const struct {
        double x, y;
        int press, release;
    } cases[] = {
        {100, 100, 1, 0},                       // in the header band
        {100, 315, 1, 0},                       // on the header's bottom edge
        {100, 316, 1, 1},    {100, 645, 1, 1},  // the row's bottom edge belongs to it
        {100, 646, 2, 2},    {100, 5925, 17, 17}, {100, 5926, 999, 0},  // below the last whole row
        {3400, 500, 999, 1},                                            // on the scroll bar's strip
        {3344, 500, 1, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(grid::ListPressRow(c.x, c.y, 315, 22, 3600, 6000), c.press) << c.x << "," << c.y;
        EXPECT_EQ(grid::ListReleaseRow(c.y, 315, 22, 6000), c.release) << c.y;
    }
}

TEST(NewEventTime, TheHalfHourBandUnderTheRelease) {
    EXPECT_EQ(grid::HalfHourSlotTime(0), "12:00 AM");
    EXPECT_EQ(grid::HalfHourSlotTime(18), "9:00 AM");
    EXPECT_EQ(grid::HalfHourSlotTime(25), "12:30 PM");
    EXPECT_EQ(grid::HalfHourSlotTime(47), "11:30 PM");
    EXPECT_EQ(grid::NewEventTimeAt(800, 1, 24, 6000), "1:00 AM");
    EXPECT_EQ(grid::NewEventTimeAt(800, 15, 24, 6000), "8:00 AM");
    EXPECT_EQ(grid::NewEventTimeAt(0, 1, 24, 6000), "9:00 AM");
    EXPECT_EQ(grid::NewEventTimeAt(720, 1, 24, 6000), "12:30 AM");  // a band's top edge: above
    EXPECT_EQ(grid::NewEventTimeAt(5900, 1, 24, 6000), "9:00 AM");  // the partial band
    EXPECT_EQ(grid::NewEventTimeAt(800, 48, 24, 6000), "9:00 AM");  // past the day
}
