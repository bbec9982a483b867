// The central refresh: the calendar rebuild, the grid layout and view of the current mode
// and the alert and study figures, in the order each reason and mode fixes; and the guard
// every handler of this area runs its body in.
#include <QHash>
#include <QScrollBar>
#include <array>
#include <exception>

#include "mainwindow/CalendarPanel.h"
#include "mainwindow/FrmMain.h"
#include "mainwindow/MainGrid.h"
#include "mainwindow/ModeTable.h"
#include "platform/Clock.h"
#include "platform/Messages.h"

namespace {

// The steps of the central refresh for each reason, per mode in the order of ModeEntries
// (Homework, Calendar, Study Sessions, Tasks, Events, Today's Reminders).
const QHash<QString, std::array<const char*, 6>>& RefreshTable() {
    static const QHash<QString, std::array<const char*, 6>> table = {
        {QStringLiteral("Mode Change"),
         {"layout,restore,rebuild,view,alerts", "restore,rebuild,layout,view,alerts",
          "layout,restore,rebuild,view", "layout,restore,rebuild,view",
          "layout,restore,rebuild,view,alerts,scroll", "layout,today,view,rebuild,study"}},
        {QStringLiteral("ViewChange"),
         {"restore,rebuild,layout,view", "restore,rebuild,layout,view",
          "restore,rebuild,layout,view", "restore,rebuild,layout,view",
          "restore,rebuild,layout,view", "restore,layout,view,rebuild,study"}},
        {QStringLiteral("Calendar"),
         {"rebuild,layout,view", "rebuild,layout,view", "rebuild,layout,view",
          "rebuild,layout,view", "rebuild,layout,view", "remark,layout,view,rebuild,study"}},
        {QStringLiteral("StartDayofWeek"),
         {"restore,rebuild", "restore,rebuild,layout,view", "restore,rebuild", "restore,rebuild",
          "restore,rebuild", "restore,rebuild"}},
        {QStringLiteral("NewRecord"),
         {"restore,rebuild,layout,view,alerts", "restore,rebuild,layout,view,alerts",
          "restore,rebuild,layout,view", "restore,rebuild,layout,view",
          "restore,rebuild,layout,view,alerts", "restore,layout,view,rebuild,study"}},
        {QStringLiteral("NewTerm"),
         {"restore,rebuild,layout,view,alerts", "restore,rebuild,layout,view,alerts",
          "restore,rebuild,layout,view", "", "", ""}},
        {QStringLiteral("ColorChange"),
         {"layout,view", "layout,view", "layout,view", "layout,view", "layout,view",
          "layout,view"}},
        {QStringLiteral("Resize"),
         {"layout,view", "layout,view", "layout,view", "layout,view", "layout,view",
          "layout,view"}},
    };
    return table;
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
    const ModeEntry* mode = ModeOfEntry(CurrentModeEntry());
    const auto row = RefreshTable().constFind(RefreshReason);
    if (!mode || row == RefreshTable().constEnd()) return;
    const int column = int(mode - ModeEntries().data());
    const QStringList steps =
        QString::fromLatin1((*row)[column]).split(QLatin1Char(','), Qt::SkipEmptyParts);

    for (const QString& step : steps) {
        if (step == QLatin1String("layout")) {
            grid_->Layout(mode->mode);
        } else if (step == QLatin1String("view")) {
            grid_->View(mode->mode);
        } else if (step == QLatin1String("rebuild")) {
            calendar_->BuildCalendarMonth();
        } else if (step == QLatin1String("restore")) {
            Month.SelectedDate = Month.ShownDate;
            Month.ShownMonth = 13;
        } else if (step == QLatin1String("remark")) {
            Month.ShownMonth = 13;
        } else if (step == QLatin1String("today")) {
            Month.ShownMonth = 13;
            Month.SelectedDate = platform::Today();
        } else if (step == QLatin1String("alerts")) {
            UpdateAlertButtons();
        } else if (step == QLatin1String("study")) {
            CalcStudyTimeToday(Month.SelectedDate);
        } else if (step == QLatin1String("scroll")) {
            // The Events day schedule opens with its row 11 at the top when it can.
            QScrollBar* scroll = ui_.grid.scroll;
            scroll->setValue(scroll->maximum() >= 11 ? 11 : scroll->maximum());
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
