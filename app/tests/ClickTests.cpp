// The program driven as a user drives it: started on a temporary U3 drive on the test's X
// display, a virtual X server without a window manager, and clicked and typed into with
// real input events (xdotool). There the window system reports the activation that a
// click asks for only after the click has run, often after the click's OK has hidden its
// window; the editors must store what the user saw when the click came. The data files
// the program writes are the judge. The test command runs this under its own Xvfb and skips
// it where Xvfb or xdotool is missing (and this where xwininfo is).
#include <gtest/gtest.h>
#include <signal.h>

#include <QProcess>
#include <QRect>
#include <optional>

#include "app/tests/XSession.h"
#include "platform/testsupport/TestSupport.h"
#include "schedule/tests/QtTestHelpers.h"
#include "store/DataFiles.h"
#include "store/Store.h"

namespace {

using xsession::Click;
using xsession::WaitFor;
using xsession::Xdotool;

// How often each sequence runs in one start of the program. Before an activation that
// arrived after a window hid itself counted for nothing, about one run in two stored a
// blank record here, so six runs of each sequence show such a fault nearly always.
constexpr int kRounds = 6;

// The outer frame, on the screen, of the shown window with exactly this title; empty when
// there is none.
QRect ShownWindow(const QString& title) {
    const std::optional<xsession::ShownWindow> w = xsession::FindShown(title);
    return w ? w->frame : QRect();
}

QRect WaitShown(const QString& title) {
    QRect frame;
    WaitFor([&] { return !(frame = ShownWindow(title)).isEmpty(); });
    return frame;
}

bool WaitGone(const QString& title) {
    return WaitFor([&] { return ShownWindow(title).isEmpty(); });
}

// The centre of a control placed in twips (15 to a pixel) inside its window.
QPoint Centre(int left, int top, int width, int height) {
    return {(left + width / 2) / 15, (top + height / 2) / 15};
}

void Type(const QString& text) {
    Xdotool({"type", "--delay", "30", text});
}

// The program on its drive, with its main window shown and the tip of the day closed.
class Program : public ::testing::Test {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("DISPLAY") ||
            !xsession::Installed({"xdotool", "xwininfo"}))
            GTEST_SKIP() << "needs an X display, xdotool and xwininfo";
        program.setProcessEnvironment(xsession::ProgramEnvironment(drive));
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(TQ_APP_BINARY, {});
        ASSERT_TRUE(program.waitForStarted(10000));

        QRect tip;
        ASSERT_TRUE(WaitFor(
            [&] { return !(tip = ShownWindow("Tarrowquill Tip of the Day")).isEmpty(); }, 60000))
            << "the program did not come up";
        // A click that comes while the window is still being shown can be lost on a busy
        // machine: the user clicks again while the tip is still there.
        for (int attempt = 0; attempt < 3; ++attempt) {
            Click(tip.topLeft() + Centre(3840, 2160, 1215, 375));  // Close
            if (WaitFor([] { return ShownWindow("Tarrowquill Tip of the Day").isEmpty(); },
                        4000))
                break;
        }
        ASSERT_TRUE(WaitGone("Tarrowquill Tip of the Day"));
        main = WaitShown("Tarrowquill Homework System");
        ASSERT_FALSE(main.isEmpty());

        // The controls sit below the menu bar, whose height follows the font: the File
        // menu opens right under it.
        Click(main.topLeft() + QPoint(20, 6));
        const QRect menu = WaitShown("Tarrowquill");
        ASSERT_FALSE(menu.isEmpty()) << "the File menu did not open";
        client = main.topLeft() + QPoint(0, menu.top() - main.top());
        Xdotool({"key", "Escape"});
        ASSERT_TRUE(WaitGone("Tarrowquill"));
    }

    void TearDown() override {
        if (program.state() == QProcess::NotRunning) return;
        ::kill(pid_t(program.processId()), SIGTERM);
        if (!program.waitForFinished(60000)) program.kill();
    }

    // How many records of the kind the file holds, by their start tags.
    int Records(const char* file, const char* tag) const {
        return int(testsupport::ReadBytes(drive.dataPath() + "/" + file).count(tag));
    }

    Store Saved(void (*load)(Store&)) const {
        Store s;
        s.DataPath = drive.dataPath();
        s.BackupPath = drive.backupPath();
        load(s);
        return s;
    }

    testsupport::TempDrive drive;
    QProcess program;
    QRect main;
    QPoint client;  // the top left corner of the main window below its menu bar
};

}  // namespace

// One start of the program for both sequences: its load is the slow part.
TEST_F(Program, NewEventsAndTasksKeepWhatTheUserEnteredWhenOkIsClicked) {
    // New Event, "Gym", Change, Daily, OK in the recurrence dialog, OK in the editor.
    for (int round = 1; round <= kRounds; ++round) {
        SCOPED_TRACE(round);
        Click(client + Centre(3750, 945, 555, 555));  // New Event
        const QRect editor = WaitShown("Tarrowquill - New Event");
        ASSERT_FALSE(editor.isEmpty());
        Type("Gym");
        Click(editor.topLeft() + Centre(3600 + 1260, 1560 + 105, 960, 345));  // Change
        const QRect recurrence = WaitShown("Event Recurrence");
        ASSERT_FALSE(recurrence.isEmpty());
        Click(recurrence.topLeft() + Centre(120 + 2130, 840 + 90, 900, 255));  // Daily
        Click(recurrence.topLeft() + Centre(2895, 2940, 1200, 375));           // OK
        ASSERT_TRUE(WaitGone("Event Recurrence"));
        Click(editor.topLeft() + Centre(2340, 5010, 1110, 375));  // OK
        ASSERT_TRUE(WaitGone("Tarrowquill - New Event"));
        ASSERT_TRUE(WaitFor([&] { return Records("events.xml", "<event>") == round; }));
    }
    const Store events = Saved(LoadEvents);
    EXPECT_EQ(Vec(events.EventDesc.values()), Vec(QStringList(kRounds, "Gym")));
    EXPECT_EQ(Vec(events.EventRecurrence.values()), Vec(QStringList(kRounds, "Day")));

    // New Task, "Milk", Cancel answered No, OK.
    for (int round = 1; round <= kRounds; ++round) {
        SCOPED_TRACE(round);
        Click(client + Centre(4500, 945, 555, 555));  // New Task
        const QRect editor = WaitShown("Tarrowquill - New Task");
        ASSERT_FALSE(editor.isEmpty());
        Type("Milk");
        Click(editor.topLeft() + Centre(3315, 4770, 1110, 375));  // Cancel
        ASSERT_FALSE(WaitShown("Tarrowquill").isEmpty()) << "Cancel asked nothing";
        Xdotool({"key", "n"});  // No
        ASSERT_TRUE(WaitGone("Tarrowquill"));
        Click(editor.topLeft() + Centre(2100, 4770, 1110, 375));  // OK
        ASSERT_TRUE(WaitGone("Tarrowquill - New Task"));
        ASSERT_TRUE(WaitFor([&] { return Records("tasks.xml", "<task>") == round; }));
    }
    EXPECT_EQ(Vec(Saved(LoadTasks).TaskDesc.values()), Vec(QStringList(kRounds, "Milk")));
}
