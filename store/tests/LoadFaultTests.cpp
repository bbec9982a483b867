// The load against what other programs do to the data files: a file rewritten in place
// (as cp, an editor or a sync tool does), a file cut short, and something that is no file
// (a pipe, a device, a folder) in a data file's place.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "platform/testsupport/TestSupport.h"
#include "store/DataFileText.h"
#include "store/DataFiles.h"
#include "store/Startup.h"
#include "store/Store.h"
#include "store/tests/StoreTestHelpers.h"

using storetest::KindFile;
using storetest::RecordLines;
using testsupport::ReadBytes;
using testsupport::WriteBytes;

namespace {

// A tasks file of `count` records whose descriptions and notes carry the word given.
QByteArray TasksFile(int count, const QString& word) {
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines += RecordLines(Kind::Task,
                             {QString::number(i), "2026/12/14", word + " " + QString::number(i),
                              "True", "None", "High", "50%", "False", "False", "2026/12/14",
                              "08:00 AM", "2026/12/14 08:00:00", "False",
                              "Notes on " + word + "\r\nover two lines"});
    return KindFile(Kind::Task, lines);
}

}  // namespace

// Each load reads the file as it is then: a file rewritten in place after a load (to
// another size, or to the very same size within the same second) is read anew by the next
// load, while what the first load read stays as it was read, also once the file is cut to
// nothing; a save of it writes exactly what was read.
TEST(LoadFaults, AFileRewrittenInPlaceBetweenTwoLoadsIsReadAnew) {
    const struct {
        const char* what;
        int records;
        const char* later;  // the word of the rewritten file
    } cases[] = {{"small, to another size", 3, "Rewritten"},
                 {"large, to another size", 1500, "Rewritten"},
                 {"large, to the same size", 1500, "Replaced"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempDrive drive;
        Store first = storetest::StoreOn(drive);
        const QString path = storetest::DataFile(first, "tasks.xml");
        const QByteArray before = TasksFile(c.records, "Original"),
                         after = TasksFile(c.records, c.later);
        if (QByteArray(c.what).contains("large")) {
            ASSERT_GE(before.size(), 256 * 1024);
        }
        ASSERT_TRUE(WriteBytes(path, before));
        LoadTasks(first);
        ASSERT_EQ(first.TaskID.count(), c.records);
        // Read before the rewrite: one value of each column, the rest left as the file's bytes.
        EXPECT_EQ(first.TaskDesc.value(1), "Original 1");

        struct stat old {}, now {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &old), 0);
        ASSERT_TRUE(WriteBytes(path, after));  // the same file, truncated and written anew
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &now), 0);
        EXPECT_EQ(now.st_ino, old.st_ino);
        if (QByteArray(c.what).contains("same size")) {
            EXPECT_EQ(after.size(), before.size());
        }
        Store second = storetest::StoreOn(drive);
        LoadTasks(second);
        EXPECT_EQ(second.TaskDesc.value(c.records), QString(c.later) + " " + QString::number(c.records));
        EXPECT_EQ(second.TaskNotes.value(1), QString("Notes on ") + c.later + "\r\nover two lines");

        ASSERT_TRUE(QFile::resize(path, 0));
        EXPECT_EQ(first.TaskDesc.value(c.records), "Original " + QString::number(c.records));
        EXPECT_EQ(first.TaskNotes.value(c.records), "Notes on Original\r\nover two lines");
        EXPECT_EQ(FormatDataText(first, Kind::Task), before);
        EXPECT_EQ(FormatDataText(second, Kind::Task), after);
    }
}

// A file another program cut short (a copy or a download broken off) is the read error:
// what was read before the cut is kept and the kind's saves are refused, so the file is
// never overwritten with the part that was read.
TEST(LoadFaults, AFileCutShortIsAReadErrorThatLosesNothing) {
    testsupport::TempDrive drive;
    Store s = storetest::StoreOn(drive);
    const QString path = storetest::DataFile(s, "tasks.xml");
    const QByteArray whole = TasksFile(400, "Task");
    const QByteArray cut = whole.left(whole.size() / 2);
    ASSERT_TRUE(WriteBytes(path, cut));
    {
        testsupport::MessageRecorder rec;
        LoadTasks(s);
        storetest::ExpectFileError(rec, "tasks.xml", "reading");
    }
    EXPECT_GT(s.TaskID.count(), 100);
    EXPECT_LT(s.TaskID.count(), 400);
    EXPECT_EQ(s.TaskDesc.value(100), "Task 100");
    {
        testsupport::MessageRecorder rec;
        SaveTasks(s);
        EXPECT_EQ(rec.count(), 1);
    }
    EXPECT_EQ(ReadBytes(path), cut);
}

// A pipe, a link to an endless device or a folder in a data file's place is the read
// error the load gives for a file it cannot read: the start neither waits for a writer nor
// reads without end, loads every other file, refuses that kind's saves and leaves what is
// in the file's place as it was. Each load runs in a child process that a hang or a
// growing memory would end, so the test itself never hangs.
TEST(LoadFaults, WhatIsNoRegularFileInADataFilesPlaceIsAReadError) {
    const struct {
        const char* what;
        std::function<bool(const QString&)> make;
    } cases[] = {
        {"a pipe", [](const QString& p) { return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0; }},
        {"a link to /dev/zero", [](const QString& p) { return QFile::link("/dev/zero", p); }},
        {"a folder", [](const QString& p) { return QDir().mkdir(p); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempDrive drive;
        Store prepared = storetest::StoreOn(drive);
        const QString tasks = storetest::DataFile(prepared, "tasks.xml");
        const QString events = storetest::DataFile(prepared, "events.xml");
        ASSERT_TRUE(c.make(tasks));
        const QByteArray eventsFile = KindFile(
            Kind::Event,
            RecordLines(Kind::Event, {"40", "2026/12/14", "9:00 AM", "1 Hour", "Biology",
                                      "TermID1-ClassID3", "None", "", "", "False", "First", "Day",
                                      "TFTFTFF", "False", "2026/12/18", "False", "", "", "False",
                                      "", "", "", ""}));
        ASSERT_TRUE(WriteBytes(events, eventsFile));
        const QFileInfo before(tasks);

        EXPECT_TRUE(testsupport::PassesInGuardedChild([&] {
            testsupport::MessageRecorder rec;
            Store s;
            bool ok = RunStartupDataSteps(s, drive.env());
            const bool told = rec.count() == 1 &&
                              rec.last().text.startsWith("Error reading the file: tasks.xml");
            ok = ok && told && s.TaskID.count() == 0 && s.EventID.values() == QStringList{"40"} &&
                 s.UnreadableFiles.contains("tasks.xml");
            SaveTasks(s);
            SaveEvents(s);
            ok = ok && !s.TasksSaved && s.EventsSaved;
            if (!ok)
                std::fprintf(stderr, "loaded %d, %lld messages, tasks %d, events %d\n",
                             int(ok), static_cast<long long>(rec.count()), s.TaskID.count(),
                             s.EventID.count());
            return ok;
        }));
        const QFileInfo after(tasks);
        EXPECT_EQ(after.isSymLink(), before.isSymLink());
        EXPECT_EQ(after.isDir(), before.isDir());
        EXPECT_FALSE(after.isFile() && !after.isSymLink());
        EXPECT_EQ(ReadBytes(events), eventsFile);
    }
}
