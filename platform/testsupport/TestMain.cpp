// The main of every test binary: a QApplication on the platform the environment names
// (offscreen in the test command), the en_US locale, a pinned clock, an empty U3
// environment, the desktop's per-user folders in a temporary folder, and seams that fail
// a test on any message, modal dialog or opened page, folder or document it did not
// expect, so no test can block, start a program, touch the user's own folders or depend
// on the day it runs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>

#include "platform/Gui.h"
#include "platform/testsupport/TestSupport.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    platform::InstallFontSubstitutes();
    platform::SetU3Env(platform::U3Env{});
    platform::SetMessageHandler([](const platform::MessageRequest& r) {
        ADD_FAILURE() << "unexpected message box \"" << r.title.toStdString()
                      << "\": " << r.text.toStdString();
        return platform::FirstButton(r.buttons);
    });
    platform::SetModalHandler([](QDialog& d) {
        ADD_FAILURE() << "unexpected modal dialog: " << d.windowTitle().toStdString();
        return 0;
    });
    platform::SetShellHandler([](const platform::ShellRequest& r) {
        ADD_FAILURE() << "unexpected request to open " << r.target.toStdString();
        return platform::ShellResult{};
    });
    const QDateTime now = testsupport::DefaultNow();
    platform::SetClock([now] { return now; });
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
