/*
 * Tests the data folder set-up and the file error messages. Each folder test builds a temporary
 * drive whose environment gives the document, data and backup paths, then runs SetupDataFolders on
 * a fresh Store. A MessageRecorder made before the call collects every message box the call shows.
 * A fatal case returns false with one fatal message. A backup folder that fails shows the
 * directory message once, and the start goes on. The last tests check which saved flag
 * ShowFileError clears for each file name.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/Files.h"
#include "platform/testsupport/TestSupport.h"
#include "store/DataFolders.h"
#include "store/Store.h"

namespace {

// Text shown when the application or Data folder cannot be set up, and SetupDataFolders returns
// false.
const char* kFatalText =
    "Error creating Tarrowquill Data Directory\r\n\r\nPlease restart Tarrowquill. If the error "
    "continues, please contact Tarrowquill Software.";
// Text shown by ShowDirectoryError, which is also used when only the Backup folder fails.
const char* kDirectoryText =
    "Error creating or changing the File Directory.\r\n\r\nDo not continue working. Exit and "
    "restart Tarrowquill. If the error continues, see the Help for more information.";

// Checks that exactly one message was shown, so a fatal case reports once and does not go on to
// report later folders.
void ExpectFatal(const testsupport::MessageRecorder& rec) {
    ASSERT_EQ(rec.count(), 1);
    EXPECT_EQ(rec.last().title, "Tarrowquill - Directory Error");
    EXPECT_EQ(rec.last().text, kFatalText);
    EXPECT_EQ(rec.last().icon, platform::Icon::Exclamation);
    EXPECT_EQ(rec.last().buttons, platform::Buttons::OK);
}

}  // namespace

TEST(DataFolders, FirstStartCreatesTheThreeFolders) {
    testsupport::TempDrive drive;
    Store s;
    ASSERT_TRUE(SetupDataFolders(s, drive.env()));
    EXPECT_EQ(s.DocumentPath, drive.documents() + "/Tarrowquill");
    EXPECT_EQ(s.DataPath, drive.dataPath());
    EXPECT_EQ(s.BackupPath, drive.backupPath());
    EXPECT_TRUE(QFileInfo(s.BackupPath).isDir());
    EXPECT_EQ(platform::ApplicationHelpFile(), drive.exec() + "/TarrowquillHelp.chm");
    // A second start finds them and changes nothing.
    Store again;
    // A fresh Store on folders that already exist still succeeds.
    EXPECT_TRUE(SetupDataFolders(again, drive.env()));
}

TEST(DataFolders, FoldersAreCreatedOneLevelOnly) {
    testsupport::TempDrive drive;
    platform::U3Env env = drive.env();
    // The parent "Missing" does not exist, and set-up only creates the last level, so it fails and
    // no parent is made.
    env.deviceDocumentPath = drive.root() + "/Missing/Documents";
    testsupport::MessageRecorder rec;
    Store s;
    EXPECT_FALSE(SetupDataFolders(s, env));
    ExpectFatal(rec);
    EXPECT_FALSE(QFileInfo::exists(drive.root() + "/Missing"));
}

TEST(DataFolders, UnsetOrRelativeDocumentFolderIsFatal) {
    // An empty path, a bare name and a dot-relative path are each rejected.
    for (const char* doc : {"", "Documents", "./x"}) {
        testsupport::TempDrive drive;
        platform::U3Env env = drive.env();
        env.deviceDocumentPath = doc;
        testsupport::MessageRecorder rec;
        Store s;
        EXPECT_FALSE(SetupDataFolders(s, env)) << doc;
        ExpectFatal(rec);
    }
}

TEST(DataFolders, AFileNamedDataIsFatal) {
    testsupport::TempDrive drive;
    QDir().mkpath(drive.documents() + "/Tarrowquill");
    ASSERT_TRUE(testsupport::WriteBytes(drive.dataPath(), "not a folder"));
    testsupport::MessageRecorder rec;
    Store s;
    EXPECT_FALSE(SetupDataFolders(s, drive.env()));
    ExpectFatal(rec);
    // The set-up fails without removing or replacing the file that is in the way.
    EXPECT_TRUE(QFileInfo(drive.dataPath()).isFile());  // the file is left as it was
}

TEST(DataFolders, AFileNamedBackupIsReportedOnceAndStartGoesOn) {
    testsupport::TempDrive drive;
    QDir().mkpath(drive.dataPath());
    ASSERT_TRUE(testsupport::WriteBytes(drive.backupPath(), "x"));
    testsupport::MessageRecorder rec;
    Store s;
    // A failed Backup folder is not fatal: the call returns true with one directory message.
    EXPECT_TRUE(SetupDataFolders(s, drive.env()));
    ASSERT_EQ(rec.count(), 1);
    EXPECT_EQ(rec.last().title, "Tarrowquill - Directory Error");
    EXPECT_EQ(rec.last().text, kDirectoryText);
}

TEST(FileErrors, MessageTextAndFlagByCaseSensitivePrefix) {
    struct Case {
        const char* name;
        // The flag the file name should clear, or nullptr when no flag should change.
        bool Store::*cleared;
    } cases[] = {
        {"terms.xml", &Store::TermsSaved},
        {"classes.xml.tmp", &Store::ClassesSaved},
        {"assignments_3.xml", &Store::AssignmentsSaved},
        {"tasks.xml.tmp", &Store::TasksSaved},
        {"events.xml", &Store::EventsSaved},
        {"Tasks.xml", nullptr},               // case matters
        {"termsevents", &Store::TermsSaved},  // first match wins
        {"prefs.ini", nullptr},
    };
    for (const Case& c : cases) {
        Store s;
        // Setting all five flags first shows which one the call clears.
        s.TermsSaved = s.ClassesSaved = s.AssignmentsSaved = s.TasksSaved = s.EventsSaved = true;
        testsupport::MessageRecorder rec;
        ShowFileError(s, c.name, "writing");
        ASSERT_EQ(rec.count(), 1);
        EXPECT_EQ(rec.last().title, "Tarrowquill - File Read Error");
        EXPECT_EQ(rec.last().text,
                  QString("Error writing the file: ") + c.name +
                      "\r\n\r\nDo not continue working. Exit and restart Tarrowquill. If the "
                      "error continues, see the Help for more information.");
        EXPECT_EQ(rec.last().icon, platform::Icon::Exclamation);
        // For "termsevents" only TermsSaved is cleared, because the terms prefix is tried first.
        // "Tasks.xml" leaves every flag set, because matching is case-sensitive.
        for (bool Store::*flag :
             {&Store::TermsSaved, &Store::ClassesSaved, &Store::AssignmentsSaved,
              &Store::TasksSaved, &Store::EventsSaved})
            EXPECT_EQ(s.*flag, flag != c.cleared) << c.name;
    }
}

TEST(FileErrors, DirectoryErrorChangesNoFlag) {
    Store s;
    s.TasksSaved = true;
    testsupport::MessageRecorder rec;
    // ShowDirectoryError takes no store, so no saved flag can change.
    ShowDirectoryError();
    EXPECT_EQ(rec.last().text, kDirectoryText);
    EXPECT_TRUE(s.TasksSaved);
}
