// The row sorts: the keys of each column in both directions, the stability of equal keys,
// the substitutes that put rows without a value last, and the rows kept aligned in every
// list of a set.
#include <gtest/gtest.h>

#include <QCollator>
#include <QLocale>
#include <array>
#include <functional>
#include <random>

#include "platform/testsupport/TestSupport.h"
#include "schedule/tests/StoreFixtures.h"
#include "views/Sorts.h"

using namespace fixtures;

namespace {

// The record positions of the rows, in row order.
QList<int> Order(const QList<int>& list) {
    // The rows already hold record positions, so the list serves as it is.
    return list;
}

// Homework rows for records 1..n, with their class names; the colours and time lists
// carry the record number so that a test can see they moved with their rows.
HomeworkRows HomeworkRowsOf(int n, const QStringList& classes = {}) {
    HomeworkRows rows;
    for (int k = 1; k <= n; ++k) {
        rows.HomeworkList << k;
        // value() gives an empty class name past the end of the given names, as in
        // HomeworkRowsOf(1).
        rows.HomeworkListClass << classes.value(k - 1);
        rows.HomeworkListForeColor << k;
        rows.HomeworkListBackColor << 100 + k;
        rows.HomeworkListTime << QString::number(k);
    }
    return rows;
}

}  // namespace

// Four assignments whose keys differ in each column are sorted on every column in both directions,
// each time from the same build order. The class column reads the row list, not the store.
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
        // Priority and grade are set on the stored record after it is added, under the index
        // AddAssignment returns.
        const int k = AddAssignment(s, a);
        s.AssignmentPriority.replace(k, r.priority);
        s.AssignmentGrade.replace(k, r.grade);
    }
    // Worked traces: for column 6, the times left read as 90, 30, 600 and 45 minutes, so ascending
    // gives 2, 4, 1, 3. For column 9, the grades read 85, ungraded, 0 and 100 (" 100 % " trimmed),
    // so ascending gives 2, 3, 1, 4.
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
    // Each case starts from fresh rows, because the sort rearranges them in place.
    for (const auto& c : cases) {
        HomeworkRows rows = HomeworkRowsOf(4, {"b", "a", "a", "c"});
        views::SortHomeworkList(s, rows, c.column, c.direction);
        EXPECT_EQ(Order(rows.HomeworkList), c.order) << c.column << "/" << c.direction;
        // Every list moved with its row.
        for (int r = 0; r < 4; ++r) {
            // The record at each row indexes the colours, time text and class name it was built
            // with, so a list left behind shows here.
            const int k = rows.HomeworkList[r];
            EXPECT_EQ(rows.HomeworkListForeColor[r], k);
            EXPECT_EQ(rows.HomeworkListBackColor[r], 100 + k);
            EXPECT_EQ(rows.HomeworkListTime[r], QString::number(k));
            EXPECT_EQ(rows.HomeworkListClass[r], QStringList({"b", "a", "a", "c"})[k - 1]);
        }
    }
    // Fewer than two rows: nothing to do.
    HomeworkRows one = HomeworkRowsOf(1);
    // One row, and then no rows, leave the list as it was.
    views::SortHomeworkList(s, one, 5, 1);
    EXPECT_EQ(one.HomeworkList, QList<int>{1});
    HomeworkRows none;
    views::SortHomeworkList(s, none, 5, 1);
    EXPECT_TRUE(none.HomeworkList.isEmpty());
}

// A grade that is none (negative, unreadable, beyond range) sorts as the ungraded do, in
// build order with them, in both directions.
TEST(SortHomeworkList, OddGradesSortWithTheUngraded) {
    Store s;
    // Record by record these read as 50, none, none, none, 0, none ("-0%"), none (the overflowing
    // exponent) and none (beyond range).
    const char* const grades[] = {"50%", "-50%", "", "abc", "0%", "-0%", "1e999%", "1000000000%"};
    for (const char* grade : grades)
        s.AssignmentGrade.replace(AddAssignment(s, AssignmentSpec{}), grade);
    HomeworkRows rows = HomeworkRowsOf(8);
    views::SortHomeworkList(s, rows, 9, 1);
    // Ascending, the six records without a grade keep their build order ahead of 0% and 50%.
    // Descending, they follow 50% and 0% in the same order.
    EXPECT_EQ(rows.HomeworkList, QList<int>({2, 3, 4, 6, 7, 8, 5, 1}));
    rows = HomeworkRowsOf(8);
    views::SortHomeworkList(s, rows, 9, 2);
    EXPECT_EQ(rows.HomeworkList, QList<int>({1, 5, 2, 3, 4, 6, 7, 8}));
}

// Two assignments, each with one study session. The session keys are reached through
// StudyListTimeIndex and StudyListDateIndex, not through the homework record.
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
    // Column 5 is the session time: record 1's session is 90 minutes and record 2's is 15, so
    // record 2 leads and its time index moves with it.
    views::SortStudyList(s, rows, 5, 1);
    EXPECT_EQ(rows.HomeworkList, QList<int>({2, 1}));
    EXPECT_EQ(rows.StudyListTimeIndex, QList<int>({2, 1}));
    EXPECT_EQ(rows.StudyList, QList<int>({1, 2}));  // not part of the set
    // Column 6 gives 1, 2 only if the date indexes moved with the first sort: record 1's session
    // falls on 2 March and record 2's on 5 March.
    views::SortStudyList(s, rows, 6, 1);
    EXPECT_EQ(rows.HomeworkList, QList<int>({1, 2}));
    // Column 7 is the assignment's own date: 18 March for record 2 comes before 20 March for
    // record 1.
    views::SortStudyList(s, rows, 7, 1);
    EXPECT_EQ(rows.HomeworkList, QList<int>({2, 1}));
    // Had "New Assignment" replaced the empty text, "Essay" would lead instead.
    views::SortStudyList(s, rows, 3, 1);  // the empty description first, as stored
    EXPECT_EQ(rows.HomeworkList, QList<int>({1, 2}));
}

// Task 2 lacks a type, a priority and a date. Task 3 has the type "None" and the date 3100/12/31,
// the same date the ascending sort gives undated tasks.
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
    // By priority ascending: High, Low, Medium, then task 2, whose "None" sorts last. Descending
    // it also comes last, behind High. By type, the empty name and "None" likewise end up last in
    // both directions.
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
            // The type column reads these row names; the tasks' type field goes nowhere else.
            rows.TaskListTypeName << QString::fromLatin1(tasks[k - 1].type);
            rows.TaskListForeColor << k;
            rows.TaskListBackColor << k;
        }
        views::SortTaskList(s, rows, c.column, c.direction);
        EXPECT_EQ(rows.TaskList, c.order) << c.column << "/" << c.direction;
        // Each type name must still sit beside the task it was built for.
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(rows.TaskListTypeName[r], tasks[rows.TaskList[r] - 1].type);
    }
}

// The durations read as 90, 0, 1080, 90 and 1440 minutes. The two 90-minute events tie and keep
// their build order, 1 then 4.
TEST(SortDayEvents, LongestFirstThenByColumnWithTheBlocks) {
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

    // The block-order sort is stable and ascending: order 0 (records 3 and 4) first, then order 1
    // (5 and 2), then order 2 (1). Every block coordinate list moves along, as the tops show.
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

// Record 3 has no time and recurs daily; record 2's recurrence is "None". The rows' dates run from
// 13 March down to 10 March, and their type names include an empty one and "None".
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
    // Ascending on column 5: Day, Month, Year, then record 2's "None", which also comes last
    // descending. Descending on column 4: 11:59 PM, 9:00, 8:00, then the untimed event.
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
    // Fresh rows for each case, since the sort works in place.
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
    // Each list mixes the locale's own day-half words with forms such as "2:00 p.m.", "12:30 AM"
    // or 24-hour "00:30". All name 21:00, 10:00, 14:00 and 00:30, giving 4, 2, 3, 1 in every
    // locale.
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

// Records 1 and 3 have no class. The day offsets from 10 March are 0, 2, -1 and 5.
TEST(SortReminderList, DaysAndClassesWithRowsWithoutAClassLast) {
    // By class: biology, Chemistry, then the two rows without a class in build order, also last
    // when descending. By kind: Event, both Homework rows in build order, then Task.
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
            // AppendReminderRow is given 10 March, and the days list it fills is read back below
            // as these offsets.
            AppendReminderRow(rows, row, QDate(2026, 3, 10));
        }
        views::SortReminderList(rows, c.column, c.direction);
        EXPECT_EQ(rows.ReminderListIndex, c.order) << c.column << "/" << c.direction;
        // The days must have moved with their rows.
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(rows.ReminderListDays[r], days[rows.ReminderListIndex[r] - 1]);
    }
}

// ---- Against the exchange sort itself ----
// Each sort must give exactly the order of the exchange sort: passes over the whole list,
// neighbours exchanged when their keys, read afresh for every comparison, are strictly out
// of order for the direction, until a pass exchanges nothing. The keys below are written
// from the column tables, independently of the sorts' own key code, over random lists
// with many ties (texts differing only in case, repeated values) and rows without a value.

namespace {

// Three ways to compare keys: case-insensitive collation, case-sensitive code order, and plain
// numbers.
enum class How { NoCase, Code, Number };

// A reference key; only the field its kind uses is read.
struct RefKey {
    How how = How::Number;
    QString text;
    double number = 0;
};

RefKey NoCase(const QString& t) {
    return {How::NoCase, t, 0};
}
RefKey Code(const QString& t) {
    return {How::Code, t, 0};
}
RefKey Number(double n) {
    return {How::Number, QString(), n};
}
// Dates compare as Julian day numbers.
RefKey Day(const QDate& d) {
    return Number(double(d.toJulianDay()));
}

// The kind of a decides the comparison for both keys, so all keys of one column must share a kind,
// as the key functions below do. Code order puts "False" before "True" and "True" before "true";
// the collator makes "apple" and "APPLE" equal.
int Compare(const QCollator& collator, const RefKey& a, const RefKey& b) {
    switch (a.how) {
        case How::NoCase:
            return collator.compare(a.text, b.text);
        case How::Code:
            return QString::compare(a.text, b.text, Qt::CaseSensitive);
        case How::Number:
            break;
    }
    return a.number < b.number ? -1 : (a.number > b.number ? 1 : 0);
}

// The exchange sort over the positions 0..n-1 of the built rows; key(p) is the key of the
// row built at position p (read once per row: it depends on nothing the sort changes).
// Returns the built positions in their sorted order.
QList<int> ExchangeSorted(int n, int direction, const std::function<RefKey(int)>& keyOf) {
    // The keys are read once, up front, indexed by built position.
    std::vector<RefKey> keys;
    for (int p = 0; p < n; ++p)
        keys.push_back(keyOf(p));
    const auto key = [&keys](int p) { return keys[std::size_t(p)]; };
    // A collator built this way takes the default locale's collation.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    QList<int> rows;
    for (int p = 0; p < n; ++p)
        rows << p;
    // Only strictly out-of-order neighbours swap, so equal keys never pass each other and the
    // result is stable. The loop ends after a pass without a swap. With direction 2, a pair swaps
    // when the left key is smaller.
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        for (int i = 0; i + 1 < n; ++i) {
            const int order = Compare(collator, key(rows[i]), key(rows[i + 1]));
            if (direction == 1 ? order > 0 : order < 0) {
                rows.swapItemsAt(i, i + 1);
                exchanged = true;
            }
        }
    }
    return rows;
}

// The values of a built list at the sorted positions.
template <class T>
QList<T> Pick(const QList<T>& built, const QList<int>& positions) {
    // Maps sorted built positions back to the values of any companion list.
    QList<T> out;
    for (int p : positions)
        out << built[p];
    return out;
}

// A seeded engine, so each seed gives the same lists on every run. below(n) returns 0 to n-1 and
// needs n above zero.
struct Dice {
    std::mt19937 engine;
    explicit Dice(unsigned seed) : engine(seed) {}
    int below(int n) { return int(engine() % unsigned(n)); }
    QString of(const QStringList& pool) { return pool[below(int(pool.size()))]; }
};

// Case variants that tie under the collator; the empty text next to "New Task" and "New
// Assignment", which empty descriptions turn into; "None"; and "zzzzzz" and "aaaaa", which equal
// the sorts' substitutes so rows with and without a value can tie.
const QStringList kTexts = {"",       "apple",  "Apple",    "APPLE",    "banana",
                            "Banana", "b",      "New Task", "new task", "New Assignment",
                            "zebra",  "zzzzzz", "aaaaa",    "Zz",       "a",
                            "None",   "éclair", "Eclair",   " x"};
// The dates include the two substitute extremes and forms whose reading is left to
// ParseStoredDate.
const QStringList kDates = {"2026/03/10", "2026/03/11", "2025/12/31", "3100/12/31",
                            "1600/01/01", "2026/3/10",  "no date"};

// A stored date as the store reads it.
QDate StoredDay(const QString& text) {
    return ParseStoredDate(text);
}

// Eighty rows for each of three seeds.
constexpr int kRows = 80;
constexpr unsigned kSeeds[] = {1, 2, 3};

}  // namespace

// Task rows are built in a shuffled record order, so row positions and record numbers differ.
TEST(SortsAgainstTheExchangeSort, TaskRows) {
    for (unsigned seed : kSeeds) {
        Dice dice(seed);
        Store s;
        TaskRows built;
        for (int k = 1; k <= kRows; ++k) {
            TaskSpec t;
            t.desc = dice.of(kTexts);
            // "true" differs from "True" in code order but ties with it under the collator.
            t.reminder = dice.of({"True", "False", "true"});
            t.done = dice.of({"True", "False", "true"});
            t.dated = dice.of({"True", "False", "True", "true"});
            t.date = dice.of(kDates);
            const int r = AddTask(s, t);
            s.TaskPriority.replace(r, dice.of({"High", "Low", "Medium", "None", "none", "z", "a"}));
        }
        // Built in a random order of the records.
        QList<int> records;
        for (int k = 1; k <= kRows; ++k)
            records.insert(dice.below(int(records.size()) + 1), k);
        for (int k : records) {
            built.TaskList << k;
            built.TaskListTypeName << dice.of({"", "None", "Home", "home", "Work", "zzzzzz"});
            built.TaskListForeColor << k;
            built.TaskListBackColor << 1000 + k;
        }
        for (int column = 1; column <= 6; ++column)
            for (int direction = 1; direction <= 2; ++direction) {
                // The substitutes depend on the direction, so rows without a value end last both
                // ways.
                const bool up = direction == 1;
                // Keys are read through the built position p, the positions ExchangeSorted orders.
                const auto key = [&](int p) -> RefKey {
                    const int k = built.TaskList[p];
                    switch (column) {
                        case 1:
                            return NoCase(s.TaskReminder[k]);
                        case 2:
                            return NoCase(s.TaskDesc[k].isEmpty() ? "New Task" : s.TaskDesc[k]);
                        case 3: {
                            const QString name = built.TaskListTypeName[p];
                            if (name.isEmpty() || name == "None")
                                return NoCase(up ? "zzzzzz" : "aaaaa");
                            return NoCase(name);
                        }
                        case 4:
                            // Only the exact "None" is replaced; "none" sorts as plain text.
                            if (s.TaskPriority[k] == "None") return NoCase(up ? "z" : "a");
                            return NoCase(s.TaskPriority[k]);
                        case 5: {
                            // A date that does not read counts as no date.
                            const QDate d = StoredDay(s.TaskDate[k]);
                            // Only "True" counts as dated; "true", and a date ParseStoredDate
                            // cannot read, take the undated substitute.
                            if (s.TaskDateExists[k] == "True" && d.isValid()) return Day(d);
                            return Day(up ? QDate(3100, 12, 31) : QDate(1600, 1, 1));
                        }
                        default:
                            return Code(s.TaskDone[k]);
                    }
                };
                const QList<int> expected = ExchangeSorted(kRows, direction, key);
                // Each case sorts a copy of the built rows.
                TaskRows rows = built;
                views::SortTaskList(s, rows, column, direction);
                SCOPED_TRACE(testing::Message() << "seed " << seed << " column " << column
                                                << " direction " << direction);
                // The record list and two companion lists must all match the reference, so a list
                // left out of step fails here.
                EXPECT_EQ(rows.TaskList, Pick(built.TaskList, expected));
                EXPECT_EQ(rows.TaskListTypeName, Pick(built.TaskListTypeName, expected));
                EXPECT_EQ(rows.TaskListBackColor, Pick(built.TaskListBackColor, expected));
            }
    }
}

// Homework rows in record order with random class names, times and grades. The class column reads
// the row list.
TEST(SortsAgainstTheExchangeSort, HomeworkRows) {
    for (unsigned seed : kSeeds) {
        Dice dice(seed);
        Store s;
        HomeworkRows built;
        for (int k = 1; k <= kRows; ++k) {
            AssignmentSpec a;
            a.desc = dice.of(kTexts);
            a.reminder = dice.of({"True", "False", "false"});
            a.done = dice.of({"True", "False", "true"});
            a.type = dice.of(kTexts);
            a.date = dice.of({"2026/03/10", "2026/03/11", "2026/01/02", "2027/01/01"});
            a.timeLeft = dice.of({"00 : 30", "01 : 00", "00 : 60", "10 : 05", "00 : 00"});
            const int r = AddAssignment(s, a);
            s.AssignmentPriority.replace(r, dice.of({"True", "False", "true"}));
            s.AssignmentGrade.replace(r, dice.of({"", "0%", "85%", " 85 % ", "100%", "7.5%"}));
            built.HomeworkList << r;
            built.HomeworkListClass << dice.of(kTexts);
            built.HomeworkListForeColor << r;
            built.HomeworkListBackColor << 1000 + r;
            built.HomeworkListTime << a.timeLeft;
        }
        for (int column = 1; column <= 9; ++column)
            for (int direction = 1; direction <= 2; ++direction) {
                const auto key = [&](int p) -> RefKey {
                    const int k = built.HomeworkList[p];
                    switch (column) {
                        case 1:
                            return NoCase(s.AssignmentReminder[k]);
                        case 2:
                            // Priority uses code order, so "true" and "True" do not tie.
                            return Code(s.AssignmentPriority[k]);
                        case 3:
                            return NoCase(built.HomeworkListClass[p]);
                        case 4:
                            return NoCase(s.AssignmentType[k]);
                        case 5:
                            return NoCase(s.AssignmentDesc[k].isEmpty() ? "New Assignment"
                                                                        : s.AssignmentDesc[k]);
                        case 6: {
                            // Minutes past 59 ("00 : 60") make a time that counts as none.
                            const QString t = s.AssignmentTimeLeft[k];
                            // Hours come from the first two characters and minutes from the last
                            // two: "10 : 05" reads as 10 * 60 + 5 = 605.
                            const int minutes = t.right(2).toInt();
                            return Number(minutes > 59 ? 0 : t.left(2).toInt() * 60 + minutes);
                        }
                        case 7:
                            return Day(StoredDay(s.AssignmentDate[k]));
                        case 8:
                            return Code(s.AssignmentDone[k]);
                        default: {
                            QString grade = s.AssignmentGrade[k].trimmed().remove('%');
                            return Number(grade.isEmpty() ? -1 : grade.toDouble());
                        }
                    }
                };
                const QList<int> expected = ExchangeSorted(kRows, direction, key);
                HomeworkRows rows = built;
                views::SortHomeworkList(s, rows, column, direction);
                SCOPED_TRACE(testing::Message() << "seed " << seed << " column " << column
                                                << " direction " << direction);
                EXPECT_EQ(rows.HomeworkList, Pick(built.HomeworkList, expected));
                EXPECT_EQ(rows.HomeworkListClass, Pick(built.HomeworkListClass, expected));
                EXPECT_EQ(rows.HomeworkListTime, Pick(built.HomeworkListTime, expected));
            }
    }
}

// Events and reminders come from the same 80 draws. Event columns 1 to 5 and reminder columns 1 to
// 6 are checked in both directions.
TEST(SortsAgainstTheExchangeSort, EventAndReminderRows) {
    for (unsigned seed : kSeeds) {
        Dice dice(seed);
        Store s;
        EventRows events;
        ReminderRows reminders;
        for (int k = 1; k <= kRows; ++k) {
            EventSpec e;
            e.date = "2026/03/10";
            e.desc = dice.of(kTexts);
            // "None" does not read as a time. Ascending, it counts as 23:59 and so ties with
            // "11:59 PM".
            e.time = dice.of({"9:00 AM", "09:00 AM", "8:30 PM", "None", "12:00 AM", "11:59 PM"});
            e.recurrence = dice.of({"None", "Day", "Month", "Year", "none"});
            AddEvent(s, e);
            events.EventList << k;
            // The date column sorts each row's own date, 0 to 4 days after 10 March, not the
            // stored one.
            events.EventListDate << QDate(2026, 3, 10).addDays(dice.below(5));
            events.EventListForeColor << k;
            events.EventListBackColor << k;
            events.EventListTypeName << dice.of({"", "None", "Work", "work", "Birthday", "zzzzz"});

            ReminderRow row;
            row.index = k;
            row.kind = dice.of({"Task", "Homework", "Event", "task"});
            row.className = dice.of(kTexts);
            row.type = dice.of(kTexts);
            row.desc = dice.of(kTexts);
            // Reminder dates fall up to three days either side of 10 March, the day
            // AppendReminderRow is given.
            row.date = QDate(2026, 3, 10).addDays(dice.below(7) - 3);
            AppendReminderRow(reminders, row, QDate(2026, 3, 10));
        }
        for (int direction = 1; direction <= 2; ++direction) {
            const bool up = direction == 1;
            for (int column = 1; column <= 5; ++column) {
                const auto key = [&](int p) -> RefKey {
                    const int k = events.EventList[p];
                    switch (column) {
                        case 1:
                            // An empty event description gets no substitute text here.
                            return NoCase(s.EventDesc[k]);
                        case 2: {
                            const QString name = events.EventListTypeName[p];
                            if (name.isEmpty() || name == "None")
                                return NoCase(up ? "zzzzz" : "aaaaa");
                            return NoCase(name);
                        }
                        case 3:
                            return Day(events.EventListDate[p]);
                        case 4: {
                            const QTime t = QTime::fromString(s.EventTime[k], "h:mm AP");
                            if (!t.isValid()) return Number(up ? 23 * 60 + 59 : 0);
                            return Number(t.hour() * 60 + t.minute());
                        }
                        default:
                            if (s.EventRecurrence[k] == "None") return NoCase(up ? "z" : "a");
                            return NoCase(s.EventRecurrence[k]);
                    }
                };
                const QList<int> expected = ExchangeSorted(kRows, direction, key);
                EventRows rows = events;
                views::SortEventList(s, rows, column, direction);
                SCOPED_TRACE(testing::Message() << "event seed " << seed << " column " << column
                                                << " direction " << direction);
                EXPECT_EQ(rows.EventList, Pick(events.EventList, expected));
                EXPECT_EQ(rows.EventListTypeName, Pick(events.EventListTypeName, expected));
            }
            for (int column = 1; column <= 6; ++column) {
                const auto key = [&](int p) -> RefKey {
                    switch (column) {
                        case 1:
                            return NoCase(reminders.ReminderListKind[p]);
                        case 2: {
                            const QString name = reminders.ReminderListClass[p];
                            // Ten 'z' ascending, or ten spaces descending, put rows without a
                            // class last.
                            if (name.isEmpty()) return NoCase(QString(10, up ? 'z' : ' '));
                            return NoCase(name);
                        }
                        case 3:
                            return NoCase(reminders.ReminderListType[p]);
                        case 4:
                            return NoCase(reminders.ReminderListDesc[p]);
                        case 5:
                            return Number(reminders.ReminderListDays[p]);
                        default:
                            return Day(reminders.ReminderListDate[p]);
                    }
                };
                const QList<int> expected = ExchangeSorted(kRows, direction, key);
                ReminderRows rows = reminders;
                views::SortReminderList(rows, column, direction);
                SCOPED_TRACE(testing::Message() << "reminder seed " << seed << " column " << column
                                                << " direction " << direction);
                EXPECT_EQ(rows.ReminderListIndex, Pick(reminders.ReminderListIndex, expected));
                EXPECT_EQ(rows.ReminderListDesc, Pick(reminders.ReminderListDesc, expected));
            }
        }
    }
}

// A second sort of unchanged rows takes the first one's order; a change of one key, of the
// direction or of the locale's text order sorts again.
TEST(SortsAgainstTheExchangeSort, AnUnchangedListKeepsItsOrderAndAChangeSortsAgain) {
    Store s;
    for (const char* name : {"pear", "Apple", "fig", "apple"}) {
        TaskSpec t;
        t.desc = name;
        AddTask(s, t);
    }
    const auto sorted = [&](int direction) {
        TaskRows rows;
        rows.TaskList = {1, 2, 3, 4};
        rows.TaskListTypeName = {"", "", "", ""};
        rows.TaskListForeColor = {0, 0, 0, 0};
        rows.TaskListBackColor = {0, 0, 0, 0};
        views::SortTaskList(s, rows, 2, direction);
        return rows.TaskList;
    };
    // Ascending: "Apple" and "apple" tie and keep build order, then fig, then pear.
    EXPECT_EQ(sorted(1), QList<int>({2, 4, 3, 1}));
    EXPECT_EQ(sorted(1), QList<int>({2, 4, 3, 1}));
    // Descending reverses the distinct keys but not the tie: "Apple" stays before "apple".
    EXPECT_EQ(sorted(2), QList<int>({1, 3, 2, 4}));
    s.TaskDesc.replace(3, "zucchini");
    // "zucchini" now leads the descending order.
    EXPECT_EQ(sorted(2), QList<int>({3, 1, 2, 4}));
    // Swedish puts "Ä" after "Z"; English sorts it with "A".
    s.TaskDesc.replace(1, QString::fromUtf8("Äpple"));
    // Under the starting default locale, "Äpple" sorts just after the two A words, before "fig".
    EXPECT_EQ(sorted(1), QList<int>({2, 4, 1, 3}));
    // The current default is kept so that it can be restored, leaving later tests unaffected.
    const QLocale english;
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    // Swedish sorts "Äpple" after "fig", last in the list.
    EXPECT_EQ(sorted(1), QList<int>({2, 4, 3, 1}));
    QLocale::setDefault(english);
    EXPECT_EQ(sorted(1), QList<int>({2, 4, 1, 3}));
}
