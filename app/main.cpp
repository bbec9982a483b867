// The program's entry: requires the U3 launcher, sets up the data folders and shows the
// main window.
#include <QApplication>
#include <QMainWindow>

#include "platform/Gui.h"
#include "platform/Messages.h"
#include "platform/U3Env.h"
#include "store/DataFolders.h"
#include "store/Store.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarrowquill"));
    platform::InstallWidgetMessageHandler();
    platform::InstallFontSubstitutes();

    const platform::U3Env& env = platform::U3();
    if (env.hostExecPath.isEmpty()) {
        platform::MsgBox(QStringLiteral("Launch Tarrowquill from your u3 Smart Drive."),
                         platform::Buttons::OK, platform::Icon::None,
                         QStringLiteral("Tarrowquill"));
        return 0;
    }

    Store store;
    if (!SetupDataFolders(store, env)) return 1;

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Tarrowquill Homework System"));
    window.resize(780, 575);
    window.show();
    return app.exec();
}
