#pragma once
// The program's entry: a second start hands over to the running instance and ends; a
// start without the U3 launcher is refused; otherwise the splash window shows while the
// main window loads, and the main window is then shown as the command line and the start
// option say.
#include <QString>
#include <QStringList>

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
