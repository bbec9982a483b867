// The row sorts: the keys of each column in both directions, the stability of equal keys,
// the substitutes that put rows without a value last, and the rows kept aligned in every
// list of a set.
#include <gtest/gtest.h>

#include <array>

#include "platform/testsupport/TestSupport.h"
#include "schedule/tests/StoreFixtures.h"
#include "views/Sorts.h"

using namespace fixtures;

namespace {

// The record positions of the rows, in row order.
QList<int> Order(const QList<int>& list) {
    return list;
}

// Homework rows for records 1..n, with their class names; the colours and time lists
// carry the record number so that a test can see they moved with their rows.
HomeworkRows HomeworkRowsOf(int n, const QStringList& classes = {}) {
    HomeworkRows rows;
    for (int k = 1; k <= n; ++k) {
        rows.HomeworkList << k;
        rows.HomeworkListClass << classes.value(k - 1);
        rows.HomeworkListForeColor << k;
        rows.HomeworkListBackColor << 100 + k;
        rows.HomeworkListTime << QString::number(k);
    }
    return rows;
}

}  // namespace

TEST(SortHomeworkList, EachColumnInBothDirections) {
    Store s;
    // Record:        1          2             3            4
    const struct {
        const char *reminder, *priority, *type, *desc, *time, *date, *done, *grade;
    } records[] = {
        {"True", "False", "Test", "algebra", "01 : 30", "2026/03/12", "True", "85%"},
        {"False", "True", "quiz", "", "00 : 30", "2026/03/10", "False", ""},
        {"False", "False", "Essay", "Newton", "10 : 00", "2026/03/11", "False", "0%"},
        {"True", "False", "test", "Zoology", "00 : 45", "2026/03/10", "True", " 100 % "},
    };
    for (const auto& r : records) {
        AssignmentSpec a;
        a.reminder = r.reminder;
        a.type = r.type;
        a.desc = r.desc;
        a.timeLeft = r.time;
        a.date = r.date;
        a.done = r.done;
        const int k = AddAssignment(s, a);
        s.AssignmentPriority.replace(k, r.priority);
        s.AssignmentGrade.replace(k, r.grade);
    }
    const struct {
        int column, direction;
        QList<int> order;
    } cases[] = {
        {1, 1, {2, 3, 1, 4}},
        {1, 2, {1, 4, 2, 3}},  // "False" first; ties keep build order
        {2, 1, {1, 3, 4, 2}},
        {2, 2, {2, 1, 3, 4}},
        {3, 1, {2, 3, 1, 4}},
        {3, 2, {4, 1, 2, 3}},  // class names "b", "a", "a", "c"
        {4, 1, {3, 2, 1, 4}},
        {4, 2, {1, 4, 2, 3}},  // "Test" and "test" tie
        {5, 1, {1, 2, 3, 4}},
        {5, 2, {4, 3, 2, 1}},  // empty reads "New Assignment"
        {6, 1, {2, 4, 1, 3}},
        {6, 2, {3, 1, 4, 2}},
        {7, 1, {2, 4, 3, 1}},
        {7, 2, {1, 3, 2, 4}},
        {8, 1, {2, 3, 1, 4}},
        {8, 2, {1, 4, 2, 3}},  // open homework first, the mode's start
        {9, 1, {2, 3, 1, 4}},
        {9, 2, {4, 1, 3, 2}},  // ungraded -1 before 0% / after it
        // No key: the build order stays.
        {0, 1, {1, 2, 3, 4}},
        {10, 1, {1, 2, 3, 4}},
        {6, 3, {1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        HomeworkRows rows = HomeworkRowsOf(4, {"b", "a", "a", "c"});
        views::SortHomeworkList(s, rows, c.column, c.direction);
        EXPECT_EQ(Order(rows.HomeworkList), c.order) << c.column << "/" << c.direction;
        // Every list moved with its row.
        for (int r = 0; r < 4; ++r) {
            const int k = rows.HomeworkList[r];
            EXPECT_EQ(rows.HomeworkListForeColor[r], k);
            EXPECT_EQ(rows.HomeworkListBackColor[r], 100 + k);
            EXPECT_EQ(rows.HomeworkListTime[r], QString::number(k));
            EXPECT_EQ(rows.HomeworkListClass[r], QStringList({"b", "a", "a", "c"})[k - 1]);
        }
    }
    // Fewer than two rows: nothing to do.
    HomeworkRows one = HomeworkRowsOf(1);
    views::SortHomeworkList(s, one, 5, 1);
    EXPECT_EQ(one.HomeworkList, QList<int>{1});
    HomeworkRows none;
    views::SortHomeworkList(s, none, 5, 1);
    EXPECT_TRUE(none.HomeworkList.isEmpty());
}

TEST(SortStudyList, SessionKeysGoThroughTheSessionPositions) {
    Store s;
    AssignmentSpec a;
    a.date = "2026/03/20";
    a.desc = "";
    AddAssignment(s, a);
    a.date = "2026/03/18";
    a.desc = "Essay";
    AddAssignment(s, a);
    AddSession(s, "1", "01 : 30", "2026/03/02");
    AddSession(s, "2", "00 : 15", "2026/03/05");
    ViewRows rows;
    rows.HomeworkList = {1, 2};
    rows.HomeworkListClass = {"x", "y"};
    rows.HomeworkListForeColor = {0, 0};
    rows.HomeworkListBackColor = {0, 0};
    rows.StudyList = {1, 2};
    rows.StudyListTimeIndex = {1, 2};
    rows.StudyListDateIndex = {1, 2};
    views::SortStudyList(s, rows, 5, 1);
    EXPECT_EQ(rows.HomeworkList, QList<int>({2, 1}));
    EXPECT_EQ(rows.StudyListTimeIndex, QList<int>({2, 1}));
    EXPECT_EQ(rows.StudyList, QList<int>({1, 2}));  // not part of the set
    views::SortStudyList(s, rows, 6, 1);
    EXPECT_EQ(rows.HomeworkList, QList<int>({1, 2}));
    views::SortStudyList(s, rows, 7, 1);
    EXPECT_EQ(rows.HomeworkList, QList<int>({2, 1}));
    views::SortStudyList(s, rows, 3, 1);  // the empty description first, as stored
    EXPECT_EQ(rows.HomeworkList, QList<int>({1, 2}));
}

TEST(SortTaskList, RowsWithoutTypePriorityOrDateComeLastBothWays) {
    Store s;
    const struct {
        const char *desc, *priority, *dated, *date, *type;
    } tasks[] = {
        {"Call", "High", "True", "2026/03/12", "Home"},
        {"", "None", "False", "2026/03/01", ""},
        {"buy", "Low", "True", "3100/12/31", "None"},
        {"Write", "Medium", "True", "2026/03/11", "Work"},
    };
    for (const auto& t : tasks) {
        TaskSpec spec;
        spec.date = t.date;
        spec.dated = t.dated;
        spec.desc = t.desc;
        const int k = AddTask(s, spec);
        s.TaskPriority.replace(k, t.priority);
    }
    const struct {
        int column, direction;
        QList<int> order;
    } cases[] = {
        {2, 1, {3, 1, 2, 4}},  // "buy", "Call", "New Task", "Write"
        {3, 1, {1, 4, 2, 3}},
        {3, 2, {4, 1, 2, 3}},
        {4, 1, {1, 3, 4, 2}},
        {4, 2, {4, 3, 1, 2}},
        // Ascending, the task dated 3100/12/31 ties with the undated one and keeps its place.
        {5, 1, {4, 1, 2, 3}},
        {5, 2, {3, 1, 4, 2}},
        {7, 1, {1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        TaskRows rows;
        for (int k = 1; k <= 4; ++k) {
            rows.TaskList << k;
            rows.TaskListTypeName << QString::fromLatin1(tasks[k - 1].type);
            rows.TaskListForeColor << k;
            rows.TaskListBackColor << k;
        }
        views::SortTaskList(s, rows, c.column, c.direction);
        EXPECT_EQ(rows.TaskList, c.order) << c.column << "/" << c.direction;
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(rows.TaskListTypeName[r], tasks[rows.TaskList[r] - 1].type);
    }
}

TEST(SortDayEvents, LongestFirstThenByColumnWithTheBlocks) {
    EXPECT_EQ(views::DurationMinutes("0 Minutes"), 0);
    EXPECT_EQ(views::DurationMinutes("1.5 Hours"), 90);
    EXPECT_EQ(views::DurationMinutes("2 Days"), 2880);
    EXPECT_EQ(views::DurationMinutes("2 hours"), 2);  // only a capital H means hours
    EXPECT_EQ(views::DurationMinutes("lots"), 0);
    EXPECT_EQ(views::DurationMinutes(""), 0);

    Store s;
    for (const char* d : {"90 Minutes", "0 Minutes", "18 Hours", "1.5 Hours", "1 Day"}) {
        EventSpec e;
        e.date = "2026/03/10";
        e.duration = d;
        AddEvent(s, e);
    }
    EventRows rows;
    for (int k = 1; k <= 5; ++k) {
        rows.EventList << k;
        rows.EventListDate << QDate(2026, 3, 10);
        rows.EventListForeColor << k;
        rows.EventListBackColor << k;
        rows.EventListTypeName << QString::number(k);
    }
    views::SortDayEventsByDuration(s, rows);
    EXPECT_EQ(rows.EventList, QList<int>({5, 3, 1, 4, 2}));
    EXPECT_EQ(rows.EventListTypeName, QStringList({"5", "3", "1", "4", "2"}));

    rows.EventBlockOrder = {1, 0, 2, 0, 1};
    rows.EventBlockTop = {10, 20, 30, 40, 50};
    rows.EventBlockLeft = {1, 2, 3, 4, 5};
    rows.EventBlockRight = {9, 9, 9, 9, 9};
    rows.EventBlockBottom = {11, 21, 31, 41, 51};
    views::SortDayEventsByBlockOrder(rows);
    EXPECT_EQ(rows.EventList, QList<int>({3, 4, 5, 2, 1}));
    EXPECT_EQ(rows.EventBlockOrder, QList<int>({0, 0, 1, 1, 2}));
    EXPECT_EQ(rows.EventBlockTop, QList<int>({20, 40, 10, 50, 30}));
}

TEST(SortEventList, TimesTypesAndRecurrences) {
    Store s;
    const char* events[][3] = {{"Month", "b", "9:00 AM"},
                               {"None", "B", "8:00 AM"},
                               {"Day", "a", "None"},
                               {"Year", "c", "11:59 PM"}};
    for (const auto& e : events) {
        EventSpec spec;
        spec.date = "2026/03/10";
        spec.recurrence = e[0];
        spec.desc = e[1];
        spec.time = e[2];
        AddEvent(s, spec);
    }
    const struct {
        int column, direction;
        QList<int> order;
    } cases[] = {
        {1, 1, {3, 1, 2, 4}},                        // "b" and "B" tie
        {2, 1, {2, 1, 3, 4}}, {2, 2, {1, 2, 3, 4}},  // no type last, in build order
        {3, 1, {4, 3, 2, 1}},                        // the occurrence dates
        {4, 1, {2, 1, 3, 4}},                        // the untimed event ties with 11:59 PM
        {4, 2, {4, 1, 2, 3}}, {5, 1, {3, 1, 4, 2}}, {5, 2, {4, 1, 3, 2}},
        {0, 1, {1, 2, 3, 4}}, {6, 1, {1, 2, 3, 4}}, {4, 0, {1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        EventRows rows;
        rows.EventList = {1, 2, 3, 4};
        rows.EventListDate = {QDate(2026, 3, 13), QDate(2026, 3, 12), QDate(2026, 3, 11),
                              QDate(2026, 3, 10)};
        rows.EventListForeColor = {0, 0, 0, 0};
        rows.EventListBackColor = {0, 0, 0, 0};
        rows.EventListTypeName = {"Work", "Birthday", "", "None"};
        views::SortEventList(s, rows, c.column, c.direction);
        EXPECT_EQ(rows.EventList, c.order) << c.column << "/" << c.direction;
    }
}

// Start times in the words of the locale that wrote them sort by the time they name.
TEST(SortEventList, StartTimesInTheLocalesWords) {
    const struct {
        const char* locale;
        std::array<const char*, 4> times;
    } cases[] = {{"es_ES", {"09:00 P.\u00a0M.", "10:00 A.\u00a0M.", "02:00 p. m.", "12:30 a. m."}},
                 {"en_GB", {"09:00 pm", "10:00 am", "2:00 p.m.", "12:30 AM"}},
                 {"ja_JP", {"09:00 \u5348\u5f8c", "10:00 \u5348\u524d", "02:00 PM", "00:30"}}};
    for (const auto& c : cases) {
        testsupport::ScopedLocale locale{QLocale(QString::fromLatin1(c.locale))};
        Store s;
        EventRows rows;
        for (const char* time : c.times) {
            EventSpec spec;
            spec.date = "2026/03/10";
            spec.time = QString::fromUtf8(time);
            rows.EventList << AddEvent(s, spec);
            rows.EventListDate << QDate(2026, 3, 10);
            rows.EventListForeColor << 0;
            rows.EventListBackColor << 0;
            rows.EventListTypeName << "";
        }
        views::SortEventList(s, rows, 4, 1);
        EXPECT_EQ(rows.EventList, QList<int>({4, 2, 3, 1})) << c.locale;
    }
}

TEST(SortReminderList, DaysAndClassesWithRowsWithoutAClassLast) {
    const struct {
        int column, direction;
        QList<int> order;
    } cases[] = {
        {5, 1, {3, 1, 2, 4}}, {5, 2, {4, 2, 1, 3}}, {2, 1, {2, 4, 1, 3}},
        {2, 2, {4, 2, 1, 3}}, {1, 1, {3, 2, 4, 1}}, {7, 1, {1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        ReminderRows rows;
        const QStringList kinds = {"Task", "Homework", "Event", "Homework"};
        const QStringList classes = {"", "biology", "", "Chemistry"};
        const QList<int> days = {0, 2, -1, 5};
        for (int r = 0; r < 4; ++r) {
            ReminderRow row;
            row.index = r + 1;
            row.kind = kinds[r];
            row.className = classes[r];
            row.date = QDate(2026, 3, 10).addDays(days[r]);
            AppendReminderRow(rows, row, QDate(2026, 3, 10));
        }
        views::SortReminderList(rows, c.column, c.direction);
        EXPECT_EQ(rows.ReminderListIndex, c.order) << c.column << "/" << c.direction;
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(rows.ReminderListDays[r], days[rows.ReminderListIndex[r] - 1]);
    }
}
