/*
 * Exercises the steps that tie the store to its data folder on a temporary drive. These are
 * choosing the current term, which replaces the assignments in memory with those of the chosen
 * term's file, and the rotation of backups at exit. They also include the start-up and exit steps
 * run several times over one drive. Files are written and read back as exact bytes, so each check
 * compares a whole file or its absence.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "platform/testsupport/TestSupport.h"
#include "store/Backups.h"
#include "store/DataFiles.h"
#include "store/Startup.h"
#include "store/Store.h"
#include "store/TermSelection.h"
#include "store/tests/StoreTestHelpers.h"

using storetest::AddRecord;
using storetest::DataFile;
using storetest::KindFile;
using testsupport::ReadBytes;
using testsupport::WriteBytes;

namespace {

// A data file with one assignment whose nineteen fields come in the kind's file order; only the id
// and the description vary, so a read is recognised by its description and by the next id it
// leaves.
QByteArray AssignmentFile(const QString& id, const QString& desc) {
    return KindFile(Kind::Assignment, {"<assignment>",
                                       "  <id>" + id + "</id>",
                                       "  <class>1</class>",
                                       "  <date>2025/10/03</date>",
                                       "  <desc>" + desc + "</desc>",
                                       "  <type>Test</type>",
                                       "  <priority>False</priority>",
                                       "  <est_time>00 : 30</est_time>",
                                       "  <time_left>00 : 30</time_left>",
                                       "  <percent_complete>0%</percent_complete>",
                                       "  <done>False</done>",
                                       "  <score></score>",
                                       "  <total></total>",
                                       "  <grade></grade>",
                                       "  <reminder>False</reminder>",
                                       "  <reminderdate>2025/10/03</reminderdate>",
                                       "  <remindertime>09:00 AM</remindertime>",
                                       "  <reminderalarm>2025/10/03 09:00:00</reminderalarm>",
                                       "  <reminderlist>False</reminderlist>",
                                       "  <notes></notes>",
                                       "</assignment>"});
}

QString Backup(const Store& s, const QString& name) {
    return s.BackupPath + "/" + name;
}

void AddTask(Store& s, const QString& desc) {
    int id = 0;
    // The id comes from the store's own counter, as a new task's would; an ASSERT failing here
    // returns from this helper only, and the calling test goes on.
    ASSERT_TRUE(TakeNextID(s.NextTaskID, id));
    AddRecord(s, Kind::Task,
              {QString::number(id), "2026/03/10", desc, "True", "None", "None", "0%", "False",
               "False", "2026/03/10", "09:00 AM", "2026/03/10 09:00:00", "False", ""});
}

}  // namespace

TEST(TermSelection, ChoosesTheTermAndReadsItsAssignments) {
    struct Case {
        const char* wanted;
        QStringList names;  // ids are 1, 2, 3 ... in this order
        int id;             // the current term afterwards
        const char* name;
        bool read;  // its assignment file read
    } cases[] = {
        {"Fall", {"Fall", "Spring", "DELETED RECORD"}, 1, "Fall", true},
        {"", {"Fall", "Spring", "DELETED RECORD"}, 2, "Spring", true},
        {"fall", {"Fall", "Spring"}, 2, "Spring", true},
        {"Fall ", {"Fall", "Spring"}, 2, "Spring", true},
        {"Same", {"Same", "Other", "Same"}, 3, "Same", true},
        {"DELETED RECORD", {"Fall", "DELETED RECORD"}, 2, "DELETED RECORD", false},
        {"Fall", {"DELETED RECORD", "DELETED RECORD"}, 0, "", false},
        {"Fall", {}, 0, "", false},
    };
    // The cases show how the term is chosen: only an exact, case-sensitive, untrimmed name
    // matches, and the last of equal names wins. Anything else falls back to the last term not
    // named DELETED RECORD. A term of that name is chosen only when asked for by name, and its
    // file is then not read.
    for (const Case& c : cases) {
        testsupport::TempDrive drive;
        Store s = storetest::StoreOn(drive);
        for (int i = 0; i < c.names.size(); ++i) {
            const QString id = QString::number(i + 1);
            // Start dates use slashes and end dates dashes, and both are expected to read: term 2
            // starts 2025-09-02 and ends 2025-12-12.
            AddRecord(s, Kind::Term, {id, c.names[i], "2025/09/0" + id, "2025-12-1" + id});
            // Each term's file holds one assignment whose id is "4" followed by the term id, so
            // reading term 2's file leaves NextAssignmentID at 43, one above its highest id.
            WriteBytes(DataFile(s, "assignments_" + id + ".xml"),
                       AssignmentFile("4" + id, "of term " + id));
        }
        // Whatever was in memory before goes.
        AddRecord(s, Kind::Assignment, QStringList(19, "old"));
        s.CurrentTermID = 9;
        s.CurrentTermName = "Old";
        s.AssignmentsSaved = true;
        int refreshed = 0;
        SelectCurrentTerm(s, c.wanted, [&] { ++refreshed; });
        EXPECT_EQ(refreshed, 1);
        EXPECT_EQ(s.CurrentTermID, c.id) << c.wanted;
        EXPECT_EQ(s.CurrentTermName, c.name) << c.wanted;
        EXPECT_TRUE(s.AssignmentsSaved);  // no saved flag changes
        const QString n = QString::number(c.id);
        if (c.id > 0) {
            EXPECT_EQ(s.CurrentTermStart, QDate(2025, 9, c.id));
            EXPECT_EQ(s.CurrentTermEnd, QDate(2025, 12, 10 + c.id));
        } else {
            EXPECT_EQ(s.CurrentTermStart, QDate(2000, 1, 1));
            EXPECT_EQ(s.CurrentTermEnd, QDate(2000, 1, 1));
        }
        EXPECT_EQ(s.AssignmentDesc.values(), c.read ? QStringList({"of term " + n}) : QStringList())
            << c.wanted;
        // Without a read the counter is expected to start again at 1, as for an empty assignments
        // list.
        EXPECT_EQ(s.NextAssignmentID, c.read ? 41 + c.id : 1) << c.wanted;
    }
}

TEST(TermSelection, CurrentNameMayBePassedItselfAndANewTermGetsItsFile) {
    testsupport::TempDrive drive;
    Store s = storetest::StoreOn(drive);
    AddRecord(s, Kind::Term, {"3", "Spring", "2026/01/05", "2026/05/29"});
    SelectCurrentTerm(s, "Spring");
    // Passes the store's own name field, which the call itself rewrites; the name must still come
    // out as "Spring".
    SelectCurrentTerm(s, s.CurrentTermName);
    EXPECT_EQ(s.CurrentTermName, "Spring");
    // Term 3 had no assignments file before; afterwards one exists holding only the header and the
    // root tags.
    EXPECT_EQ(ReadBytes(DataFile(s, "assignments_3.xml")), KindFile(Kind::Assignment, {}));
}

TEST(Backups, RotationKeepsThreeGenerationsOfSavedFilesOnly) {
    testsupport::TempDrive drive;
    Store s = storetest::StoreOn(drive);
    WriteBytes(DataFile(s, "events.xml"), "events");
    WriteBytes(Backup(s, "events_backup1.xml"), "old events");
    // Each run makes the latest tasks.xml the first backup and moves the older ones down one
    // place, so after five runs only runs 5, 4 and 3 are kept.
    for (int run = 1; run <= 5; ++run) {
        WriteBytes(DataFile(s, "tasks.xml"), "run " + QByteArray::number(run));
        s.TasksSaved = true;
        EXPECT_TRUE(RotateBackups(s));
        EXPECT_EQ(ReadBytes(Backup(s, "tasks_backup1.xml")), "run " + QByteArray::number(run));
        EXPECT_EQ(QFileInfo::exists(Backup(s, "tasks_backup2.xml")), run >= 2);
        EXPECT_EQ(QFileInfo::exists(Backup(s, "tasks_backup3.xml")), run >= 3);
    }
    EXPECT_EQ(ReadBytes(Backup(s, "tasks_backup2.xml")), "run 4");
    EXPECT_EQ(ReadBytes(Backup(s, "tasks_backup3.xml")), "run 3");
    EXPECT_FALSE(QFileInfo::exists(Backup(s, "tasks.xml")));
    // Files not saved in the run are left alone.
    EXPECT_EQ(ReadBytes(Backup(s, "events_backup1.xml")), "old events");
    EXPECT_EQ(QDir(s.BackupPath).entryList(QDir::Files).size(), 4);
}

TEST(Backups, AFailedCopyKeepsTheBackupsAsTheyAre) {
    testsupport::TempDrive drive;
    Store s = storetest::StoreOn(drive);
    for (int i = 1; i <= 3; ++i)
        WriteBytes(Backup(s, QString("terms_backup%1.xml").arg(i)), QByteArray::number(i));
    s.TermsSaved = true;  // but terms.xml is gone from the data folder
    // The missing data file yields no copy, yet the rotation still reports success and shifts none
    // of the three backups.
    EXPECT_TRUE(RotateBackups(s));
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(ReadBytes(Backup(s, QString("terms_backup%1.xml").arg(i))),
                  QByteArray::number(i));
    EXPECT_FALSE(QFileInfo::exists(Backup(s, "terms.xml")));

    // A backup folder that cannot be entered: nothing is rotated, the caller is told.
    WriteBytes(DataFile(s, "terms.xml"), "t");
    // The data file exists again, so only the missing backup folder can make this rotation fail.
    s.BackupPath = drive.root() + "/gone";
    EXPECT_FALSE(RotateBackups(s));
}

TEST(Backups, EveryTermWhoseAssignmentsWereSavedIsRotated) {
    testsupport::TempDrive drive;
    Store s = storetest::StoreOn(drive);
    for (int term : {2, 4, 5}) {
        s.CurrentTermID = term;
        // With no assignments in memory, each save writes an empty file for the term that is
        // current at that moment.
        SaveAssignments(s);
    }
    // Term 4's file fails to read after its save: its backups stay as they were.
    WriteBytes(DataFile(s, "assignments_4.xml"), "");
    s.CurrentTermID = 4;
    {
        testsupport::MessageRecorder rec;
        LoadAssignments(s);
        storetest::ExpectFileError(rec, "assignments_4.xml", "reading");
    }
    s.CurrentTermID = 7;  // current at exit, never saved
    WriteBytes(DataFile(s, "assignments_7.xml"), KindFile(Kind::Assignment, {}));
    EXPECT_TRUE(RotateBackups(s));
    QStringList backups = QDir(s.BackupPath).entryList(QDir::Files);
    // Only terms 2 and 5 are rotated: term 4 is left out after its failed read, and term 7 was
    // never saved.
    EXPECT_EQ(backups, QStringList({"assignments_2_backup1.xml", "assignments_5_backup1.xml"}));
    EXPECT_EQ(ReadBytes(Backup(s, "assignments_2_backup1.xml")), KindFile(Kind::Assignment, {}));
}

TEST(Startup, FourRunsOnAFreshDrive) {
    testsupport::TempDrive drive;
    QList<QByteArray> tasksAtExit;
    for (int run = 1; run <= 4; ++run) {
        Store s;
        s.TasksSaved = true;  // cleared by the start-up
        ASSERT_TRUE(RunStartupDataSteps(s, drive.env()));
        EXPECT_FALSE(s.TasksSaved);
        if (run == 1) {
            // A fresh drive gets the four files that do not depend on a term, each of three lines:
            // the header, the root start tag and the root end tag.
            for (const char* name : {"terms.xml", "classes.xml", "tasks.xml", "events.xml"})
                EXPECT_EQ(ReadBytes(DataFile(s, name)).count("\r\n"), 3) << name;
            int id = 0;
            ASSERT_TRUE(TakeNextID(s.NextTermID, id));
            AddRecord(s, Kind::Term, {QString::number(id), "Fall", "2026/01/05", "2026/05/29"});
            // Saved in run 1 only; later runs must read the term back from the file to find it by
            // name.
            SaveTermsAndClasses(s);
        }
        SelectCurrentTerm(s, "Fall");
        EXPECT_EQ(s.CurrentTermID, 1);
        // The assignment saved in run 1 is read back in every later run.
        EXPECT_EQ(s.count(Kind::Assignment), run == 1 ? 0 : 1);
        if (run == 1) {
            QStringList fields(19, "a");
            fields[0] = "1";
            AddRecord(s, Kind::Assignment, fields);
            SaveAssignments(s);
        }
        AddTask(s, "task of run " + QString::number(run));
        // Tasks build up: run n reads the n - 1 tasks saved earlier and adds one.
        EXPECT_EQ(s.count(Kind::Task), run);
        SaveTasks(s);
        tasksAtExit << ReadBytes(DataFile(s, "tasks.xml"));
        RunExitDataStep(s, true);
    }
    const QString backup = drive.backupPath() + "/tasks_backup%1.xml";
    // After four rotations the backups hold runs 4, 3 and 2; the first run's file has moved past
    // the third place.
    EXPECT_EQ(ReadBytes(backup.arg(1)), tasksAtExit[3]);
    EXPECT_EQ(ReadBytes(backup.arg(2)), tasksAtExit[2]);
    EXPECT_EQ(ReadBytes(backup.arg(3)), tasksAtExit[1]);
    // Assignments were saved in run 1 only, so they have one backup; events were never saved, so
    // they have none.
    EXPECT_TRUE(QFileInfo::exists(drive.backupPath() + "/assignments_1_backup1.xml"));
    EXPECT_FALSE(QFileInfo::exists(drive.backupPath() + "/assignments_1_backup2.xml"));
    EXPECT_FALSE(QFileInfo::exists(drive.backupPath() + "/events_backup1.xml"));

    // An exit whose preferences could not be written rotates nothing.
    Store s;
    ASSERT_TRUE(RunStartupDataSteps(s, drive.env()));
    SaveEvents(s);
    RunExitDataStep(s, false);
    EXPECT_FALSE(QFileInfo::exists(drive.backupPath() + "/events_backup1.xml"));
}

TEST(Startup, AnUnusableDataFolderEndsTheStart) {
    testsupport::TempDrive drive;
    // The documents folder exists, but a file takes the data folder's path, so the data folder
    // cannot be used.
    QDir().mkpath(drive.documents() + "/Tarrowquill");
    WriteBytes(drive.dataPath(), "a file");
    testsupport::MessageRecorder rec;
    Store s;
    EXPECT_FALSE(RunStartupDataSteps(s, drive.env()));
    EXPECT_EQ(rec.count(), 1);
    EXPECT_EQ(rec.last().title, "Tarrowquill - Directory Error");
}
