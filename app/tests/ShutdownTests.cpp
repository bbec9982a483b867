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

}  // namespace

TEST(Program, ATerminationSignalEndsItThroughTheUnload) {
    testsupport::TempDrive drive;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("U3_DEVICE_PATH", drive.env().devicePath);
    env.insert("U3_DEVICE_DOCUMENT_PATH", drive.env().deviceDocumentPath);
    env.insert("U3_DEVICE_EXEC_PATH", drive.env().deviceExecPath);
    env.insert("U3_HOST_EXEC_PATH", drive.env().hostExecPath);
    env.insert("XDG_RUNTIME_DIR", drive.root());  // its own single-instance lock
    env.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(TQ_APP_BINARY, {});
    ASSERT_TRUE(program.waitForStarted(10000));

    // The announcement file shows the load is under way; the signal that comes now waits
    // for the load to finish.
    const QString announcement = drive.host() + "/" + QString::number(program.processId()) + ".PID";
    ASSERT_TRUE(WaitFor([&] { return QFile::exists(announcement); }, 30000));
    ASSERT_EQ(::kill(pid_t(program.processId()), SIGTERM), 0);

    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_FALSE(QFile::exists(announcement));
    const QByteArray prefs = testsupport::ReadBytes(drive.dataPath() + "/Prefs.ini");
    EXPECT_TRUE(prefs.startsWith("[Window Position]\r\nFormMainState=0\r\n"));
    EXPECT_TRUE(prefs.endsWith("\r\nEventFC_Custom3=0\r\n"));
}
