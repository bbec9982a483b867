/*
 * Applies the process-wide settings one after another, then runs Main with the command line and a
 * per-user instance key, returning Main's result as the exit code.
 */
#include "app/Program.h"

#include <QApplication>

#include "mainwindow/Main.h"
#include "platform/Gui.h"
#include "platform/SoundEffect.h"

int RunProgram(QApplication& app) {
    QApplication::setApplicationName(QStringLiteral("Tarrowquill"));
    platform::InstallWidgetMessageHandler();
    platform::InstallFontSubstitutes();
    platform::InstallProgramStyle();
    platform::KeepToolkitSettingsOffDisk();
    platform::InstallSoundEffectPlayer();
    QStringList arguments = QApplication::arguments();
    // The first argument is the program's own path, so Main gets only what follows it; an empty
    // list is left as it is.
    if (!arguments.isEmpty()) arguments.removeFirst();
    return Main(app, arguments,
                platform::InstanceKey::ForCurrentUser(QStringLiteral("Tarrowquill")));
}
