// Every file call of the data store failed in turn, as a full, failing or read-only drive
// fails it: the writers of the five data files, the readers, the folder set-up and the
// backup rotation. After each fault a file is the old one or the new one, whole; the
// message is the store's own; the saved flags and backups follow; and once the fault is
// gone the next save works.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <functional>

#include "platform/testsupport/TestSupport.h"
#include "store/Backups.h"
#include "store/DataFileText.h"
#include "store/DataFiles.h"
#include "store/DataFolders.h"
#include "store/KindTable.h"
#include "store/Store.h"
#include "store/tests/StoreTestHelpers.h"

using platform::FileOp;
using storetest::DataFile;
using storetest::ExpectFileError;
using testsupport::FileFaults;
using testsupport::FileStep;
using testsupport::ReadBytes;
using testsupport::WriteBytes;

namespace {

QStringList Describe(const QList<FileStep>& steps) {
    QStringList out;
    for (const FileStep& s : steps)
        out << QString::fromStdString(s.describe());
    return out;
}

// One record of the kind whose every field holds the text.
void AddFilledRecord(Store& s, Kind kind, const QString& text) {
    for (StoreColumn* c : s.columns(kind))
        c->append(text);
}

void ChangeFirstRecord(Store& s, Kind kind, const QString& text) {
    for (StoreColumn* c : s.columns(kind))
        c->replace(1, text);
}

struct Writer {
    const char* name;
    void (*save)(Store&);
    QList<Kind> kinds;  // in the order their files are replaced
};

const Writer kWriters[] = {
    {"terms and classes", SaveTermsAndClasses, {Kind::Term, Kind::Class}},
    {"assignments", SaveAssignments, {Kind::Assignment}},
    {"tasks", SaveTasks, {Kind::Task}},
    {"events", SaveEvents, {Kind::Event}},
};

// A data folder whose files of the writer were saved once in this run (their flags set);
// then the records changed, so the next save writes new text. A last field of 70,000
// characters makes each file larger than what the writer buffers.
struct SavedOnce {
    testsupport::TempDrive drive;
    Store s;
    QStringList names;
    QMap<QString, QByteArray> oldBytes, newBytes;

    explicit SavedOnce(const Writer& w) : s(storetest::StoreOn(drive)) {
        s.CurrentTermID = 3;
        for (Kind k : w.kinds)
            AddFilledRecord(s, k, "first");
        w.save(s);
        for (Kind k : w.kinds) {
            const QString name = KindTableFor(k).fileName(s);
            names << name;
            oldBytes[name] = ReadBytes(DataFile(s, name));
            ChangeFirstRecord(s, k, "second");
            s.columns(k).back()->replace(1, QString(70000, QLatin1Char('n')));
            newBytes[name] = FormatDataText(s, k);
        }
    }
    QString backup1(const QString& name) const {
        return s.BackupPath + "/" + name.chopped(4) + "_backup1.xml";
    }
};

}  // namespace

TEST(FileFaults, SaveWritesATemporaryFileSyncsItAndRenamesItOverTheOldOne) {
    SavedOnce f(kWriters[2]);
    const QList<FileStep> steps = testsupport::RecordFileSteps([&] { SaveTasks(f.s); });
    EXPECT_EQ(Describe(steps),
              QStringList({"Open 1 tasks.xml.tmp", "Write 1 tasks.xml.tmp", "Flush 1 tasks.xml.tmp",
                           "Sync 1 tasks.xml.tmp", "Close 1 tasks.xml.tmp",
                           "Rename 1 tasks.xml.tmp", "Sync 2 Data"}));
}

TEST(FileFaults, EveryStepOfEveryDataFileWriter) {
    for (const Writer& w : kWriters) {
        QList<FileStep> steps;
        {
            SavedOnce probe(w);
            steps = testsupport::RecordFileSteps([&] { w.save(probe.s); });
        }
        for (qsizetype i = 0; i < steps.size(); ++i) {
            const FileStep& step = steps[i];
            const int error = testsupport::DriveError(i);
            SCOPED_TRACE(testing::Message()
                         << w.name << ": " << step.describe() << " fails with " << error);
            SavedOnce f(w);
            testsupport::MessageRecorder rec;
            {
                FileFaults faults;
                faults.Fail(step, error);
                w.save(f.s);
                ASSERT_EQ(faults.failed().size(), 1);
            }
            // The file that failed, when the fault came before its rename was done (the
            // copy of the pair's first file, name.old, comes before any rename); a failed
            // sync of the folder, or removal of the copy, comes after, when the files are
            // in place. Then the save is done or no file of the group is replaced: a pair
            // whose second rename fails puts its first file back.
            const QString stepName = QFileInfo(step.path).fileName();
            const bool keeping = step.op == FileOp::Copy;
            const QString failedName = keeping ? stepName + ".old" : stepName;
            const int failing = stepName.endsWith(".tmp")
                                    ? int(f.names.indexOf(stepName.chopped(4)))
                                : keeping ? int(f.names.indexOf(stepName))
                                          : -1;
            for (int j = 0; j < f.names.size(); ++j) {
                const QString& name = f.names[j];
                EXPECT_EQ(ReadBytes(DataFile(f.s, name)),
                          failing < 0 ? f.newBytes[name] : f.oldBytes[name])
                    << name.toStdString();
                EXPECT_EQ(f.s.savedFlag(w.kinds[j]), j != failing) << name.toStdString();
            }
            if (failing >= 0)
                ExpectFileError(rec, failedName, "writing");
            else
                EXPECT_EQ(rec.count(), 0);
            // Nothing half-written is left: a temporary file that stays is complete, and so
            // is a copy that stays.
            for (const QString& name : QDir(f.s.DataPath).entryList(QDir::Files)) {
                const QByteArray bytes = ReadBytes(DataFile(f.s, name));
                if (name.endsWith(".tmp"))
                    EXPECT_EQ(bytes, f.newBytes.value(name.chopped(4))) << name.toStdString();
                else if (name.endsWith(".old"))
                    EXPECT_EQ(bytes, f.oldBytes.value(name.chopped(4))) << name.toStdString();
                else
                    EXPECT_TRUE(bytes == f.oldBytes[name] || bytes == f.newBytes[name])
                        << name.toStdString();
            }
            // Only the files saved without an error since are rotated at exit.
            ASSERT_TRUE(RotateBackups(f.s));
            for (int j = 0; j < f.names.size(); ++j) {
                const QString& name = f.names[j];
                EXPECT_EQ(QFileInfo::exists(f.backup1(name)), j != failing) << name.toStdString();
                if (j != failing) {
                    EXPECT_EQ(ReadBytes(f.backup1(name)), ReadBytes(DataFile(f.s, name)));
                }
            }

            // With the fault gone the next save replaces every file and is rotated.
            rec.clear();
            w.save(f.s);
            EXPECT_EQ(rec.count(), 0);
            for (int j = 0; j < f.names.size(); ++j) {
                EXPECT_EQ(ReadBytes(DataFile(f.s, f.names[j])), f.newBytes[f.names[j]]);
                EXPECT_TRUE(f.s.savedFlag(w.kinds[j]));
            }
            EXPECT_TRUE(QDir(f.s.DataPath).entryList({"*.tmp", "*.old"}, QDir::Files).isEmpty());
            ASSERT_TRUE(RotateBackups(f.s));
            for (const QString& name : f.names)
                EXPECT_EQ(ReadBytes(f.backup1(name)), f.newBytes[name]) << name.toStdString();
        }
    }
}

TEST(FileFaults, AHalfWrittenTemporaryFileThatCannotBeRemovedIsWrittenAfreshNextTime) {
    SavedOnce f(kWriters[2]);
    testsupport::MessageRecorder rec;
    {
        FileFaults faults;
        faults.FailNth(FileOp::Write, 1, ENOSPC);
        faults.FailNth(FileOp::Remove, 1, EIO);
        SaveTasks(f.s);
    }
    ExpectFileError(rec, "tasks.xml.tmp", "writing");
    EXPECT_EQ(ReadBytes(DataFile(f.s, "tasks.xml")), f.oldBytes["tasks.xml"]);
    const QByteArray half = ReadBytes(DataFile(f.s, "tasks.xml.tmp"));
    EXPECT_TRUE(f.newBytes["tasks.xml"].startsWith(half));
    EXPECT_LT(half.size(), f.newBytes["tasks.xml"].size());
    rec.clear();
    SaveTasks(f.s);
    EXPECT_EQ(rec.count(), 0);
    EXPECT_EQ(ReadBytes(DataFile(f.s, "tasks.xml")), f.newBytes["tasks.xml"]);
    EXPECT_FALSE(QFileInfo::exists(DataFile(f.s, "tasks.xml.tmp")));
}

TEST(FileFaults, AReaderThatFailsSavesNothingOverTheFileItCouldNotRead) {
    const QByteArray stored = storetest::KindFile(
        Kind::Task, storetest::RecordLines(
                        Kind::Task, {"1", "2026/03/10", "keep me", "True", "None", "None", "0%",
                                     "False", "False", "2026/03/10", "09:00 AM", "", "False", ""}));
    const QByteArray empty = EmptyDataText(Kind::Task);
    struct Case {
        const char* name;
        bool fileThere;  // without it, the reader first creates the empty file
    } cases[] = {{"existing file", true}, {"missing file", false}};
    for (const Case& c : cases) {
        const auto prepare = [&](testsupport::TempDrive& drive) {
            Store s = storetest::StoreOn(drive);
            if (c.fileThere) WriteBytes(DataFile(s, "tasks.xml"), stored);
            return s;
        };
        QList<FileStep> steps;
        {
            testsupport::TempDrive drive;
            Store s = prepare(drive);
            steps = testsupport::RecordFileSteps([&] { LoadTasks(s); });
        }
        for (const FileStep& step : steps) {
            SCOPED_TRACE(testing::Message() << c.name << ": " << step.describe());
            testsupport::TempDrive drive;
            Store s = prepare(drive);
            testsupport::MessageRecorder rec;
            {
                FileFaults faults;
                faults.Fail(step, EIO);
                LoadTasks(s);
            }
            const QByteArray onDisk = ReadBytes(DataFile(s, "tasks.xml"));
            if (!c.fileThere && step.op == FileOp::Sync && !step.path.endsWith(".tmp")) {
                // The empty file is in place before its folder is synced: read as usual.
                EXPECT_EQ(rec.count(), 0);
                EXPECT_EQ(onDisk, empty);
                continue;
            }
            ExpectFileError(rec, "tasks.xml", "reading");
            EXPECT_EQ(s.count(Kind::Task), 0);
            // A file that was there stays as it was; a new one is whole or not there.
            if (c.fileThere)
                EXPECT_EQ(onDisk, stored);
            else
                EXPECT_TRUE(onDisk.isEmpty() || onDisk == empty);
            const QByteArray tmp = ReadBytes(DataFile(s, "tasks.xml.tmp"));
            EXPECT_TRUE(tmp.isEmpty() || tmp == empty);
            EXPECT_FALSE(s.TasksSaved);
            // A save of the kind would write the unread records away: it is refused.
            rec.clear();
            AddFilledRecord(s, Kind::Task, "new");
            SaveTasks(s);
            ASSERT_EQ(rec.count(), 1);
            EXPECT_TRUE(
                rec.last().text.startsWith("Changes cannot be saved to the file: tasks.xml"));
            EXPECT_EQ(ReadBytes(DataFile(s, "tasks.xml")), onDisk);

            // The next run, with the fault gone, reads the file.
            Store next = storetest::StoreOn(drive);
            rec.clear();
            LoadTasks(next);
            EXPECT_EQ(rec.count(), 0);
            EXPECT_EQ(next.count(Kind::Task), c.fileThere ? 1 : 0);
        }
    }
}

TEST(FileFaults, FolderThatCannotBeCreated) {
    // Documents/Tarrowquill, Data and Backup in this order; only the backup folder may be
    // missing, and that is told once.
    const QString fatal =
        "Error creating Tarrowquill Data Directory\r\n\r\nPlease restart Tarrowquill. If the "
        "error continues, please contact Tarrowquill Software.";
    for (int nth = 1; nth <= 3; ++nth) {
        SCOPED_TRACE(nth);
        testsupport::TempDrive drive;
        Store s;
        testsupport::MessageRecorder rec;
        bool ok;
        {
            FileFaults faults;
            faults.FailNth(FileOp::MakeFolder, nth, EROFS);
            ok = SetupDataFolders(s, drive.env());
            ASSERT_EQ(faults.calls().size(), size_t(nth));
        }
        EXPECT_EQ(ok, nth == 3);
        ASSERT_EQ(rec.count(), 1);
        if (nth < 3)
            EXPECT_EQ(rec.last().text, fatal);
        else
            storetest::ExpectDirectoryError(rec);
        rec.clear();
        Store next;
        EXPECT_TRUE(SetupDataFolders(next, drive.env()));
        EXPECT_EQ(rec.count(), 0);
        EXPECT_TRUE(QFileInfo(next.BackupPath).isDir());
    }
}

TEST(FileFaults, RotationLosesNoBackupButTheOldestAndLeavesNoCopyBehind) {
    const auto prepare = [](testsupport::TempDrive& drive) {
        Store s = storetest::StoreOn(drive);
        WriteBytes(DataFile(s, "tasks.xml"), "new");
        for (const char* b : {"old1", "old2", "old3"})
            WriteBytes(s.BackupPath + "/tasks_backup" + QString(b).right(1) + ".xml", b);
        s.TasksSaved = true;
        return s;
    };
    const auto backups = [](const Store& s) {
        QStringList out;
        for (int i = 1; i <= 3; ++i) {
            const QString path = s.BackupPath + QString("/tasks_backup%1.xml").arg(i);
            out << (QFileInfo::exists(path) ? QString::fromLatin1(ReadBytes(path)) : "-");
        }
        return out;
    };
    QList<FileStep> steps;
    {
        testsupport::TempDrive drive;
        Store s = prepare(drive);
        steps = testsupport::RecordFileSteps([&] { RotateBackups(s); });
    }
    // What each failing step leaves in backups 1 to 3 ("-": none).
    const QMap<QString, QStringList> expected = {
        {"Remove 1 tasks.xml", {"new", "old1", "old2"}},  // no copy there to remove
        {"Copy 1 tasks.xml", {"old1", "old2", "old3"}},
        {"Remove 2 tasks_backup3.xml", {"old1", "old2", "old3"}},
        {"Rename 1 tasks_backup2.xml", {"old1", "old2", "-"}},
        {"Rename 2 tasks_backup1.xml", {"old1", "-", "old2"}},
        {"Rename 3 tasks.xml", {"-", "old1", "old2"}},
    };
    ASSERT_EQ(Describe(steps),
              QStringList({"Remove 1 tasks.xml", "Copy 1 tasks.xml", "Remove 2 tasks_backup3.xml",
                           "Rename 1 tasks_backup2.xml", "Rename 2 tasks_backup1.xml",
                           "Rename 3 tasks.xml"}));
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const FileStep& step = steps[i];
        const int error = testsupport::DriveError(i);
        const QString name = QString::fromStdString(step.describe());
        SCOPED_TRACE(testing::Message() << name.toStdString() << " fails with " << error);
        testsupport::TempDrive drive;
        Store s = prepare(drive);
        {
            FileFaults faults;
            faults.Fail(step, error);
            EXPECT_TRUE(RotateBackups(s));
        }
        EXPECT_EQ(backups(s), expected.value(name));
        EXPECT_EQ(ReadBytes(DataFile(s, "tasks.xml")), "new");
        EXPECT_FALSE(QFileInfo::exists(s.BackupPath + "/tasks.xml"));
        // The next rotation, with the fault gone, makes the data file backup 1.
        EXPECT_TRUE(RotateBackups(s));
        EXPECT_EQ(backups(s).first(), "new");
    }
}

TEST(FileFaults, ANewTermIsNeverOnDiskWithoutItsClasses) {
    using storetest::AddRecord;
    using storetest::Column;
    testsupport::TempDrive drive;
    Store s = storetest::StoreOn(drive);
    AddRecord(s, Kind::Term, {"1", "Fall", "2026/09/01", "2026/12/20"});
    AddRecord(s, Kind::Class, {"1", "1", "Math", "1", "0", "16777215", ""});
    SaveTermsAndClasses(s);

    // A new term with its class; classes.xml cannot be put in place.
    AddRecord(s, Kind::Term, {"2", "Spring", "2027/01/10", "2027/05/20"});
    AddRecord(s, Kind::Class, {"2", "2", "Biology", "1", "0", "16777215", ""});
    testsupport::MessageRecorder rec;
    {
        FileFaults faults;
        faults.FailAll(FileOp::Rename, DataFile(s, "classes.xml.tmp"), EIO);
        SaveTermsAndClasses(s);
    }
    ExpectFileError(rec, "classes.xml.tmp", "writing");
    EXPECT_FALSE(s.ClassesSaved);
    EXPECT_TRUE(s.TermsSaved);  // terms.xml is the one saved before, which may be rotated

    // The next start finds the pair as it was before: no term without its classes.
    const auto load = [&] {
        Store next = storetest::StoreOn(drive);
        LoadTermsAndClasses(next);
        return Column(next, Kind::Term, "name") + Column(next, Kind::Class, "name");
    };
    EXPECT_EQ(load(), QStringList({"Fall", "Math"}));
    EXPECT_EQ(rec.count(), 1);
    EXPECT_FALSE(QFileInfo::exists(DataFile(s, "terms.xml.old")));

    // With the fault gone the next save puts both in place.
    rec.clear();
    SaveTermsAndClasses(s);
    EXPECT_EQ(rec.count(), 0);
    EXPECT_EQ(load(), QStringList({"Fall", "Spring", "Math", "Biology"}));
}
