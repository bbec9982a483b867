/*
 * Tests the day-schedule helpers. EventStartSlot reads a start time into a five-minute slot of the
 * day, and EventEndSlot turns a start slot and a duration text into an end slot. LayoutDaySchedule
 * places each event row as a block with a column order and pixel edges. The slot tests pin the
 * arithmetic and the fallbacks for unreadable text, and the layout test feeds rows through a
 * FakeMainView whose grid measures are in twips.
 */
#include <gtest/gtest.h>

#include "platform/testsupport/TestSupport.h"
#include "schedule/DaySchedule.h"
#include "schedule/tests/FakeMainView.h"
#include "schedule/tests/StoreFixtures.h"

using namespace fixtures;

namespace {

// A slot is five minutes: the hour times 12 plus the minutes divided by 5, truncated. So 9:07 AM
// is 108 + 1 = 109 and 11:55 PM is 287, and a text that fails to read gives slot 0.
TEST(DaySchedule, StartSlots) {
    struct Case {
        const char* time;
        int slot;
    } cases[] = {
        {"12:00 AM", 0},
        {"12:30 AM", 6},
        {"9:00 AM", 108},
        {"09:00 AM", 108},
        {"9:07 AM", 109},
        {"12:00 PM", 144},
        {"1:15 PM", 159},
        {"11:55 PM", 287},
        // Every form the shared reader takes, in English or the locale's words.
        {"9:00 pm", 252},
        {"9:00", 108},
        {"21:10", 254},
        {"9:7 AM", 109},
        // Texts of another form start at midnight.
        {"", 0},
        {"nine AM", 0},
        {"13:00 PM", 0},
        {"9:75 AM", 0},
        {"9 AM", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EventStartSlot(c.time), c.slot) << c.time;
}

// ScopedLocale sets the locale for one case so the locale's own AM and PM words read. 2 PM is slot
// 168 in each case.
TEST(DaySchedule, StartSlotsOfTimesInTheLocalesWords) {
    const struct {
        const char* locale;
        const char* time;
        int slot;
    } cases[] = {{"es_ES", "02:00 P.\u00a0M.", 168}, {"es_ES", "12:05 a. m.", 1},
                 {"ja_JP", "02:00 \u5348\u5f8c", 168}, {"ja_JP", "02:00 PM", 168},
                 {"en_GB", "02:00 pm", 168},          {"de_DE", "14:00", 168}};
    for (const auto& c : cases) {
        testsupport::ScopedLocale locale{QLocale(QString::fromLatin1(c.locale))};
        EXPECT_EQ(EventStartSlot(QString::fromUtf8(c.time)), c.slot) << c.locale << " " << c.time;
    }
}

// The end slot is the last slot the event covers: the start plus the duration in slots rounded up,
// less one. So 1 Hour from 108 gives 119, and 31 Minutes gives 7 slots and 114. A duration under
// 30 minutes or an unreadable one takes 6 slots, as do huge counts such as 10000 Hours. An end
// past slot 287 becomes 288, so 285 plus the 6-slot shortest block gives 288.
TEST(DaySchedule, EndSlots) {
    struct Case {
        int start;
        const char* duration;
        int end;
    } cases[] = {
        {108, "1 Hour", 119},
        {108, "30 Minutes", 113},
        {108, "0 Minutes", 113},
        {108, "31 Minutes", 114},
        {108, "1.5 Hours", 125},
        {108, "35 Minutes", 114},
        {240, "1 Day", 288},
        {285, "15 Minutes", 288},
        {108, "2 Days", 288},
        {108, "2 hours", 131},  // either letter case
        // Lengths that do not read take the shortest block.
        {108, "45", 113},
        {108, "long Minutes", 113},
        {108, "", 113},
        {108, "-90 Minutes", 113},
        {0, "1e300 Hours", 5},
        {0, "10000 Hours", 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EventEndSlot(c.start, c.duration), c.end) << c.start << " " << c.duration;
}

// One expected block: order is its column, left is its left edge in pixels, and top and bottom are
// its vertical edges in pixels.
struct Block {
    int order;
    double left;
    int top;
    int bottom;
};

// A named case holds the events as start-time and duration texts in row order, and the block
// expected for each row.
struct Layout {
    const char* name;
    std::vector<std::pair<const char*, const char*>> events;  // time, duration
    std::vector<Block> blocks;
};

TEST(DaySchedule, BlocksOfOverlappingEvents) {
    // Grid 9000 twips, scroll bar 255, time column 705: two columns of 4020 twips start at
    // 47 and 315 pixels, three of 2680 at 47, 225.67 and 404.33; every block ends at 583.
    const double third1 = (2680.0 + 705) / 15, third2 = (5360.0 + 705) / 15;
    // Tops are four pixels a slot, so 9:00 AM at slot 108 is 432. A bottom is the next slot's top,
    // 480 for end slot 119, and stops at 1152 at the day's end. An overlapping row takes the next
    // free column in row order, counting the 30-minute shortest block, so 15-minute events at 9:00
    // and 9:15 collide.
    const Layout layouts[] = {
        {"nothing", {}, {}},
        {"one hour", {{"9:00 AM", "1 Hour"}}, {{0, 47, 432, 480}}},
        {"back to back",
         {{"9:00 AM", "30 Minutes"}, {"9:30 AM", "30 Minutes"}},
         {{0, 47, 432, 456}, {0, 47, 456, 480}}},
        {"short overlap is a half hour",
         {{"9:00 AM", "15 Minutes"}, {"9:15 AM", "15 Minutes"}},
         {{0, 47, 432, 456}, {1, 315, 444, 468}}},
        {"gaps are reused and the day keeps its columns",
         {{"9:00 AM", "2 Hours"},
          {"9:30 AM", "30 Minutes"},
          {"10:30 AM", "30 Minutes"},
          {"3:00 PM", "1 Hour"}},
         {{0, 47, 432, 528}, {1, 315, 456, 480}, {1, 315, 504, 528}, {0, 47, 720, 768}}},
        {"three at once",
         {{"9:00 AM", "1 Hour"}, {"9:00 AM", "1 Hour"}, {"9:30 AM", "1 Hour"}},
         {{0, 47, 432, 480}, {1, third1, 432, 480}, {2, third2, 456, 504}}},
        {"day edges",
         {{"12:00 AM", "30 Minutes"},
          {"12:00 PM", "30 Minutes"},
          {"11:45 PM", "15 Minutes"},
          {"8:00 PM", "1 Day"}},
         {{0, 47, 0, 24}, {0, 47, 576, 600}, {0, 47, 1140, 1152}, {1, 315, 960, 1152}}},
        {"unreadable texts still get a block",
         {{"soon", "long"}, {"", ""}},
         {{0, 47, 0, 24}, {1, 315, 0, 24}}},
    };
    for (const Layout& l : layouts) {
        Store store;
        FakeMainView view;
        EventRows rows;
        // Rows in reverse store order: the layout follows the rows, not the store.
        for (auto it = l.events.rbegin(); it != l.events.rend(); ++it)
            AddEvent(store, {.date = "2026/03/10", .time = it->first, .duration = it->second});
        // Record n holds the first layout event, so row 0 names it and got lines up with l.blocks.
        for (int k = int(l.events.size()); k >= 1; --k)
            rows.EventList << k;
        rows.EventBlockOrder << 99;  // stale blocks are replaced

        LayoutDaySchedule(store, view, rows);
        std::vector<Block> got;
        for (int r = 0; r < rows.EventList.size(); ++r)
            got.push_back({rows.EventBlockOrder.at(r), rows.EventBlockLeft.at(r),
                           rows.EventBlockTop.at(r), rows.EventBlockBottom.at(r)});
        // Every parallel block list must hold one entry per row, with the stale 99 replaced,
        // before any values are compared.
        ASSERT_EQ(rows.EventBlockLeft.size(), rows.EventList.size()) << l.name;
        ASSERT_EQ(rows.EventBlockTop.size(), rows.EventList.size()) << l.name;
        ASSERT_EQ(rows.EventBlockRight.size(), rows.EventList.size()) << l.name;
        ASSERT_EQ(rows.EventBlockBottom.size(), rows.EventList.size()) << l.name;
        ASSERT_EQ(rows.EventBlockOrder.size(), rows.EventList.size()) << l.name;
        ASSERT_EQ(got.size(), l.blocks.size()) << l.name;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].order, l.blocks[i].order) << l.name << " row " << i;
            EXPECT_NEAR(got[i].left, l.blocks[i].left, 1e-9) << l.name << " row " << i;
            EXPECT_EQ(got[i].top, l.blocks[i].top) << l.name << " row " << i;
            EXPECT_EQ(got[i].bottom, l.blocks[i].bottom) << l.name << " row " << i;
        }
        // Every block reaches the grid's right edge, (9000 - 255) / 15 = 583 pixels.
        for (float right : rows.EventBlockRight)
            EXPECT_FLOAT_EQ(right, 583.0f) << l.name;
    }
}

}  // namespace
