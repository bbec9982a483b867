#pragma once
// The program's entry: a second start hands over to the running instance and ends; a
// start without the U3 launcher is refused; otherwise the splash window shows while the
// main window loads, and the main window is then shown as the command line and the start
// option say.
#include <QString>
#include <QStringList>

#include "mainwindow/FrmMain.h"
#include "platform/SingleInstance.h"

class QApplication;

// Runs the program and returns its exit status. arguments are the command line's
// arguments without the program's name.
int Main(QApplication& app, const QStringList& arguments, const platform::InstanceKey& key);

// The hand-off of a second start: sends "Take Control" to the running instance, waiting at
// most timeoutMs. When no instance answers, says "Tarrowquill is already running.". The
// second start then ends; the result is its exit status.
int HandOffToRunningInstance(const QString& serverName, int timeoutMs = 2000);

// How the main window is first shown.
enum class StartShow { Normal, Minimized, Hidden };
// commandLine is the whole argument text; only the exact text "Startup Folder" (a start
// from the startup shortcut) lets autoStart decide. Without a notification area a start
// that would leave the window hidden shows it minimized: nothing could bring it back.
StartShow StartShowFor(const QString& commandLine, const QString& autoStart,
                       bool notificationArea = true);
QString CommandLineText(const QStringList& arguments);

// The main window's load (the given steps) keeps the event loop from running: meanwhile the
// hand-off link accepts every command at once, so a second start is not left waiting.
// After the load the window answers later hand-offs on the event loop. handOffWaiting
// tells whether a second start asked for the window during the load.
frmMain::LoadResult LoadAnsweringHandOffs(frmMain& window, platform::SingleInstance& instance,
                                          const std::vector<frmMain::LoadStep>& steps,
                                          bool& handOffWaiting);

// Shows the loaded window as the start says; a hand-off accepted during the load then
// brings it forward, as one that came later would have.
void ShowLoadedWindow(frmMain& window, StartShow show, bool handOffWaiting);
