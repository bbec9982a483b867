// The task and event editors in the main window: created hidden by its load, opened by the
// New menu entries and buttons and by the edit commands, each change saved and refreshed.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "mainwindow/FrmMain.h"
#include "planner/FrmEvent.h"
#include "planner/FrmRecurrence.h"
#include "planner/FrmTask.h"
#include "planner/PlannerWindows.h"
#include "platform/testsupport/TestSupport.h"
#include "schedule/tests/QtTestHelpers.h"
#include "schedule/tests/StoreFixtures.h"
#include "school/tests/EditorTestHelpers.h"
#include "store/DataFiles.h"
#include "store/Store.h"

using editortest::AsUser;

namespace {

QStringList Refreshes(const QStringList& log) {
    return log.filter(QStringLiteral("RefreshMainView"));
}

class PlannerLink : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(w.Form_Load(), frmMain::LoadResult::Loaded);
        w.Month.SelectedDate = w.Month.ShownDate = QDate(2026, 3, 10);
        w.CallLog.clear();
    }
    Store Saved(void (*load)(Store&)) const {
        Store s;
        s.DataPath = store.DataPath;
        s.BackupPath = store.BackupPath;
        load(s);
        return s;
    }

    testsupport::TempDrive drive;
    Store store;
    frmMain w{store};
    testsupport::ModalScript modal;
    testsupport::MessageRecorder messages;
};

}  // namespace

TEST_F(PlannerLink, TheLoadCreatesTheThreeDialogsHidden) {
    PlannerWindows& p = w.Planner();
    ASSERT_TRUE(p.Task() && p.Recurrence() && p.Event());
    for (QWidget* dialog : {static_cast<QWidget*>(p.Task()), static_cast<QWidget*>(p.Event()),
                            static_cast<QWidget*>(p.Recurrence())})
        EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(p.Task()->parentWidget(), &w);
    EXPECT_EQ(p.Event()->parentWidget(), &w);
    // The recurrence dialog belongs to the event editor.
    EXPECT_EQ(p.Recurrence()->parentWidget(), p.Event());
    EXPECT_TRUE(w.FirstShowTask && w.FirstShowEvent && w.FirstShowRecurrence);
}

TEST_F(PlannerLink, TheNewTaskEntryOpensTheTaskEditorPlacedOnce) {
    modal.Then(AsUser([&] {
        FrmTask& t = *w.Planner().Task();
        t.TextBoxDescription->setText("Library books");
        t.ButtonOK->click();
    }));
    w.Menu("MenuNewTask")->trigger();
    EXPECT_FALSE(w.FirstShowTask);
    EXPECT_EQ(store.TaskDesc.values(), QStringList({"Library books"}));
    EXPECT_EQ(Saved(LoadTasks).TaskDesc.values(), QStringList({"Library books"}));
    EXPECT_TRUE(w.CallLog.contains("NewTask"));
    EXPECT_EQ(Refreshes(w.CallLog), QStringList({"RefreshMainView(NewRecord)"}));
}

TEST_F(PlannerLink, TheNewEventButtonOffersNineOClockAndEditEventSplitsOffAnOccurrence) {
    w.NewEventTime = "3:30 PM";
    modal.Then(AsUser([&] {
        frmEvent& e = *w.Planner().Event();
        EXPECT_EQ(e.ComboStartTime->currentText(), "9:00 AM");
        e.TextBoxEvent->setText("Choir");
        e.ButtonOK->click();
    }));
    // The calendar mode the load ends in shows the small New buttons.
    static_cast<QAbstractButton*>(w.Control("ButtonNewEventSmall"))->click();
    ASSERT_EQ(store.count(Kind::Event), 1);
    EXPECT_EQ(store.EventTime[1], "9:00 AM");

    // Made a weekly series by hand, then one occurrence of it deleted from the main window.
    store.EventRecurrence.replace(1, "Day");
    w.Month.SelectedDate = QDate(2026, 3, 17);
    messages.Answer(platform::Answer::No);  // this occurrence only
    modal.Then(AsUser([&] {
        messages.Answer(platform::Answer::Yes);
        w.Planner().Event()->ButtonDelete->click();
    }));
    w.CallLog.clear();
    w.Pending.EditEvent(1);
    EXPECT_EQ(store.EventExceptions[1], "2026/03/17");
    EXPECT_EQ(Saved(LoadEvents).EventExceptions[1], "2026/03/17");
    EXPECT_EQ(w.CallLog.first(), "EditEvent(1)");
    EXPECT_EQ(Refreshes(w.CallLog), QStringList({"RefreshMainView(NewRecord)"}));
}

TEST_F(PlannerLink, TheUnloadClosesAnOpenEditorAsCancelled) {
    w.EndProgram = [] {};
    modal.Then([&](QDialog& dialog) {
        pickertest::ShowActive(&dialog);
        w.Planner().Task()->TextBoxDescription->setText("Half typed");
        // The desktop session ends while the editor is open.
        w.UnloadMainWindow(frmMain::kUnloadSessionEnd);
        EXPECT_FALSE(dialog.isVisible());
        return 0;
    });
    w.Pending.NewTask();
    EXPECT_EQ(store.count(Kind::Task), 0);
    EXPECT_TRUE(w.IsUnloaded());
    EXPECT_TRUE(w.CallLog.contains("Unload FrmTask"));
}
