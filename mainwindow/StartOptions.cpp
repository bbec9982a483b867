// The start options: the shortcut that starts the program when the user logs in, kept as
// an autostart entry in the desktop's autostart folder, and the hidden command that opens
// the application-data folder. Their failures are silent.
#include <QCoreApplication>

#include "mainwindow/FrmMain.h"
#include "mainwindow/StartupEntry.h"
#include "platform/Files.h"
#include "platform/Shell.h"
#include "platform/U3Env.h"

void frmMain::CopyStartupShortcut() {
    Record(QStringLiteral("CopyStartupShortcut"));
    // The entry starts this program file with the launcher's variables it was started with.
    InstallStartupEntry(platform::MakeSpecialFolder(platform::kFolderAltStartup),
                        QCoreApplication::applicationFilePath(), platform::U3());
}

void frmMain::DeleteStartupShortcut() {
    Record(QStringLiteral("DeleteStartupShortcut"));
    RemoveStartupEntry(platform::GetSpecialFolderPath(platform::kFolderAltStartup));
}

void frmMain::MenuData_Click() {
    const QString folder = platform::GetSpecialFolderPath(platform::kFolderAppData);
    if (!folder.isEmpty()) platform::OpenFolder(folder);
}
