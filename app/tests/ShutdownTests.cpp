// The program as a process: started on a temporary U3 drive, it ends on a termination
// signal through its ordinary unload.
#include <gtest/gtest.h>
#include <signal.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <memory>
#include <vector>

#include "app/tests/XSession.h"
#include "platform/testsupport/TestSupport.h"

namespace {

using xsession::WaitFor;

// The environment the U3 launcher gives the program on the drive, off any display.
QProcessEnvironment LauncherEnvironment(const testsupport::TempDrive& drive) {
    return xsession::ProgramEnvironment(drive, QStringLiteral("offscreen"));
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

namespace {

// How a run is ended: by a termination signal, or by the session's end as the window
// system brings it, the session manager's request to save ("commit") or its order to end
// ("quit"), which the scripted program plays when it reads the word on its standard input.
enum class Ending { Signal, Commit, Quit };

const char* Name(Ending ending) {
    switch (ending) {
        case Ending::Signal:
            return "signal";
        case Ending::Commit:
            return "commit";
        case Ending::Quit:
            return "quit";
    }
    return "";
}

// One start of the scripted program: it opens the scenario's windows and dialogs, says
// "ready", and is then ended.
struct ScriptedRun {
    QString scenario;
    Ending ending = Ending::Signal;
    std::unique_ptr<testsupport::TempDrive> drive;
    std::unique_ptr<QProcess> program;
    QString announcement;
    QHash<QString, QByteArray> dataFiles;  // as they were while the dialogs were open
    bool ended = false;                    // the ending was sent
    bool done = false;
    QElapsedTimer clock;
};

// Every file the program keeps in the drive's Documents folder (the data files, exports),
// but for the preferences and the backups, which its end writes.
QHash<QString, QByteArray> DataFiles(const testsupport::TempDrive& drive) {
    QHash<QString, QByteArray> files;
    const QDir documents(drive.documents());
    QDirIterator it(drive.documents(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = documents.relativeFilePath(path);
        if (name.endsWith(QLatin1String("/Prefs.ini")) || name.contains(QLatin1String("/Backup/")))
            continue;
        files.insert(name, testsupport::ReadBytes(path));
    }
    return files;
}

QStringList ScriptedScenarios() {
    QProcess list;
    list.start(TQ_SCRIPTED_BINARY, {QStringLiteral("--list")});
    if (!list.waitForFinished(30000)) return {};
    return QString::fromLatin1(list.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

void Start(ScriptedRun& run) {
    run.drive = std::make_unique<testsupport::TempDrive>();
    run.program = std::make_unique<QProcess>();
    QProcessEnvironment env = LauncherEnvironment(*run.drive);
    env.insert("TQ_SCENARIO", run.scenario);
    env.insert("TQ_SAMPLE_DATA", "1");
    run.program->setProcessEnvironment(env);
    run.program->start(TQ_SCRIPTED_BINARY, {});
    run.program->waitForStarted(10000);
    run.announcement = Announcement(*run.drive, *run.program);
    run.clock.start();
}

// Checks a run that has ended: a clean exit through the unload, which withdrew the
// announcement file and wrote the preferences without anything the script had typed, and
// left every data file as it was while the dialogs were open.
void Check(ScriptedRun& run) {
    SCOPED_TRACE(run.scenario.toStdString() + " ended by " + Name(run.ending));
    QProcess& p = *run.program;
    const QByteArray errors = p.readAllStandardError();
    EXPECT_TRUE(run.ended) << "never ready";
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << errors.toStdString();
    EXPECT_FALSE(QFile::exists(run.announcement));
    const QByteArray prefs = testsupport::ReadBytes(run.drive->dataPath() + "/Prefs.ini");
    EXPECT_TRUE(prefs.startsWith("[Window Position]\r\n"));
    EXPECT_TRUE(prefs.endsWith("\r\nEventFC_Custom3=0\r\n"));
    EXPECT_FALSE(prefs.contains("Half typed"));
    const QHash<QString, QByteArray> after = DataFiles(*run.drive);
    EXPECT_EQ(after.keys().size(), run.dataFiles.keys().size());
    for (auto it = run.dataFiles.cbegin(); it != run.dataFiles.cend(); ++it)
        EXPECT_TRUE(after.value(it.key()) == it.value()) << it.key().toStdString() << " changed";
}

// Sends the run its ending.
bool End(ScriptedRun& run) {
    QProcess& p = *run.program;
    switch (run.ending) {
        case Ending::Signal:
            return ::kill(pid_t(p.processId()), SIGTERM) == 0;
        case Ending::Commit:
            return p.write("commit\n") == 7 && p.waitForBytesWritten(5000);
        case Ending::Quit:
            return p.write("quit\n") == 5 && p.waitForBytesWritten(5000);
    }
    return false;
}

// Starts each scenario with its ending, a few side by side, sends the ending once the
// scenario is ready, and checks each run as it ends.
void RunAll(const std::vector<std::pair<QString, Ending>>& rows) {
    std::vector<std::unique_ptr<ScriptedRun>> queue;
    for (const auto& [scenario, ending] : rows) {
        queue.push_back(std::make_unique<ScriptedRun>());
        queue.back()->scenario = scenario;
        queue.back()->ending = ending;
    }
    const int sideBySide = std::clamp(QThread::idealThreadCount(), 2, 6);
    std::vector<std::unique_ptr<ScriptedRun>> running;
    std::size_t next = 0;
    constexpr int kLimitMs = 90000;  // per run, loaded machine and sanitizers included
    while (next < queue.size() || !running.empty()) {
        while (int(running.size()) < sideBySide && next < queue.size()) {
            Start(*queue[next]);
            running.push_back(std::move(queue[next++]));
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
        for (auto& run : running) {
            QProcess& p = *run->program;
            if (!run->ended && p.state() == QProcess::Running) {
                p.waitForReadyRead(0);
                if (p.peek(64).contains("ready")) {
                    run->dataFiles = DataFiles(*run->drive);
                    run->ended = End(*run);
                }
            }
            if (p.state() == QProcess::NotRunning || p.waitForFinished(0)) {
                Check(*run);
                run->done = true;
            } else if (run->clock.elapsed() > kLimitMs) {
                ADD_FAILURE() << run->scenario.toStdString() << " ended by " << Name(run->ending)
                              << ": still running; " << p.readAllStandardError().toStdString();
                p.kill();
                p.waitForFinished(5000);
                run->done = true;
            }
        }
        std::erase_if(running, [](const auto& run) { return run->done; });
    }
}

}  // namespace

// Every window the program keeps, each dialog and popup menu, and each kind of question
// they ask, is open when a termination signal comes: the program still ends through its
// unload, after closing them as their Cancel or close box would.
TEST(Program, ATerminationSignalWithAnyDialogOpenEndsItCleanly) {
    const QStringList scenarios = ScriptedScenarios();
    ASSERT_FALSE(scenarios.isEmpty());
    std::vector<std::pair<QString, Ending>> rows;
    for (const QString& name : scenarios)
        rows.emplace_back(name, Ending::Signal);
    RunAll(rows);
}

// The session's end, as the session manager's request to save and as its order to end,
// finds a window alone, dialogs nested three deep with a custom name typed, a date picker
// over the recurrence dialog over the event editor, the toolkit's own file dialog, or a
// popup menu: it takes the same way out as the signal.
TEST(Program, TheSessionsEndWithDialogsOpenEndsItCleanly) {
    const QStringList scenarios = ScriptedScenarios();
    std::vector<std::pair<QString, Ending>> rows;
    for (const char* name : {"main-window", "colors-custom-name-typed", "recurrence-date-picker",
                             "export-save-dialog", "grid-popup-menu"}) {
        ASSERT_TRUE(scenarios.contains(QLatin1String(name))) << name;
        rows.emplace_back(QLatin1String(name), Ending::Commit);
        rows.emplace_back(QLatin1String(name), Ending::Quit);
    }
    RunAll(rows);
}
