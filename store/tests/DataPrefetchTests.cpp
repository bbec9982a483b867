#include <gtest/gtest.h>

#include <QFile>

#include "platform/testsupport/TestSupport.h"
#include "store/DataFiles.h"
#include "store/DataPrefetch.h"
#include "store/KindTable.h"
#include "store/Startup.h"
#include "store/Store.h"
#include "store/tests/StoreTestHelpers.h"

using storetest::DataFile;
using storetest::KindFile;
using storetest::RecordLines;
using testsupport::WriteBytes;

namespace {

const Kind kReadAhead[] = {Kind::Term, Kind::Class, Kind::Task, Kind::Event};

// A data folder with a few records of each kind read ahead, a multi-line value, a repeated
// value and an id above the others.
void WriteFolder(const testsupport::TempDrive& drive) {
    const QString data = drive.dataPath();
    WriteBytes(data + "/terms.xml",
               KindFile(Kind::Term, RecordLines(Kind::Term, {"1", "Fall", "2026/09/01",
                                                             "2026/12/18"}) +
                                        RecordLines(Kind::Term, {"7", "Spring", "2027/01/04",
                                                                 "2027/05/28"})));
    WriteBytes(data + "/classes.xml",
               KindFile(Kind::Class, RecordLines(Kind::Class, {"3", "1", "Biology", "3", "0",
                                                               "16777215", "Room 12\r\nLab"})));
    QStringList tasks;
    for (int i = 1; i <= 300; ++i)
        tasks += RecordLines(Kind::Task,
                             {QString::number(i * 2), "2026/12/14", "Task " + QString::number(i),
                              "True", "None", "High", "50%", "False", "False", "", "", "",
                              "False", i % 7 ? "" : "first\r\nsecond"});
    WriteBytes(data + "/tasks.xml", KindFile(Kind::Task, tasks));
    WriteBytes(data + "/events.xml",
               KindFile(Kind::Event,
                        RecordLines(Kind::Event,
                                    {"40", "2026/12/14", "9:00 AM", "1 Hour", "Biology",
                                     "TermID1-ClassID3", "Day", "", "", "False", "First", "Day",
                                     "TFTFTFF", "True", "2026/12/18", "False", "", "", "False",
                                     "", "", "", ""})));
}

// Everything the start's data steps leave in a store, for comparing two loads.
struct Loaded {
    std::vector<QStringList> columns;
    int nextTerm = 0, nextTask = 0, nextEvent = 0;
    bool termsSaved = false, classesSaved = false, tasksSaved = false, eventsSaved = false;
    QStringList unreadable;
    QStringList messages;

    bool operator==(const Loaded&) const = default;
};

Loaded Load(const testsupport::TempDrive& drive) {
    testsupport::MessageRecorder rec;
    Store s;
    EXPECT_TRUE(RunStartupDataSteps(s, drive.env()));
    Loaded l;
    for (Kind kind : kReadAhead)
        for (const StoreColumn* c : std::as_const(s).columns(kind))
            l.columns.push_back(c->values());
    l.nextTerm = s.NextTermID;
    l.nextTask = s.NextTaskID;
    l.nextEvent = s.NextEventID;
    l.termsSaved = s.TermsSaved;
    l.classesSaved = s.ClassesSaved;
    l.tasksSaved = s.TasksSaved;
    l.eventsSaved = s.EventsSaved;
    l.unreadable = s.UnreadableFiles.values();
    l.unreadable.sort();
    for (const platform::MessageRequest& m : rec.messages())
        l.messages << m.text;
    return l;
}

}  // namespace

// Whatever the thread has done by the time the load reads a file (nothing yet, part of
// it, all of it), the load ends with the store and the messages of a load on its own.
TEST(DataPrefetch, TheLoadEndsTheSameWhereverTheThreadIs) {
    testsupport::TempDrive drive;
    storetest::StoreOn(drive);
    WriteFolder(drive);
    const Loaded alone = Load(drive);
    ASSERT_EQ(alone.columns.at(0), QStringList({"1", "7"}));
    ASSERT_EQ(alone.nextTask, 601);
    ASSERT_TRUE(alone.messages.isEmpty());

    {
        // Files changed just now: their stamps are not trusted, the load compares the bytes.
        DataPrefetch prefetch(drive.env());
        prefetch.wait();
        EXPECT_EQ(Load(drive), alone);
        EXPECT_EQ(prefetch.taken(), 4);
        EXPECT_EQ(prefetch.takenUnread(), 0);
    }
    {
        // Files as settled as they are at a start: the load takes them by their stamps.
        DataPrefetch prefetch(drive.dataPath(), std::vector<Kind>(std::begin(kReadAhead),
                                                                  std::end(kReadAhead)),
                              0);
        prefetch.wait();
        EXPECT_EQ(Load(drive), alone);
        EXPECT_EQ(prefetch.taken(), 4);
        EXPECT_EQ(prefetch.takenUnread(), 4);
    }
    for (int round = 0; round < 20; ++round) {
        DataPrefetch prefetch(drive.env());
        EXPECT_EQ(Load(drive), alone) << round;
    }
    // With no prefetch running the load parses every file itself.
    EXPECT_EQ(Load(drive), alone);
}

// The load only takes what was parsed from the file as it is: a file changed or removed
// after the thread read it, a file the thread could not parse (the load shows its error and
// keeps what it read, as always) and a file whose read through the load's own seam fails
// (the error, though the thread read it) are each read by the load as without a prefetch;
// so whether the load goes by the files' stamps or compares the bytes.
TEST(DataPrefetch, OnlyTheBytesTheLoadReadsCount) {
    using Drive = testsupport::TempDrive;
    const auto none = [](const Drive&) {};
    const QByteArray changedTasks =
        KindFile(Kind::Task, RecordLines(Kind::Task, {"9", "2026/12/15", "Changed", "True", "None",
                                                      "High", "0%", "False", "False", "", "", "",
                                                      "False", ""}));
    const struct Case {
        const char* what;
        std::function<void(const Drive&)> before;       // before the prefetch starts
        std::function<void(const Drive&)> afterThread;  // once the thread is through
        const char* failedRead;                         // a file whose read fails in the load
        bool message;                                   // the load shows a file error
        int taken;  // the files the load takes from the prefetch
    } cases[] = {
        {"changed after the read ahead", none,
         [&](const Drive& d) { WriteBytes(d.dataPath() + "/tasks.xml", changedTasks); }, nullptr,
         false, 3},
        // Changed within the clock's resolution, a file of the same size could keep its
        // times: only the bytes tell (so this case runs with untrusted stamps only).
        {"rewritten to the same size", none,
         [](const Drive& d) {
             QByteArray bytes = testsupport::ReadBytes(d.dataPath() + "/terms.xml");
             bytes.replace("Spring", "Winter");
             WriteBytes(d.dataPath() + "/terms.xml", bytes);
         },
         nullptr, false, 3},
        {"removed after the read ahead", none,
         [](const Drive& d) { QFile::remove(d.dataPath() + "/events.xml"); }, nullptr, false,
         3},
        {"damaged",
         [](const Drive& d) {
             WriteBytes(d.dataPath() + "/classes.xml",
                        KindFile(Kind::Class, {"<class>", "  <id>5</id>", "  <term>x"}));
         },
         none, nullptr, true, 3},
        // Without terms the load reads no classes either.
        {"the load's own read fails", none, none, "terms.xml", true, 2},
    };
    for (const bool settled : {false, true})
    for (const Case& c : cases) {
        if (settled && QByteArray(c.what) == "rewritten to the same size") continue;
        SCOPED_TRACE(std::string(c.what) + (settled ? ", by stamps" : ", by bytes"));
        const auto load = [&](const Drive& drive) {
            testsupport::FileFaults faults;
            if (c.failedRead)
                faults.FailAll(platform::FileOp::Read,
                               drive.dataPath() + "/" + c.failedRead, EIO);
            return Load(drive);
        };
        Drive drive;
        storetest::StoreOn(drive);
        WriteFolder(drive);
        c.before(drive);
        Loaded withPrefetch;
        {
            DataPrefetch prefetch(drive.dataPath(),
                                  std::vector<Kind>(std::begin(kReadAhead), std::end(kReadAhead)),
                                  settled ? 0 : 3'000'000'000);
            prefetch.wait();
            c.afterThread(drive);
            withPrefetch = load(drive);
            EXPECT_EQ(prefetch.taken(), c.taken);
        }
        const Loaded alone = load(drive);
        EXPECT_EQ(withPrefetch, alone);
        EXPECT_EQ(alone.messages.size(), c.message ? 1 : 0);
    }
}

// A prefetch can end at any point of its work, and a load after its end reads on its own.
TEST(DataPrefetch, EndsWhereverItIs) {
    testsupport::TempDrive drive;
    storetest::StoreOn(drive);
    QStringList tasks;
    for (int i = 1; i <= 5000; ++i)
        tasks += RecordLines(Kind::Task, {QString::number(i), "2026/12/14", "Task", "True", "None",
                                          "High", "50%", "False", "False", "", "", "", "False",
                                          ""});
    WriteBytes(drive.dataPath() + "/tasks.xml", KindFile(Kind::Task, tasks));
    for (int round = 0; round < 3; ++round)
        DataPrefetch prefetch(drive.env());
    DataPrefetch prefetch(drive.env());
    EndDataPrefetch();
    Store s;
    EXPECT_TRUE(RunStartupDataSteps(s, drive.env()));
    EXPECT_EQ(s.TaskID.count(), 5000);
    EXPECT_EQ(prefetch.taken(), 0);
}
