#pragma once
// Helpers shared by every test binary: recorders for the message and modal seams, a
// pinned clock, and a temporary U3 drive.
#include <QDateTime>
#include <QDialog>
#include <QList>
#include <QLocale>
#include <QString>
#include <QTemporaryDir>
#include <cerrno>
#include <deque>
#include <functional>
#include <string>

#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Gui.h"
#include "platform/Messages.h"
#include "platform/Shell.h"
#include "platform/U3Env.h"

namespace testsupport {

// The moment every test starts at unless it sets its own.
QDateTime DefaultNow();

// Captures every message box while it lives and answers from a script (then with the
// first button of each set). Outside a recorder, any message fails the running test.
class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    void Answer(platform::Answer a) { answers_.push_back(a); }
    const QList<platform::MessageRequest>& messages() const { return messages_; }
    int count() const { return int(messages_.size()); }
    const platform::MessageRequest& last() const { return messages_.back(); }
    void clear() { messages_.clear(); }

private:
    QList<platform::MessageRequest> messages_;
    std::deque<platform::Answer> answers_;
    platform::MessageHandler previous_;
};

// Plays the user's part in modal dialogs while it lives: each dialog shown is handed to
// the next scripted step, which returns the dialog's result. Outside a script, a modal
// dialog fails the running test and is rejected.
class ModalScript {
public:
    using Step = std::function<int(QDialog&)>;
    ModalScript();
    ~ModalScript();
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    void Then(Step step) { steps_.push_back(std::move(step)); }
    int shown() const { return shown_; }
    QStringList titles() const { return titles_; }

private:
    std::deque<Step> steps_;
    int shown_ = 0;
    QStringList titles_;
    platform::ModalHandler previous_;
};

// While it lives, modal dialogs and message boxes run their own event loops as in the
// program (no test handler answers them): for tests of what happens while such loops run,
// which end them from a timer.
class RealModalLoops {
public:
    RealModalLoops();
    ~RealModalLoops();
    RealModalLoops(const RealModalLoops&) = delete;
    RealModalLoops& operator=(const RealModalLoops&) = delete;

private:
    platform::ModalHandler modal_;
    platform::MessageHandler messages_;
};

// Captures every request to open a page, folder or document while it lives and answers
// with `result` (started, no process id, unless a test sets one). Outside a recorder, any
// such request fails the running test.
class ShellRecorder {
public:
    ShellRecorder();
    ~ShellRecorder();
    ShellRecorder(const ShellRecorder&) = delete;
    ShellRecorder& operator=(const ShellRecorder&) = delete;

    platform::ShellResult result{true, 0};
    const QList<platform::ShellRequest>& requests() const { return requests_; }
    // The targets requested, in order.
    QStringList targets() const;

private:
    QList<platform::ShellRequest> requests_;
    platform::ShellHandler previous_;
};

// Pins the clock to a moment while it lives.
class FixedClock {
public:
    explicit FixedClock(const QDateTime& now);
    ~FixedClock();
    void Set(const QDateTime& now) { *now_ = now; }
    void Advance(qint64 seconds) { *now_ = now_->addSecs(seconds); }

private:
    std::shared_ptr<QDateTime> now_;
    platform::ClockSource previous_;
};

// Sets the machine's time zone (the TZ variable, read again at once) while it lives. The
// zones are written as POSIX rules, which need no zone database:
inline constexpr const char* kZoneUtc = "UTC0";
// America/New_York: the clocks skip 02:00-03:00 on 2026-03-08 and repeat 01:00-02:00 on
// 2026-11-01.
inline constexpr const char* kZoneNewYork = "EST5EDT,M3.2.0,M11.1.0";
// Europe/Berlin: 02:00-03:00 is skipped on 2026-03-29 and repeated on 2026-10-25.
inline constexpr const char* kZoneBerlin = "CET-1CEST,M3.5.0,M10.5.0/3";
// Australia/Lord_Howe: a half-hour shift, 02:00-02:30 skipped on 2026-10-04.
inline constexpr const char* kZoneLordHowe = "<+1030>-10:30<+11>-11,M10.1.0,M4.1.0";
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone);
    ~ScopedTimeZone();
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    QByteArray previous_;
    bool had_ = false;
};

// Makes the locale the program's default (QLocale()) while it lives.
class ScopedLocale {
public:
    explicit ScopedLocale(const QLocale& locale);
    ~ScopedLocale();
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

private:
    QLocale previous_;
};

// A temporary U3 drive: the drive folder with its Documents, program and host folders,
// installed as the U3 environment while it lives.
class TempDrive {
public:
    TempDrive();
    ~TempDrive();
    bool ok() const { return dir_.isValid(); }
    QString root() const { return dir_.path(); }
    QString documents() const { return env_.deviceDocumentPath; }
    QString exec() const { return env_.deviceExecPath; }
    QString host() const { return env_.hostExecPath; }
    // Documents/Tarrowquill/Data and Documents/Tarrowquill/Data/Backup
    QString dataPath() const;
    QString backupPath() const;
    const platform::U3Env& env() const { return env_; }

private:
    QTemporaryDir dir_;
    platform::U3Env env_;
    platform::U3Env previous_;
};

// One file call of an operation: its kind, the nth call of that kind (from 1) and its path.
struct FileStep {
    platform::FileOp op;
    int nth = 0;
    QString path;
    int failedWith = 0;  // the errno a fault gave it, 0 when it ran as it is
    // Such as "Rename 2 tasks.xml.tmp", for test traces.
    std::string describe() const;
};

const char* FileOpName(platform::FileOp op);

// The errors a failing drive gives, which fault tables try in turn.
inline constexpr int kDriveErrors[] = {ENOSPC, EIO, EROFS, EACCES};
// The errors in turn, for the ith step of a table whose code treats them alike.
inline int DriveError(qsizetype i) {
    return kDriveErrors[i % 4];
}

// Records every file call while it lives and fails the calls a test arms, counted from
// when it was made (or last reset).
class FileFaults {
public:
    FileFaults();
    ~FileFaults();
    FileFaults(const FileFaults&) = delete;
    FileFaults& operator=(const FileFaults&) = delete;

    // The nth call of the kind (from 1) fails with the errno.
    void FailNth(platform::FileOp op, int nth, int error);
    // The step's call, counted the same way, fails with the errno.
    void Fail(const FileStep& step, int error) { FailNth(step.op, step.nth, error); }
    // Every call of the kind whose path starts with the prefix fails with the errno.
    void FailAll(platform::FileOp op, const QString& pathPrefix, int error);
    // Forgets the armed faults and the calls seen so far; counting starts again.
    void Reset();

    const QList<FileStep>& calls() const { return calls_; }
    // The calls that a fault made fail.
    QList<FileStep> failed() const;

private:
    struct Armed {
        platform::FileOp op;
        int nth;  // 0 for every call under pathPrefix
        QString pathPrefix;
        int error;
    };
    QList<Armed> armed_;
    QList<FileStep> calls_;
    platform::FileFaultHook previous_;
};

// Runs an operation with every file call recorded, and returns its calls in order: the
// steps a fault table then fails one at a time.
QList<FileStep> RecordFileSteps(const std::function<void()>& run);

// Runs `check` in a child process of its own, which is ended after `seconds` and may map
// at most `memory` bytes more than the test had mapped: a call that would wait for good
// or read without end fails the check instead of holding up the suite or filling the
// machine's memory. True when the check ran to its end and returned true; what the child
// writes to its standard error shows in the test's output.
bool PassesInGuardedChild(const std::function<bool()>& check, int seconds = 60,
                          qint64 memory = qint64(512) << 20);

// Whole file contents as bytes; an empty array when it cannot be read.
QByteArray ReadBytes(const QString& path);
bool WriteBytes(const QString& path, const QByteArray& bytes);

}  // namespace testsupport
