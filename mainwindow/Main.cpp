#include "mainwindow/Main.h"

#include <QApplication>

#include "mainwindow/FrmMain.h"
#include "mainwindow/FrmSplash.h"
#include "platform/Messages.h"
#include "platform/U3Env.h"
#include "store/Store.h"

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

StartShow StartShowFor(const QString& commandLine, const QString& autoStart) {
    if (commandLine != QLatin1String("Startup Folder")) return StartShow::Normal;
    if (autoStart == QLatin1String("Full")) return StartShow::Normal;
    if (autoStart == QLatin1String("Min")) return StartShow::Minimized;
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

    auto splash = std::make_unique<frmSplash>();
    splash->show();
    splash->repaint();
    QCoreApplication::processEvents();

    Store store;
    frmMain window(store);
    // The window answers hand-offs from its creation; they are handled on the event loop.
    instance.Listen([&window](const QString& command) { return window.Form_LinkExecute(command); });
    if (window.Form_Load() != frmMain::LoadResult::Loaded) return 1;
    splash.reset();

    switch (StartShowFor(CommandLineText(arguments), window.AutoStart)) {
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
    return app.exec();
}
