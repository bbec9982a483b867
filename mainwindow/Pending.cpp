/*
 * Routes the main window's calls into the school part, the planner, the colours window and the
 * reminders and alert windows. Each method first records its call through the window's Record,
 * even when the part it reaches is absent, so the call log keeps one order either way. It then
 * forwards the call. The reminders and alert windows are created lazily and kept in the window's
 * unique_ptr members.
 */
#include "mainwindow/Pending.h"

#include <QTimer>

#include "mainwindow/ControlTable.h"
#include "mainwindow/FrmMain.h"
#include "planner/PlannerWindows.h"
#include "reminders/FrmAlert.h"
#include "reminders/FrmReminders.h"
#include "school/SchoolCommands.h"

void PendingCalls::Record(const QString& call) {
    w_.Record(call);
}

void PendingCalls::Handler(const QString& name, int index) {
    // The alert button records its own call, so returning here keeps it from being recorded twice.
    if (name == QLatin1String("ButtonAlert_Click")) return ButtonAlert_Click(index);
    Record(ControlKey(name, index));
    // Any other handler is recorded, as "name" or "name(index)", before the school part may act on
    // it.
    w_.SchoolHandler(ControlKey(name, index));
}

// ---- Terms, classes, assignments and grades ----

void PendingCalls::NewAssignment() {
    Record(QStringLiteral("NewAssignment"));
    // With no school part the call is only recorded.
    if (w_.School) w_.School->NewAssignment();
}

void PendingCalls::EditAssignment(int index) {
    Record(ControlKey(QStringLiteral("EditAssignment"), index));
    if (w_.School) w_.School->EditAssignment(index);
}

// ---- Tasks and events: the planner's editors, made by the load ----

void PendingCalls::NewTask() {
    Record(QStringLiteral("NewTask"));
    w_.Planner().NewTask();
}

void PendingCalls::EditTask(int index) {
    Record(ControlKey(QStringLiteral("EditTask"), index));
    w_.Planner().EditTask(index);
}

void PendingCalls::NewEvent() {
    Record(QStringLiteral("NewEvent"));
    w_.Planner().NewEvent();
}

void PendingCalls::EditEvent(int index) {
    Record(ControlKey(QStringLiteral("EditEvent"), index));
    w_.Planner().EditEvent(index);
}

void PendingCalls::ShowGPAWindow() {
    Record(QStringLiteral("ShowGPAWindow"));
    if (w_.School) w_.School->ShowGPAWindow();
}

// ---- The long-lived windows, and the alert window ----

namespace {

const QString kRemindersWindow = QStringLiteral("frmReminders");
const QString kColorsWindow = QStringLiteral("frmColors");

}  // namespace

void PendingCalls::LoadWindow(const QString& name) {
    Record(QStringLiteral("Load ") + name);
    // The school part is asked first, and the planner only when the school part does not claim the
    // name.
    if (w_.LoadSchoolWindow(name) || w_.Planner().LoadWindow(name)) return;
    if (name == kColorsWindow) return w_.LoadColorsWindow();
    // Only frmReminders goes on, and only once: a second load keeps the existing window.
    if (name != kRemindersWindow || w_.RemindersWindow) return;
    // The stash lambda captures the window by reference, so each picture is looked up when asked,
    // not at load time.
    w_.RemindersWindow = std::make_unique<reminders::frmReminders>(reminders::MainWindowLink{
        .store = w_.store,
        .types = w_.Types,
        .FirstShowReminders = w_.FirstShowReminders,
        .PendingGoto = w_.PendingGoto,
        .PendingGotoKind = w_.PendingGotoKind,
        .PendingGotoIndex = w_.PendingGotoIndex,
        .mainWindow = &w_,
        .stashPicture = [&w = w_](const QString& picture) { return w.Stash().Picture(picture); }});
}

void PendingCalls::UnloadWindow(const QString& name) {
    Record(QStringLiteral("Unload ") + name);
    // The school part and the planner both get every name, since neither reports whether it owned
    // it.
    if (w_.School) w_.School->UnloadWindow(name);
    w_.Planner().UnloadWindow(name);
    if (name == kColorsWindow) return w_.UnloadColorsWindow();
    // The reminders window is unloaded but not destroyed; ShowRemindersWindow checks IsUnloaded
    // before showing it again.
    if (name == kRemindersWindow && w_.RemindersWindow) w_.RemindersWindow->Unload();
}

void PendingCalls::HideWindow(const QString& name) {
    Record(QStringLiteral("Hide ") + name);
    if (name == kRemindersWindow && w_.RemindersWindow) w_.RemindersWindow->hide();
}

void PendingCalls::StartReminderTimer() {
    Record(QStringLiteral("frmReminders.TimerReminders on"));
    if (w_.RemindersWindow) w_.RemindersWindow->TimerReminders->start();
}

void PendingCalls::ShowRemindersWindow() {
    Record(QStringLiteral("ShowRemindersWindow"));
    if (w_.RemindersWindow && !w_.RemindersWindow->IsUnloaded())
        w_.RemindersWindow->ShowRemindersWindow();
}

void PendingCalls::ButtonAlert_Click(int index) {
    Record(ControlKey(QStringLiteral("ButtonAlert_Click"), index));
    // The alert window is made on the first click and reused for later ones.
    if (!w_.AlertWindow) w_.AlertWindow = std::make_unique<reminders::frmAlert>(&w_);
    reminders::ButtonAlert_Click(*w_.AlertWindow, index,
                                 {w_.AlertDueText, w_.AlertAmountText, w_.AlertWhenText}, &w_,
                                 w_.FirstShowAlert, w_.gridSurface());
}
