// The program's start as an ordinary user (no right to raise any thread's priority, a nice
// limit of 0) on a busy processor: started on one core beside a process that keeps that
// core busy, it shares the core with it, but its main thread waits for nothing else, so
// the start takes no longer than the start alone by more than a frame, the processor time
// the busy process is given aside.
#include <gtest/gtest.h>
#include <grp.h>
#include <pwd.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <cstdio>
#include <limits>
#include <optional>

#include "app/tests/XSession.h"
#include "platform/testsupport/TestSupport.h"

namespace {

// Who the starts run as: the test's own user when that is not root; for root the account
// "nobody".
struct Account {
    bool switchTo = false;
    uid_t uid = 0;
    gid_t gid = 0;
};

std::optional<Account> OrdinaryUser() {
    if (::geteuid() != 0) return Account{};
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody || nobody->pw_uid == 0) return std::nullopt;
    return Account{true, nobody->pw_uid, nobody->pw_gid};
}

// The first folder on the way to `path` (itself included) that the account may not pass
// through; empty when it may reach it. Its supplementary groups are dropped at the switch,
// so only its own group counts.
QString FolderClosedTo(const QString& path, const Account& account) {
    if (!account.switchTo) return QString();
    QString at = QStringLiteral("/");
    const QStringList parts =
        QDir::cleanPath(QDir(path).absolutePath()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (qsizetype i = 0;; ++i) {
        struct stat st{};
        if (::stat(QFile::encodeName(at).constData(), &st) != 0) return at;
        const mode_t search = st.st_uid == account.uid   ? S_IXUSR
                              : st.st_gid == account.gid ? S_IXGRP
                                                         : S_IXOTH;
        if (!(st.st_mode & search)) return at;
        if (i == parts.size()) return QString();
        at = (at == QLatin1String("/") ? at : at + QLatin1Char('/')) + parts[i];
    }
}

// What the starts run: the probe and its environment. Another account is given copies of
// the probe and of the files its environment names (the sanitizers' suppressions, the
// pinned fonts) in a folder of the drive it is handed, as the build and source folders
// may lie where only their owner can enter (under root's home, say).
struct Probe {
    QString program = QStringLiteral(TQ_STARTUP_PROBE);
    QProcessEnvironment env;
};

bool CopyFor(const QString& from, const QString& to) {
    QFile::remove(to);
    return QFile::copy(from, to);
}

std::optional<Probe> ProbeFor(const testsupport::TempDrive& drive, const Account& account) {
    Probe probe;
    probe.env = xsession::ProgramEnvironment(drive, "offscreen");
    probe.env.insert("HOME", drive.root());
    if (!account.switchTo) return probe;
    const QString dir = drive.root() + QStringLiteral("/probe");
    if (!QDir().mkpath(dir)) return std::nullopt;
    probe.program = dir + QStringLiteral("/tarrowquill_startup_probe");
    if (!CopyFor(QStringLiteral(TQ_STARTUP_PROBE), probe.program)) return std::nullopt;
    static const QRegularExpression suppressions(
        QStringLiteral(R"re(suppressions=(?:'([^']*)'|"([^"]*)"|([^:\s,]+)))re"));
    const QString lsan = probe.env.value("LSAN_OPTIONS");
    const QRegularExpressionMatch m = suppressions.match(lsan);
    if (m.hasMatch()) {
        const QString copy = dir + QStringLiteral("/lsan.supp");
        const QString from = m.captured(1) + m.captured(2) + m.captured(3);
        if (!CopyFor(from, copy)) return std::nullopt;
        probe.env.insert("LSAN_OPTIONS", QString(lsan).replace(m.capturedStart(), m.capturedLength(),
                                                               "suppressions='" + copy + "'"));
    }
    if (probe.env.contains("FONTCONFIG_FILE")) {
        const QString copy = dir + QStringLiteral("/fonts.conf");
        if (!CopyFor(probe.env.value("FONTCONFIG_FILE"), copy)) return std::nullopt;
        probe.env.insert("FONTCONFIG_FILE", copy);
    }
    return probe;
}

// Hands the drive to the account, so that its starts can use it.
bool HandOver(const testsupport::TempDrive& drive, const Account& account) {
    if (!account.switchTo) return true;
    bool ok = ::chown(QFile::encodeName(drive.root()).constData(), account.uid, account.gid) == 0;
    QDirIterator it(drive.root(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        ok = ::lchown(QFile::encodeName(it.next()).constData(), account.uid, account.gid) == 0 && ok;
    return ok;
}

// The last core the test may run on.
std::optional<int> OneCore() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) != 0) return std::nullopt;
    for (int core = CPU_SETSIZE - 1; core >= 0; --core)
        if (CPU_ISSET(core, &set)) return core;
    return std::nullopt;
}

// Run in a started process before its program: the core, an ordinary user's nice limit
// and the account. Ends the process where any of them cannot be had.
void AsOrdinaryUserOn(int core, const Account& account) {
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(core, &set);
    const rlimit nice{0, 0};
    if (::sched_setaffinity(0, sizeof set, &set) != 0 || ::setrlimit(RLIMIT_NICE, &nice) != 0)
        ::_exit(126);
    if (account.switchTo && (::setgroups(0, nullptr) != 0 || ::setgid(account.gid) != 0 ||
                             ::setuid(account.uid) != 0))
        ::_exit(126);
}

qint64 Now() {
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// One start up to the main window shown: how long it took, and how long of that its main
// thread ran and waited for the processor (nanoseconds). The rest it waited for anything
// else (a thread, a lock, the disk).
struct Start {
    bool ran = true;  // false when the probe could not be run at all
    bool shown = false;
    qint64 wall = 0, run = 0, waiting = 0;
    qint64 blocked() const { return wall - run - waiting; }
};

Start StartOnce(const Probe& probe, int core, const Account& account) {
    QProcess program;
    program.setProcessEnvironment(probe.env);
    program.setChildProcessModifier([core, account] { AsOrdinaryUserOn(core, account); });
    const qint64 started = Now();
    program.start(probe.program, {});
    // A probe that cannot be run fails to start; the switch to the core or the account
    // failing ends the started process with 126 before the probe runs.
    const auto notRun = [] {
        Start s;
        s.ran = false;
        return s;
    };
    if (!program.waitForStarted(120000)) return notRun();
    if (!program.waitForFinished(120000)) {
        program.kill();
        program.waitForFinished(10000);
        ADD_FAILURE() << "the start did not end";
        return {};
    }
    if (program.exitStatus() == QProcess::NormalExit && program.exitCode() == 126) return notRun();
    const QList<QByteArray> report =
        program.readAllStandardOutput().trimmed().split('\n').last().split(' ');
    Start s;
    if (program.exitCode() != 0 || report.size() != 4 || report[0] != "shown") return s;
    s.shown = true;
    s.wall = report[1].toLongLong() - started;
    s.run = report[2].toLongLong();
    s.waiting = report[3].toLongLong();
    return s;
}

// A data folder the load takes a while over.
void WriteData(const testsupport::TempDrive& drive) {
    QDir().mkpath(drive.dataPath());
    QByteArray tasks = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<task_data>\r\n";
    for (int i = 1; i <= 4000; ++i)
        tasks += "<task>\r\n  <id>" + QByteArray::number(i) +
                 "</id>\r\n  <date>2026/12/14</date>\r\n  <desc>Task " + QByteArray::number(i) +
                 "</desc>\r\n  <date_exists>True</date_exists>\r\n  <type>None</type>\r\n"
                 "  <priority>High</priority>\r\n  <percent_complete>50%</percent_complete>\r\n"
                 "  <done>False</done>\r\n  <reminder>False</reminder>\r\n"
                 "  <reminder_date>2026/12/14</reminder_date>\r\n"
                 "  <reminder_time>08:00 AM</reminder_time>\r\n"
                 "  <reminder_alarm>2026/12/14 08:00:00</reminder_alarm>\r\n"
                 "  <reminder_list>False</reminder_list>\r\n"
                 "  <notes>Notes of task " + QByteArray::number(i) +
                 ":\r\nbring the workbook.</notes>\r\n</task>\r\n";
    tasks += "</task_data>\r\n";
    testsupport::WriteBytes(drive.dataPath() + "/tasks.xml", tasks);
}

}  // namespace

TEST(Program, AStartAsAnOrdinaryUserBesideABusyProcessWaitsOnlyForTheProcessor) {
    const std::optional<Account> account = OrdinaryUser();
    if (!account) GTEST_SKIP() << "no unprivileged account to start the program as";
    const std::optional<int> core = OneCore();
    if (!core) GTEST_SKIP() << "the processors the test may use are unknown";
    if (!QFile::exists("/proc/thread-self/schedstat"))
        GTEST_SKIP() << "the kernel keeps no scheduling figures";
    testsupport::TempDrive drive;
    // The drive itself is handed to the account; the folders it lies in must let it pass.
    const QString closed = FolderClosedTo(QFileInfo(drive.root()).path(), *account);
    if (!closed.isEmpty())
        GTEST_SKIP() << "the account the starts run as (uid " << account->uid
                     << ") cannot enter " << closed.toStdString()
                     << ", on the way to the temporary folder " << drive.root().toStdString()
                     << " (TMPDIR) that it would be given";
    WriteData(drive);
    const std::optional<Probe> probe = ProbeFor(drive, *account);
    ASSERT_TRUE(probe) << "the probe could not be copied into " << drive.root().toStdString();
    ASSERT_TRUE(HandOver(drive, *account));

    // The first start fills the page cache. Each figure is the least of a few starts: a
    // start held up once by something outside the program (the disk, other programs on a
    // shared machine) is not the fault looked for, which holds up every start.
    const Start first = StartOnce(*probe, *core, *account);
    if (!first.ran)
        GTEST_SKIP() << "the account the starts run as (uid " << account->uid
                     << ") cannot run the probe in "
                     << QFileInfo(probe->program).path().toStdString()
                     << " on core " << *core
                     << " (a file system mounted without the right to run programs?)";
    ASSERT_TRUE(first.shown);
    Start alone;
    qint64 aloneBlocked = std::numeric_limits<qint64>::max();
    for (int i = 0; i < 2; ++i) {
        const Start s = StartOnce(*probe, *core, *account);
        ASSERT_TRUE(s.shown);
        if (s.run == 0) GTEST_SKIP() << "the kernel keeps no scheduling figures";
        if (s.blocked() < aloneBlocked) {
            alone = s;
            aloneBlocked = s.blocked();
        }
    }

    QProcess busy;
    busy.setChildProcessModifier([core = *core, account = *account] {
        AsOrdinaryUserOn(core, account);
    });
    busy.start("/bin/sh", {"-c", "while :; do :; done"});
    ASSERT_TRUE(busy.waitForStarted(10000));
    QThread::msleep(200);
    constexpr qint64 kFrame = 16'700'000;
    Start beside;
    qint64 blocked = std::numeric_limits<qint64>::max();
    for (int i = 0; i < 4 && blocked > aloneBlocked + kFrame; ++i) {
        const Start s = StartOnce(*probe, *core, *account);
        ASSERT_TRUE(s.shown);
        if (s.blocked() < blocked) {
            beside = s;
            blocked = s.blocked();
        }
    }
    busy.kill();
    busy.waitForFinished(10000);
    std::printf("start alone %lld ms (%lld ms waiting for other than the processor), beside a "
                "busy process %lld ms (%lld ms)\n",
                alone.wall / 1000000, aloneBlocked / 1000000, beside.wall / 1000000,
                blocked / 1000000);
    // The busy process did share the core.
    EXPECT_GT(beside.waiting, 0);
    EXPECT_LE(blocked, aloneBlocked + kFrame)
        << "alone: " << alone.wall / 1000000 << " ms, " << aloneBlocked / 1000000
        << " ms of it waiting for anything but the processor; beside a busy process: "
        << beside.wall / 1000000 << " ms, " << blocked / 1000000 << " ms";
}
