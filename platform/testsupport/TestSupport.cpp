/*
 * Implements the shared test helpers. Each scoped class swaps one platform seam (messages, modal
 * dialogs, shell, clock, U3 environment or file fault hook) in its constructor, keeps the one it
 * replaced and puts it back in its destructor, so helpers of the same seam must end in reverse
 * order of creation, as scoped objects do. FileFaults numbers each file call per kind and fails
 * those matching an armed entry; RecordFileSteps gives a run's calls to drive such arming.
 * PassesInGuardedChild runs a check in a forked child under time and memory limits.
 */
#include "platform/testsupport/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <ctime>
#include <cstdio>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

QDateTime DefaultNow() {
    // No time spec is given, so this is local time and its UTC moment follows TZ (see
    // ScopedTimeZone).
    return QDateTime(QDate(2026, 3, 10), QTime(9, 30, 0));
}

MessageRecorder::MessageRecorder() {
    previous_ = platform::SetMessageHandler([this](const platform::MessageRequest& r) {
        messages_.push_back(r);
        // Scripted answers are used in order; once they run out, the request's first button
        // answers.
        if (!answers_.empty()) {
            const platform::Answer a = answers_.front();
            answers_.pop_front();
            return a;
        }
        return platform::FirstButton(r.buttons);
    });
}

MessageRecorder::~MessageRecorder() {
    platform::SetMessageHandler(std::move(previous_));
}

ModalScript::ModalScript() {
    previous_ = platform::SetModalHandler([this](QDialog& d) {
        // Counted and titled even when unscripted, so shown() also counts failed dialogs.
        ++shown_;
        titles_ << d.windowTitle();
        if (steps_.empty()) {
            ADD_FAILURE() << "unscripted modal dialog: " << d.windowTitle().toStdString();
            return int(QDialog::Rejected);
        }
        // The step is popped before it runs, so a dialog opened from inside it takes the following
        // step.
        Step step = std::move(steps_.front());
        steps_.pop_front();
        return step(d);
    });
}

ModalScript::~ModalScript() {
    platform::SetModalHandler(std::move(previous_));
}

RealModalLoops::RealModalLoops()
    : modal_(platform::SetModalHandler({})), messages_(platform::SetMessageHandler({})) {
    platform::InstallWidgetMessageHandler();
}

RealModalLoops::~RealModalLoops() {
    platform::SetModalHandler(std::move(modal_));
    platform::SetMessageHandler(std::move(messages_));
}

ShellRecorder::ShellRecorder() {
    previous_ = platform::SetShellHandler([this](const platform::ShellRequest& r) {
        requests_.push_back(r);
        // `result` is read at each request, so a test may change it between requests.
        return result;
    });
}

ShellRecorder::~ShellRecorder() {
    platform::SetShellHandler(std::move(previous_));
}

QStringList ShellRecorder::targets() const {
    QStringList out;
    for (const platform::ShellRequest& r : requests_)
        out << r.target;
    return out;
}

FixedClock::FixedClock(const QDateTime& now) : now_(std::make_shared<QDateTime>(now)) {
    // The lambda holds its own copy of the shared pointer, so Set and Advance change what the
    // clock returns.
    auto shared = now_;
    previous_ = platform::SetClock([shared] { return *shared; });
}

FixedClock::~FixedClock() {
    platform::SetClock(std::move(previous_));
}

ScopedTimeZone::ScopedTimeZone(const char* zone)
    : previous_(qgetenv("TZ")), had_(qEnvironmentVariableIsSet("TZ")) {
    qputenv("TZ", zone);
    ::tzset();
}

ScopedTimeZone::~ScopedTimeZone() {
    if (had_)
        qputenv("TZ", previous_);
    else
        qunsetenv("TZ");
    ::tzset();
}

ScopedLocale::ScopedLocale(const QLocale& locale) {
    // `previous_` is built before this body runs, so it holds the old default.
    QLocale::setDefault(locale);
}

ScopedLocale::~ScopedLocale() {
    QLocale::setDefault(previous_);
}

// The current environment is taken before SetU3Env replaces it.
TempDrive::TempDrive() : previous_(platform::U3()) {
    const QString root = dir_.path();
    env_.devicePath = root;
    env_.deviceDocumentPath = root + QStringLiteral("/Documents");
    env_.deviceExecPath = root + QStringLiteral("/System/Apps/Tarrowquill/Exec");
    env_.hostExecPath = root + QStringLiteral("/Host/Exec");
    QDir().mkpath(env_.deviceDocumentPath);
    QDir().mkpath(env_.deviceExecPath);
    QDir().mkpath(env_.hostExecPath);
    platform::SetU3Env(env_);
}

TempDrive::~TempDrive() {
    platform::SetU3Env(previous_);
}

QString TempDrive::dataPath() const {
    return env_.deviceDocumentPath + QStringLiteral("/Tarrowquill/Data");
}
QString TempDrive::backupPath() const {
    return dataPath() + QStringLiteral("/Backup");
}

const char* FileOpName(platform::FileOp op) {
    using platform::FileOp;
    switch (op) {
        case FileOp::Open:
            return "Open";
        case FileOp::Read:
            return "Read";
        case FileOp::Write:
            return "Write";
        case FileOp::Flush:
            return "Flush";
        case FileOp::Sync:
            return "Sync";
        case FileOp::Close:
            return "Close";
        case FileOp::Rename:
            return "Rename";
        case FileOp::Copy:
            return "Copy";
        case FileOp::Remove:
            return "Remove";
        case FileOp::MakeFolder:
            return "MakeFolder";
    }
    // Reached only for a value that matches no enumerator.
    return "?";
}

std::string FileStep::describe() const {
    // Op Rename, nth 2, path "/t/tasks.xml.tmp", failedWith 0 gives "Rename 2 tasks.xml.tmp"; a
    // non-zero errno appends " failed with " and its number.
    return std::string(FileOpName(op)) + " " + std::to_string(nth) + " " +
           QFileInfo(path).fileName().toStdString() +
           (failedWith ? " failed with " + std::to_string(failedWith) : std::string());
}

FileFaults::FileFaults() {
    previous_ = platform::SetFileFaultHook([this](platform::FileOp op, const QString& path) {
        // One more than the earlier calls of the same kind: after two Writes, the next Write is
        // nth 3.
        int nth = 1;
        for (const FileStep& c : calls_)
            if (c.op == op) ++nth;
        int error = 0;
        for (const Armed& a : armed_)
            if (a.op == op && (a.nth ? a.nth == nth : path.startsWith(a.pathPrefix))) {
                error = a.error;
                break;
            }
        // Every call is recorded; an error of 0 lets it run.
        calls_.push_back({op, nth, path, error});
        return error;
    });
}

FileFaults::~FileFaults() {
    platform::SetFileFaultHook(std::move(previous_));
}

void FileFaults::FailNth(platform::FileOp op, int nth, int error) {
    armed_.push_back({op, nth, QString(), error});
}

void FileFaults::FailAll(platform::FileOp op, const QString& pathPrefix, int error) {
    armed_.push_back({op, 0, pathPrefix, error});
}

void FileFaults::Reset() {
    armed_.clear();
    // Clearing the calls makes nth counting start again from 1.
    calls_.clear();
}

QList<FileStep> FileFaults::failed() const {
    QList<FileStep> out;
    for (const FileStep& c : calls_)
        if (c.failedWith) out << c;
    return out;
}

QList<FileStep> RecordFileSteps(const std::function<void()>& run) {
    FileFaults faults;
    run();
    // Nothing is armed, so every call runs normally and only its order and paths are recorded.
    return faults.calls();
}

bool PassesInGuardedChild(const std::function<bool()>& check, int seconds, qint64 memory) {
    // Flushing before fork keeps buffered output from being written by both processes.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        ::alarm(unsigned(seconds));
        // What the test has mapped (the first field, in pages), and that much more.
        long pages = 0;
        if (FILE* f = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(f, "%ld", &pages) != 1) pages = 0;
            std::fclose(f);
        }
        if (pages > 0) {
            // With 50000 pages of 4096 bytes and the default 512 MiB: 204800000 + 536870912 =
            // 741670912 bytes of address space.
            const rlim_t limit = rlim_t(pages) * rlim_t(::sysconf(_SC_PAGESIZE)) + rlim_t(memory);
            const rlimit l{limit, limit};
            ::setrlimit(RLIMIT_AS, &l);
        }
        const bool passed = check();
        // `_exit` skips stdio flushing, so the child's output is flushed here.
        std::fflush(nullptr);
        ::_exit(passed ? 0 : 1);
    }
    int status = 0;
    // Waiting is retried after EINTR; any other error counts as not passed.
    while (::waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return false;
    if (WIFSIGNALED(status))
        ADD_FAILURE() << "the guarded child ended by signal " << WTERMSIG(status)
                      << (WTERMSIG(status) == SIGALRM ? " (it ran out of time)" : "");
    // True only on a normal exit with status 0.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    // An unreadable file reads as empty, the same as an empty file.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    // Truncates any existing content; true only when every byte was written.
    return f.write(bytes) == bytes.size();
}

}  // namespace testsupport
