// The calendar panel's handlers on a loaded main window: day cells, Today and Tomorrow,
// the arrows with their press-and-hold repeat, the weekday headers, and the lock of Today's
// Reminders mode.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>
#include <stdexcept>

#include "mainwindow/Controls.h"
#include "mainwindow/FrmMain.h"
#include "mainwindow/tests/WindowTestHelpers.h"
#include "platform/Activation.h"
#include "platform/testsupport/TestSupport.h"
#include "schedule/tests/QtTestHelpers.h"
#include "store/Store.h"

namespace {

class Panel : public ::testing::Test {
protected:
    testsupport::TempDrive drive;
    Store store;
    frmMain w{store};
    bool held = true;  // whether the "mouse" holds a button down

    void SetUp() override {
        ASSERT_EQ(w.Form_Load(), frmMain::LoadResult::Loaded);
        w.MouseButtonHeld = [this] { return held; };
        w.CallLog.clear();
    }

    QWidget* Cell(int k) { return w.Control("LabelCalDate", k); }
    QString Text(const char* name) { return static_cast<QLabel*>(w.Control(name))->text(); }
    QTimer* Timer() { return w.Timer("TimerButton"); }
    // Selects a day as a click on the calendar does.
    void Select(const QDate& day) {
        w.Month.SelectedDate = day;
        w.RefreshFor("Calendar");
        w.CallLog.clear();
    }
    bool Shows(const char* control, const char* stash) {
        return static_cast<PictureBox*>(w.Control(control))->picture().toImage() ==
               w.Stash().Picture(stash).toImage();
    }
    QStringList Steps() { return Refreshes(w.CallLog); }
};

void RunEventsFor(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

}  // namespace

TEST_F(Panel, TheLoadPlacesThePanelsControls) {
    // Twips as the load sets them, over what the design says.
    const struct {
        const char* name;
        int index;
        QRect twips;
    } places[] = {
        {"picCalendar", -1, {120, 480, 2640, 2520}},  {"picCalMonthDown", -1, {0, 0, 315, 270}},
        {"picCalMonthName", -1, {180, 0, 2265, 270}}, {"LabelMonth", -1, {0, 0, 2265, 270}},
        {"picCalMonthUp", -1, {2310, 0, 315, 270}},   {"LabelCalDayBG", -1, {0, 270, 2640, 255}},
        {"LabelCalDay", 0, {150, 300, 255, 255}},     {"LabelCalDay", 5, {1800, 300, 255, 255}},
        {"LabelCalDay", 6, {2160, 300, 255, 255}},    {"LabelCalDate", 0, {150, 615, 300, 225}},
        {"LabelCalDate", 8, {480, 855, 300, 225}},    {"LabelCalDate", 41, {2130, 1815, 300, 225}},
        {"picToday", -1, {330, 2145, 750, 240}},      {"LabelToday", -1, {0, 15, 750, 240}},
        {"picTomorrow", -1, {1170, 2145, 1125, 240}}, {"LabelTomorrow", -1, {0, 15, 1125, 240}},
    };
    for (const auto& p : places) {
        const QRect& t = p.twips;
        EXPECT_EQ(w.Control(p.name, p.index)->geometry(),
                  QRect(t.x() / 15, t.y() / 15, t.width() / 15, t.height() / 15))
            << p.name << " " << p.index;
    }
    EXPECT_EQ(w.Control("LabelCalTileBorder")->size(), QSize(22, 17));
    EXPECT_DOUBLE_EQ(w.Control("LabelCalDate", 3)->font().pointSizeF(), 8.25);
    EXPECT_FALSE(Timer()->isActive());
    EXPECT_EQ(w.RepeatInterval, 300);
}

TEST_F(Panel, ClickingACellTodayOrTomorrowSelectsThatDay) {
    // Cell 0 of March 2026 (Sunday first) is 22 February: its month is shown.
    Click(Cell(0));
    EXPECT_EQ(w.Month.SelectedDate, QDate(2026, 2, 22));
    EXPECT_EQ(Vec(Steps()), Vec(QStringList{"RefreshMainView(Calendar)"}));
    EXPECT_EQ(Text("LabelMonth"), "February 2026");

    // Any mouse button clicks a cell.
    w.CallLog.clear();
    Click(Cell(10), Qt::RightButton);
    EXPECT_EQ(w.Month.SelectedDate, w.Month.cells.CalDates[10]);
    EXPECT_EQ(Steps().size(), 1);
    // A press on one cell released over another clicks nothing.
    Press(Cell(3));
    Release(Cell(4));
    EXPECT_EQ(Steps().size(), 1);

    w.CallLog.clear();
    Click(w.Control("LabelTomorrow"));
    EXPECT_EQ(w.Month.SelectedDate, QDate(2026, 3, 11));
    auto* tomorrow = static_cast<QLabel*>(w.Control("LabelTomorrow"));
    EXPECT_TRUE(tomorrow->font().bold());
    EXPECT_TRUE(Shows("picTomorrow", "picStashTomorrowDown"));
    EXPECT_TRUE(Shows("picToday", "picStashTodayUp"));
    Click(w.Control("LabelToday"));
    EXPECT_EQ(w.Month.SelectedDate, QDate(2026, 3, 10));
    EXPECT_TRUE(Shows("picToday", "picStashTodayDown"));
    EXPECT_FALSE(tomorrow->font().bold());
    EXPECT_EQ(Vec(Steps()),
              Vec(QStringList{"RefreshMainView(Calendar)", "RefreshMainView(Calendar)"}));
}

TEST_F(Panel, HoldingNextMonthFromTheLastOfJanuaryKeepsTheTwentyEighth) {
    Select(QDate(2026, 1, 31));
    QWidget* arrow = w.Control("picCalMonthUp");
    Press(arrow);
    EXPECT_EQ(w.Month.SelectedDate, QDate(2026, 2, 28));
    EXPECT_TRUE(Shows("picCalMonthUp", "picStashCalMonthRightDown"));
    EXPECT_TRUE(Timer()->isActive());
    EXPECT_EQ(Timer()->interval(), 300);
    EXPECT_FALSE(w.ButtonReleased);

    w.TimerButton_Timer();
    EXPECT_EQ(w.Month.SelectedDate, QDate(2026, 3, 28));
    w.TimerButton_Timer();
    EXPECT_EQ(w.Month.SelectedDate, QDate(2026, 4, 28));
    EXPECT_EQ(Steps().size(), 3);

    Release(arrow);
    EXPECT_TRUE(w.ButtonReleased);
    EXPECT_FALSE(Timer()->isActive());
    EXPECT_TRUE(Shows("picCalMonthUp", "picStashCalMonthRightUp"));
    w.TimerButton_Timer();  // a late tick does nothing
    EXPECT_EQ(w.Month.SelectedDate, QDate(2026, 4, 28));

    // The day arrows step a day; any mouse button presses them.
    Select(QDate(2026, 3, 1));
    Press(w.Control("picCalDayDown"), Qt::RightButton);
    EXPECT_EQ(w.Month.SelectedDate, QDate(2026, 2, 28));
    w.TimerButton_Timer();
    EXPECT_EQ(w.Month.SelectedDate, QDate(2026, 2, 27));
    Release(w.Control("picCalDayDown"), Qt::RightButton);
    EXPECT_FALSE(Timer()->isActive());
}

TEST_F(Panel, AQuickClickStepsExactlyOnce) {
    Select(QDate(2026, 3, 10));
    Click(w.Control("picCalDayUp"));
    RunEventsFor(450);
    EXPECT_EQ(w.Month.SelectedDate, QDate(2026, 3, 11));
    EXPECT_EQ(Steps().size(), 1);
    EXPECT_FALSE(Timer()->isActive());
}

TEST_F(Panel, AHoldWhoseReleaseNeverArrivesStops) {
    // A tick that finds no button held counts as the release.
    Select(QDate(2026, 3, 10));
    Press(w.Control("picCalMonthDown"));
    held = false;
    w.TimerButton_Timer();
    EXPECT_EQ(w.Month.SelectedDate, QDate(2026, 2, 10));
    EXPECT_TRUE(w.ButtonReleased);
    EXPECT_FALSE(Timer()->isActive());
    EXPECT_TRUE(Shows("picCalMonthDown", "picStashCalMonthLeftUp"));

    // So does a loss of the window's activation.
    held = true;
    auto& tracker = platform::ActivationTracker::Instance();
    QWidget other;
    w.show();
    other.show();
    tracker.NoteActivated(&w);
    Press(w.Control("picCalMonthDown"));
    tracker.NoteActivated(&other);
    EXPECT_TRUE(w.ButtonReleased);
    EXPECT_FALSE(Timer()->isActive());
    EXPECT_EQ(w.Month.SelectedDate, QDate(2026, 1, 10));
    tracker.NoteHidden(&other);

    // A failed step is reported once and ends the repeat.
    Press(w.Control("picCalMonthUp"));
    w.OnCall = [](const QString& call) {
        if (call == "BuildCalendarMonth") throw std::runtime_error("broken");
    };
    testsupport::MessageRecorder messages;
    w.TimerButton_Timer();
    w.OnCall = nullptr;
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().text.contains("TimerButton_Timer: broken"));
    EXPECT_FALSE(Timer()->isActive());
    EXPECT_EQ(w.RefreshReason, "None");
}

TEST_F(Panel, TodaysRemindersModeLocksTheCalendar) {
    w.SetRemindersMode();
    EXPECT_FALSE(w.Control("picLock")->isHidden());
    EXPECT_EQ(
        static_cast<QLabel*>(w.Control("LabelTomorrow"))->palette().color(QPalette::WindowText),
        QColor(169, 169, 169));
    w.CallLog.clear();
    Click(Cell(20));
    Click(w.Control("LabelTomorrow"));
    Click(w.Control("LabelToday"));
    Press(w.Control("picCalMonthUp"));
    EXPECT_TRUE(Shows("picCalMonthUp", "picStashCalMonthRightUp"));  // not even pressed
    EXPECT_FALSE(Timer()->isActive());
    Release(w.Control("picCalMonthUp"));
    EXPECT_TRUE(w.CallLog.isEmpty());
    EXPECT_EQ(w.Month.SelectedDate, QDate(2026, 3, 10));

    // The weekday headers still change the first day of the week.
    Click(w.Control("LabelCalDay", 1));
    EXPECT_EQ(w.Month.StartDayofWeek, "Monday");
}

TEST_F(Panel, AnUnderlinedWeekdayHeaderChangesTheStartDay) {
    // Sunday first: S M T W T F S, with Monday and Saturday underlined.
    for (int index : {0, 2, 3, 4, 5}) {
        Click(w.Control("LabelCalDay", index));
        EXPECT_TRUE(w.CallLog.isEmpty()) << index;
    }
    Click(w.Control("LabelCalDay", 6));
    EXPECT_EQ(w.Month.StartDayofWeek, "Saturday");
    EXPECT_EQ(Vec(Steps()), Vec(QStringList{"RefreshMainView(StartDayofWeek)"}));
    EXPECT_TRUE(w.IsChecked("MenuStartSat"));
    EXPECT_EQ(Text("LabelMonth"), "March 2026");
    // S S M T W T F: the frame of today follows its cell.
    auto* header = static_cast<QLabel*>(w.Control("LabelCalDay", 2));
    EXPECT_EQ(header->property("Tag").toString(), "Monday");
    EXPECT_TRUE(header->font().underline());
    const QWidget* border = w.Control("LabelCalTileBorder");
    EXPECT_FALSE(border->isHidden());
    EXPECT_EQ(border->pos(), Cell(10)->pos() - QPoint(1, 1));  // 10 March: row 1, Tuesday

    w.CallLog.clear();
    Click(w.Control("LabelCalDay", 2));
    EXPECT_EQ(w.Month.StartDayofWeek, "Monday");
    EXPECT_EQ(Steps().size(), 1);
}
