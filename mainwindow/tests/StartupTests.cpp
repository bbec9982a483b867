// The start-up: the answer of the running instance to a second start, the second start's
// side of the hand-off, and how the command line and the start option show the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <atomic>
#include <thread>

#include "mainwindow/FrmMain.h"
#include "mainwindow/Main.h"
#include "platform/SingleInstance.h"
#include "platform/testsupport/TestSupport.h"
#include "store/Store.h"

namespace {

// A second start's hand-off, run on another thread while this one runs the event loop of
// the "running instance".
int SecondStart(const QString& serverName) {
    std::atomic<bool> done{false};
    int status = -1;
    std::thread second([&] {
        status = HandOffToRunningInstance(serverName);
        done = true;
    });
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    second.join();
    return status;
}

class HandOff : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(running.TryLock());
        ASSERT_TRUE(
            running.Listen([this](const QString& c) { return window.Form_LinkExecute(c); }));
    }
    QTemporaryDir dir;
    platform::InstanceKey key = platform::InstanceKey::InFolder(dir.path(), "Tarrowquill");
    platform::SingleInstance running{key};
    Store store;
    frmMain window{store};
    testsupport::MessageRecorder messages;
};

}  // namespace

TEST_F(HandOff, ASecondStartShowsTheHiddenWindowAndEnds) {
    ASSERT_FALSE(window.isVisible());  // closed to the notification area
    EXPECT_EQ(SecondStart(key.serverName), 0);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(HandOff, ASecondStartRestoresAMinimizedWindow) {
    window.show();
    window.setWindowState(Qt::WindowMinimized);
    EXPECT_EQ(SecondStart(key.serverName), 0);
    EXPECT_FALSE(window.windowState() & Qt::WindowMinimized);
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(HandOff, AnOpenModalDialogRefusesAndTheSecondStartEndsSilently) {
    QDialog editor(&window);
    editor.setModal(true);
    editor.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &editor);
    EXPECT_FALSE(window.Form_LinkExecute("Take Control"));
    EXPECT_EQ(SecondStart(key.serverName), 0);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(messages.count(), 0);
    editor.hide();
}

TEST(SecondStart, WithNoInstanceAnsweringSaysItIsAlreadyRunning) {
    QTemporaryDir dir;
    const auto key = platform::InstanceKey::InFolder(dir.path(), "Tarrowquill");
    testsupport::MessageRecorder messages;
    EXPECT_EQ(HandOffToRunningInstance(key.serverName, 200), 0);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, "Tarrowquill is already running.");
    EXPECT_EQ(messages.last().title, "Tarrowquill");
    EXPECT_EQ(messages.last().buttons, platform::Buttons::OK);
    EXPECT_EQ(messages.last().icon, platform::Icon::None);
}

// A second start while the first is still in its load: the load is held in one of its
// steps until the second start has its answer, so the first's event loop never runs
// in between.
TEST(SecondStartDuringTheLoad, IsAcceptedAtOnceAndTheWindowComesForwardAfterTheLoad) {
    testsupport::TempDrive drive;
    QTemporaryDir dir;
    const auto key = platform::InstanceKey::InFolder(dir.path(), "Tarrowquill");
    platform::SingleInstance running(key);
    ASSERT_TRUE(running.TryLock());
    Store store;
    frmMain window(store);
    window.EndProgram = [] {};
    testsupport::MessageRecorder messages;

    std::vector<frmMain::LoadStep> steps = window.LoadSteps();
    platform::HandOffAnswer answer = platform::HandOffAnswer::NoInstance;
    bool shownDuringLoad = false;
    steps.insert(steps.begin() + std::ptrdiff_t(steps.size() / 2),
                 {"SecondStart", [&] {
                      std::thread second([&] {
                          answer = platform::SendHandOffCommand(key.serverName, "Take Control",
                                                                30000);
                      });
                      second.join();
                      shownDuringLoad = window.isVisible();
                      return true;
                  }});
    bool handOffWaiting = false;
    ASSERT_EQ(LoadAnsweringHandOffs(window, running, steps, handOffWaiting),
              frmMain::LoadResult::Loaded);
    // The tip of the day, due shortly after the load, has tests of its own.
    window.Timer("TimerTip")->stop();
    EXPECT_EQ(answer, platform::HandOffAnswer::Accepted);
    EXPECT_FALSE(shownDuringLoad);
    EXPECT_TRUE(handOffWaiting);

    // A start that would leave the window in the notification area shows it instead.
    ShowLoadedWindow(window, StartShow::Hidden, handOffWaiting);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.windowState() & Qt::WindowMinimized);
    EXPECT_EQ(messages.count(), 0);

    // From now on the window answers on its event loop: a later start restores it.
    window.setWindowState(Qt::WindowMinimized);
    EXPECT_EQ(SecondStart(key.serverName), 0);
    EXPECT_FALSE(window.windowState() & Qt::WindowMinimized);
    EXPECT_EQ(messages.count(), 0);
    window.hide();
}

TEST(SecondStartDuringTheLoad, NoneLeavesAHiddenStartHidden) {
    testsupport::TempDrive drive;
    QTemporaryDir dir;
    platform::SingleInstance running(platform::InstanceKey::InFolder(dir.path(), "Tarrowquill"));
    ASSERT_TRUE(running.TryLock());
    Store store;
    frmMain window(store);
    window.EndProgram = [] {};
    bool handOffWaiting = true;
    ASSERT_EQ(LoadAnsweringHandOffs(window, running, window.LoadSteps(), handOffWaiting),
              frmMain::LoadResult::Loaded);
    EXPECT_FALSE(handOffWaiting);
    ShowLoadedWindow(window, StartShow::Hidden, handOffWaiting);
    EXPECT_FALSE(window.isVisible());
}

TEST(StartShow, OnlyTheExactStartupFolderCommandLineLetsTheStartOptionDecide) {
    struct Case {
        const char* commandLine;
        const char* autoStart;
        StartShow expected;
        bool notificationArea = true;
    } cases[] = {
        {"", "Tray", StartShow::Normal},
        {"Startup Folder", "Full", StartShow::Normal},
        {"Startup Folder", "Min", StartShow::Minimized},
        {"Startup Folder", "Tray", StartShow::Hidden},
        {"Startup Folder", "No", StartShow::Hidden},
        {"Startup Folder", "full", StartShow::Hidden},
        {"startup folder", "Tray", StartShow::Normal},
        {"Startup Folder x", "Tray", StartShow::Normal},
        {" Startup Folder", "Tray", StartShow::Normal},
        // Without a notification area nothing could bring a hidden window back.
        {"Startup Folder", "Tray", StartShow::Minimized, false},
        {"Startup Folder", "No", StartShow::Minimized, false},
        {"Startup Folder", "Full", StartShow::Normal, false},
        {"", "Tray", StartShow::Normal, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StartShowFor(c.commandLine, c.autoStart, c.notificationArea), c.expected)
            << c.commandLine << " / " << c.autoStart << " / " << c.notificationArea;
    EXPECT_EQ(CommandLineText({"Startup", "Folder"}), "Startup Folder");
    EXPECT_EQ(CommandLineText({"Startup Folder"}), "Startup Folder");
}
