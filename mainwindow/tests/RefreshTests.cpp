// The central refresh: the steps it runs for every reason and mode, in their order, and the
// reason it leaves behind, also when a step fails.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <functional>
#include <stdexcept>

#include "mainwindow/FrmMain.h"
#include "mainwindow/tests/WindowTestHelpers.h"
#include "platform/testsupport/TestSupport.h"
#include "schedule/tests/QtTestHelpers.h"
#include "store/Store.h"

namespace {

const char* const kModeEntries[] = {"MenuHomework", "MenuCalendar", "MenuStudySessions",
                                    "MenuTasks",    "MenuEvents",   "MenuReminders"};
// Per mode, in the order above: the layout step and the view step.
const char* const kLayouts[] = {"LayoutHomeworkGrid",      "DrawCalendarMonth",
                                "LayoutStudySessionsGrid", "LayoutTasksGrid",
                                "LayoutEventsDayGrid",     "LayoutRemindersGrid"};
const char* const kViews[] = {"ShowHomeworkList", "ShowCalendarHeading", "ShowStudyList",
                              "ShowTaskList",     "ShowDaySchedule",     "ShowReminderList"};

// The steps per reason and mode, as the refresh must run them.
struct ReasonRow {
    const char* reason;
    const char* steps[6];
};
const ReasonRow kTable[] = {
    {"Mode Change",
     {"layout restore rebuild view alerts", "restore rebuild layout view alerts",
      "layout restore rebuild view", "layout restore rebuild view",
      "layout restore rebuild view alerts scroll", "layout today view rebuild study"}},
    {"ViewChange",
     {"restore rebuild layout view", "restore rebuild layout view", "restore rebuild layout view",
      "restore rebuild layout view", "restore rebuild layout view",
      "restore layout view rebuild study"}},
    {"Calendar",
     {"rebuild layout view", "rebuild layout view", "rebuild layout view", "rebuild layout view",
      "rebuild layout view", "remark layout view rebuild study"}},
    {"StartDayofWeek",
     {"restore rebuild", "restore rebuild layout view", "restore rebuild", "restore rebuild",
      "restore rebuild", "restore rebuild"}},
    {"NewRecord",
     {"restore rebuild layout view alerts", "restore rebuild layout view alerts",
      "restore rebuild layout view", "restore rebuild layout view",
      "restore rebuild layout view alerts", "restore layout view rebuild study"}},
    {"NewTerm",
     {"restore rebuild layout view alerts", "restore rebuild layout view alerts",
      "restore rebuild layout view", "", "", ""}},
    {"ColorChange",
     {"layout view", "layout view", "layout view", "layout view", "layout view", "layout view"}},
    {"Resize",
     {"layout view", "layout view", "layout view", "layout view", "layout view", "layout view"}},
    // Texts that are no reason: nothing runs.
    {"None", {"", "", "", "", "", ""}},
    {"", {"", "", "", "", "", ""}},
    {"mode change", {"", "", "", "", "", ""}},
};

// The dates every case starts from: the last build showed 15 April 2026 (a month other
// than today's, 10 March 2026), and the user has since moved to the 20th.
const QDate kShown(2026, 4, 15);
const QDate kMoved(2026, 4, 20);
const QDate kToday(2026, 3, 10);

QString Day(const QDate& d) {
    return d.toString(QStringLiteral("yyyy/MM/dd"));
}

// The first cell of the month grid of a date, Sunday first.
QString FirstCell(const QDate& d) {
    const QDate first(d.year(), d.month(), 1);
    const int leading = first.dayOfWeek() % 7 == 0 ? 7 : first.dayOfWeek() % 7;
    return Day(first.addDays(-leading));
}

struct Expected {
    QStringList calls;
    QDate selected;
};

// What a refresh must record for the steps of one table cell, and the selected day after.
Expected Calls(const QString& reason, const QString& steps, int column) {
    Expected e{{QStringLiteral("RefreshMainView(%1)").arg(reason)}, kMoved};
    bool recount = false;  // the shown month was voided before the rebuild
    for (const QString& step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (step == "layout") {
            e.calls << kLayouts[column];
        } else if (step == "view") {
            e.calls << kViews[column];
        } else if (step == "rebuild") {
            e.calls << "BuildCalendarMonth";
            if (recount)
                e.calls << QStringLiteral("MarkCalendarDays(%1)").arg(FirstCell(e.selected));
        } else if (step == "restore") {
            e.selected = kShown;
            recount = true;
        } else if (step == "remark") {
            recount = true;
        } else if (step == "today") {
            e.selected = kToday;
            recount = true;
        } else if (step == "alerts") {
            e.calls << "UpdateAlertButtons";
        } else if (step == "study") {
            e.calls << QStringLiteral("CalcStudyTimeToday(%1)").arg(Day(e.selected));
        } else if (step == "scroll") {
            // Row 11 at the top: the scroll bar's change redraws the schedule there.
            e.calls << kLayouts[column] << kViews[column];
        }
    }
    return e;
}

class Refresh : public ::testing::Test {
protected:
    Store store;
    frmMain w{store};

    Refresh() {
        // As the load leaves them.
        w.SkipSelectionSave = true;
        w.InitListSelections();
    }

    QScrollBar* scroll() { return static_cast<QScrollBar*>(w.Control("VSGridScroll")); }

    void Check(std::initializer_list<const char*> entries) {
        for (const char* entry : kModeEntries)
            w.SetChecked(entry, false);
        for (const char* entry : entries)
            w.SetChecked(entry, true);
    }

    // Runs one refresh from the starting dates; returns the calls it recorded.
    QStringList Run(const QString& reason) {
        w.Month.StartDayofWeek = "Sunday";
        w.Month.ShownDate = kShown;
        w.Month.ShownMonth = 4;
        w.Month.SelectedDate = kMoved;
        w.RefreshReason = reason;
        // Every run starts at the top of its list; the redraw this may cause is not logged.
        scroll()->setValue(1);
        w.CallLog.clear();
        w.RefreshMainView();
        EXPECT_EQ(w.RefreshReason, "None") << reason;
        return w.CallLog;
    }
};

}  // namespace

TEST_F(Refresh, EveryReasonAndModeRunsItsStepsInOrder) {
    for (const ReasonRow& row : kTable) {
        for (int column = 0; column < 6; ++column) {
            Check({kModeEntries[column]});
            const QStringList calls = Run(row.reason);
            const Expected e = Calls(row.reason, row.steps[column], column);
            EXPECT_EQ(Vec(calls), Vec(e.calls)) << row.reason << " in " << kModeEntries[column];
            EXPECT_EQ(w.Month.SelectedDate, e.selected)
                << row.reason << " in " << kModeEntries[column];
        }
    }
}

TEST_F(Refresh, TheFirstCheckedModeEntryDecidesAndNoneRunsNothing) {
    for (const ReasonRow& row : kTable) {
        Check({});
        EXPECT_EQ(Vec(Run(row.reason)),
                  Vec(QStringList{QStringLiteral("RefreshMainView(%1)").arg(row.reason)}));
        EXPECT_EQ(w.Month.SelectedDate, kMoved);

        // Homework comes before Tasks, Tasks before Events, Calendar before Reminders.
        Check({"MenuTasks", "MenuHomework"});
        EXPECT_EQ(Vec(Run(row.reason)), Vec(Calls(row.reason, row.steps[0], 0).calls));
        Check({"MenuEvents", "MenuTasks"});
        EXPECT_EQ(Vec(Run(row.reason)), Vec(Calls(row.reason, row.steps[3], 3).calls));
        Check({"MenuReminders", "MenuCalendar"});
        EXPECT_EQ(Vec(Run(row.reason)), Vec(Calls(row.reason, row.steps[1], 1).calls));
    }
}

TEST_F(Refresh, SwitchingToEventsOpensTheScheduleAtRowElevenWhenItCan) {
    // The schedule's 47 rows against the slots that fit: with tall slots the switch scrolls
    // to row 11, with shorter ones only to the last position, and when the whole day fits
    // not at all.
    auto* scroll = static_cast<QScrollBar*>(w.Control("VSGridScroll"));
    Check({"MenuEvents"});
    QList<int> seen;
    for (int slotHeight : {24, 8, 6}) {
        w.EventRowHeight = slotHeight;
        scroll->setValue(1);
        Run("Mode Change");
        const int last = 47 - w.VisibleRows + 1;
        const int expected = last <= 1 ? 1 : std::min(11, last);
        EXPECT_EQ(scroll->value(), expected) << slotHeight;
        EXPECT_EQ(w.TopRow, expected) << slotHeight;
        seen << expected;
    }
    EXPECT_EQ(seen[0], 11);
    EXPECT_GT(seen[1], 1);
    EXPECT_LT(seen[1], 11);
    EXPECT_EQ(seen[2], 1);
    // Other reasons leave the scroll position alone.
    w.EventRowHeight = 24;
    Run("Mode Change");
    scroll->setValue(3);
    w.RefreshFor("NewRecord");
    EXPECT_EQ(scroll->value(), 3);
    EXPECT_EQ(w.TopRow, 3);
}

TEST_F(Refresh, AFailedStepLeavesTheReasonNoneAndTheHandlerReportsItOnce) {
    Check({"MenuTasks"});
    w.OnCall = [](const QString& call) {
        if (call == "ShowTaskList") throw std::runtime_error("view broke");
    };
    EXPECT_THROW(Run("NewRecord"), std::runtime_error);
    EXPECT_EQ(w.RefreshReason, "None");
    EXPECT_EQ(w.CallLog.last(), "ShowTaskList");  // nothing after the failed step

    // The same failure under a user's pick: one message, and the next pick works.
    const auto failure = w.OnCall;
    w.OnCall = nullptr;
    w.SetTaskMode();
    w.OnCall = failure;
    auto* list = static_cast<QComboBox*>(w.Control("ComboList"));
    {
        testsupport::MessageRecorder messages;
        w.CallLog.clear();
        Pick(list, "Done");
        ASSERT_EQ(messages.count(), 1);
        EXPECT_TRUE(messages.last().text.contains("ComboList_Click: view broke"));
        EXPECT_EQ(messages.last().title, "Tarrowquill");
        EXPECT_EQ(w.RefreshReason, "None");
    }
    w.OnCall = nullptr;
    w.CallLog.clear();
    Pick(list, "Not Done");
    EXPECT_EQ(Vec(Refreshes(w.CallLog)), Vec(QStringList{"RefreshMainView(ViewChange)"}));
    EXPECT_EQ(w.CallLog.last(), "ShowTaskList");
}

TEST_F(Refresh, AFailureUnderAWindowHandlerIsReportedOnceAndTheWindowGoesOn) {
    Check({"MenuCalendar"});
    w.Month.SelectedDate = w.Month.ShownDate = kToday;
    const struct {
        const char* handler;
        std::function<void()> run;
    } cases[] = {
        {"Form_Resize", [this] { w.Form_Resize(); }},
        {"MenuStartMon_Click", [this] { w.Menu("MenuStartMon")->trigger(); }},
        {"Form_Activate",
         [this] {
             w.PendingGotoKind = "Task";
             w.PendingGoto = true;
             w.Form_Activate();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handler);
        w.OnCall = [](const QString& call) {
            if (call == "BuildCalendarMonth" || call == "DrawCalendarMonth" ||
                call == "LayoutTasksGrid")
                throw std::runtime_error("step broke");
        };
        testsupport::MessageRecorder messages;
        c.run();
        w.OnCall = nullptr;
        ASSERT_EQ(messages.count(), 1);
        EXPECT_TRUE(messages.last().text.contains(QString(c.handler) + ": step broke"));
        EXPECT_EQ(w.RefreshReason, "None");
        EXPECT_FALSE(w.ModeSwitching);
    }
}

TEST_F(Refresh, TheWindowAnswersTheScheduleComputations) {
    // The window is in one mode: of two entries checked, the first in the modes' order.
    Check({"MenuTasks", "MenuEvents"});
    EXPECT_EQ(w.currentMode(), Mode::Tasks);
    EXPECT_TRUE(w.modeChecked(Mode::Tasks));
    EXPECT_FALSE(w.modeChecked(Mode::Events));
    EXPECT_FALSE(w.modeChecked(Mode::Homework));
    EXPECT_FALSE(w.Menu("MenuEvents")->isChecked());
    w.SetTaskMode();
    EXPECT_EQ(w.comboListText(), "All");
    EXPECT_EQ(w.comboDateRangeText(), "All");
    w.Month.SelectedDate = QDate(2026, 5, 1);
    EXPECT_EQ(w.selectedDate(), QDate(2026, 5, 1));

    w.setTextBox("TextBoxMinimum", "01:30", 0xE5E5FF);
    auto* box = static_cast<QLineEdit*>(w.Control("TextBoxMinimum"));
    EXPECT_EQ(box->text(), "01:30");
    EXPECT_EQ(box->palette().color(QPalette::Base), QColor(255, 229, 229));
    w.setTextBox("NoSuchBox", "x", 0);  // ignored

    w.setAlertButtonVisible(2, true);
    EXPECT_FALSE(w.Control("ButtonAlert", 2)->isHidden());
    w.setAlertButtonVisible(2, false);
    EXPECT_TRUE(w.Control("ButtonAlert", 2)->isHidden());
    w.setAlertTexts("due", "amount", "when");
    EXPECT_EQ(w.AlertAmountText, "amount");
    EXPECT_EQ(w.gridScrollBarWidth(), w.Control("VSGridScroll")->width() * 15);
}
