/*
 * Tests how homework list rows and the day's totals are built from a store of classes and
 * assignments. The fixture fills a fresh store for each test. RowsFor sets the fake view's filter
 * text, rebuilds the same rows object for one day and returns the listed assignment indices. The
 * row cases check that every parallel list has one entry per listed row. The totals tests read the
 * three text boxes on the fake view, both their text and their back colour.
 */
#include <gtest/gtest.h>

#include "schedule/Homework.h"
#include "schedule/tests/FakeMainView.h"
#include "schedule/tests/StoreFixtures.h"

using namespace fixtures;

namespace {

struct Homework : ::testing::Test {
    Store store;
    FakeMainView view;
    // This object is reused by every RowsFor call in a test, so each build must replace the
    // previous lists; the size checks in the row test would catch leftover entries.
    HomeworkRows rows;

    void SetUp() override {
        AddClass(store, {"3", "1", "Math", "255", "&HFF00"});
        AddClass(store, {"04", "2", "Art", "1", "2"});  // ids compare as whole numbers
        const char* d = "2026/03/10";
        // By the expectations, the third field is the done flag, the fourth the class id and the
        // fifth the time text shown in the rows.
        AddAssignment(store, {d, "Essay", "False", "3", "01 : 30"});                      // 1
        AddAssignment(store, {d, "Lab", "True", "4", "00 : 00"});                         // 2
        AddAssignment(store, {"2026/03/11", "Read", "False", "3", "02 : 00"});            // 3
        // The upper-case marker keeps this one out of every row list, yet the day totals still
        // count it.
        AddAssignment(store, {d, "DELETED RECORD", "False", "3", "00 : 45"});             // 4
        // This one is still listed on the day despite the lower-case marker, the dashed date form
        // and a class id that has no class.
        AddAssignment(store, {"2026-3-10", "deleted record", "False", "99", "00 : 15"});  // 5
        // The unreadable due date puts this assignment on no normal day; it shows up only in the
        // 12 August 1953 cases.
        AddAssignment(store, {"someday", "Undated", "False", "3", "00 : 10"});            // 6
    }

    // Returns the indices as a standard vector, so the comparison never touches an empty Qt list.
    std::vector<int> RowsFor(const QDate& day, const char* filter) {
        view.list = filter;
        BuildHomeworkRows(store, view, rows, day);
        return Vec(rows.HomeworkList);
    }
};

// On 12 August 1953 every assignment but 4 is listed, whatever its due date, the unreadable one
// included; 13 August lists none.
TEST_F(Homework, RowsByDayMarkerAndFilter) {
    struct Case {
        QDate day;
        const char* filter;
        std::vector<int> expected;
    } cases[] = {
        {kDay, "All", {1, 2, 5}},
        {kDay, "Not Done", {1, 5}},
        {kDay, "Done", {2}},
        {kDay, "Other Events", {1, 2, 5}},  // any other text keeps both
        {QDate(2026, 3, 12), "All", {}},
        {QDate(1953, 8, 12), "All", {1, 2, 3, 5, 6}},
        {QDate(1953, 8, 12), "Not Done", {1, 3, 5, 6}},
        {QDate(1953, 8, 13), "All", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RowsFor(c.day, c.filter), c.expected) << c.day.toString() << " " << c.filter;
        // The class, colour and time lists must stay the same length as the index list.
        const qsizetype n = qsizetype(c.expected.size());
        EXPECT_EQ(rows.HomeworkListClass.size(), n);
        EXPECT_EQ(rows.HomeworkListForeColor.size(), n);
        EXPECT_EQ(rows.HomeworkListBackColor.size(), n);
        EXPECT_EQ(rows.HomeworkListTime.size(), n);
    }
}

// Row 1 turns "255" and "&HFF00" into 255 and 0xFF00. Row 5 has no class, so it gets an empty
// name, fore colour 0 and a white back.
TEST_F(Homework, RowsCarryTheClassEvenWhenItIsGone) {
    ASSERT_EQ(RowsFor(kDay, "All"), std::vector<int>({1, 2, 5}));
    EXPECT_EQ(rows.HomeworkListClass, QStringList({"Math", "Art", ""}));
    EXPECT_EQ(Vec(rows.HomeworkListForeColor), std::vector<long long>({255, 1, 0}));
    EXPECT_EQ(Vec(rows.HomeworkListBackColor), std::vector<long long>({0xFF00, 2, kWhite}));
    EXPECT_EQ(rows.HomeworkListTime, QStringList({"01 : 30", "00 : 00", "00 : 15"}));
}

TEST_F(Homework, DayTotals) {
    // Worked time: the open assignments 1, 4 and 5 take 1:30 + 0:45 + 0:15 = 2:30. The finished
    // box shows that open count of 3.
    view.list = "Done";  // the totals ignore the filter
    ShowHomeworkDayTotals(store, view, kDay);
    // Due on the day: 1, 2, 4 (deleted, still counted) and 5; open 1, 4, 5.
    EXPECT_EQ(view.boxes["TextBoxTotalAssignments"].text, "4");
    EXPECT_EQ(view.boxes["TextBoxFinishedAssignments"].text, "3");
    EXPECT_EQ(view.boxes["TextBoxTimeRemaining"].text, "02:30");
    EXPECT_EQ(view.boxes["TextBoxTotalAssignments"].backColor, kWhite);
    EXPECT_EQ(view.boxes["TextBoxFinishedAssignments"].backColor, kRed);
    EXPECT_EQ(view.boxes["TextBoxTimeRemaining"].backColor, kRed);
}

// Colour rule by the cases: white with no assignments, green when all are done, red while any is
// open. The total box stays white.
TEST(HomeworkTotals, CountsTimesAndColours) {
    struct Case {
        const char* name;
        std::vector<AssignmentSpec> assignments;
        const char* total;
        const char* open;
        const char* time;
        long long back;
    } cases[] = {
        {"no assignments", {}, "0", "0", "00:00", kWhite},
        {"all done",
         {{"2026/03/10", "A", "True", "1", "03 : 00"}, {"2026/03/10", "B", "True"}},
         "2",
         "0",
         "00:00",
         kGreen},
        {"minutes carry into hours",
         {{"2026/03/10", "A", "False", "1", "00 : 45"},
          {"2026/03/10", "B", "False", "1", "01 : 50"}},
         "2",
         "2",
         "02:35",
         kRed},
        {"hours of 100 or more keep all their digits",
         {{"2026/03/10", "A", "False", "1", "60 : 00"},
          {"2026/03/10", "B", "False", "1", "50 : 30"}},
         "2",
         "2",
         "110:30",
         kRed},
        {"unreadable times count nothing",
         {{"2026/03/10", "A", "False", "1", "soon"},
          {"2026/03/10", "B", "False", "1", "1:5"},  // an hour and five minutes
          {"2026/03/10", "C", "False", "1", "-01 : 30"}},
         "3",
         "3",
         "01:05",
         kRed},
        {"unreadable due dates are on no day", {{"10.03.2026x"}}, "0", "0", "00:00", kWhite},
    };
    // Worked sums: 0:45 + 1:50 = 95 minutes, which gives 02:35. "1:5" reads as 1:05, while "soon"
    // and "-01 : 30" add nothing but are still counted as open.
    for (const Case& c : cases) {
        Store store;
        FakeMainView view;
        for (const AssignmentSpec& a : c.assignments)
            AddAssignment(store, a);
        ShowHomeworkDayTotals(store, view, kDay);
        EXPECT_EQ(view.boxes["TextBoxTotalAssignments"].text, c.total) << c.name;
        EXPECT_EQ(view.boxes["TextBoxFinishedAssignments"].text, c.open) << c.name;
        EXPECT_EQ(view.boxes["TextBoxTimeRemaining"].text, c.time) << c.name;
        EXPECT_EQ(view.boxes["TextBoxTotalAssignments"].backColor, kWhite) << c.name;
        EXPECT_EQ(view.boxes["TextBoxFinishedAssignments"].backColor, c.back) << c.name;
        EXPECT_EQ(view.boxes["TextBoxTimeRemaining"].backColor, c.back) << c.name;
    }
}

// 33000 is past 32767, and 33000 one-minute items make 33000 / 60 = 550 hours.
TEST(HomeworkTotals, CountsPastSixteenBits) {
    Store store;
    FakeMainView view;
    for (int i = 0; i < 33000; ++i)
        AddAssignment(store, {"2026/03/10", "A", "False", "1", "00 : 01"});
    ShowHomeworkDayTotals(store, view, kDay);
    EXPECT_EQ(view.boxes["TextBoxTotalAssignments"].text, "33000");
    EXPECT_EQ(view.boxes["TextBoxFinishedAssignments"].text, "33000");
    EXPECT_EQ(view.boxes["TextBoxTimeRemaining"].text, "550:00");
}

}  // namespace
