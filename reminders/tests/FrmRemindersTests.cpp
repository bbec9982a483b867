/*
 * Tests the reminder list window over a store filled by the shared fixtures. Timer ticks run the
 * reminder check, keep the caption's count, and pop the window up with one sound when something
 * has fallen due. Mouse clicks at pixel positions select grid lines and sort by header, the
 * buttons reset, remove or open the selected row, and the wheel moves the list. The fixture
 * records sounds and saves instead of playing or writing them, and it links the window to its own
 * flags.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include "calendar/StashPictures.h"
#include "grid/PictureBoxes.h"
#include "platform/Activation.h"
#include "platform/Gui.h"
#include "platform/MouseWheel.h"
#include "platform/Sound.h"
#include "platform/testsupport/TestSupport.h"
#include "reminders/FrmReminders.h"
#include "reminders/Placement.h"
#include "reminders/tests/ReminderFixtures.h"

using namespace rfx;
using reminders::frmReminders;

namespace {

// A press and a release of the left button at a pixel of a control.
void ClickAt(QWidget* control, QPointF at) {
    // The press reports the left button as held and the release reports no button held, as a real
    // click would.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, at, control->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(control, &e);
    }
}

class Window : public ::testing::Test {
protected:
    void SetUp() override {
        // Every sound the window plays is recorded by name instead of played. TearDown puts back
        // the player that was set before, so no recorder outlives its test.
        previousPlayer_ = platform::SetSoundPlayer([this](const QString& s) { sounds << s; });
    }
    void TearDown() override { platform::SetSoundPlayer(previousPlayer_); }

    // The window, created on first use so that a test fills the store first.
    frmReminders& w() {
        if (!window_) {
            // The link binds the window to this fixture's flags and pending-goto fields, so a test
            // reads FirstShowReminders and whatever View asked for straight from them.
            window_ = std::make_unique<frmReminders>(reminders::MainWindowLink{
                .store = s,
                .types = types,
                .FirstShowReminders = firstShow,
                .PendingGoto = pendingGoto,
                .PendingGotoKind = pendingKind,
                .PendingGotoIndex = pendingIndex,
                .mainWindow = &mainWindow,
                .stashPicture = [this](const QString& n) { return stash.Picture(n); }});
            // Saves go to the log, which records the name of each saved table instead of writing
            // anything.
            window_->Savers = log.savers();
        }
        return *window_;
    }
    // Selects screen line `line` of the grid with the mouse.
    void ClickLine(int line) { ClickAt(w().picGrid, QPointF(100, 21 + 22 * (line - 1) + 11)); }
    QColor NumberCellColour(int line) {
        return w().picGrid->canvas().pixelColor(3, 21 + 22 * (line - 1) + 3);
    }
    bool Enabled(QPushButton* b) { return b->isEnabled(); }

    Store s;
    TypeTable types;
    StashPictures stash;
    QWidget mainWindow;
    bool firstShow = true;
    bool pendingGoto = false;
    QString pendingKind;
    int pendingIndex = 0;
    SaveLog log;
    QStringList sounds;

private:
    std::unique_ptr<frmReminders> window_;
    platform::SoundPlayer previousPlayer_;
};

// Listed, with its reminder off and its alarm five minutes gone, so a check shows it as a row but
// finds nothing newly due.
const ItemReminder kListed{.reminder = "False", .alarm = AlarmIn(-5), .list = "True"};

}  // namespace

TEST_F(Window, LoadsHiddenWithItsControlsSet) {
    EXPECT_FALSE(w().isVisible());
    EXPECT_EQ(w().windowTitle(), "Tarrowquill - Reminder List");
    EXPECT_EQ(w().ComboReminderTime->count(), 20);
    EXPECT_EQ(w().ComboReminderTime->currentText(), "5 Minutes");
    // The check runs every 40 seconds once started, and loading does not start it.
    EXPECT_EQ(w().TimerReminders->interval(), 40000);
    EXPECT_FALSE(w().TimerReminders->isActive());
    // The list is sorted on column 4 in direction 2 at load; the header clicks below show that
    // direction 2 is descending and 1 is ascending.
    EXPECT_EQ(w().SortColumn, 4);
    EXPECT_EQ(w().SortDirection, 2);
    EXPECT_EQ(w().RowHeight, 22);
    EXPECT_EQ(w().SelectedRow, 0);
    const std::pair<QWidget*, int> helpIds[] = {
        {w().ButtonRemove, 800},    {w().ButtonRemoveAll, 801},   {w().ButtonReset, 802},
        {w().ButtonView, 803},      {w().ComboReminderTime, 804}, {w().VSGridScroll, 805},
        {w().picColHeader[0], 806}, {w().picColHeader[4], 806},   {w().picGrid, 807},
        {w().picHelp, 808}};
    for (const auto& [control, id] : helpIds)
        EXPECT_EQ(platform::HelpId(control), id);
    for (QPushButton* b : {w().ButtonReset, w().ButtonRemove, w().ButtonRemoveAll, w().ButtonView})
        EXPECT_FALSE(b->isEnabled());
    EXPECT_EQ(w().ButtonReset->text(), "Reset the Time");
    EXPECT_EQ(w().ButtonRemove->text(), "Remove from List");
    EXPECT_EQ(w().ButtonRemoveAll->text(), "Remove All");
    EXPECT_EQ(w().ButtonView->text(), "View this Item");
    // The notification sound is built into the program.
    EXPECT_TRUE(QFile::exists(reminders::kNotificationSound.mid(3)));
}

TEST_F(Window, ATickPopsTheWindowUpWithTheSoundWhenSomethingFellDue) {
    // Nothing due: the caption counts, nothing shows.
    w().TimerReminders_Timer();
    // With nothing listed, the check still sets the caption to the count, but it neither shows the
    // window nor plays the sound.
    EXPECT_EQ(w().windowTitle(), "0 Reminders");
    EXPECT_FALSE(w().isVisible());
    EXPECT_TRUE(sounds.isEmpty());

    // Two items fall due at one check: one popup, one sound, one save.
    AddTaskWith(s, {.date = DateText(kDay)}, {.alarm = AlarmIn(-1)});
    AddTaskWith(s, {.date = DateText(kDay)}, {.alarm = AlarmIn(-20)});
    w().TimerReminders_Timer();
    EXPECT_TRUE(w().isVisible());
    EXPECT_EQ(sounds, QStringList({reminders::kNotificationSound}));
    EXPECT_EQ(w().windowTitle(), "2 Reminders");
    EXPECT_EQ(log.saves, QStringList({"tasks"}));
    // Placed on its first show at the bottom right of the work area, its outer frame (the
    // offscreen platform draws one) inside the corner.
    EXPECT_FALSE(firstShow);
    int left = 0, top = 0, width = 0, height = 0;
    platform::GetWorkArea(left, top, width, height);
    // The frame must differ from the client size, or the placement check below could not tell the
    // outer frame from the client area.
    ASSERT_NE(w().frameGeometry().size(), w().size());
    EXPECT_EQ(w().pos(), reminders::RemindersFirstShowPlace(QRect(left, top, width, height),
                                                            w().frameGeometry().size()));
    // The guard that skips re-entrant ticks is cleared once the tick ends.
    EXPECT_FALSE(w().InTimer);

    // The same listed item: no new popup. A new one: shown where the user left the window.
    w().close();  // the close box only hides it
    EXPECT_FALSE(w().isVisible());
    EXPECT_FALSE(w().IsUnloaded());
    w().move(40, 50);
    w().TimerReminders_Timer();
    // The item is still listed from the last check, so this tick has nothing new to show and the
    // window stays hidden.
    EXPECT_FALSE(w().isVisible());
    AddTaskWith(s, {.date = DateText(kDay)}, {.alarm = AlarmIn(0)});
    w().TimerReminders_Timer();
    EXPECT_TRUE(w().isVisible());
    // After the first show the window keeps the place the user gave it; only the first show goes
    // to the corner.
    EXPECT_EQ(w().pos(), QPoint(40, 50));
    EXPECT_EQ(sounds.size(), 2);
}

TEST_F(Window, ATickIsSkippedWhileAModalDialogOrACommandRuns) {
    const int t = AddTaskWith(s, {.date = DateText(kDay)}, {.alarm = AlarmIn(-1)});
    {
        QDialog dialog;
        dialog.setModal(true);
        dialog.show();
        // An open modal dialog disables the main window, and the tick then leaves the task armed.
        EXPECT_FALSE(w().MainWindowEnabled());
        w().TimerReminders_Timer();
        EXPECT_EQ(s.TaskReminder[t], "True");
    }
    EXPECT_TRUE(w().MainWindowEnabled());
    w().InUserAction = true;
    w().TimerReminders_Timer();
    EXPECT_EQ(s.TaskReminder[t], "True");
    EXPECT_FALSE(w().isVisible());
    // Activation during a tick's refresh hooks the wheel and refreshes nothing.
    w().InUserAction = false;
    w().InTimer = true;
    w().Form_Activate();
    EXPECT_EQ(platform::HookedWheelWindow(), &w());
    EXPECT_EQ(s.TaskReminder[t], "True");
    w().Form_Deactivate();
    EXPECT_EQ(platform::HookedWheelWindow(), nullptr);
    w().InTimer = false;
    // With no tick running, activation runs a check of its own, which disarms the due task and
    // leaves InUserAction cleared.
    w().Form_Activate();
    EXPECT_EQ(s.TaskReminder[t], "False");
    EXPECT_FALSE(w().InUserAction);
    w().Form_Deactivate();
}

TEST_F(Window, ATickInsideTheChecksMessageBoxLeavesTheChecksGuardSet) {
    AddTaskWith(s, {.date = DateText(kDay)}, {.alarm = AlarmIn(-1)});
    bool guardAfterNestedTick = false;
    // The save hook stands in for a failing save whose message box is open. The main window reads
    // as disabled, so the nested tick is skipped without touching the outer tick's guard.
    w().Savers.SaveTasks = [&](Store&) {
        // The save fails and reports it; the next tick arrives while its box is open.
        w().MainWindowEnabled = [] { return false; };
        w().TimerReminders_Timer();
        guardAfterNestedTick = w().InTimer;
        w().MainWindowEnabled = [] { return true; };
    };
    w().TimerReminders_Timer();
    // Seen from inside the save, the guard was still set, so the nested tick did not clear it
    // early. The outer tick clears it at its end and has played the sound once.
    EXPECT_TRUE(guardAfterNestedTick);
    EXPECT_FALSE(w().InTimer);
    EXPECT_EQ(sounds.size(), 1);
}

TEST_F(Window, SelectingARowEnablesItsCommandsAndMarksItsNumber) {
    for (const char* desc : {"A", "B", "C"})
        AddTaskWith(s, {.date = DateText(kDay), .desc = desc}, kListed);
    w().TimerReminders_Timer();
    // The kListed rows appear without falling due. Remove All needs only a non-empty list, while
    // the row commands need a selection.
    EXPECT_EQ(w().ListRowCount, 3);
    EXPECT_TRUE(Enabled(w().ButtonRemoveAll));
    EXPECT_FALSE(Enabled(w().ButtonReset));

    ClickLine(2);
    EXPECT_EQ(w().SelectedRow, 2);
    for (QPushButton* b : {w().ButtonReset, w().ButtonRemove, w().ButtonRemoveAll, w().ButtonView})
        EXPECT_TRUE(Enabled(b));
    EXPECT_EQ(NumberCellColour(2), QColor(Qt::black));
    EXPECT_EQ(NumberCellColour(1), QColor(Qt::white));
    ClickLine(5);  // an empty line selects nothing
    EXPECT_EQ(w().SelectedRow, 2);
    // A check keeps the selection unless something fell due in it.
    w().TimerReminders_Timer();
    EXPECT_EQ(w().SelectedRow, 2);
    EXPECT_EQ(NumberCellColour(2), QColor(Qt::black));
    AddTaskWith(s, {.date = DateText(kDay), .desc = "D"}, {.alarm = AlarmIn(-1)});
    w().TimerReminders_Timer();
    EXPECT_EQ(w().SelectedRow, 0);
    EXPECT_EQ(NumberCellColour(2), QColor(Qt::white));
    // Selecting a row again makes the header click's clearing of the selection visible below.
    ClickLine(2);

    // A header click sorts by its column, clears the selection and leaves no mark behind.
    ClickAt(w().picColHeader[3], QPointF(5, 5));
    EXPECT_EQ(w().SortColumn, 3);
    EXPECT_EQ(w().SortDirection, 2);
    EXPECT_EQ(w().SelectedRow, 0);
    // Header 3 sorts on the descriptions. The first click sorts in direction 2, which is
    // descending, and a second click on the same header turns it to 1, which is ascending.
    EXPECT_EQ(Vec(w().Rows.ReminderListDesc), Vec(QStringList{"D", "C", "B", "A"}));
    EXPECT_EQ(NumberCellColour(2), QColor(Qt::white));
    EXPECT_FALSE(Enabled(w().ButtonReset));
    ClickAt(w().picColHeader[3], QPointF(5, 5));
    EXPECT_EQ(w().SortDirection, 1);
    EXPECT_EQ(Vec(w().Rows.ReminderListDesc), Vec(QStringList{"A", "B", "C", "D"}));
    ClickAt(w().picColHeader[0], QPointF(5, 5));
    EXPECT_EQ(w().SortColumn, 3);
}

TEST_F(Window, ResetAndRemoveTakeTheSelectedRowOff) {
    const int a = AddTaskWith(s, {.date = DateText(kDay), .desc = "A"}, kListed);
    const int b = AddTaskWith(s, {.date = DateText(kDay), .desc = "B"}, kListed);
    const int c = AddTaskWith(s, {.date = DateText(kDay), .desc = "C"}, kListed);
    w().RefreshPopupReminders();
    EXPECT_EQ(w().windowTitle(), "3 Reminders");

    ClickLine(3);
    // The typed text is tidied to a listed choice before use. Two hours puts the alarm 120 minutes
    // ahead, which shows that AlarmIn counts minutes.
    w().ComboReminderTime->setEditText("2 hrs");
    w().ButtonReset->click();
    EXPECT_EQ(w().ComboReminderTime->currentText(), "2 Hours");
    EXPECT_EQ(s.TaskReminder[c], "True");
    EXPECT_EQ(s.TaskReminderAlarm[c], AlarmIn(120));
    // Reset takes the row off the list at once but keeps the record armed.
    EXPECT_EQ(w().Rows.count(), 2);
    EXPECT_EQ(w().SelectedRow, 2);                // the last row, which moved into its place
    EXPECT_EQ(w().windowTitle(), "3 Reminders");  // until the next check

    // Remove turns the record's list flag off, saves, and updates the caption to the rows left,
    // singular for one. Reset left the caption alone.
    w().ButtonRemove->click();
    EXPECT_EQ(s.TaskReminderList[b], "False");
    EXPECT_EQ(w().windowTitle(), "1 Reminder");
    EXPECT_EQ(w().SelectedRow, 1);
    w().ButtonRemove->click();
    EXPECT_EQ(s.TaskReminderList[a], "False");
    EXPECT_EQ(w().windowTitle(), "0 Reminders");
    EXPECT_EQ(w().SelectedRow, 0);
    for (QPushButton* btn :
         {w().ButtonReset, w().ButtonRemove, w().ButtonRemoveAll, w().ButtonView})
        EXPECT_FALSE(Enabled(btn));
    EXPECT_EQ(log.saves, QStringList({"tasks", "tasks", "tasks"}));

    // While a check runs the commands do nothing.
    AddTaskWith(s, {.date = DateText(kDay), .desc = "D"}, kListed);
    w().RefreshPopupReminders();
    ClickLine(1);
    w().InTimer = true;
    w().ButtonRemove_Click();
    w().ButtonRemoveAll_Click();
    EXPECT_EQ(w().Rows.count(), 1);
    w().InTimer = false;
}

TEST_F(Window, RemoveAllAsksFirstWhenMoreThanOneRowIsListed) {
    AddTaskWith(s, {.date = DateText(kDay)}, kListed);
    AddEventWith(s, {.date = DateText(kDay)},
                 {.reminder = "False", .alarm = AlarmIn(-30), .list = "True"});
    w().RefreshPopupReminders();
    testsupport::MessageRecorder messages;
    // The recorder answers No, so the question is the only effect: nothing is removed, nothing is
    // saved, and the command's guard is released.
    messages.Answer(platform::Answer::No);
    w().ButtonRemoveAll->click();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, "Remove all reminders from the list?");
    EXPECT_EQ(messages.last().title, "Tarrowquill");
    EXPECT_EQ(messages.last().buttons, platform::Buttons::YesNo);
    EXPECT_EQ(messages.last().icon, platform::Icon::Information);
    EXPECT_EQ(w().Rows.count(), 2);
    EXPECT_FALSE(w().InUserAction);
    EXPECT_TRUE(log.saves.isEmpty());

    messages.Answer(platform::Answer::Yes);
    w().ButtonRemoveAll->click();
    EXPECT_EQ(w().Rows.count(), 0);
    // Yes removes both rows and saves each table that held one, tasks then events. Unlike Remove,
    // it leaves the caption's count until the next check.
    EXPECT_EQ(log.saves, QStringList({"tasks", "events"}));
    EXPECT_EQ(w().windowTitle(), "2 Reminders");  // until the next check

    // One row goes without a question.
    AddTaskWith(s, {.date = DateText(kDay)}, kListed);
    w().RefreshPopupReminders();
    w().ButtonRemoveAll->click();
    EXPECT_EQ(messages.count(), 2);
    EXPECT_EQ(w().Rows.count(), 0);
}

TEST_F(Window, ViewAsksTheMainWindowToOpenTheItem) {
    AddTaskWith(s, {.date = DateText(kDay)}, kListed);
    AddEventWith(s, {.date = DateText(kDay)}, {.reminder = "False", .alarm = AlarmIn(-30)});
    const int event = AddEventWith(s, {.date = DateText(kDay), .desc = "Play"},
                                   {.reminder = "False", .alarm = AlarmIn(-30), .list = "True"});
    w().RefreshPopupReminders();
    w().ButtonView_Click();  // no row selected
    EXPECT_FALSE(pendingGoto);

    w().picColHeader_Click(1);  // by kind, descending: tasks, then events
    ClickLine(2);
    mainWindow.setWindowState(Qt::WindowMinimized);
    w().ButtonView->click();
    EXPECT_TRUE(pendingGoto);
    EXPECT_EQ(pendingKind, "Event");
    EXPECT_EQ(pendingIndex, event);
    EXPECT_TRUE(mainWindow.isVisible());
    EXPECT_FALSE(mainWindow.windowState() & Qt::WindowMinimized);
    EXPECT_EQ(w().Rows.count(), 2);  // the window itself is left as it is

    // A row whose record has gone since the check opens nothing.
    pendingGoto = false;
    // The row still names the removed record, since no check ran in between.
    s.removeRecord(Kind::Event, event);
    w().ButtonView_Click();
    EXPECT_FALSE(pendingGoto);
}

TEST_F(Window, TheSnoozeBoxIsTidiedOnEnterAndWhenLeft) {
    w().ComboReminderTime->setEditText("90 min");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QCoreApplication::sendEvent(w().ComboReminderTime->lineEdit(), &enter);
    EXPECT_EQ(w().ComboReminderTime->currentText(), "90 Minutes");
    EXPECT_EQ(w().ComboReminderTime->count(), 20);  // nothing added to the list
    // Leaving the box with 12000 minutes puts 30 Minutes in its place, so that value is not kept
    // as typed.
    w().ComboReminderTime->setEditText("12000 m");
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(w().ComboReminderTime, &leave);
    EXPECT_EQ(w().ComboReminderTime->currentText(), "30 Minutes");
}

TEST_F(Window, TheWheelScrollsThreeRowsANotch) {
    for (int i = 0; i < 12; ++i)
        AddTaskWith(s, {.date = DateText(kDay, i)}, kListed);
    w().RefreshPopupReminders();
    ASSERT_TRUE(w().VSGridScroll->isEnabled());
    // Six rows fit the grid, so twelve rows give top rows 1 to 7, since 12 - 6 + 1 = 7.
    EXPECT_EQ(w().VisibleRows, 6);
    EXPECT_EQ(w().VSGridScroll->maximum(), 7);
    // A negative delta scrolls down three rows a notch. Top row 1 becomes 4, then 7, where a third
    // notch stops at the maximum.
    w().MouseWheel(0, -platform::kWheelNotch, 0, 0);
    EXPECT_EQ(w().TopRow, 4);
    w().MouseWheel(0, -platform::kWheelNotch, 0, 0);
    w().MouseWheel(0, -platform::kWheelNotch, 0, 0);
    EXPECT_EQ(w().TopRow, 7);
    w().MouseWheel(0, platform::kWheelNotch, 0, 0);
    EXPECT_EQ(w().TopRow, 4);
    // A scroll lays the grid out afresh: whatever was drawn over its rules is gone.
    const QPoint rule(w().picColHeader[2]->x(), 21 + 5);
    // The pixel sits on the rule at header 2's left edge, five pixels into the first line.
    const QColor ruled = w().picGrid->canvas().pixelColor(rule);
    w().picGrid->canvas().setPixelColor(rule, Qt::red);
    w().MouseWheel(0, -platform::kWheelNotch, 0, 0);
    EXPECT_EQ(w().TopRow, 7);
    EXPECT_EQ(w().picGrid->canvas().pixelColor(rule), ruled);
    w().MouseWheel(0, platform::kWheelNotch, 0, 0);
    ClickLine(6);  // the list's ninth row
    EXPECT_EQ(w().SelectedRow, 9);
    EXPECT_EQ(NumberCellColour(6), QColor(Qt::black));
    // The first check that lists something ends the scrolling back to the top at activation.
    w().Form_Activate();
    EXPECT_EQ(w().TopRow, 4);
    w().Form_Deactivate();
}

// Whatever the grid's height, the list scrolled to its end shows its last row as the last
// of VisibleRows, and a click there selects it and marks its number.
TEST_F(Window, AtEveryGridHeightTheLastRowIsPaintedAndSelectableAtTheEnd) {
    constexpr int kRows = 30;
    for (int i = 0; i < kRows; ++i)
        AddTaskWith(s, {.date = DateText(kDay, i)}, kListed);
    const int width = w().picGrid->width();
    // Every height from 60 to 360 pixels is tried, so each count of visible rows and each leftover
    // partial line is covered.
    for (int height = 60; height <= 360; ++height) {
        SCOPED_TRACE(testing::Message() << "grid height " << height);
        w().picGrid->resize(width, height);
        w().VSGridScroll->setValue(1);
        w().RefreshPopupReminders();
        ASSERT_GE(w().VisibleRows, 1);
        // When all 30 rows fit, there is no end to scroll to.
        if (w().VisibleRows >= kRows) continue;
        w().VSGridScroll->setValue(w().VSGridScroll->maximum());  // redraws at the end
        ASSERT_EQ(w().TopRow + w().VisibleRows - 1, kRows);
        ClickLine(1);
        ClickLine(w().VisibleRows);
        EXPECT_EQ(w().SelectedRow, kRows);
        EXPECT_EQ(NumberCellColour(w().VisibleRows), QColor(Qt::black));
    }
}

TEST_F(Window, TheProgramsUnloadStopsTheTimerAndClosesTheWindow) {
    w().TimerReminders->start();
    w().show();
    w().close();
    EXPECT_FALSE(w().isVisible());
    EXPECT_TRUE(w().TimerReminders->isActive());
    EXPECT_TRUE(w().Form_QueryUnload(0));
    EXPECT_FALSE(w().Form_QueryUnload(1));
    const int t = AddTaskWith(s, {.date = DateText(kDay)}, {.alarm = AlarmIn(-1)});
    // Unload stops the timer, and a tick called by hand afterwards neither disarms the due task
    // nor plays a sound.
    w().Unload();
    EXPECT_FALSE(w().TimerReminders->isActive());
    w().TimerReminders_Timer();
    EXPECT_EQ(s.TaskReminder[t], "True");
    EXPECT_TRUE(sounds.isEmpty());
}
