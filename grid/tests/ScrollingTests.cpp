// The scroll bar's range, the header click's sort state, the resort and the wheel.
#include <gtest/gtest.h>

#include <QScrollBar>

#include "grid/GridState.h"
#include "grid/Scrolling.h"

namespace {

struct Bar {
    QScrollBar scroll{Qt::Vertical};
    QList<int> changes;  // every change notification, as the redraw sees it
    Bar() {
        scroll.setRange(1, 1);
        QObject::connect(&scroll, &QScrollBar::valueChanged, [this](int v) { changes << v; });
    }
};

}  // namespace

TEST(SetupGridScrollBar, ALongListScrollsSoItsLastPageEndsAtTheLastRow) {
    Bar bar;
    GridState g;
    g.ListRowCount = 30;
    g.VisibleRows = 12;
    grid::SetupGridScrollBar(g, &bar.scroll);
    EXPECT_TRUE(bar.scroll.isEnabled());
    EXPECT_EQ(bar.scroll.minimum(), 1);
    EXPECT_EQ(bar.scroll.maximum(), 19);
    EXPECT_EQ(bar.scroll.singleStep(), 1);
    EXPECT_EQ(bar.scroll.pageStep(), 11);

    // A refresh keeps the position; fewer rows pull it in to the new end, redrawing there.
    bar.scroll.setValue(19);
    bar.changes.clear();
    g.TopRow = 19;
    grid::SetupGridScrollBar(g, &bar.scroll);
    EXPECT_TRUE(bar.changes.isEmpty());
    g.ListRowCount = 20;
    grid::SetupGridScrollBar(g, &bar.scroll);
    EXPECT_EQ(bar.scroll.value(), 9);
    EXPECT_EQ(bar.changes, QList<int>{9});

    // One whole row: the page step stays at one row.
    g.VisibleRows = 1;
    grid::SetupGridScrollBar(g, &bar.scroll);
    EXPECT_EQ(bar.scroll.pageStep(), 1);
}

TEST(SetupGridScrollBar, AListThatFitsDisablesTheBarAndGoesBackToTheTop) {
    for (int rows : {12, 0}) {
        Bar bar;
        GridState g;
        g.ListRowCount = 30;
        g.VisibleRows = 12;
        grid::SetupGridScrollBar(g, &bar.scroll);
        bar.scroll.setValue(7);
        g.TopRow = 7;
        bar.changes.clear();
        g.ListRowCount = rows;
        grid::SetupGridScrollBar(g, &bar.scroll);
        EXPECT_FALSE(bar.scroll.isEnabled()) << rows;
        EXPECT_EQ(bar.scroll.value(), 1) << rows;
        EXPECT_EQ(g.TopRow, 1) << rows;
        EXPECT_EQ(bar.changes, QList<int>{1}) << rows;
    }
}

TEST(HeaderClick, TheSortColumnTurnsRoundAndTheNumberColumnSortsNothing) {
    const struct {
        int column, direction, click;
        bool resort;
        int newColumn, newDirection;
    } cases[] = {
        {5, 1, 0, false, 5, 1},  // "#"
        {5, 1, 5, true, 5, 2},  {5, 2, 5, true, 5, 1},
        {5, 0, 5, true, 5, 1},  // any other direction becomes ascending
        {5, 2, 3, true, 3, 2},  // another column keeps the direction
    };
    for (const auto& c : cases) {
        GridState g;
        g.SortColumn = c.column;
        g.SortDirection = c.direction;
        EXPECT_EQ(grid::HeaderClick(g, c.click), c.resort);
        EXPECT_EQ(g.SortColumn, c.newColumn);
        EXPECT_EQ(g.SortDirection, c.newDirection);
    }
}

TEST(ResortAtTop, ScrolledDownTheBarRedrawsOnceElseTheRedrawRunsAtOnce) {
    Bar bar;
    bar.scroll.setRange(1, 19);
    bar.scroll.setValue(6);
    bar.changes.clear();
    int redraws = 0;
    EXPECT_TRUE(grid::ResortAtTop(&bar.scroll, [&] { ++redraws; }));
    EXPECT_EQ(bar.changes, QList<int>{1});
    EXPECT_EQ(redraws, 0);
    EXPECT_FALSE(grid::ResortAtTop(&bar.scroll, [&] { ++redraws; }));
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(bar.changes.size(), 1);
}

TEST(Wheel, ThreeRowsANotchWithinTheRange) {
    EXPECT_EQ(grid::WheelValue(17, 1, 19, 1, -120), 19);  // towards the user, not past 19
    EXPECT_EQ(grid::WheelValue(10, 1, 19, 1, 0), 13);     // no rotation scrolls down
    EXPECT_EQ(grid::WheelValue(10, 1, 19, 1, 480), 7);    // at most three rows a message
    EXPECT_EQ(grid::WheelValue(2, 1, 19, 1, 120), 1);

    Bar bar;
    bar.scroll.setRange(1, 19);
    bar.scroll.setEnabled(false);
    grid::WheelScroll(&bar.scroll, -120, true);
    EXPECT_EQ(bar.scroll.value(), 1);
    grid::WheelScroll(&bar.scroll, -120, false);  // the other windows do not ask
    EXPECT_EQ(bar.scroll.value(), 4);
}
