#include "mainwindow/Main.h"

#include <QApplication>
#include <QTimer>

#include "mainwindow/FrmMain.h"
#include "mainwindow/FrmSplash.h"
#include "mainwindow/Tray.h"
#include "platform/Heap.h"
#include "platform/Messages.h"
#include "platform/Termination.h"
#include "platform/U3Env.h"
#include "store/Store.h"

namespace {

// The window system's order to end the program (a session manager's at the session's end)
// arrives as the application's Quit event. Left to the toolkit, it would end every event
// loop at once, the open dialogs' included, and the program would stop without its unload:
// the preferences unwritten, the announcement file left behind. Until the unload has run,
// the order unloads the main window instead, which closes the dialogs in order and then
// ends the program with a quit of its own, which goes through.
class QuitUnloadsTheWindow : public QObject {
public:
    explicit QuitUnloadsTheWindow(frmMain& window) : window_(window) {}

private:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != QCoreApplication::instance() || event->type() != QEvent::Quit ||
            window_.IsUnloaded())
            return false;
        window_.UnloadMainWindow(frmMain::kUnloadSessionEnd);
        return true;
    }

    frmMain& window_;
};

}  // namespace

int HandOffToRunningInstance(const QString& serverName, int timeoutMs) {
    const platform::HandOffAnswer answer =
        platform::SendHandOffCommand(serverName, QStringLiteral("Take Control"), timeoutMs);
    // A refusal (a dialog is open there) or a late answer ends this start silently.
    if (answer == platform::HandOffAnswer::NoInstance)
        platform::MsgBox(QStringLiteral("Tarrowquill is already running."), platform::Buttons::OK,
                         platform::Icon::None, QStringLiteral("Tarrowquill"));
    return 0;
}

QString CommandLineText(const QStringList& arguments) {
    return arguments.join(QLatin1Char(' '));
}

StartShow StartShowFor(const QString& commandLine, const QString& autoStart,
                       bool notificationArea) {
    if (commandLine != QLatin1String("Startup Folder")) return StartShow::Normal;
    if (autoStart == QLatin1String("Full")) return StartShow::Normal;
    if (autoStart == QLatin1String("Min") || !notificationArea) return StartShow::Minimized;
    return StartShow::Hidden;
}

int Main(QApplication& app, const QStringList& arguments, const platform::InstanceKey& key) {
    platform::SingleInstance instance(key);
    if (!instance.TryLock()) return HandOffToRunningInstance(key.serverName);

    if (platform::U3().hostExecPath.isEmpty()) {
        platform::MsgBox(QStringLiteral("Launch Tarrowquill from your u3 Smart Drive."),
                         platform::Buttons::OK, platform::Icon::None,
                         QStringLiteral("Tarrowquill"));
        return 0;
    }

    // The program lives on in the notification area with no window shown; it ends only
    // through the main window's unload. A termination signal that arrives from here on
    // waits until the load is done and then runs that unload.
    QApplication::setQuitOnLastWindowClosed(false);
    platform::TerminationSignals termination;
    termination.setListening(false);

    auto splash = std::make_unique<frmSplash>();
    splash->show();
    splash->repaint();
    QCoreApplication::processEvents();

    Store store;
    frmMain window(store);
    bool handOffWaiting = false;
    if (LoadAnsweringHandOffs(window, instance, window.LoadSteps(), handOffWaiting) !=
        frmMain::LoadResult::Loaded)
        return 1;
    splash.reset();

    // The session's end and a termination signal unload the window, which ends the loop.
    QObject::connect(&termination, &platform::TerminationSignals::received, &window,
                     [&window] { window.UnloadMainWindow(frmMain::kUnloadTaskManager); });
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &window,
                     [&window] { window.UnloadMainWindow(frmMain::kUnloadSessionEnd); });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &window,
                     [&window] { window.UnloadMainWindow(frmMain::kUnloadSessionEnd); });
    QuitUnloadsTheWindow quitOrder(window);
    app.installEventFilter(&quitOrder);
    termination.setListening(true);

    ShowLoadedWindow(window,
                     StartShowFor(CommandLineText(arguments), window.AutoStart,
                                  NotificationAreaAvailable()),
                     handOffWaiting);
    // The start is over once the window is shown and painted: the room the heap kept for
    // it goes back to the system.
    QTimer::singleShot(1000, &window, [] { platform::EndStartHeap(); });
    return app.exec();
}

frmMain::LoadResult LoadAnsweringHandOffs(frmMain& window, platform::SingleInstance& instance,
                                          const std::vector<frmMain::LoadStep>& steps,
                                          bool& handOffWaiting) {
    instance.AnswerWhileBusy();
    const frmMain::LoadResult result = window.RunLoadSteps(steps);
    handOffWaiting = instance.EndBusy() > 0;
    if (result == frmMain::LoadResult::Loaded)
        instance.Listen(
            [&window](const QString& command) { return window.Form_LinkExecute(command); });
    return result;
}

void ShowLoadedWindow(frmMain& window, StartShow show, bool handOffWaiting) {
    switch (show) {
        case StartShow::Normal:
            window.show();
            break;
        case StartShow::Minimized:
            window.show();
            window.setWindowState(window.windowState() | Qt::WindowMinimized);
            break;
        case StartShow::Hidden:
            break;
    }
    if (handOffWaiting) window.Form_LinkExecute(QStringLiteral("Take Control"));
}
