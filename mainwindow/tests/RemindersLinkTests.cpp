// The main window with its reminders window and alert window: the load creates the
// reminders window and starts its check, the menu shows it, Exit hides it, the unload stops
// it, its View command opens the item through the main window's activation, and the alert
// buttons explain their alerts.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "mainwindow/FrmMain.h"
#include "mainwindow/Tray.h"
#include "mainwindow/tests/WindowTestHelpers.h"
#include "planner/FrmTask.h"
#include "planner/PlannerWindows.h"
#include "platform/MouseWheel.h"
#include "platform/Sound.h"
#include "platform/testsupport/TestSupport.h"
#include "reminders/FrmAlert.h"
#include "reminders/FrmReminders.h"
#include "store/Store.h"

namespace {

// Each test gets a main window already loaded over a temporary drive and an empty store, with the
// notification area made available and every sound counted in `sounds` instead of played.
class RemindersLink : public ::testing::Test {
protected:
    // The notification area and the sound player are set before the window is built, so the load
    // already sees both; EndProgram becomes a no-op so that an unload inside a test goes no
    // further than the window.
    void SetUp() override {
        SetNotificationAreaAvailable(true);
        // SetSoundPlayer hands back the player it replaces; it is kept so TearDown can put it
        // back.
        previousPlayer_ = platform::SetSoundPlayer([this](const QString&) { ++sounds; });
        w = std::make_unique<frmMain>(store);
        w->EndProgram = [] {};
        ASSERT_EQ(w->Form_Load(), frmMain::LoadResult::Loaded);
    }
    // TearDown undoes SetUp in reverse: the window goes first, then the wheel hook if a window
    // still holds it, then the sound player, and nullopt ends the notification-area override.
    void TearDown() override {
        w.reset();
        if (platform::HookedWheelWindow()) platform::UnhookMouseWheel();
        platform::SetSoundPlayer(previousPlayer_);
        SetNotificationAreaAvailable(std::nullopt);
    }
    // This requires the load to have made RemindersWindow; it dereferences the pointer without a
    // check.
    reminders::frmReminders& reminders() { return *w->RemindersWindow; }

    // Members are destroyed in reverse order, so the temporary drive outlives the store and the
    // window.
    testsupport::TempDrive drive;
    Store store;
    std::unique_ptr<frmMain> w;
    int sounds = 0;

private:
    platform::SoundPlayer previousPlayer_;
};

}  // namespace

TEST_F(RemindersLink, TheLoadStartsTheCheckAndTheWindowLivesUntilTheUnload) {
    ASSERT_TRUE(w->RemindersWindow);
    EXPECT_FALSE(reminders().isVisible());
    EXPECT_TRUE(reminders().TimerReminders->isActive());
    EXPECT_TRUE(w->FirstShowReminders);

    // Showing the window from the menu clears FirstShowReminders and plays no sound.
    w->Menu("MenuPopupReminders")->trigger();
    EXPECT_TRUE(reminders().isVisible());
    EXPECT_FALSE(w->FirstShowReminders);
    EXPECT_EQ(sounds, 0);  // the user's own show plays nothing

    w->show();
    // Exit hides both windows but leaves the reminder check running; only the program unload stops
    // it and logs the unload.
    w->Menu("MenuExit")->trigger();
    EXPECT_FALSE(reminders().isVisible());
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(reminders().TimerReminders->isActive());

    EXPECT_TRUE(w->UnloadMainWindow(frmMain::kUnloadProgram));
    EXPECT_TRUE(reminders().IsUnloaded());
    EXPECT_FALSE(reminders().TimerReminders->isActive());
    EXPECT_TRUE(w->CallLog.contains("Unload frmReminders"));
}

TEST_F(RemindersLink, ViewOpensTheItemThroughTheMainWindowsActivation) {
    // A task row is built by hand: the ID first, then an empty value in every other column so that
    // all columns keep the same length. The new count is the row's index, so on an empty store t
    // is 1, which is the grid row selected below.
    store.TaskID.append("4");
    for (StoreColumn* c : store.columns(Kind::Task))
        if (c != &store.TaskID) c->append(QString());
    const int t = store.count(Kind::Task);
    store.TaskDesc.replace(t, "Library books");
    store.TaskReminder.replace(t, "True");
    store.TaskReminderAlarm.replace(t, "2026/03/10 09:00:00");
    store.TaskReminderList.replace(t, "False");

    // Calling the tick handler directly runs one check without waiting for the timer. The due
    // reminder shows the window, plays one sound and sets TaskReminderList to "True".
    reminders().TimerReminders_Timer();
    EXPECT_TRUE(reminders().isVisible());
    EXPECT_EQ(sounds, 1);
    EXPECT_EQ(store.TaskReminderList[t], "True");
    // Grid positions are in twips: y = 315 + 150 falls inside the first row. A down and an up are
    // both sent, as a real click would send them.
    reminders().picGrid_MouseDown(1, 0, 1500, 315 + 150);
    reminders().picGrid_MouseUp(1, 0, 1500, 315 + 150);
    ASSERT_EQ(reminders().SelectedRow, 1);
    // View does not open the editor itself. It sets PendingGoto and shows the main window, and the
    // editor opens on the next activation.
    reminders().ButtonView->click();
    EXPECT_TRUE(w->PendingGoto);
    EXPECT_TRUE(w->isVisible());
    // The task editor opens on the item; Cancel leaves it as it was.
    testsupport::ModalScript modal;
    // The script answers the task editor's modal showing during Form_Activate: it activates the
    // dialog, checks the description, and cancels.
    modal.Then([&](QDialog& dialog) {
        dialog.show();
        ActivateFromAnotherWindow(&dialog);
        FrmTask& editor = *w->Planner().Task();
        EXPECT_EQ(editor.TextBoxDescription->text(), "Library books");
        editor.ButtonCancel->click();
        EXPECT_FALSE(dialog.isVisible());
        return 0;
    });
    // The log is cleared so that only the calls made by the activation are checked.
    w->CallLog.clear();
    w->Form_Activate();
    EXPECT_FALSE(w->PendingGoto);
    EXPECT_TRUE(w->IsChecked("MenuTasks"));
    EXPECT_TRUE(w->CallLog.contains("EditTask(1)"));
    EXPECT_EQ(modal.shown(), 1);
    EXPECT_EQ(store.TaskDesc[t], "Library books");
}

TEST_F(RemindersLink, AnAlertButtonExplainsItsAlert) {
    testsupport::ModalScript modal;
    QString caption;
    modal.Then([&](QDialog& d) {
        caption = d.windowTitle();
        return int(QDialog::Accepted);
    });
    w->CallLog.clear();
    // Control takes an index, so this is the third... the alert button with index 2 in its control
    // array.
    Click(w->Control("ButtonAlert", 2));
    EXPECT_EQ(modal.shown(), 1);
    EXPECT_EQ(caption, "Tarrowquill - Homework Due Today");
    EXPECT_FALSE(w->FirstShowAlert);
    ASSERT_TRUE(w->AlertWindow);
    EXPECT_TRUE(
        w->AlertWindow->TextBoxAlert->toPlainText().startsWith("You have homework due today."));
    // The log holds exactly the click, so the explanation came from the alert window without any
    // other logged call.
    EXPECT_EQ(w->CallLog, QStringList({"ButtonAlert_Click(2)"}));
}
