#pragma once
// What the tests that drive the program on a real X display (Xvfb) share: waiting for what
// the program does, the X tools that look at the display and play the user's input
// (xdotool, xwininfo), the program's environment on a temporary U3 drive, and a window
// manager (openbox) started on the display for the tests that want one.
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <optional>

#include "platform/testsupport/TestSupport.h"

namespace xsession {

// Waits up to timeoutMs for `done`, looking every 20 ms.
bool WaitFor(const std::function<bool()>& done, int timeoutMs = 10000);

// Whether every one of the programs is on the PATH.
bool Installed(const QStringList& programs);

// Runs an X tool and gives its standard output; empty when it did not end within 10 s.
QString Tool(const QString& program, const QStringList& args);
QString Xdotool(const QStringList& args);

// A click of the left mouse button at a point of the screen.
void Click(const QPoint& onScreen);

// A top-level window as the display shows it: its own (client) area and its outer frame,
// the window manager's decoration around it; without a window manager the frame is the
// client area.
struct ShownWindow {
    QString id;  // the client window's id, as xdotool takes it
    QRect client;
    QRect frame;
};

// The shown (mapped) window with exactly this title, or nothing.
std::optional<ShownWindow> FindShown(const QString& title);

// The environment the U3 launcher gives the program on the drive, with the drive's own
// runtime folder (for the single-instance lock), on the Qt platform named: the X display
// of the test unless told otherwise.
QProcessEnvironment ProgramEnvironment(const testsupport::TempDrive& drive,
                                       const QString& platform = QStringLiteral("xcb"));

// openbox managing the display while this lives; its settings are its built-in ones.
class WindowManager {
public:
    // False when openbox did not come up.
    bool Start();
    ~WindowManager();

private:
    QTemporaryDir config_;
    QProcess process_;
};

}  // namespace xsession
