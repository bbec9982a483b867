/*
 * Tests record editing on the store. Appending takes the next task id and fills every column, and
 * it is refused once the next id passes kMaxRecordId. A class keeps the id it is given. Replacing
 * keeps a record's position and id. Deleting shifts the later records up. StoreEditorOutcome
 * stores, saves and refreshes only when something changed. ThreeTasks leaves a gap in the ids, so
 * an appended id visibly comes from NextTaskID and not from the record count.
 */
#include <gtest/gtest.h>

#include "platform/testsupport/TestSupport.h"
#include "school/EditorStore.h"
#include "school/tests/EditorTestHelpers.h"
#include "store/DataFolders.h"

namespace {

// Three tasks with ids 1, 2 and 5; the next free id is 6.
Store ThreeTasks() {
    Store s;
    const char* const rows[][2] = {{"1", "Buy goggles"}, {"2", "Call the library"}, {"5", "Plan"}};
    for (const auto& r : rows)
        AppendRecord(s, Kind::Task, {{&Store::TaskDesc, r[1]}});
    // The ids as a file read would have left them.
    for (int p = 1; p <= 3; ++p)
        s.TaskID.replace(p, rows[p - 1][0]);
    // The appends above advance NextTaskID themselves, so it is set again here to follow the
    // highest id, 5.
    s.NextTaskID = 6;
    return s;
}

}  // namespace

TEST(EditorStore, AppendFillsEveryColumnAndTakesTheNextId) {
    Store s = ThreeTasks();
    const int p =
        AppendRecord(s, Kind::Task, {{&Store::TaskDesc, "New"}, {&Store::TaskDone, "False"}});
    // Positions start at 1, so the fourth record sits at 4 while its id is 6.
    EXPECT_EQ(p, 4);
    EXPECT_EQ(s.TaskID[4], "6");
    EXPECT_EQ(s.NextTaskID, 7);
    EXPECT_EQ(s.TaskDesc[4], "New");
    EXPECT_EQ(s.TaskDone[4], "False");
    // Columns that were not named grew too, so every Task column still holds one value per record.
    for (const StoreColumn* c : std::as_const(s).columns(Kind::Task))
        EXPECT_EQ(c->count(), 4);
}

TEST(EditorStore, AppendAtTheIdLimitIsRefusedWithItsMessage) {
    testsupport::MessageRecorder messages;
    Store s = ThreeTasks();
    s.NextTaskID = kMaxRecordId + 1;
    // A return of 0 means refused: the count and NextTaskID stay as they were, and exactly one
    // message is shown.
    EXPECT_EQ(AppendRecord(s, Kind::Task, {{&Store::TaskDesc, "One too many"}}), 0);
    EXPECT_EQ(s.count(Kind::Task), 3);
    EXPECT_EQ(s.NextTaskID, kMaxRecordId + 1);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().title, "Tarrowquill");

    // The last id there is still goes out.
    s.NextTaskID = kMaxRecordId;
    // With no values given, the append still succeeds and hands out kMaxRecordId itself.
    EXPECT_EQ(AppendRecord(s, Kind::Task, {}), 4);
    EXPECT_EQ(s.TaskID[4], QString::number(kMaxRecordId));
}

TEST(EditorStore, AClassTakesTheIdItIsGiven) {
    Store s;
    AppendRecord(s, Kind::Class, {{&Store::ClassID, "12"}, {&Store::ClassName, "Biology"}});
    EXPECT_EQ(s.ClassID.values(), QStringList({"12"}));
    EXPECT_EQ(s.ClassName.values(), QStringList({"Biology"}));
}

TEST(EditorStore, ReplaceKeepsPositionAndIdAndTheUnnamedValues) {
    Store s = ThreeTasks();
    s.TaskType.replace(2, "School");
    // The TaskID given here is ignored, and TaskType, which is not named, keeps "School".
    ReplaceRecord(s, Kind::Task, 2,
                  {{&Store::TaskDesc, "Call the museum"}, {&Store::TaskID, "99"}});
    EXPECT_EQ(s.TaskDesc.values(), QStringList({"Buy goggles", "Call the museum", "Plan"}));
    EXPECT_EQ(s.TaskID.values(), QStringList({"1", "2", "5"}));
    EXPECT_EQ(s.TaskType[2], "School");
    ReplaceRecord(s, Kind::Task, 4, {{&Store::TaskDesc, "Nowhere"}});
    EXPECT_EQ(s.count(Kind::Task), 3);
}

TEST(EditorStore, DeleteMovesTheLaterRecordsUp) {
    Store s = ThreeTasks();
    DeleteRecord(s, Kind::Task, 1);
    EXPECT_EQ(s.TaskID.values(), QStringList({"2", "5"}));
    EXPECT_EQ(s.TaskDesc.values(), QStringList({"Call the library", "Plan"}));
    // TaskDone was never set, yet it shrinks with the named columns.
    EXPECT_EQ(s.TaskDone.count(), 2);
}

TEST(EditorStore, OutcomeIsStoredSavedAndRefreshedOnlyWhenSomethingChanged) {
    testsupport::TempDrive drive;
    editortest::TestEditorOwner owner;
    Store s = ThreeTasks();
    ASSERT_TRUE(SetupDataFolders(s, drive.env()));
    const RecordValues values{{&Store::TaskDesc, "Edited"}};

    EXPECT_FALSE(StoreEditorOutcome(s, Kind::Task, EditorOutcome::Nothing, 1, values, owner));
    // A position that holds no record changes nothing.
    EXPECT_FALSE(StoreEditorOutcome(s, Kind::Task, EditorOutcome::Replace, 0, values, owner));
    EXPECT_FALSE(StoreEditorOutcome(s, Kind::Task, EditorOutcome::Remove, 4, values, owner));
    EXPECT_FALSE(s.TasksSaved);
    EXPECT_TRUE(owner.Refreshes.isEmpty());

    // A real change writes tasks.xml into the drive's data folder and asks for one "NewRecord"
    // refresh.
    EXPECT_TRUE(StoreEditorOutcome(s, Kind::Task, EditorOutcome::Replace, 3, values, owner));
    EXPECT_EQ(s.TaskDesc[3], "Edited");
    EXPECT_TRUE(s.TasksSaved);
    EXPECT_TRUE(QFile::exists(drive.dataPath() + "/tasks.xml"));
    EXPECT_EQ(owner.Refreshes, QStringList({"NewRecord"}));
}
