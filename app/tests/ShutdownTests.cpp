// The program as a process: started on a temporary U3 drive, it ends on a termination
// signal through its ordinary unload.
#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include "platform/testsupport/TestSupport.h"

namespace {

// Waits up to timeoutMs for `done`.
template <typename F>
bool WaitFor(F done, int timeoutMs) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < timeoutMs)
        QThread::msleep(20);
    return done();
}

// The environment the U3 launcher gives the program on the drive, with the drive's own
// runtime folder for the single-instance lock.
QProcessEnvironment LauncherEnvironment(const testsupport::TempDrive& drive) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("U3_DEVICE_PATH", drive.env().devicePath);
    env.insert("U3_DEVICE_DOCUMENT_PATH", drive.env().deviceDocumentPath);
    env.insert("U3_DEVICE_EXEC_PATH", drive.env().deviceExecPath);
    env.insert("U3_HOST_EXEC_PATH", drive.env().hostExecPath);
    env.insert("XDG_RUNTIME_DIR", drive.root());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
}

QString Announcement(const testsupport::TempDrive& drive, const QProcess& program) {
    return drive.host() + "/" + QString::number(program.processId()) + ".PID";
}

// Starts the program and waits until its load is under way (its announcement file is
// there).
bool StartLoaded(QProcess& program, const testsupport::TempDrive& drive) {
    program.setProcessEnvironment(LauncherEnvironment(drive));
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(TQ_APP_BINARY, {});
    return program.waitForStarted(10000) &&
           WaitFor([&] { return QFile::exists(Announcement(drive, program)); }, 30000);
}

}  // namespace

TEST(Program, ASecondStartHandsOverBeforeTheLauncherTestAndAStaleLockIsTakenOver) {
    testsupport::TempDrive drive;
    QProcess first;
    ASSERT_TRUE(StartLoaded(first, drive));

    // Started without the U3 variables: it still hands over to the running program and
    // ends at once, without the launcher's message (which would wait for a click).
    QProcessEnvironment bare = LauncherEnvironment(drive);
    for (const char* name :
         {"U3_DEVICE_PATH", "U3_DEVICE_DOCUMENT_PATH", "U3_DEVICE_EXEC_PATH", "U3_HOST_EXEC_PATH"})
        bare.remove(name);
    QProcess second;
    second.setProcessEnvironment(bare);
    second.start(TQ_APP_BINARY, {});
    ASSERT_TRUE(second.waitForStarted(10000));
    const bool ended = second.waitForFinished(15000);
    if (!ended) second.kill();
    ASSERT_TRUE(ended);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_FALSE(second.readAllStandardError().contains("Launch Tarrowquill"));
    EXPECT_EQ(first.state(), QProcess::Running);

    // Killed, the first leaves its lock behind: the next start runs normally.
    first.kill();
    ASSERT_TRUE(first.waitForFinished(10000));
    QProcess third;
    ASSERT_TRUE(StartLoaded(third, drive));
    ASSERT_EQ(::kill(pid_t(third.processId()), SIGTERM), 0);
    ASSERT_TRUE(third.waitForFinished(60000));
    EXPECT_EQ(third.exitCode(), 0);
    EXPECT_FALSE(QFile::exists(Announcement(drive, third)));
}

TEST(Program, ATerminationSignalEndsItThroughTheUnload) {
    testsupport::TempDrive drive;
    QProcess program;
    // The signal that comes while the load is under way waits for the load to finish.
    ASSERT_TRUE(StartLoaded(program, drive));
    const QString announcement = Announcement(drive, program);
    ASSERT_EQ(::kill(pid_t(program.processId()), SIGTERM), 0);

    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_FALSE(QFile::exists(announcement));
    const QByteArray prefs = testsupport::ReadBytes(drive.dataPath() + "/Prefs.ini");
    EXPECT_TRUE(prefs.startsWith("[Window Position]\r\nFormMainState=0\r\n"));
    EXPECT_TRUE(prefs.endsWith("\r\nEventFC_Custom3=0\r\n"));
}
