// The notification-area icon of the main window: its two gestures (double click shows a
// hidden window; the context click opens the icon's menu unless a modal dialog is open)
// and the menu itself, built into the shared popup menu's items.
#include "mainwindow/Tray.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QSystemTrayIcon>

#include "mainwindow/FrmMain.h"

namespace {

std::optional<bool>& TrayAnswer() {
    static std::optional<bool> answer;
    return answer;
}

}  // namespace

bool NotificationAreaAvailable() {
    if (TrayAnswer()) return *TrayAnswer();
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void SetNotificationAreaAvailable(std::optional<bool> answer) {
    TrayAnswer() = answer;
}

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
            BuildTrayPopup();
            ui_.popupMenu.menu->popup(QCursor::pos());
            break;
        default:
            break;
    }
}
