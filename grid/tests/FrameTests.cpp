// The grid frames: column widths from the width tables, the row metrics, the placement of
// the grid and its headers in each frame, and the rules they draw.
#include <gtest/gtest.h>

#include "grid/Frames.h"
#include "grid/Highlight.h"
#include "grid/tests/TestGridHost.h"

namespace {

const QColor kLight(224, 224, 224);
const QColor kDark(128, 128, 128);

}  // namespace

TEST(ColumnWidths, PixelColumnsAreFixedAndShareColumnsSplitTheFreeWidth) {
    const std::vector<double> w = grid::ColumnWidths(grid::HomeworkWidths(), 9000, 255);
    ASSERT_EQ(w.size(), 10u);
    EXPECT_EQ(w[0], 420);  // 28 pixels
    EXPECT_EQ(w[4], 1200);
    // Free width 9000 - 255 - 5220 + 45 = 3570.
    EXPECT_NEAR(w[3], 1249.5, 0.01);
    EXPECT_NEAR(w[5], 2320.5, 0.01);
    // The tasks' shares add up to 0.996 of the free width.
    const std::vector<double> t = grid::ColumnWidths(grid::TasksWidths(), 9000, 255);
    EXPECT_NEAR(t[2], (9000 - 255 - (28 + 19 + 75 + 70 + 70 + 45) * 15 + 45) * 0.996, 0.01);
}

TEST(RowMetrics, WholeRowsOfTheInnerHeight) {
    const struct {
        int height, header, row, bottom, pixels, visible;
    } cases[] = {
        {6000, 315, 22, 5940, 396, 17},  // list frame
        {6000, 315, 24, 5760, 384, 15},  // day schedule: the hidden header still counts
        {600, 315, 22, 330, 22, 0},      // less than a header and a row: no whole row below
        {200, 315, 22, 0, 0, 0},         // less than a row: nothing
        {0, 315, 22, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const grid::FrameMetrics m = grid::RowMetrics(c.height, c.header, c.row);
        EXPECT_EQ(m.wholeRowBottom, c.bottom) << c.height;
        EXPECT_EQ(m.gridPixelHeight, c.pixels) << c.height;
        EXPECT_EQ(m.visibleRows, c.visible) << c.height;
    }
}

TEST(Frames, HomeworkFrameBesideTheCalendarPanelShowsAllTenHeaders) {
    TestGridHost host;
    host.state.GridLeft = 0;
    host.placeStatusBar();  // as any earlier frame leaves it: 300 twips high
    grid::LayoutHomeworkGrid(host);
    QWidget* grid = host.gridSurface();
    // Left 3000, under the view boxes (1080 + 405) with a 75-twip gap, to 100 twips inside
    // the right edge and 100 above the 300-twip status bar.
    EXPECT_EQ(grid->geometry(), QRect(200, 104, 800 - 7 - 200, 560 - 104 - 20 - 7));
    EXPECT_EQ(host.state.GridLeft, 3000);
    EXPECT_EQ(host.state.GridMargin, 100);
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(host.columnHeader(i)->isHidden()) << i;
        EXPECT_TRUE(host.headerPictures.contains(i)) << i;
    }
    // Neighbouring headers overlap by one pixel; widths follow the table.
    EXPECT_EQ(host.columnHeader(0)->x(), 0);
    EXPECT_EQ(host.columnHeader(0)->width(), 28);
    for (int i = 1; i < 10; ++i) {
        const QWidget* before = host.columnHeader(i - 1);
        EXPECT_EQ(host.columnHeader(i)->x(), before->x() + before->width() - 1) << i;
    }
    EXPECT_EQ(host.columnHeader(4)->width(), 80);
    // The scroll bar down the right edge; the day arrows, heading and help along the grid.
    QScrollBar* scroll = host.gridScroll();
    EXPECT_FALSE(scroll->isHidden());
    EXPECT_EQ(scroll->geometry(), QRect(grid->width() - 17, 0, 17, grid->height()));
    EXPECT_EQ(host.windowControl("picCalDayDown")->x(), 200);
    EXPECT_EQ(host.windowControl("picCalDayUp")->x(), 800 - 7 - 21);
    EXPECT_EQ(host.windowControl("picTop")->geometry().left(), 200);
    EXPECT_EQ(host.windowControl("picTop")->width(), grid->width());
    EXPECT_EQ(host.windowControl("LabelTop")->x(), 0);
    EXPECT_EQ(host.windowControl("picHelp")->x(), 800 - 7 - 21);
    // The separator line ends 100 twips above the status bar.
    EXPECT_EQ(host.windowControl("LineBorder")->geometry(), QRect(191, 32, 1, 540 - 7 - 32));
    EXPECT_EQ(host.statusBarPlacements, 2);

    // Metrics of the inner height.
    const int innerHeight = grid->height() * 15;
    const grid::FrameMetrics m = grid::RowMetrics(innerHeight, 315, 22);
    EXPECT_EQ(host.state.HeaderHeight, 21);
    EXPECT_EQ(host.state.GridPixelHeight, m.gridPixelHeight);
    EXPECT_EQ(host.state.VisibleRows, m.visibleRows);

    // Rules: the number column's right edge dark, the others light, a light line under the
    // header band and under every whole row, darker across the number column.
    const int x1 = host.columnHeader(1)->x();
    EXPECT_EQ(host.At(x1, 50), kDark);
    EXPECT_EQ(host.At(host.columnHeader(5)->x(), 50), kLight);
    EXPECT_EQ(host.At(x1 + 30, 21), kLight);
    EXPECT_EQ(host.At(5, 21), kDark);
    EXPECT_EQ(host.At(x1 + 30, 21 + 22), kLight);
    EXPECT_EQ(host.At(x1 + 30, 30), QColor(Qt::white));
    // Nothing below the last whole row.
    EXPECT_EQ(host.At(x1, m.gridPixelHeight + 1), QColor(Qt::white));
}

TEST(Frames, AFrameThatHidesHeadersPlacesTheFirstHiddenOneAndRulesItsLeftEdge) {
    TestGridHost host;
    grid::LayoutTasksGrid(host);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(host.columnHeader(i)->isHidden(), i >= 7) << i;
    const QWidget* last = host.columnHeader(6);
    const QWidget* end = host.columnHeader(7);
    EXPECT_EQ(end->x(), last->x() + last->width() - 1);
    EXPECT_TRUE(host.headerPictures.contains(7));
    EXPECT_FALSE(host.headerPictures.contains(8));
    EXPECT_EQ(host.At(end->x(), 50), kLight);
    // Headers past the end header keep what they had.
    EXPECT_EQ(host.columnHeader(8)->x(), 720 * 8 / 15);
}

TEST(Frames, FullWidthFramesCoverThePanelAndLeaveTheCalendarControlsAlone) {
    TestGridHost host;
    grid::LayoutHomeworkGrid(host);
    const QRect dayUp = host.windowControl("picCalDayUp")->geometry();
    host.client = QSize(900, 600);
    grid::LayoutRemindersGrid(host);
    EXPECT_EQ(host.gridSurface()->geometry(), QRect(7, 177, 887, 397));
    EXPECT_EQ(host.windowControl("picCalDayUp")->geometry(), dayUp);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(host.columnHeader(i)->isHidden(), i >= 7) << i;
    grid::LayoutStudySessionsGrid(host);
    EXPECT_FALSE(host.columnHeader(7)->isHidden());
    EXPECT_TRUE(host.columnHeader(8)->isHidden());
    // Back beside the panel, with the new width shared out.
    grid::LayoutHomeworkGrid(host);
    EXPECT_EQ(host.gridSurface()->x(), 200);
    EXPECT_EQ(host.windowControl("picCalDayUp")->x(), 900 - 7 - 21);
}

TEST(Frames, TheDaySchedulesFrameHidesTheHeadersAndRulesTheTimeColumn) {
    TestGridHost host;
    host.gridScroll()->hide();
    grid::LayoutEventsDayGrid(host);
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(host.columnHeader(i)->isHidden()) << i;
        EXPECT_FALSE(host.columnHeader(i)->isEnabled()) << i;
    }
    EXPECT_FALSE(host.gridScroll()->isHidden());
    EXPECT_EQ(host.state.TimeColumnWidth, 705);
    EXPECT_EQ(host.state.HeaderHeight, 0);
    const grid::FrameMetrics m = grid::RowMetrics(host.gridSurface()->height() * 15, 315, 24);
    EXPECT_EQ(host.state.GridPixelHeight, m.gridPixelHeight);
    EXPECT_EQ(host.state.VisibleRows, m.visibleRows);
    EXPECT_EQ(host.At(47, 10), QColor(198, 198, 198));
    EXPECT_EQ(host.At(100, 10), QColor(Qt::white));
}

TEST(Frames, WindowFramesKeepTheGridWhereItIsAndShowEveryHeader) {
    TestGridHost host(4);
    host.gridSurface()->setGeometry(16, 24, 369, 225);  // the colours window's grid
    host.columnHeader(2)->hide();
    grid::LayoutColorsGrid(host);
    EXPECT_EQ(host.gridSurface()->geometry(), QRect(16, 24, 369, 225));
    EXPECT_TRUE(host.columnHeader(2)->isHidden());  // visibility is the window's
    EXPECT_EQ(host.columnHeader(1)->width(), 65);
    const int free = (369 * 15 - 255 - (28 + 65) * 15 + 45);
    EXPECT_EQ(host.columnHeader(2)->width(), platform::TwipsToPixels(int(free * 0.5)));
    EXPECT_EQ(host.gridScroll()->geometry(), QRect(369 - 17, 0, 17, 225));
    EXPECT_EQ(host.statusBarPlacements, 0);
    EXPECT_EQ(host.state.VisibleRows, (225 * 15 - 315) / 330);
    // The last header is placed and ruled too; nothing is ruled past it.
    EXPECT_EQ(host.At(host.columnHeader(3)->x(), 50), kLight);
}

TEST(Highlight, TheNumberCellOfTheRowDarkTheOthersLight) {
    TestGridHost host(5);
    host.gridSurface()->setGeometry(16, 32, 417, 137);  // the reminders window's grid
    grid::LayoutPopupReminderGrid(host);
    host.state.ListRowCount = 3;
    host.state.TopRow = 5;
    auto cell = [&](int row) { return host.At(5, 21 + (row - 1) * 22 + 3); };
    grid::HighlightGridRow(host, 2);
    EXPECT_EQ(cell(1), QColor(Qt::white));
    EXPECT_EQ(cell(2), QColor(Qt::black));
    EXPECT_EQ(cell(3), QColor(Qt::white));
    EXPECT_EQ(host.state.SelectedRow, 6);  // list position TopRow + row - 1
    // The main window's highlight draws one cell, and none for a row past the list.
    grid::HighlightRowNumber(host, 3, true);
    EXPECT_EQ(cell(3), QColor(Qt::black));
    EXPECT_EQ(cell(2), QColor(Qt::black));
    grid::HighlightRowNumber(host, 2, false);
    EXPECT_EQ(cell(2), QColor(Qt::white));
    grid::HighlightRowNumber(host, 4, true);
    EXPECT_EQ(cell(4), QColor(Qt::white));
}
