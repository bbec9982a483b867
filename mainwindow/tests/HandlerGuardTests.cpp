// The guard of every kind of entry point of the main window: a menu entry, a mode-bar
// picture and caption, a button, a timer, a press and release in the grid, the calendar
// panel's clicks and arrows, a list pick, the scroll bar, a column header, a popup item, a
// start-day entry and header, an export entry, the window's resize and activation. Each
// runs with one step of its refresh made to fail: the failure is reported once, in one
// message that names the handler, and the window goes on answering.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <functional>
#include <stdexcept>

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

class HandlerGuard : public ::testing::Test {
protected:
    testsupport::TempDrive drive;
    Store store;
    frmMain w{store};

    void SetUp() override {
        ASSERT_EQ(w.Form_Load(), frmMain::LoadResult::Loaded);
        w.Timer("TimerTip")->stop();
        w.MouseButtonHeld = [] { return true; };
        w.ShowPopupMenu = [](QMenu*) {};
        w.resize(780, 575);
        w.grab();
        for (int i = 0; i < 40; ++i) {
            TaskSpec t;
            t.date = DateText(kDay);
            t.desc = QStringLiteral("Task %1").arg(i + 1);
            AddTask(store, t);
        }
        w.Month.SelectedDate = w.Month.ShownDate = kDay;
    }

    // Waits (at most five seconds) until the condition holds, letting timers fire.
    static bool WaitFor(const std::function<bool()>& done) {
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return done();
    }

    QAction* PopupItem(const QString& caption) {
        for (QAction* a : w.PopupItems())
            if (a->text() == caption) return a;
        return nullptr;
    }
};

struct GuardCase {
    const char* handler;  // the handler named in the message
    const char* failingStep;
    std::function<void(frmMain&)> before;  // untested set-up (no failure armed)
    std::function<void(frmMain&)> entry;   // the entry point, with the step failing
};

}  // namespace

TEST_F(HandlerGuard, EachKindOfEntryPointReportsAFailedStepOnceAndTheWindowGoesOn) {
    const auto calendar = [](frmMain& m) { m.SetCalendarMode(); };
    const auto homework = [](frmMain& m) { m.SetHomeworkMode(); };
    const auto tasks = [](frmMain& m) { m.SetTaskMode(); };
    const GuardCase cases[] = {
        {"MenuTasks_Click", "LayoutTasksGrid", calendar,
         [](frmMain& m) { m.Menu("MenuTasks")->trigger(); }},
        {"PictureBarHomework_Click", "ShowHomeworkList", calendar,
         [](frmMain& m) { Click(m.Control("PictureBarHomework")); }},
        {"LabelBarEvents_Click", "LayoutEventsDayGrid", calendar,
         [](frmMain& m) { Click(m.Control("LabelBarEvents")); }},
        {"MenuStartMon_Click", "BuildCalendarMonth", calendar,
         [](frmMain& m) { m.Menu("MenuStartMon")->trigger(); }},
        {"LabelCalDay_Click", "BuildCalendarMonth",
         [](frmMain& m) {
             m.SetCalendarMode();
             m.Menu("MenuStartSun")->trigger();
         },
         // Saturday's header, underlined while the week starts on Sunday.
         [](frmMain& m) {
             for (int i = 0; i < 7; ++i)
                 if (m.Control("LabelCalDay", i)->property("Tag") == "Saturday")
                     Click(m.Control("LabelCalDay", i));
         }},
        {"MenuExportList_Click", "DrawCalendarMonth", calendar,
         [](frmMain& m) { emit m.Menu("MenuExportList")->triggered(); }},
        {"ButtonNewTaskSmall_Click", "ShowTaskList", tasks,
         [](frmMain& m) {
             testsupport::ModalScript modal;
             modal.Then(editortest::AsUser([&m] {
                 FrmTask& t = *m.Planner().Task();
                 t.TextBoxDescription->setText("Guarded");
                 t.ButtonOK->click();
             }));
             static_cast<QAbstractButton*>(m.Control("ButtonNewTaskSmall"))->click();
         }},
        {"TimerButton_Timer", "BuildCalendarMonth",
         [](frmMain& m) {
             m.SetHomeworkMode();
             // The repeat comes at once; the press itself steps without failing.
             m.RepeatInterval = 1;
             Press(m.Control("picCalDayUp"));
         },
         [](frmMain& m) {
             WaitFor([&m] { return !m.Timer("TimerButton")->isActive(); });
             Release(m.Control("picCalDayUp"));
         }},
        {"picGrid_MouseUp", "DrawCalendarMonth", calendar,
         [](frmMain& m) {
             QWidget* grid = m.gridSurface();
             const QPointF at(grid->width() / 2, grid->height() / 2);
             for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                 QMouseEvent e(type, at, grid->mapToGlobal(at), Qt::LeftButton,
                               type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                               Qt::NoModifier);
                 QCoreApplication::sendEvent(grid, &e);
             }
         }},
        {"LabelCalDate_Click", "BuildCalendarMonth", homework,
         [](frmMain& m) { Click(m.Control("LabelCalDate", 17)); }},
        {"LabelToday_Click", "ShowHomeworkList", homework,
         [](frmMain& m) { Click(m.Control("LabelToday")); }},
        {"LabelTomorrow_Click", "ShowTaskList", tasks,
         [](frmMain& m) { Click(m.Control("LabelTomorrow")); }},
        {"picCalMonthUp_MouseDown", "BuildCalendarMonth", homework,
         [](frmMain& m) { Press(m.Control("picCalMonthUp")); }},
        {"ComboDateRange_Click", "ShowHomeworkList", homework,
         [](frmMain& m) {
             Pick(static_cast<QComboBox*>(m.Control("ComboDateRange")), "Day");
         }},
        {"ComboList_Click", "ShowTaskList", tasks,
         [](frmMain& m) { Pick(static_cast<QComboBox*>(m.Control("ComboList")), "Done"); }},
        {"VSGridScroll_Change", "ShowTaskList", tasks,
         [](frmMain& m) { m.gridScroll()->setValue(m.gridScroll()->value() + 2); }},
        // At the first row the header's sort redraws at once, not through the scroll bar.
        {"picColHeader_Click", "ShowTaskList", tasks,
         [](frmMain& m) { Click(m.Control("picColHeader", 2)); }},
        {"mnuPopupItems_Click", "ShowHomeworkList",
         [](frmMain& m) {
             m.SetTaskMode();
             m.BuildTasksViewPopup();
         },
         [this](frmMain&) { PopupItem("See all assignments...")->trigger(); }},
        {"Form_Resize", "ShowTaskList", tasks, [](frmMain& m) { m.Form_Resize(); }},
        {"Form_Activate", "LayoutTasksGrid", homework,
         [](frmMain& m) {
             m.PendingGotoKind = "Task";
             m.PendingGotoIndex = 1;
             m.PendingGoto = true;
             ActivateFromAnotherWindow(&m);
         }},
    };
    for (const GuardCase& c : cases) {
        SCOPED_TRACE(c.handler);
        c.before(w);
        ASSERT_EQ(w.RefreshReason, "None");
        const QString failing = QString::fromLatin1(c.failingStep);
        int failures = 0;
        w.OnCall = [&](const QString& call) {
            if (call == failing) {
                ++failures;
                throw std::runtime_error("step broke");
            }
        };
        testsupport::MessageRecorder messages;
        w.CallLog.clear();
        c.entry(w);
        w.OnCall = nullptr;
        EXPECT_GE(failures, 1) << "the step never ran";
        ASSERT_EQ(messages.count(), 1) << w.CallLog.join(", ").toStdString();
        EXPECT_EQ(messages.last().title, "Tarrowquill");
        EXPECT_TRUE(messages.last().text.contains(QString(c.handler) + ": step broke"))
            << messages.last().text.toStdString();

        // Nothing is left half set: the reason, the mode switch and a held arrow.
        EXPECT_EQ(w.RefreshReason, "None");
        EXPECT_FALSE(w.ModeSwitching);
        if (!w.ButtonReleased) Release(w.Control("picCalMonthUp"));
        EXPECT_TRUE(w.ButtonReleased);
        EXPECT_FALSE(w.Timer("TimerButton")->isActive());

        // And the window answers: a click on Today refreshes it to the end.
        messages.clear();
        w.RepeatInterval = 300;
        w.CallLog.clear();
        Click(w.Control("LabelToday"));
        EXPECT_EQ(Refreshes(w.CallLog), QStringList{"RefreshMainView(Calendar)"});
        EXPECT_TRUE(w.CallLog.contains("BuildCalendarMonth"));
        EXPECT_EQ(messages.count(), 0);
        EXPECT_EQ(w.Month.SelectedDate, kDay);
    }
}
