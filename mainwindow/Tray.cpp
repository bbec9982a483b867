// Whether the desktop offers a notification area for the main window's icon.
#include "mainwindow/Tray.h"

#include <QSystemTrayIcon>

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
