// The program's windows on a real X display, with and without a window manager (openbox):
// the main window comes back at every start where and as large as the user left it, its
// outer frame as the window manager draws it, and the popup reminders window, which has
// no button that closes it, is closed by Escape (without a window manager nothing else
// closes it) and comes back in its place, and a paste cut to fit a box is undone alone and
// reaches an OK clicked right after it. The test command runs this under its own Xvfb
// (1024 x 768) and skips it where Xvfb or xdotool is missing; the runs with openbox skip
// where openbox is not installed.
#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include "app/tests/XSession.h"
#include "platform/testsupport/TestSupport.h"

namespace {

using xsession::Click;
using xsession::FindShown;
using xsession::ShownWindow;
using xsession::WaitFor;
using xsession::Xdotool;

const QString kMainTitle = QStringLiteral("Tarrowquill Homework System");
const QString kTipTitle = QStringLiteral("Tarrowquill Tip of the Day");
const QString kRemindersTitle = QStringLiteral("0 Reminders");

QRect WaitShown(const QString& title) {
    std::optional<ShownWindow> w;
    WaitFor([&] { return (w = FindShown(title)).has_value(); }, 60000);
    return w ? w->frame : QRect();
}

bool WaitGone(const QString& title) {
    return WaitFor([&] { return !FindShown(title); });
}

// The main window's frame once it has stood still: the window manager may place and size
// it in several steps after it is shown.
QRect SettledMainFrame() {
    QRect last;
    int same = 0;
    WaitFor([&] {
        const std::optional<ShownWindow> w = FindShown(kMainTitle);
        const QRect now = w ? w->frame : QRect();
        same = now == last && !now.isEmpty() ? same + 1 : 0;
        last = now;
        return same >= 5;
    });
    return last;
}

// The main window's place and size as Prefs.ini keeps them (pixels), or an empty rectangle.
QRect SavedFrame(const QString& prefsPath) {
    const QString text = QString::fromLatin1(testsupport::ReadBytes(prefsPath));
    auto value = [&text](const char* key) {
        const QRegularExpression line(QStringLiteral("(?:^|\\n)") + QLatin1String(key) +
                                      QStringLiteral("=(-?\\d+)\\r\\n"));
        const QRegularExpressionMatch m = line.match(text);
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    };
    return {value("FormMainLocationX"), value("FormMainLocationY"), value("FormMainSizeX"),
            value("FormMainSizeY")};
}

// The top left corner of the main window's controls, below its menu bar, whose height
// follows the font: the File menu opens right under it.
QPoint ControlsTopLeft(const ShownWindow& main) {
    Click(main.client.topLeft() + QPoint(20, 6));
    const QRect menu = WaitShown("Tarrowquill");
    EXPECT_FALSE(menu.isEmpty()) << "the File menu did not open";
    Xdotool({"key", "Escape"});
    EXPECT_TRUE(WaitGone("Tarrowquill"));
    return {main.client.left(), menu.top()};
}

// Where a control placed in twips (15 to a pixel) has its centre on the screen, in a
// window whose client area starts at `origin`.
QPoint At(const QPoint& origin, int left, int top, int width, int height) {
    return origin + QPoint((left + width / 2) / 15, (top + height / 2) / 15);
}

// The program on a drive of its own, on the test's display, with or without openbox.
class Windows : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("DISPLAY") ||
            !xsession::Installed({"xdotool", "xwininfo"}))
            GTEST_SKIP() << "needs an X display, xdotool and xwininfo";
        if (GetParam()) {
            if (!xsession::Installed({"openbox"})) GTEST_SKIP() << "needs openbox";
            ASSERT_TRUE(windowManager_.Start()) << "openbox did not come up";
        }
        ASSERT_TRUE(QDir().mkpath(drive.dataPath()));
    }

    void TearDown() override { End(); }

    QString PrefsPath() const { return drive.dataPath() + "/Prefs.ini"; }

    // Starts the program and waits until its main window is up with the tip of the day
    // over it, which it closes with Escape.
    void Start() {
        program.setProcessEnvironment(xsession::ProgramEnvironment(drive));
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(TQ_APP_BINARY, {});
        ASSERT_TRUE(program.waitForStarted(10000));
        ASSERT_FALSE(WaitShown(kTipTitle).isEmpty()) << "the program did not come up";
        Xdotool({"key", "Escape"});
        ASSERT_TRUE(WaitGone(kTipTitle)) << "Escape did not close the tip of the day";
    }

    // Ends the program as a termination signal does, through its unload, which writes
    // Prefs.ini.
    void End() {
        if (program.state() == QProcess::NotRunning) return;
        ::kill(pid_t(program.processId()), SIGTERM);
        if (!program.waitForFinished(60000)) program.kill();
        EXPECT_EQ(program.exitCode(), 0);
    }

    testsupport::TempDrive drive;
    QProcess program;

private:
    xsession::WindowManager windowManager_;
};

}  // namespace

// Before the fix, with openbox every start put the client area where the frame had been
// and gave it the frame's size: the window crept up by the title bar and grew at every
// start.
TEST_P(Windows, TenStartsInARowLeaveTheMainWindowWhereAndAsLargeAsTheUserLeftIt) {
    // Saved on a larger screen: partly beyond this one, it comes onto it at its size.
    ASSERT_TRUE(testsupport::WriteBytes(PrefsPath(),
                                        "FormMainState=0\r\nFormMainLocationX=500\r\n"
                                        "FormMainLocationY=300\r\nFormMainSizeX=800\r\n"
                                        "FormMainSizeY=600\r\n"));
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(SettledMainFrame(), QRect(224, 168, 800, 600));

    // The user moves the window and makes it larger.
    const std::optional<ShownWindow> main = FindShown(kMainTitle);
    ASSERT_TRUE(main);
    Xdotool({"windowsize", main->id, "850", "620"});
    Xdotool({"windowmove", main->id, "40", "30"});
    ASSERT_TRUE(WaitFor([&] {
        const std::optional<ShownWindow> w = FindShown(kMainTitle);
        return w && w->client.size() == QSize(850, 620) && w->client.topLeft() == QPoint(40, 30);
    })) << "the window did not take the user's place and size";
    const QRect left = SettledMainFrame();
    End();
    EXPECT_EQ(SavedFrame(PrefsPath()), left);

    for (int start = 1; start <= 10; ++start) {
        SCOPED_TRACE(start);
        ASSERT_NO_FATAL_FAILURE(Start());
        EXPECT_EQ(SettledMainFrame(), left);
        End();
        ASSERT_EQ(SavedFrame(PrefsPath()), left);
    }
}

// Maximized over a saved place: restored, the window takes that place, although the window
// manager reports the frame of the restored window (with its borders) only after the
// restore.
TEST_P(Windows, AWindowStartedMaximizedIsRestoredToItsSavedPlace) {
    if (!GetParam()) GTEST_SKIP() << "without a window manager no window is maximized";
    ASSERT_TRUE(testsupport::WriteBytes(PrefsPath(),
                                        "FormMainState=2\r\nFormMainLocationX=40\r\n"
                                        "FormMainLocationY=30\r\nFormMainSizeX=800\r\n"
                                        "FormMainSizeY=600\r\n"));
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(SettledMainFrame(), QRect(0, 0, 1024, 768));
    // openbox restores a window on a double click on its title bar.
    Click(QPoint(512, 8));
    Xdotool({"click", "--delay", "80", "1"});
    EXPECT_EQ(SettledMainFrame(), QRect(40, 30, 800, 600));
    End();
    EXPECT_EQ(SavedFrame(PrefsPath()), QRect(40, 30, 800, 600));
}

TEST_P(Windows, EscapeClosesTheRemindersWindowWhichComesBackInItsPlace) {
    ASSERT_NO_FATAL_FAILURE(Start());
    const std::optional<ShownWindow> main = FindShown(kMainTitle);
    ASSERT_TRUE(main);
    // The Reminders picture of the mode bar, at (5160, 15) twips and 465 x 345 large.
    const QPoint reminders = At(ControlsTopLeft(*main), 5160, 15, 465, 345);

    QRect first;
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        // A second click on the same spot soon after the first would be a double click,
        // which opens nothing: the user comes back to the window later.
        if (round > 1) QThread::msleep(1000);
        Click(reminders);
        const QRect frame = WaitShown(kRemindersTitle);
        ASSERT_FALSE(frame.isEmpty()) << "the reminders window did not open";
        if (round == 1) {
            first = frame;
            // Its outer frame 10 pixels inside the bottom right corner of the work area
            // (the whole screen here).
            EXPECT_EQ(frame.bottomRight() + QPoint(1, 1), QPoint(1024 - 10, 768 - 10));
        } else {
            EXPECT_EQ(frame, first);
        }
        Xdotool({"key", "Escape"});
        EXPECT_TRUE(WaitGone(kRemindersTitle)) << "Escape did not close the reminders window";
        // Only the window closed: the program runs on with its main window.
        EXPECT_TRUE(FindShown(kMainTitle));
    }
}

// A paste that does not fit in the task description's 100 characters keeps its first
// characters that fit, is undone alone by Ctrl+Z, and is in the box for an OK clicked right
// after it. Before, Ctrl+Z after such a paste undid nothing.
TEST_P(Windows, APasteCutToFitIsUndoneAloneAndReachesAnOkClickedRightAfterIt) {
    ASSERT_NO_FATAL_FAILURE(Start());
    const std::optional<ShownWindow> main = FindShown(kMainTitle);
    ASSERT_TRUE(main);
    const QPoint newTask = At(ControlsTopLeft(*main), 4500, 945, 555, 555);
    const QString title = QStringLiteral("Tarrowquill - New Task");
    const QString tasks = drive.dataPath() + "/tasks.xml";
    const auto saved = [&](int count) {
        return WaitFor([&] { return testsupport::ReadBytes(tasks).count("<task>") == count; });
    };

    // Types 60 characters into the description, where the editor opens, and copies them; the
    // cursor stands at their end.
    const auto typeAndCopy = [&](char c) -> QPoint {
        Click(newTask);
        EXPECT_FALSE(WaitShown(title).isEmpty()) << "the task editor did not open";
        const std::optional<ShownWindow> editor = FindShown(title);
        if (!editor) return {};
        Xdotool({"type", "--delay", "20", QString(60, QLatin1Char(c))});
        Xdotool({"key", "ctrl+a", "ctrl+c", "End"});
        return At(editor->client.topLeft(), 2100, 4770, 1110, 375);  // OK
    };

    // The paste keeps 40 characters; Ctrl+Z takes back those and nothing typed before.
    QPoint ok = typeAndCopy('b');
    ASSERT_FALSE(ok.isNull());
    Xdotool({"key", "ctrl+v"});
    Xdotool({"key", "ctrl+z"});
    Click(ok);
    ASSERT_TRUE(WaitGone(title));
    ASSERT_TRUE(saved(1));

    // The paste and the click on OK sent at once: the record keeps the 100 characters.
    QThread::msleep(1000);  // no double click on New Task
    ok = typeAndCopy('c');
    ASSERT_FALSE(ok.isNull());
    Xdotool({"key", "ctrl+v", "mousemove", QString::number(ok.x()), QString::number(ok.y()),
             "click", "1"});
    ASSERT_TRUE(WaitGone(title));
    ASSERT_TRUE(saved(2));

    const QByteArray text = testsupport::ReadBytes(tasks);
    EXPECT_TRUE(text.contains(">" + QByteArray(60, 'b') + "<")) << text.constData();
    EXPECT_TRUE(text.contains(">" + QByteArray(100, 'c') + "<")) << text.constData();
}

INSTANTIATE_TEST_SUITE_P(WindowManager, Windows, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Openbox" : "None");
                         });
