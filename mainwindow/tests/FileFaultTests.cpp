// Every file call of the main window's own files failed in turn, as a full, failing or
// read-only drive fails it: Prefs.ini, the announcement file and the autostart entry.
// After each fault the file is the old one or the new one, whole, nothing else is left in
// its folder, the caller learns whether it was written, and the next write works.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "mainwindow/Announcement.h"
#include "mainwindow/Preferences.h"
#include "mainwindow/StartupEntry.h"
#include "schedule/TypeTableInit.h"
#include "platform/testsupport/TestSupport.h"

using platform::FileOp;
using testsupport::FileFaults;
using testsupport::FileStep;
using testsupport::ReadBytes;
using testsupport::WriteBytes;

namespace {

QList<FileOp> Ops(const QList<FileStep>& steps) {
    QList<FileOp> out;
    for (const FileStep& s : steps)
        out << s.op;
    return out;
}

// What replacing a whole file does: a new temporary file written, flushed, synced and
// closed, renamed over the file, and the folder synced.
const QList<FileOp> kReplaceSteps = {FileOp::Open,  FileOp::Write,  FileOp::Flush, FileOp::Sync,
                                     FileOp::Close, FileOp::Rename, FileOp::Sync};

// Fails each step of `write` in turn over a folder holding only `path` with `oldBytes`;
// `write` returns whether it reports the file written.
void ExpectEveryStepKeepsTheOldFileOrPutsTheNewOne(const QString& path, const QByteArray& oldBytes,
                                                   const QByteArray& newBytes,
                                                   const std::function<bool()>& write) {
    const QString folder = QFileInfo(path).path();
    ASSERT_TRUE(WriteBytes(path, oldBytes));
    const QList<FileStep> steps = testsupport::RecordFileSteps(write);
    ASSERT_EQ(Ops(steps), kReplaceSteps);
    for (qsizetype i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(steps[i].describe());
        ASSERT_TRUE(WriteBytes(path, oldBytes));
        bool written;
        {
            FileFaults faults;
            faults.Fail(steps[i], testsupport::DriveError(i));
            written = write();
        }
        // Only the sync of the folder comes after the file is in place.
        const bool last = i == steps.size() - 1;
        EXPECT_EQ(written, last);
        EXPECT_EQ(ReadBytes(path), last ? newBytes : oldBytes);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QFileInfo(path).fileName()});
        ASSERT_TRUE(WriteBytes(path, oldBytes));
        EXPECT_TRUE(write());
        EXPECT_EQ(ReadBytes(path), newBytes);
    }
}

}  // namespace

TEST(FileFaults, PreferencesFile) {
    QTemporaryDir dir;
    const QString path = PreferencesPath(dir.path());
    Preferences prefs;
    prefs.CurrentTip = 9;
    const TypeTable types = BuiltInTypeTable();
    ExpectEveryStepKeepsTheOldFileOrPutsTheNewOne(
        path, "CurrentTip=5\r\n", PreferencesFileBytes(prefs, types),
        [&] { return WritePreferences(path, prefs, types); });

    // A file that cannot be read gives the defaults, never a part of it, and is told apart
    // from a file that is not there.
    for (FileOp op : {FileOp::Open, FileOp::Read}) {
        FileFaults faults;
        faults.FailNth(op, 1, EIO);
        Preferences read;
        TypeTable readTypes = BuiltInTypeTable();
        bool unreadable = false;
        EXPECT_FALSE(ReadPreferences(path, read, readTypes, QSize(1920, 1080), &unreadable));
        EXPECT_EQ(read.CurrentTip, 0);
        EXPECT_TRUE(unreadable);
    }
    QFile::remove(path);
    Preferences read;
    TypeTable readTypes = BuiltInTypeTable();
    bool unreadable = true;
    EXPECT_FALSE(ReadPreferences(path, read, readTypes, QSize(1920, 1080), &unreadable));
    EXPECT_FALSE(unreadable);
}

TEST(FileFaults, AutostartEntry) {
    QTemporaryDir dir;
    const QString path = dir.filePath(kStartupEntryName);
    platform::U3Env env;
    env.hostExecPath = "/host";
    ExpectEveryStepKeepsTheOldFileOrPutsTheNewOne(
        path, "an older entry", StartupDesktopEntry("/bin/tq", env).toUtf8(),
        [&] { return InstallStartupEntry(dir.path(), "/bin/tq", env); });

    // An entry that cannot be removed stays, without a word.
    FileFaults faults;
    faults.FailNth(FileOp::Remove, 1, EACCES);
    RemoveStartupEntry(dir.path());
    EXPECT_TRUE(QFileInfo::exists(path));
}

TEST(FileFaults, AnnouncementFile) {
    testsupport::TempDrive drive;
    const QString path = AnnouncementFilePathFor(4242);
    const QList<FileStep> steps =
        testsupport::RecordFileSteps([] { CreateAnnouncementFile(4242); });
    ASSERT_EQ(Ops(steps), QList<FileOp>({FileOp::Open, FileOp::Close}));
    for (qsizetype i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(steps[i].describe());
        QFile::remove(path);
        bool made;
        {
            FileFaults faults;
            faults.Fail(steps[i], testsupport::DriveError(i));
            made = CreateAnnouncementFile(4242);
        }
        // A file that was made counts as made, so the exit deletes it; one that was not
        // leaves nothing to delete.
        EXPECT_EQ(made, QFileInfo::exists(path));
        EXPECT_EQ(made, steps[i].op == FileOp::Close);
        if (!made) {
            EXPECT_TRUE(QDir(drive.host()).isEmpty());
        }
    }
}
