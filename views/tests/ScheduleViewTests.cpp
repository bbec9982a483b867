// The Events day schedule and the Calendar month view painted into a grid of plain widgets.
#include <gtest/gtest.h>

#include <QScrollBar>

#include "grid/Canvas.h"
#include "grid/Frames.h"
#include "platform/Colors.h"
#include "schedule/tests/StoreFixtures.h"
#include "views/ScheduleViews.h"
#include "views/tests/TestViewHost.h"

using namespace fixtures;

namespace {

struct DayHost : TestViewHost {
    DayHost() { port.setMode(Mode::Events); }
    void Show() {
        grid::LayoutEventsDayGrid(*this);
        port.gridWidth = gridSurface()->width() * 15;
        port.scrollBarWidth = gridScroll()->width() * 15;
        views::ShowDaySchedule(*this);
    }
    int AddAt(const char* time, const char* duration, const char* desc, const char* type) {
        EventSpec e;
        e.date = "2026/03/10";
        e.time = time;
        e.duration = duration;
        e.desc = desc;
        e.type = type;
        return AddEvent(store, e);
    }
};

}  // namespace

TEST(DaySchedule, LabelsAndBlockTexts) {
    EXPECT_EQ(views::SlotLabel(0), "12 AM");
    EXPECT_EQ(views::SlotLabel(10), "5 AM");
    EXPECT_EQ(views::SlotLabel(11), "");
    EXPECT_EQ(views::SlotLabel(24), "12 PM");
    EXPECT_EQ(views::SlotLabel(46), "11 PM");
    EXPECT_EQ(views::SlotLabel(48), "");
    EXPECT_EQ(views::SlotLabel(-1), "");
    EXPECT_EQ(views::EventBlockText("", "", false, false), "New Event");
    EXPECT_EQ(views::EventBlockText("Maths", "Study Time", false, false), "Study Time - Maths ");
    EXPECT_EQ(views::EventBlockText("", "Work", true, false), "\u00AE Work ");
    EXPECT_EQ(views::EventBlockText("Gym", "", true, true), "\u00A7 \u00AE Gym ");
}

TEST(DaySchedule, SlotsShadesAndAnEmptyDay) {
    DayHost host;
    host.client = QSize(800, 900);
    host.Show();
    EXPECT_EQ(host.state.ListRowCount, 47);
    EXPECT_EQ(host.labelTop, "Events for Tuesday, March 10, 2026");
    EXPECT_EQ(host.infoTitle, "Tuesday, Mar 10");
    EXPECT_TRUE(host.gridScroll()->isEnabled());
    EXPECT_EQ(host.gridScroll()->maximum(), 47 - host.state.VisibleRows + 1);
    // Scrolled to row 11: 5 AM at the top, shaded up to 6 AM; hour lines darker.
    host.state.TopRow = 11;
    host.Show();
    const QColor shade(242, 242, 242);
    EXPECT_EQ(host.At(100, 5), shade);                   // 5:00
    EXPECT_EQ(host.At(100, 24 + 5), shade);              // 5:30
    EXPECT_EQ(host.At(100, 48 + 5), QColor(Qt::white));  // 6:00
    EXPECT_EQ(host.At(100, 0), QColor(198, 198, 198));
    EXPECT_EQ(host.At(100, 24), QColor(236, 236, 236));
    EXPECT_EQ(host.At(100, 48), QColor(198, 198, 198));
    // The 6 PM slot is slot 36, 26 slots below the 5 AM slot at the top.
    EXPECT_EQ(host.At(100, 26 * 24 + 5), shade);
    EXPECT_EQ(host.At(100, 25 * 24 + 5), QColor(Qt::white));
    // The hour labels sit right-aligned before the time column in grey.
    EXPECT_TRUE(host.Holds(QRect(10, 2, 34, 14), QColor(128, 128, 128)));
    EXPECT_FALSE(host.Holds(QRect(10, 26, 34, 14), QColor(128, 128, 128)));
}

TEST(DaySchedule, OverlappingEventsTheLongerFirstInColumnZero) {
    DayHost host;
    host.client = QSize(800, 1400);
    const int shortOne = host.AddAt("9:00 AM", "30 Minutes", "Short", "None");
    const int longOne = host.AddAt("9:00 AM", "2 Hours", "Long", "None");
    host.store.EventReminder.replace(longOne, "True");
    host.Show();
    ASSERT_EQ(host.rows.EventList, QList<int>({longOne, shortOne}));
    EXPECT_EQ(host.rows.EventBlockOrder, QList<int>({0, 1}));
    // White blocks outlined in black; the short one over the right part of the long one.
    const int top = 9 * 48 + 1;
    const int left0 = qRound(host.rows.EventBlockLeft[0] + 1);
    const int left1 = qRound(host.rows.EventBlockLeft[1] + 1);
    EXPECT_EQ(host.At(left0, top + 10), QColor(Qt::black));
    EXPECT_EQ(host.At(left1, top + 10), QColor(Qt::black));
    EXPECT_EQ(host.At(left0 + 5, top + 60), QColor(Qt::white));
    EXPECT_EQ(host.At(left0 + 5, 9 * 48 + 96 - 2), QColor(Qt::black));  // the long one's foot
    // The text of the long one is written inside it, left of the short one.
    EXPECT_GT(host.CountOther(left0 + 2, left1 - 2, top + 8, Qt::white), 0);
}

TEST(MonthView, GeometryCellsTodayAndIcons) {
    TestViewHost host;
    host.client = QSize(800, 600);
    host.port.setMode(Mode::Calendar);
    host.month.StartDayofWeek = "Monday";
    host.month.SelectedDate = QDate(2026, 3, 10);
    LayOutCalendarMonth(host.month, QDate(2026, 3, 10), true, [](const QDate&) {});
    // Cell 0 is Monday 23 February: the first row shows February's last week.
    host.month.marks.CellHomeworkLeft[9] = 2;
    host.month.marks.CellTasksDone[9] = 3;
    host.month.marks.CellEventCount[9] = 4;
    host.month.marks.CellEventCount[2] = 1;
    views::DrawCalendarMonth(host);
    const grid::MonthGeometry& g = host.geometry;
    QWidget* surface = host.gridSurface();
    EXPECT_TRUE(host.gridScroll()->isHidden());
    EXPECT_FALSE(host.gridScroll()->isEnabled());
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(host.columnHeader(i)->isHidden());
    EXPECT_EQ(g.CalHeaderHeight, 375);
    EXPECT_EQ(g.CalCellWidth, int(std::nearbyint(surface->width() * 15 / 7.0)));
    EXPECT_EQ(g.CalCellHeight, int(std::nearbyint((surface->height() * 15 - 375) / 6.0)));
    const int h = g.CalCellHeight / 15;
    // The weekday row, days outside the month light grey, days inside white.
    EXPECT_EQ(host.At(10, 3), QColor(245, 245, 220));
    EXPECT_EQ(host.At(5, 25 + h / 2), QColor(245, 245, 245));
    EXPECT_EQ(host.At(5, 25 + h + h / 2), QColor(Qt::white));
    // Today (cell 15, Tuesday 10 March): the two frames.
    const int todayLeft = grid::Px(g.CalCellWidth);
    const int todayTop = grid::Px(375 + 2 * g.CalCellHeight);
    EXPECT_EQ(host.At(todayLeft + 1, todayTop + h / 2), QColor(57, 66, 90));
    EXPECT_EQ(host.At(todayLeft + 2, todayTop + h / 2), QColor(118, 138, 168));

    // Cell 9 shows homework lowest, tasks above, events on top; cell 2 its event lowest.
    const double bottom9 = 375 + g.CalCellHeight + g.CalCellHeight;
    const double gap = std::max(0.0, (g.CalCellHeight - 900) / 6.0);
    EXPECT_DOUBLE_EQ(g.HomeworkIconTop[9], bottom9 - 300 - gap);
    EXPECT_DOUBLE_EQ(g.TaskIconTop[9], bottom9 - 300 - gap - (gap + 270));
    EXPECT_DOUBLE_EQ(g.EventIconTop[9], bottom9 - 300 - gap - 2 * (gap + 270));
    EXPECT_DOUBLE_EQ(g.HomeworkIconLeft[9], 2 * g.CalCellWidth + (g.CalCellWidth / 2.0 - 300) / 2);
    EXPECT_DOUBLE_EQ(g.EventIconTop[2], 375 + g.CalCellHeight - 300 - gap);
    EXPECT_EQ(g.HomeworkIconLeft[2], 0);
    EXPECT_EQ(g.TaskIconTop[2], 0);
    // The icon pictures, dim outside the month; open homework counted in the red tint.
    const QColor hw = host.stashPicture("picStashCalHomework").toImage().pixelColor(0, 0);
    EXPECT_EQ(host.At(grid::Px(g.HomeworkIconLeft[9]) + 1, grid::Px(g.HomeworkIconTop[9]) + 1), hw);
    auto reddish = [&](double left, double top) {
        for (int y = grid::Px(top); y < grid::Px(top) + 16; ++y)
            for (int x = grid::Px(left + 330); x < grid::Px(left + 330) + 40; ++x)
                if (host.At(x, y).red() > host.At(x, y).green() + 40) return true;
        return false;
    };
    EXPECT_TRUE(reddish(g.HomeworkIconLeft[9], g.HomeworkIconTop[9]));
    EXPECT_FALSE(reddish(g.TaskIconLeft[9], g.TaskIconTop[9]));

    views::ShowCalendarHeading(host);
    EXPECT_EQ(host.labelTop, "March 2026");
    EXPECT_EQ(host.infoTitle, "Tuesday, Mar 10");
}
