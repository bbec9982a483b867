/*
 * Checks the study-session rows and the daily study-time boxes against small stores built with the
 * fixtures. BuildStudySessionRows fills the parallel StudyList and HomeworkList columns of a
 * ViewRows for one day, or for every date when given AllDatesMarker, and writes the session count
 * and total time into two view boxes. CalcStudyTimeToday reads the open assignments' estimates,
 * less their logged session time, and writes a minimum and a suggested amount, marking one box
 * red. Each case builds a fresh store and view.
 */
#include <gtest/gtest.h>

#include "schedule/RowCommon.h"
#include "schedule/StudyRows.h"
#include "schedule/ViewRows.h"
#include "schedule/tests/FakeMainView.h"
#include "schedule/tests/StoreFixtures.h"

using namespace fixtures;

namespace {

const QDate kViewDay(2024, 5, 10);

}  // namespace

TEST(StudySessionRows, AnEmptySessionStoreGivesNoRows) {
    // Both a single day and the all-dates marker must clear rows left by an earlier build; the
    // stale entries below stand for those.
    for (const QDate& day : {kViewDay, AllDatesMarker}) {
        FakeMainView view;
        ViewRows rows;
        rows.HomeworkList << 4;
        rows.HomeworkListTime << "stale";
        BuildStudySessionRows(Store(), view, rows, day);
        EXPECT_TRUE(rows.StudyList.isEmpty());
        EXPECT_TRUE(rows.HomeworkList.isEmpty());
        EXPECT_TRUE(rows.HomeworkListTime.isEmpty());
        EXPECT_EQ(view.boxes["TextBoxStudySessions"].text, "0");
        EXPECT_EQ(view.boxes["TextboxStudyTime"].text, "00:00");
        EXPECT_EQ(view.boxes["TextBoxStudySessions"].backColor, kWhite);
        EXPECT_EQ(view.boxes["TextboxStudyTime"].backColor, kWhite);
    }
}

// A session whose assignment or class is gone still fills every list once.
TEST(StudySessionRows, SessionsOfTheDayWithTheirAssignmentsAndClasses) {
    Store s;
    AddClass(s, {.id = "5", .name = "Biology", .foreColor = "255", .backColor = "65280"});
    AddAssignment(s, {.date = "2024/05/11", .classId = "5", .id = "21"});
    AddAssignment(s, {.date = "2024/05/11", .classId = "99", .id = "22"});
    AddSession(s, "21", "01 : 30", "2024/05/10");
    // A session whose assignment id is "-1" is left out of every list and of the total on any
    // date; otherwise its 5 hours would show in both totals below.
    AddSession(s, "-1", "05 : 00", "2024/05/10");
    AddSession(s, "22", "00 : 45", "2024/05/10");
    AddSession(s, "77", "00 : 15", "2024/05/10");
    AddSession(s, "21", "02 : 00", "2024/05/09");

    FakeMainView view;
    ViewRows rows;
    BuildStudySessionRows(s, view, rows, kViewDay);
    // Rows are 1-based store positions of the sessions dated 10 May: row 2 is the "-1" session and
    // row 5 lies on the day before.
    EXPECT_EQ(rows.StudyList, QList<int>({1, 3, 4}));
    EXPECT_EQ(rows.StudyListTimeIndex, rows.StudyList);
    EXPECT_EQ(rows.StudyListDateIndex, rows.StudyList);
    // Each entry is the session's assignment row, or 0 when the id (77) matches none; a missing
    // class (99) or assignment gives an empty class name, foreground 0 and a white background.
    EXPECT_EQ(rows.HomeworkList, QList<int>({1, 2, 0}));
    EXPECT_EQ(rows.HomeworkListClass, QStringList({"Biology", "", ""}));
    EXPECT_EQ(rows.HomeworkListForeColor, QList<long long>({255, 0, 0}));
    EXPECT_EQ(rows.HomeworkListBackColor, QList<long long>({65280, kWhite, kWhite}));
    EXPECT_EQ(rows.HomeworkListTime, QStringList({"01 : 30", "00 : 45", "00 : 15"}));
    EXPECT_EQ(view.boxes["TextBoxStudySessions"].text, "3");
    // 1:30 + 0:45 + 0:15 = 2:30, written without the spaces of the stored form.
    EXPECT_EQ(view.boxes["TextboxStudyTime"].text, "02:30");

    // All dates add session 5: 2:30 + 2:00 = 4:30.
    BuildStudySessionRows(s, view, rows, AllDatesMarker);
    EXPECT_EQ(rows.StudyList, QList<int>({1, 3, 4, 5}));
    EXPECT_EQ(view.boxes["TextboxStudyTime"].text, "04:30");
}

TEST(StudyTimeToday, MinimumAndSuggested) {
    struct Due {
        int offset;
        const char* estimate;
        const char* done = "False";
        const char* desc = "Essay";
    };
    // The cases fit a suggested amount that is the largest, over each day up to the last due date,
    // of the open work due by that day divided by that many days, fraction dropped: 60 tomorrow
    // and 180 in three days give max(60/1, 240/3) = 80, shown "01:20". The minimum is the work due
    // by tomorrow, overdue work included. Here the box with the larger value turns red, the
    // minimum when both are equal, neither when both are zero.
    const struct {
        const char* name;
        std::vector<Due> work;
        const char* minimum;
        const char* suggested;
        long long minimumBack;
        long long suggestedBack;
    } cases[] = {
        {"nothing open", {}, "00:00", "00:00", kWhite, kWhite},
        {"90 minutes due tomorrow", {{1, "01 : 30"}}, "01:30", "01:30", kRed, kWhite},
        {"120 minutes due in four days", {{4, "02 : 00"}}, "00:00", "00:30", kWhite, kRed},
        {"60 tomorrow and 180 in three days",
         {{1, "01 : 00"}, {3, "03 : 00"}},
         "01:00",
         "01:20",
         kWhite,
         kRed},
        {"overdue work counts in every pass",
         {{-7, "00 : 30"}, {2, "01 : 30"}},
         "00:30",
         "01:00",
         kWhite,
         kRed},
        {"fractions are dropped: 100 over 3 days",
         {{3, "01 : 40"}},
         "00:00",
         "00:33",
         kWhite,
         kRed},
        {"done and deleted count nowhere",
         {{1, "01 : 00", "True"}, {1, "01 : 00", "False", "DELETED RECORD"}},
         "00:00",
         "00:00",
         kWhite,
         kWhite},
    };
    for (const auto& c : cases) {
        Store s;
        for (const Due& d : c.work)
            AddAssignment(s, {.date = DateText(kViewDay, d.offset),
                              .desc = d.desc,
                              .done = d.done,
                              .timeLeft = "09 : 00",  // the estimate counts, not the time left
                              .estimate = d.estimate});
        FakeMainView view;
        CalcStudyTimeToday(s, view, kViewDay);
        EXPECT_EQ(view.boxes["TextBoxMinimum"].text, c.minimum) << c.name;
        EXPECT_EQ(view.boxes["TextBoxSuggested"].text, c.suggested) << c.name;
        EXPECT_EQ(view.boxes["TextBoxMinimum"].backColor, c.minimumBack) << c.name;
        EXPECT_EQ(view.boxes["TextBoxSuggested"].backColor, c.suggestedBack) << c.name;
    }
}

TEST(StudyTimeToday, LoggedSessionsAndDistantDueDates) {
    Store s;
    AddAssignment(s, {.date = "2024/05/11", .estimate = "01 : 30", .id = "8"});
    AddAssignment(s, {.date = "2024/05/11", .estimate = "00 : 20", .id = "9"});
    AddSession(s, "8", "00 : 30", "2024/01/01");
    AddSession(s, "9", "01 : 00", "2024/05/09");
    FakeMainView view;
    // Logged time comes off its own assignment whatever the session's date, and never below zero:
    // (90 - 30) + max(0, 20 - 60) = 60.
    EXPECT_EQ(CalcStudyTimeToday(s, view, kViewDay).minimum, 60);

    // A due date far beyond 32767 days: one pass per day, each adding only its own work.
    AddAssignment(s, {.date = "9999/12/31", .estimate = "99 : 00"});
    const StudyTimeToday t = CalcStudyTimeToday(s, view, kViewDay);
    // 5940 minutes spread over millions of days drop to 0 a day, so tomorrow's 60 stays the
    // largest.
    EXPECT_EQ(t.minimum, 60);
    EXPECT_EQ(t.suggested, 60);
}
