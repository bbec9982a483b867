// The main window's unload with each of its file calls failing in turn: the announcement
// file's removal, the steps of Prefs.ini and those of the backup rotation. The unload
// reports none of them and always runs to its end; Prefs.ini is the old file or the new
// one, and the backups are rotated only after Prefs.ini was written. A Prefs.ini that the
// load could not read is never written over.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSystemTrayIcon>
#include <algorithm>

#include "mainwindow/FrmMain.h"
#include "platform/testsupport/TestSupport.h"
#include "store/DataFiles.h"
#include "store/Store.h"

using platform::FileOp;
using testsupport::FileFaults;
using testsupport::FileStep;
using testsupport::ReadBytes;
using testsupport::WriteBytes;

namespace {

const QByteArray kOldPrefs = "CurrentTip=5\r\n";

// A run on a drive with Prefs.ini and a backup of tasks.xml from an earlier run, which
// saved tasks.xml; the load runs with `armLoad` setting its faults, the unload with `arm`.
// The messages of both are kept.
struct ProgramRun {
    testsupport::TempDrive drive;
    Store store;
    testsupport::MessageRecorder messages;
    std::unique_ptr<frmMain> w;
    QString prefs() const { return drive.dataPath() + "/Prefs.ini"; }
    QString backup1() const { return drive.backupPath() + "/tasks_backup1.xml"; }

    explicit ProgramRun(
        const std::function<void(FileFaults&, const QString& prefs)>& armLoad = {}) {
        QDir().mkpath(drive.backupPath());
        WriteBytes(prefs(), kOldPrefs);
        WriteBytes(backup1(), "old1");
        w = std::make_unique<frmMain>(store);
        w->EndProgram = [] {};
        {
            FileFaults faults;
            if (armLoad) armLoad(faults, prefs());
            EXPECT_EQ(w->Form_Load(), frmMain::LoadResult::Loaded);
        }
        SaveTasks(store);
    }
    QList<FileStep> Unload(const std::function<void(FileFaults&)>& arm) {
        FileFaults faults;
        arm(faults);
        EXPECT_TRUE(w->UnloadMainWindow(frmMain::kUnloadTaskManager));
        return faults.calls();
    }
};

}  // namespace

TEST(UnloadFaults, EveryFileStepOfTheUnloadFailingInTurn) {
    QList<FileStep> steps;
    QByteArray newPrefs;
    {
        ProgramRun clean;
        steps = clean.Unload([](FileFaults&) {});
        newPrefs = ReadBytes(clean.prefs());
        ASSERT_NE(newPrefs, kOldPrefs);
    }
    // The announcement file, Prefs.ini through its temporary file, then the rotation of
    // tasks.xml.
    QStringList ops;
    for (const FileStep& s : steps)
        ops << testsupport::FileOpName(s.op);
    ASSERT_EQ(ops, QStringList({"Remove", "Open", "Write", "Flush", "Sync", "Close", "Rename",
                                "Sync", "Remove", "Copy", "Remove", "Rename", "Rename", "Rename"}));
    for (qsizetype i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(steps[i].describe());
        ProgramRun run;
        const QByteArray tasks = ReadBytes(run.drive.dataPath() + "/tasks.xml");
        const QList<FileStep> calls =
            run.Unload([&](FileFaults& f) { f.Fail(steps[i], testsupport::DriveError(i)); });

        const bool announcementStep = i == 0;
        const bool prefsStep = i >= 1 && i <= 6;  // before Prefs.ini is in place
        EXPECT_EQ(QFileInfo::exists(run.w->AnnouncementFilePath()), announcementStep);
        EXPECT_EQ(ReadBytes(run.prefs()), prefsStep ? kOldPrefs : newPrefs);
        EXPECT_EQ(QDir(run.drive.dataPath()).entryList({"Prefs.ini*"}, QDir::Files | QDir::Hidden),
                  QStringList{"Prefs.ini"});
        // No rotation without Prefs.ini written; the rotation's own faults cost no backup
        // but the oldest (the store's tables go through them with three backups).
        const char* const backup1[] = {"new", "old1", "old1", "old1", "old1", "old1", "old1",
                                       "new", "new",  "old1", "new",  "new",  "old1", "-"};
        const QByteArray expected = QByteArray(backup1[i]) == "new" ? tasks
                                    : QByteArray(backup1[i]) == "-" ? QByteArray()
                                                                    : QByteArray(backup1[i]);
        EXPECT_EQ(ReadBytes(run.backup1()), expected);
        EXPECT_EQ(ReadBytes(run.drive.dataPath() + "/tasks.xml"), tasks);
        EXPECT_FALSE(QFileInfo::exists(run.drive.backupPath() + "/tasks.xml"));
        // The steps after the data steps ran.
        EXPECT_TRUE(run.w->IsUnloaded());
        EXPECT_FALSE(run.w->TrayIcon()->isVisible());
        EXPECT_TRUE(run.w->CallLog.contains("Unload frmAssignment"));
        // A failed Prefs.ini step ends the data steps there: nothing is copied.
        const auto copies = std::count_if(calls.begin(), calls.end(),
                                          [](const FileStep& c) { return c.op == FileOp::Copy; });
        EXPECT_EQ(copies, prefsStep ? 0 : 1);
        EXPECT_EQ(run.messages.count(), 0);
    }
}

TEST(UnloadFaults, APreferencesFileThatCannotBeReadIsNotWrittenOver) {
    const QString told =
        "Error reading the file: Prefs.ini\r\n\r\nDo not continue working. Exit and restart "
        "Tarrowquill. If the error continues, see the Help for more information.";
    struct Case {
        const char* name;
        FileOp op;
        int error;  // 0: the file is not there, as on a first start
    } cases[] = {
        {"cannot be opened", FileOp::Open, EACCES},
        {"fails while it is read", FileOp::Read, EIO},
        {"is not there", FileOp::Open, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramRun run([&](FileFaults& f, const QString& prefs) {
            if (c.error)
                f.FailAll(c.op, prefs, c.error);
            else
                QFile::remove(prefs);
        });
        // The settings stay at their defaults, and a file that is there is told once.
        EXPECT_EQ(run.w->CurrentTip, 0);
        if (c.error) {
            ASSERT_EQ(run.messages.count(), 1);
            EXPECT_EQ(run.messages.last().title, "Tarrowquill - File Read Error");
            EXPECT_EQ(run.messages.last().text, told);
        } else {
            EXPECT_EQ(run.messages.count(), 0);
        }
        const QByteArray tasks = ReadBytes(run.drive.dataPath() + "/tasks.xml");
        run.Unload([](FileFaults&) {});
        EXPECT_EQ(run.messages.count(), c.error ? 1 : 0);

        // The unreadable file keeps the user's settings; a missing one is written. The
        // backups are rotated either way.
        const QByteArray prefs = ReadBytes(run.prefs());
        if (c.error)
            EXPECT_EQ(prefs, kOldPrefs);
        else
            EXPECT_TRUE(prefs.startsWith("[Window Position]\r\n"));
        EXPECT_EQ(QDir(run.drive.dataPath()).entryList({"Prefs.ini*"}, QDir::Files | QDir::Hidden),
                  QStringList{"Prefs.ini"});
        EXPECT_EQ(ReadBytes(run.backup1()), tasks);
    }
}
