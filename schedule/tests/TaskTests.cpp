/*
 * Checks how task rows are chosen and coloured and how the day's task totals are counted. The
 * Tasks fixture registers three type rows and seven tasks, each given as date text, a flag that
 * marks it dated, type name, done flag and an optional description; the trailing numbers are their
 * 1-based store rows. BuildTaskRows selects rows by the view's range and filter texts and fills
 * TaskList with parallel colour and type-name columns. The same TaskRows is reused across builds,
 * so each build must replace what the previous one left.
 */
#include <gtest/gtest.h>

#include "schedule/Tasks.h"
#include "schedule/tests/FakeMainView.h"
#include "schedule/tests/StoreFixtures.h"

using namespace fixtures;

namespace {

struct Tasks : ::testing::Test {
    Store store;
    FakeMainView view;
    TaskRows rows;

    void SetUp() override {
        // Task rows look up only the "Task" category, so this row's colours 50 and 60 never show.
        AddType(view.types, "Event", "Chore", "", 50, 60);  // another category
        AddType(view.types, "Task", "Chore", "", 10, 20);
        AddType(view.types, "Task", "Errand", "Trip", 30, 40);
        view.setMode(Mode::Tasks);
        AddTask(store, {"2026/03/10", "True", "Chore", "False"});                    // 1
        AddTask(store, {"2026/03/10", "True", "Errand", "True"});                    // 2
        AddTask(store, {"2026/03/11", "True", "None", "False"});                     // 3
        AddTask(store, {"2026/03/10", "False", "Chore", "False"});                   // 4
        AddTask(store, {"2026/03/01", "False", "Gone", "True"});                     // 5
        AddTask(store, {"2026/03/10", "True", "Chore", "False", "DELETED RECORD"});  // 6
        // Row 7's date text does not read as a date, yet its flag keeps it in the dated ranges and
        // out of the day.
        AddTask(store, {"never", "True", "Chore", "False"});                         // 7
    }
};

TEST_F(Tasks, RowsByRangeAndFilter) {
    struct Case {
        const char* range;
        const char* filter;
        std::vector<int> expected;
    } cases[] = {
        {"Day", "All", {1, 2}},
        {"Day", "Not Done", {1}},
        {"Day", "Done", {2}},
        {"All", "All", {1, 2, 3, 4, 5, 7}},
        {"All", "Not Done", {1, 3, 4, 7}},
        {"With Date", "All", {1, 2, 3, 7}},
        {"Without Date", "All", {4, 5}},
        {"Without Date", "Done", {5}},
        {"Week", "All", {}},     // another range text selects nothing
        {"All", "Classes", {}},  // another filter text keeps nothing
    };
    // Day picks flagged tasks dated kDay (rows 1 and 2, not row 4, whose flag is off); All drops
    // only the deleted row 6; Not Done and Done then keep rows by their done flag.
    for (const Case& c : cases) {
        view.range = c.range;
        view.list = c.filter;
        BuildTaskRows(store, view, rows, kDay);
        EXPECT_EQ(Vec(rows.TaskList), c.expected) << c.range << " " << c.filter;
        // Every column must match TaskList's length, even when a case selects fewer rows than the
        // one before.
        const qsizetype n = qsizetype(c.expected.size());
        EXPECT_EQ(rows.TaskListForeColor.size(), n);
        EXPECT_EQ(rows.TaskListBackColor.size(), n);
        EXPECT_EQ(rows.TaskListTypeName.size(), n);
    }
}

TEST_F(Tasks, RowsCarryTheTypeLook) {
    view.range = "All";
    BuildTaskRows(store, view, rows, kDay);
    ASSERT_EQ(Vec(rows.TaskList), std::vector<int>({1, 2, 3, 4, 5, 7}));
    // Row 1's empty custom name falls back to "Chore" and row 2 shows "Trip"; "None" and "Gone"
    // match no type row and get an empty name, foreground 0 and a white background.
    EXPECT_EQ(rows.TaskListTypeName, QStringList({"Chore", "Trip", "", "Chore", "", "Chore"}));
    EXPECT_EQ(Vec(rows.TaskListForeColor), std::vector<long long>({10, 30, 0, 10, 0, 10}));
    EXPECT_EQ(Vec(rows.TaskListBackColor),
              std::vector<long long>({20, 40, kWhite, 20, kWhite, 20}));

    // Clearing the custom name shows the stored type name.
    view.types.TypeCustomName[2] = "";
    BuildTaskRows(store, view, rows, kDay);
    EXPECT_EQ(rows.TaskListTypeName.at(1), "Errand");
}

TEST_F(Tasks, DayPopupListsEveryDatedTaskOfTheDay) {
    view.list = "Done";
    view.range = "Week";
    // Range "Week" and filter "Done" would narrow BuildTaskRows, yet the popup lists rows 1, 2 and
    // 6, so it reads neither; row 4, not flagged dated, stays out.
    BuildDayTaskRows(store, view, rows, kDay);
    EXPECT_EQ(Vec(rows.TaskList), std::vector<int>({1, 2, 6}));
    EXPECT_EQ(rows.TaskListTypeName, QStringList({"Chore", "Trip", "Chore"}));
    BuildDayTaskRows(store, view, rows, QDate(2026, 3, 12));
    // An empty day clears every column from the previous build.
    EXPECT_TRUE(rows.TaskList.isEmpty());
    EXPECT_TRUE(rows.TaskListBackColor.isEmpty());
}

TEST(TaskTotals, CountsAndColours) {
    // Total counts the flagged tasks dated on the day, deleted ones included; TextBoxFinishedTasks
    // holds how many of them are not done, red when any, green when all are done, white when there
    // are none; undated counts open unflagged tasks, red above zero. In the last case "2026/03/10
    // " with its trailing blank counts for the day and "bad" does not.
    struct Case {
        const char* name;
        std::vector<TaskSpec> tasks;
        const char* total;
        const char* left;
        const char* undated;
        long long leftBack;
        long long undatedBack;
    } cases[] = {
        {"no tasks", {}, "0", "0", "0", kWhite, kWhite},
        {"open undated only: the day's box stays white",
         {{"2026/03/10", "False"},
          {"2026/01/01", "False"},
          {"2026/01/01", "False", "None", "True"}},
         "0",
         "0",
         "2",
         kWhite,
         kRed},
        {"the day's tasks all done",
         {{"2026/03/10", "True", "None", "True"}, {"2026/03/11", "True"}},
         "1",
         "0",
         "0",
         kGreen,
         kWhite},
        {"deleted and open tasks of the day count",
         {{"2026/03/10", "True", "None", "False", "DELETED RECORD"},
          {"2026/03/10", "True", "None", "True"},
          {"2026/03/10 ", "True"},
          {"bad", "True"}},
         "3",
         "2",
         "0",
         kRed,
         kWhite},
    };
    for (const Case& c : cases) {
        Store store;
        FakeMainView view;
        // These texts select nothing in BuildTaskRows, so the expected totals show they are not
        // read.
        view.list = "Classes";
        view.range = "Week";
        for (const TaskSpec& t : c.tasks)
            AddTask(store, t);
        ShowTaskTotals(store, view, kDay);
        EXPECT_EQ(view.boxes["TextBoxTotalTasks"].text, c.total) << c.name;
        EXPECT_EQ(view.boxes["TextBoxFinishedTasks"].text, c.left) << c.name;
        EXPECT_EQ(view.boxes["TextBoxUndatedTasks"].text, c.undated) << c.name;
        EXPECT_EQ(view.boxes["TextBoxTotalTasks"].backColor, kWhite) << c.name;
        EXPECT_EQ(view.boxes["TextBoxFinishedTasks"].backColor, c.leftBack) << c.name;
        EXPECT_EQ(view.boxes["TextBoxUndatedTasks"].backColor, c.undatedBack) << c.name;
    }
}

}  // namespace
