// Builds the main window on the U3 drive that the environment names, runs its load, shows
// it and saves pictures of the splash window, the main window in each visible mode, its
// status bar, its four menus and the notification-area icon's menu as PNG files into the
// folder given as the argument (build/screenshots when none is given). Messages are written
// to standard error instead of being shown, so nothing waits.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>

#include "mainwindow/FrmMain.h"
#include "mainwindow/FrmSplash.h"
#include "platform/Gui.h"
#include "store/Store.h"

namespace {

void Settle(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

bool Save(QWidget* w, const QString& path) {
    const bool ok = w->grab().save(path);
    std::fprintf(stderr, "%s %s\n", ok ? "saved" : "could not save", qPrintable(path));
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarrowquill"));
    platform::InstallFontSubstitutes();
    const QString out =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("build/screenshots");
    QDir().mkpath(out);
    bool ok = true;

    {
        frmSplash splash;
        splash.show();
        Settle(200);
        ok &= Save(&splash, out + QStringLiteral("/splash.png"));
    }

    Store store;
    frmMain window(store);
    if (window.Form_Load() != frmMain::LoadResult::Loaded) return 1;
    window.show();
    Settle(400);
    ok &= Save(&window, out + QStringLiteral("/main-calendar.png"));
    ok &= Save(window.Control(QStringLiteral("picStatusBar")),
               out + QStringLiteral("/status-bar.png"));

    for (const char* name : {"mnuFile", "MenuEdit", "MenuOptions", "MenuHelp"}) {
        QMenu* menu = window.SubMenu(QString::fromLatin1(name));
        window.menuBar()->setActiveAction(menu->menuAction());
        Settle(200);
        ok &= Save(menu, out + QStringLiteral("/menu-%1.png").arg(QLatin1String(name)));
        menu->hide();
        Settle(50);
    }
    // The notification-area icon's menu, as a right click on the icon opens it.
    window.BuildTrayPopup();
    QMenu* tray = window.SubMenu(QStringLiteral("mnuPopup"));
    tray->popup(window.mapToGlobal(QPoint(400, 300)));
    Settle(200);
    ok &= Save(tray, out + QStringLiteral("/menu-tray.png"));
    tray->hide();

    // The other visible modes, each with the calendar panel beside its part of the window.
    const struct {
        const char* file;
        void (frmMain::*set)();
    } modes[] = {{"main-homework", &frmMain::SetHomeworkMode},
                 {"main-tasks", &frmMain::SetTaskMode},
                 {"main-events", &frmMain::SetEventMode}};
    for (const auto& m : modes) {
        (window.*m.set)();
        Settle(200);
        ok &= Save(&window, out + QStringLiteral("/%1.png").arg(QLatin1String(m.file)));
    }
    return ok ? 0 : 1;
}
