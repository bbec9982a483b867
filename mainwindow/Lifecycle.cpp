// The main window's life after its load: activation (the mouse-wheel hook and the go-to
// request of the reminders window), resizing, closing, which only hides the window while
// the notification area can bring it back, and the unload that ends the program: timers
// stopped, the announcement file deleted, the preferences written, the backups rotated,
// the icon removed and the other windows unloaded.
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QMenu>
#include <QPointer>
#include <QCoreApplication>
#include <QScrollBar>
#include <QSystemTrayIcon>
#include <QTimer>

#include "grid/Scrolling.h"
#include "mainwindow/ChildWindows.h"
#include "mainwindow/FrmMain.h"
#include "mainwindow/MainGrid.h"
#include "mainwindow/ModeSwitcher.h"
#include "mainwindow/Tray.h"
#include "platform/Gui.h"
#include "platform/MouseWheel.h"
#include "store/Startup.h"
#include "store/Store.h"
#include "store/StoredDates.h"

// ---- Activation ----

void frmMain::Form_Activate() {
    CallLog << QStringLiteral("Form_Activate");
    if (unloaded_) return;
    platform::HookMouseWheel(
        this, [this](int keys, int rotation, int x, int y) { MouseWheel(keys, rotation, x, y); });
    if (!PendingGoto) return;
    // Cleared first: the activation that follows the editor's closing finds no request.
    PendingGoto = false;
    const int i = PendingGotoIndex;
    RunHandler(QStringLiteral("Form_Activate"), [this, i] {
        if (PendingGotoKind == QLatin1String("Task")) {
            if (modes_->Current() != Mode::Tasks) modes_->SwitchTo(Mode::Tasks);
            windows_->EditTask(i);
        } else if (PendingGotoKind == QLatin1String("Homework")) {
            if (modes_->Current() != Mode::Homework) modes_->SwitchTo(Mode::Homework);
            windows_->EditAssignment(i);
        } else if (PendingGotoKind == QLatin1String("Event")) {
            // The day of the event, or of the series' current occurrence.
            const QString day = store.EventRecurrence.value(i) == QLatin1String("None")
                                    ? store.EventDate.value(i)
                                    : store.EventReminderCurrentDay.value(i);
            const QDate date = ReadDateText(day);
            if (date.isValid()) Month.SelectedDate = Month.ShownDate = date;
            // Switched even from Events mode, so the refresh shows that day.
            modes_->SwitchTo(Mode::Events);
            windows_->EditEvent(i);
        }
    });
}

void frmMain::Form_Deactivate() {
    CallLog << QStringLiteral("Form_Deactivate");
    if (platform::HookedWheelWindow() == this) platform::UnhookMouseWheel();
}

void frmMain::MouseWheel(int /*MouseKeys*/, int Rotation, int /*Xpos*/, int /*Ypos*/) {
    grid_->MouseWheel(Rotation);
}

// ---- Size and state ----

void frmMain::Form_Resize() {
    // Minimizing lays nothing out; restoring and maximizing do.
    if (unloaded_ || (windowState() & Qt::WindowMinimized)) return;
    RunHandler(QStringLiteral("Form_Resize"), [this] { RefreshFor(QStringLiteral("Resize")); });
}

void frmMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    if (FitFrameOnceKnown()) return;
    // A restore keeps the size, so no resize reports it.
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    if ((change->oldState() & Qt::WindowMinimized) && !(windowState() & Qt::WindowMinimized))
        Form_Resize();
}

// ---- Closing and unloading ----

bool frmMain::Form_QueryUnload(int unloadMode) {
    if (unloadMode != kUnloadCloseBox) return false;
    // Without a notification area nothing could bring a hidden window back or end the
    // program in order: the close box ends it.
    if (!NotificationAreaAvailable()) return false;
    hide();
    return true;
}

void frmMain::closeEvent(QCloseEvent* event) {
    if (unloaded_ || UnloadMainWindow(kUnloadCloseBox))
        event->accept();
    else
        event->ignore();
}

void frmMain::MenuExit_Click() {
    if (!NotificationAreaAvailable()) {
        UnloadMainWindow(kUnloadProgram);
        return;
    }
    windows_->HideWindow(QStringLiteral("frmReminders"));
    hide();
}

bool frmMain::UnloadMainWindow(int unloadMode) {
    if (unloaded_ || unloading_) return true;
    if (Form_QueryUnload(unloadMode)) return false;
    unloading_ = true;
    // A termination signal or the session's end may come while dialogs, message boxes or
    // a popup menu are open, each running its own loop: they end first, each as its Cancel
    // or close box would, and the windows go only once all those loops have returned.
    platform::EndNestedLoops([window = QPointer<frmMain>(this)] {
        if (!window) return;
        window->Form_Unload();
        window->hide();
        if (window->EndProgram)
            window->EndProgram();
        else
            QCoreApplication::quit();
    });
    return true;
}

void frmMain::Form_Unload() {
    unloaded_ = true;
    for (QTimer* timer : {ui_.stopwatch.tick, ui_.calendar.repeat, ui_.statusBar.timer, ui_.tipTimer})
        timer->stop();

    // The announcement file goes whether or not the steps after it work, and they run
    // whether or not it could be deleted. The backups are rotated only after the
    // preferences were written (which needs the data folder); nothing is reported.
    RemoveAnnouncementFile();
    RunExitDataStep(store, WritePreferencesFile());

    if (platform::HookedWheelWindow() == this) platform::UnhookMouseWheel();
    if (tray_) tray_->hide();
    const QStringList& windows = ChildWindows::LongLivedWindowNames();
    for (auto it = windows.crbegin(); it != windows.crend(); ++it)
        windows_->UnloadWindow(*it);
}

// ---- The notification-area icon: a double click shows a hidden window; the context click
// opens the icon's menu (built into the shared popup menu) unless a modal dialog is open ----

void frmMain::SetUpTrayIcon() {
    disconnect(tray_, &QSystemTrayIcon::activated, this, nullptr);
    connect(tray_, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) { TrayIconActivated(reason); });
}

void frmMain::TrayIconActivated(int reason) {
    switch (reason) {
        case QSystemTrayIcon::DoubleClick:
            // A visible window, minimized or not, is left as it is.
            if (!isVisible()) show();
            break;
        case QSystemTrayIcon::Context:
            // Refused while a modal dialog is open: no tray command runs inside an editor.
            if (QApplication::activeModalWidget()) return;
            grid_->BuildTrayPopup();
            ui_.popupMenu.menu->popup(QCursor::pos());
            break;
        default:
            break;
    }
}
