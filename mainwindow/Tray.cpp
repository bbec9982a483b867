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
            SubMenu(QStringLiteral("mnuPopup"))->popup(QCursor::pos());
            break;
        default:
            break;
    }
}

void frmMain::BuildTrayPopup() {
    QMenu* menu = SubMenu(QStringLiteral("mnuPopup"));
    QAction* first = Menu(QStringLiteral("mnuPopupItems"), 0);
    first->setVisible(true);
    for (QAction* item : popupItems_) {
        menu->removeAction(item);
        item->deleteLater();
    }
    popupItems_.clear();

    auto load = [&](const QString& caption, const QString& tag) {
        QAction* item =
            caption == QLatin1String("-") ? menu->addSeparator() : menu->addAction(caption);
        const int index = int(popupItems_.size()) + 1;
        item->setObjectName(QStringLiteral("mnuPopupItems"));
        item->setProperty("index", index);
        item->setProperty("Tag", tag);
        item->setVisible(true);
        connect(item, &QAction::triggered, this, [this, index] {
            RunHandler(QStringLiteral("mnuPopupItems_Click"),
                       [this, index] { mnuPopupItems_Click(index); });
        });
        popupItems_ << item;
    };
    load(QStringLiteral("Show Popup Reminders..."), QStringLiteral("tray reminders"));
    load(QStringLiteral("-"), QString());
    if (!isVisible() || isMinimized())
        load(QStringLiteral("Open Tarrowquill..."), QStringLiteral("tray view"));
    load(QStringLiteral("Shutdown Tarrowquill"), QStringLiteral("tray shutdown"));
    first->setVisible(false);
}

void frmMain::mnuPopupItems_Click(int index) {
    if (index < 1 || index > popupItems_.size()) return;
    const QString tag = popupItems_.at(index - 1)->property("Tag").toString();
    const QString context = tag.section(QLatin1Char(' '), 0, 0);
    const QString action = tag.section(QLatin1Char(' '), 1);
    if (context != QLatin1String("tray")) {
        // The grid's context menus load the same items; their commands are the grid's.
        Pending.Handler(QStringLiteral("mnuPopupItems_Click"), index);
        return;
    }
    if (action == QLatin1String("reminders")) {
        Pending.ShowRemindersWindow();
    } else if (action == QLatin1String("view")) {
        if (!isVisible())
            show();
        else if (isMinimized())
            setWindowState(windowState() & ~Qt::WindowMinimized);
    } else if (action == QLatin1String("shutdown")) {
        UnloadMainWindow(kUnloadProgram);
    }
}
