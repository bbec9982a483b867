// The central refresh: the calendar rebuild, the grid layout and view of the current mode
// and the alert and study figures, in the order each reason and mode fixes; and the guard
// every handler of the window runs its body in.
#include <QScrollBar>
#include <array>
#include <exception>
#include <vector>

#include "mainwindow/CalendarPanel.h"
#include "mainwindow/FrmMain.h"
#include "mainwindow/MainGrid.h"
#include "mainwindow/ModeSwitcher.h"
#include "platform/Clock.h"
#include "platform/Messages.h"

namespace {

// The steps a refresh can take.
enum class Step {
    Layout,   // the current mode's grid frame
    View,     // the current mode's view
    Rebuild,  // the calendar month's build
    Restore,  // the selected day back to the shown one, the month marks afresh
    Remark,   // the month marks afresh
    Today,    // the month marks afresh, today selected
    Alerts,   // the alert buttons
    Study,    // the study time of the selected day
    Scroll,   // the Events day schedule at its row 11 when it can
};

using Steps = std::vector<Step>;

struct RefreshRow {
    const char* reason;
    // Per mode in the order of the modes: Homework, Calendar, Study Sessions, Tasks, Events,
    // Today's Reminders.
    std::array<Steps, 6> steps;
};

// The steps of the central refresh for each reason.
const std::vector<RefreshRow>& RefreshTable() {
    using enum Step;
    static const std::vector<RefreshRow> table = {
        {"Mode Change",
         {Steps{Layout, Restore, Rebuild, View, Alerts}, Steps{Restore, Rebuild, Layout, View, Alerts},
          Steps{Layout, Restore, Rebuild, View}, Steps{Layout, Restore, Rebuild, View},
          Steps{Layout, Restore, Rebuild, View, Alerts, Scroll},
          Steps{Layout, Today, View, Rebuild, Study}}},
        {"ViewChange",
         {Steps{Restore, Rebuild, Layout, View}, Steps{Restore, Rebuild, Layout, View},
          Steps{Restore, Rebuild, Layout, View}, Steps{Restore, Rebuild, Layout, View},
          Steps{Restore, Rebuild, Layout, View}, Steps{Restore, Layout, View, Rebuild, Study}}},
        {"Calendar",
         {Steps{Rebuild, Layout, View}, Steps{Rebuild, Layout, View}, Steps{Rebuild, Layout, View},
          Steps{Rebuild, Layout, View}, Steps{Rebuild, Layout, View},
          Steps{Remark, Layout, View, Rebuild, Study}}},
        {"StartDayofWeek",
         {Steps{Restore, Rebuild}, Steps{Restore, Rebuild, Layout, View}, Steps{Restore, Rebuild},
          Steps{Restore, Rebuild}, Steps{Restore, Rebuild}, Steps{Restore, Rebuild}}},
        {"NewRecord",
         {Steps{Restore, Rebuild, Layout, View, Alerts}, Steps{Restore, Rebuild, Layout, View, Alerts},
          Steps{Restore, Rebuild, Layout, View}, Steps{Restore, Rebuild, Layout, View},
          Steps{Restore, Rebuild, Layout, View, Alerts},
          Steps{Restore, Layout, View, Rebuild, Study}}},
        {"NewTerm",
         {Steps{Restore, Rebuild, Layout, View, Alerts}, Steps{Restore, Rebuild, Layout, View, Alerts},
          Steps{Restore, Rebuild, Layout, View}, Steps{}, Steps{}, Steps{}}},
        {"ColorChange",
         {Steps{Layout, View}, Steps{Layout, View}, Steps{Layout, View}, Steps{Layout, View},
          Steps{Layout, View}, Steps{Layout, View}}},
        {"Resize",
         {Steps{Layout, View}, Steps{Layout, View}, Steps{Layout, View}, Steps{Layout, View},
          Steps{Layout, View}, Steps{Layout, View}}},
    };
    return table;
}

// The steps for a reason in a mode; none for a reason the table does not list or no mode.
const Steps* StepsFor(const QString& reason, Mode mode) {
    if (mode == Mode::None) return nullptr;
    for (const RefreshRow& row : RefreshTable())
        if (reason == QLatin1String(row.reason))
            return &row.steps[std::size_t(int(mode) - int(Mode::Homework))];
    return nullptr;
}

}  // namespace

void frmMain::Record(const QString& call) {
    CallLog << call;
    if (OnCall) OnCall(call);
}

bool frmMain::IsRefreshing() const {
    return RefreshReason != QLatin1String("None");
}

void frmMain::RefreshFor(const QString& reason) {
    RefreshReason = reason;
    RefreshMainView();
}

void frmMain::RefreshMainView() {
    // The reason goes back to "None" on every way out, a failed step included, so the list
    // and range choosers never stay blocked.
    struct ResetReason {
        QString& reason;
        ~ResetReason() { reason = QStringLiteral("None"); }
    } reset{RefreshReason};
    Record(QStringLiteral("RefreshMainView(%1)").arg(RefreshReason));

    // The steps are chosen once, here: a refresh that runs inside one of them does not
    // change what this one does next.
    const Mode mode = modes_->Current();
    const Steps* steps = StepsFor(RefreshReason, mode);
    if (!steps) return;

    for (const Step step : *steps) {
        switch (step) {
            case Step::Layout:
                grid_->Layout(mode);
                break;
            case Step::View:
                grid_->View(mode);
                break;
            case Step::Rebuild:
                calendar_->BuildCalendarMonth();
                break;
            case Step::Restore:
                Month.SelectedDate = Month.ShownDate;
                Month.ShownMonth = 13;
                break;
            case Step::Remark:
                Month.ShownMonth = 13;
                break;
            case Step::Today:
                Month.ShownMonth = 13;
                Month.SelectedDate = platform::Today();
                break;
            case Step::Alerts:
                UpdateAlertButtons();
                break;
            case Step::Study:
                CalcStudyTimeToday(Month.SelectedDate);
                break;
            case Step::Scroll: {
                // The Events day schedule opens with its row 11 at the top when it can.
                QScrollBar* scroll = ui_.grid.scroll;
                scroll->setValue(scroll->maximum() >= 11 ? 11 : scroll->maximum());
                break;
            }
        }
    }
}

void frmMain::RunHandler(const QString& name, const std::function<void()>& body,
                         const std::function<void()>& onFailure) {
    QString failure;
    try {
        body();
        return;
    } catch (const std::exception& e) {
        failure = QString::fromLocal8Bit(e.what());
    } catch (...) {
        failure = QStringLiteral("unknown error");
    }
    if (onFailure) onFailure();
    platform::MsgBox(QStringLiteral("An unexpected error occurred in Tarrowquill (%1: %2).\r\n\r\n"
                                    "Tarrowquill goes on. If the window does not look right, "
                                    "change the mode or the day to draw it again.")
                         .arg(name, failure),
                     platform::Buttons::OK, platform::Icon::Exclamation,
                     QStringLiteral("Tarrowquill"));
}
