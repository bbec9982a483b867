// The popups' fixed items and tags.
#include <gtest/gtest.h>

#include "grid/PopupMenus.h"

// The open entry sits after the separator at index 1, so it lands at index 2, and shutdown follows
// it.
TEST(PopupMenus, TrayMenuOffersOpenOnlyForAHiddenOrMinimizedWindow) {
    EXPECT_EQ(grid::TrayPopupItems(false).size(), 3);
    const grid::PopupItems items = grid::TrayPopupItems(true);
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[2].caption, "Open Tarrowquill...");
    EXPECT_EQ(items[2].tag, "tray view");
    EXPECT_EQ(items[1].caption, "-");
    EXPECT_TRUE(items[1].tag.isEmpty());
}

// Cases cover a five-digit row above the 32767 limit, a sign, a second blank and a tag with no
// blank at all. All of them give row 0.
TEST(PopupMenus, TagsSplitAtTheFirstBlankAndRowsAreDigitsOnly) {
    const struct {
        const char* tag;
        const char* context;
        const char* action;
        int row;
    } cases[] = {
        {"homework 3", "homework", "3", 3}, {"event new", "event", "new", 0},
        {"task -2", "task", "-2", 0},       {"task 2 3", "task", "2 3", 0},
        {"task 99999", "task", "99999", 0}, {"tray", "tray", "", 0},
    };
    for (const auto& c : cases) {
        const grid::PopupTag t = grid::ParsePopupTag(c.tag);
        EXPECT_EQ(t.context, c.context) << c.tag;
        EXPECT_EQ(t.action, c.action) << c.tag;
        EXPECT_EQ(t.row(), c.row) << c.tag;
    }
}

// The long case has 100 characters, so 25 are dropped before the dots. The day popup has six items
// around a single separator.
TEST(PopupMenus, DayLinesAreCutAtSeventyFiveCharactersAndAlwaysEndInDots) {
    EXPECT_EQ(grid::PopupLineCaption("Short"), "Short ...");
    const QString longText(100, QLatin1Char('x'));
    EXPECT_EQ(grid::PopupLineCaption(longText), QString(75, QLatin1Char('x')) + " ...");
    EXPECT_EQ(grid::CalendarDayPopupItems().size(), 7);
    EXPECT_EQ(grid::CalendarHomeworkPopupTail().first().caption, "-");
}
