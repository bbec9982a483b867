// Journeys through the main window that cross its parts: the mode bar and the list
// choosers with the grid's scrolling, sorting, popups and the editors it opens; the
// stopwatch running on while the modes change and the calendar locks and unlocks; a record
// finished in its editor from a filtered list.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

// Before the window helpers: its own Click and Press must not see theirs.
#include "school/tests/EditorTestHelpers.h"

#include "mainwindow/FrmMain.h"
#include "mainwindow/tests/WindowTestHelpers.h"
#include "planner/FrmTask.h"
#include "planner/PlannerWindows.h"
#include "platform/testsupport/TestSupport.h"
#include "schedule/tests/QtTestHelpers.h"
#include "schedule/tests/StoreFixtures.h"
#include "store/Store.h"

using namespace fixtures;

namespace {

class Journey : public ::testing::Test {
protected:
    testsupport::FixedClock clock{testsupport::DefaultNow()};
    testsupport::TempDrive drive;
    Store store;
    frmMain w{store};
    // The captions of each popup shown, and the caption to choose in the next one.
    QList<QStringList> popups;
    QString choose;

    void SetUp() override {
        ASSERT_EQ(w.Form_Load(), frmMain::LoadResult::Loaded);
        w.Timer("TimerTip")->stop();
        PlayPopups(w, popups, choose);
        w.resize(780, 575);
        w.grab();
        store.CurrentTermName = "Spring";
        ClassSpec c;
        c.id = "1";
        c.name = "Biology";
        AddClass(store, c);
        for (int i = 0; i < 30; ++i) {
            TaskSpec t;
            t.date = DateText(kDay, i % 3);
            t.desc = QStringLiteral("Task %1").arg(i + 1, 2, 10, QLatin1Char('0'));
            t.done = i % 4 == 0 ? "True" : "False";
            AddTask(store, t);
            AssignmentSpec a;
            a.date = DateText(kDay, i % 2);
            a.desc = QStringLiteral("Work %1").arg(i + 1);
            AddAssignment(store, a);
        }
        w.Month.SelectedDate = w.Month.ShownDate = kDay;
        w.CallLog.clear();
    }

    QComboBox* Combo(const char* name) { return static_cast<QComboBox*>(w.Control(name)); }
    QString Picks() {
        return Combo("ComboList")->currentText() + "/" + Combo("ComboDateRange")->currentText();
    }
    // A press and release of list row r (from 1) with the button (1 left, 2 right).
    void ClickRow(int r, int button = 1) {
        const double y = 315 + (r - 1) * 330 + 100;
        w.picGrid_MouseDown(button, 0, 1000, y);
        w.picGrid_MouseUp(button, 0, 1000, y);
    }
};

}  // namespace

TEST_F(Journey, TasksPicksScrollSortAndPopupsKeepEachModesOwnState) {
    Click(w.Control("PictureBarTasks"));
    EXPECT_EQ(w.CurrentModeEntry(), "MenuTasks");
    EXPECT_EQ(Picks(), "All/All");
    Pick(Combo("ComboList"), "Not Done");
    Pick(Combo("ComboDateRange"), "Day");
    EXPECT_EQ(w.ListRowCount, 7);  // the open tasks of the selected day

    Pick(Combo("ComboDateRange"), "All");
    const int rows = w.ListRowCount;
    EXPECT_EQ(rows, 22);
    w.MouseWheel(0, -120, 0, 0);
    EXPECT_EQ(w.TopRow, 4);
    EXPECT_EQ(w.gridScroll()->value(), 4);
    // A header click sorts and goes back to the first row.
    w.CallLog.clear();
    Click(w.Control("picColHeader", 2));
    EXPECT_EQ(w.SortColumn, 2);
    EXPECT_EQ(w.TopRow, 1);
    EXPECT_TRUE(w.CallLog.contains("ShowTaskList"));

    // The popup of the list leads to Homework, which shows its own picks and sort.
    choose = "See all assignments...";
    ClickRow(1, 2);
    ASSERT_EQ(popups.size(), 1);
    EXPECT_EQ(popups[0].value(0), "Add new task...");
    EXPECT_EQ(w.CurrentModeEntry(), "MenuHomework");
    EXPECT_EQ(Picks(), "All/Term");
    EXPECT_EQ(w.SortColumn, 8);
    Pick(Combo("ComboList"), "Done");

    // The mode bar's caption brings Tasks back as it was left; its sort starts afresh.
    Click(w.Control("LabelBarTasks"));
    EXPECT_EQ(w.CurrentModeEntry(), "MenuTasks");
    EXPECT_EQ(Picks(), "Not Done/All");
    EXPECT_EQ(w.ListRowCount, rows);
    EXPECT_EQ(w.SortColumn, 5);
    EXPECT_EQ(w.TopRow, 1);
    // The menu's check follows the mode; Homework kept its own pick.
    EXPECT_TRUE(w.Menu("MenuTasks")->isChecked());
    EXPECT_FALSE(w.Menu("MenuHomework")->isChecked());
    w.Menu("MenuHomework")->trigger();
    EXPECT_EQ(Picks(), "Done/Term");
    EXPECT_TRUE(w.Menu("MenuHomework")->isChecked());
}

TEST_F(Journey, TheStopwatchRunsOnWhileTheModesChangeAndTheCalendarLocks) {
    auto* start = static_cast<QPushButton*>(w.Control("ButtonStart"));
    start->click();
    EXPECT_EQ(start->text(), "Pause");
    EXPECT_FALSE(w.Control("ButtonReset")->isEnabled());

    w.SetRemindersMode();
    EXPECT_TRUE(w.Control("picLock")->isVisibleTo(&w));
    const QDate locked = w.Month.SelectedDate;
    Press(w.Control("picCalDayUp"));
    Release(w.Control("picCalDayUp"));
    Click(w.Control("LabelTomorrow"));
    EXPECT_EQ(w.Month.SelectedDate, locked);
    EXPECT_FALSE(w.Timer("TimerButton")->isActive());

    clock.Advance(65);
    w.Timer1_Timer();
    EXPECT_EQ(w.StudyMinutes, 1);
    EXPECT_EQ(w.StudySeconds, 5);

    // Events unlock the calendar; the arrows step again, and the stopwatch runs on.
    w.Menu("MenuEvents")->trigger();
    EXPECT_FALSE(w.Control("picLock")->isVisibleTo(&w));
    w.MouseButtonHeld = [] { return true; };
    Press(w.Control("picCalDayUp"));
    Release(w.Control("picCalDayUp"));
    EXPECT_EQ(w.Month.SelectedDate, locked.addDays(1));
    EXPECT_TRUE(w.Timer("Timer1")->isActive());
    clock.Advance(10);
    start->click();
    EXPECT_EQ(start->text(), "Start");
    EXPECT_EQ(w.StudyAccumulated, 75);
    EXPECT_TRUE(w.Control("ButtonReset")->isEnabled());
    EXPECT_EQ(w.CurrentModeEntry(), "MenuEvents");
}

TEST_F(Journey, ATaskFinishedInItsEditorLeavesTheFilteredListAndKeepsThePicks) {
    w.SetTaskMode();
    Pick(Combo("ComboList"), "Not Done");
    const int before = w.ListRowCount;
    const int first = w.Rows.TaskList.value(0);
    testsupport::ModalScript modal;
    modal.Then(editortest::AsUser([this] {
        FrmTask& t = *w.Planner().Task();
        t.CheckBoxDone->setChecked(true);
        t.ButtonOK->click();
    }));
    w.CallLog.clear();
    ClickRow(1);
    EXPECT_EQ(modal.shown(), 1);
    EXPECT_TRUE(w.CallLog.contains(QStringLiteral("EditTask(%1)").arg(first)));
    EXPECT_EQ(Refreshes(w.CallLog), QStringList{"RefreshMainView(NewRecord)"});
    EXPECT_EQ(store.TaskDone.value(first), "True");
    EXPECT_EQ(w.ListRowCount, before - 1);
    EXPECT_NE(w.Rows.TaskList.value(0), first);
    EXPECT_EQ(Picks(), "Not Done/All");
    EXPECT_EQ(w.CurrentModeEntry(), "MenuTasks");
}
