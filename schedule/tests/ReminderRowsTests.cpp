/*
 * Tests the reminders view: the lead read from a reminder field, one event's reminder search, the
 * row lists and count boxes built for a day, and the named fill colours. Search puts one event in
 * an empty store and asks for its occurrences whose reminder period holds a day. ViewDayStore
 * builds one store with tasks, assignments and events in many states, and the row tests compare
 * against it. The last test checks that rows built for the view stay as they were after another
 * ReminderRows object is filled.
 */
#include <gtest/gtest.h>

#include <QColor>

#include "platform/Colors.h"
#include "platform/Units.h"
#include "schedule/ReminderRows.h"
#include "schedule/RowCommon.h"
#include "schedule/StoredAmounts.h"
#include "schedule/ViewRows.h"
#include "schedule/tests/FakeMainView.h"
#include "schedule/tests/StoreFixtures.h"

using namespace fixtures;

namespace {

// Turns dates into ISO texts so that failures print readable dates and compare as a string list.
QStringList Dates(const QList<QDate>& dates) {
    QStringList out;
    for (const QDate& d : dates)
        out << d.toString(Qt::ISODate);
    return out;
}

// The reminder search of one event, viewed on day D.
QStringList Search(const EventSpec& e, const QDate& D) {
    // The event is the only record in a fresh store, which is why the search below asks for index
    // 1.
    Store s;
    AddEvent(s, e);
    // Runs the search for the event's record 1 on day D.
    return Dates(EventReminderOccurrences(s, 1, D));
}

// View day Friday 10 May 2024: tasks, homework and events of every state.
const QDate kViewDay(2024, 5, 10);

// By the row test: tasks 1, 2 and 6 are listed. Task 3 (dated "False"), task 4 (done) and task 5
// (upper-case marker) are not, while task 6 with its mixed-case marker is. Assignments 1, 2 and 5
// are listed; the one due the next day and the done one are not. Both events are listed on Friday
// 10 May.
Store ViewDayStore() {
    Store s;
    // Class id 5 is what assignment 1 refers to; its colours show up in that row.
    AddClass(s, {.id = "5", .name = "Biology", .foreColor = "255", .backColor = "65280"});
    AddTask(s, {.date = "2024/05/10", .type = "School", .desc = "Pack"});
    // With a two-day lead this task, due 12 May, first appears on 10 May.
    AddTask(s, {.date = "2024/05/12", .type = "Custom2", .desc = "Call", .reminder = "2 days"});
    AddTask(s, {.date = "2024/05/09", .dated = "False"});
    AddTask(s, {.date = "2024/05/08", .done = "True"});
    AddTask(s, {.date = "2024/05/08", .desc = "DELETED RECORD"});
    AddTask(s, {.date = "2024/05/08", .dated = "TRUE", .desc = "Deleted Record"});
    AddAssignment(s, {.date = "2024/05/10", .desc = "Lab", .classId = "5", .type = "Lab"});
    AddAssignment(s, {.date = "2024/05/07", .desc = "Orphan", .classId = "99"});
    AddAssignment(s, {.date = "2024/05/11"});
    AddAssignment(s, {.date = "2024/05/10", .done = "True"});
    AddAssignment(s, {.date = "2024/05/10", .desc = "Armed", .reminder = "True"});
    AddEvent(s, {.date = "2024/05/10", .desc = "Ann", .type = "Birthday"});
    // The fifth letter is Friday, so the series from Friday 3 May also falls on the view day, 10
    // May.
    AddEvent(s, {.date = "2024/05/03",
                 .recurrence = "Day",
                 .daily = "FFFFTFF",
                 .desc = "Lecture",
                 .type = "TermID1-ClassID5"});
    return s;
}

}  // namespace

// "3 days" reads its first two characters "3 " as 3, "1.5" reads "1." as 1, and ".5", "-2" and
// non-numeric texts give 0.
TEST(ReminderLead, FirstTwoCharactersReadAsANumber) {
    const struct {
        const char* field;
        int days;
    } cases[] = {{"True", 0}, {"False", 0}, {"", 0},   {"3 days", 3}, {" 3", 3},
                 {"12x", 12}, {"-2", 0},    {".5", 0}, {"1.5", 1},    {"7", 7}};
    for (const auto& c : cases)
        EXPECT_EQ(ReminderLeadDays(c.field), c.days) << c.field;
}

// The reminders view's own search: exceptions are not read, the start date counts only
// where the pattern gives it, ordinal weekdays take the named weekday.
TEST(EventReminderSearch, OccurrencesWhoseReminderPeriodHoldsTheDay) {
    // 4 March 2026 is a Wednesday and only Monday is flagged; the start is still listed on its own
    // day, but a later Wednesday is not.
    const EventSpec mondaysFromWednesday{
        .date = "2026/03/04", .recurrence = "Day", .daily = "TFFFFFF"};
    // The 31st falls back to 28 February 2025 and to 30 April, and returns to 31 March.
    const EventSpec monthly31{.date = "2025/01/31", .recurrence = "Month"};
    // The expected dates are month ends; the 10 March start itself is not listed.
    const EventSpec lastDay{
        .date = "2026/03/10", .recurrence = "Month", .sameDate = "False", .number = "Last"};
    // From Sunday 1 March 2026, the Tuesdays are 3 and 10 March, so 10 March is the second one.
    const EventSpec secondTuesday{.date = "2026/03/01",
                                  .recurrence = "Month",
                                  .sameDate = "False",
                                  .number = "Second",
                                  .day = "Tuesday"};
    // In March 2026 the Fridays run up to 27 March, the last one.
    EventSpec lastFriday = secondTuesday;
    lastFriday.number = "Last";
    lastFriday.day = "Friday";
    // With a 14-day lead, viewed on Monday 9 March, the window holds Mondays 9, 16 and 23 and
    // Wednesdays 11 and 18. The expected list gives the Mondays first.
    EventSpec mondaysWednesdays{.date = "2026/03/02", .recurrence = "Day", .daily = "TFTFFFF"};
    mondaysWednesdays.reminder = "14 days";
    // Starting on Wednesday 11 March with a 7-day lead, viewed on Monday 9 March, the window holds
    // the start and then Monday 16 March.
    EventSpec weekLead = mondaysFromWednesday;
    weekLead.date = "2026/03/11";
    weekLead.reminder = "7 days";

    const struct {
        const char* name;
        EventSpec event;
        QDate day;
        QStringList expected;
    } cases[] = {
        {"one-time on the day", {.date = "2026/03/10"}, {2026, 3, 10}, {"2026-03-10"}},
        {"one-time the day after", {.date = "2026/03/11"}, {2026, 3, 10}, {}},
        {"one-time the day before", {.date = "2026/03/09"}, {2026, 3, 10}, {}},
        {"weekly start on an unchosen day", mondaysFromWednesday, {2026, 3, 4}, {"2026-03-04"}},
        {"weekly on a later Monday", mondaysFromWednesday, {2026, 3, 9}, {"2026-03-09"}},
        {"weekly on a later Wednesday", mondaysFromWednesday, {2026, 3, 11}, {}},
        {"weekly before its start", mondaysFromWednesday, {2026, 3, 2}, {}},
        {"no weekday chosen: the start only",
         {.date = "2026/03/04", .recurrence = "Day"},
         {2026, 3, 4},
         {"2026-03-04"}},
        {"no weekday chosen, a week later",
         {.date = "2026/03/04", .recurrence = "Day"},
         {2026, 3, 11},
         {}},
        {"monthly on the 31st: February's last day", monthly31, {2025, 2, 28}, {"2025-02-28"}},
        {"monthly on the 31st: not 1 March", monthly31, {2025, 3, 1}, {}},
        {"monthly on the 31st: 31 March again", monthly31, {2025, 3, 31}, {"2025-03-31"}},
        {"monthly on the 31st: 30 April", monthly31, {2025, 4, 30}, {"2025-04-30"}},
        {"monthly on the 31st in a leap year",
         {.date = "2028/01/31", .recurrence = "Month"},
         {2028, 2, 29},
         {"2028-02-29"}},
        {"last day: not its start", lastDay, {2026, 3, 10}, {}},
        {"last day: 31 March", lastDay, {2026, 3, 31}, {"2026-03-31"}},
        {"last day: 30 April", lastDay, {2026, 4, 30}, {"2026-04-30"}},
        {"second Tuesday", secondTuesday, {2026, 3, 10}, {"2026-03-10"}},
        {"not the first Tuesday", secondTuesday, {2026, 3, 3}, {}},
        {"last Friday", lastFriday, {2026, 3, 27}, {"2026-03-27"}},
        {"not an earlier Friday", lastFriday, {2026, 3, 20}, {}},
        {"\"First\" \"Day\" keeps the start's day number",
         {.date = "2026/01/15", .recurrence = "Month", .sameDate = "False"},
         {2026, 3, 15},
         {"2026-03-15"}},
        {"\"First\" \"Day\" is not the 1st",
         {.date = "2026/01/15", .recurrence = "Month", .sameDate = "False"},
         {2026, 3, 1},
         {}},
        {"yearly from 29 February, common year",
         {.date = "2008/02/29", .recurrence = "Year"},
         {2009, 2, 28},
         {"2009-02-28"}},
        {"yearly from 29 February, leap year",
         {.date = "2008/02/29", .recurrence = "Year"},
         {2012, 2, 29},
         {"2012-02-29"}},
        {"end date that is an occurrence",
         {.date = "2026/01/10", .recurrence = "Month", .end = "True", .endDate = "2026/03/10"},
         {2026, 3, 10},
         {"2026-03-10"}},
        {"after the end date",
         {.date = "2026/01/10", .recurrence = "Month", .end = "True", .endDate = "2026/03/10"},
         {2026, 4, 10},
         {}},
        {"an exception date is still listed",
         {.date = "2026/03/01",
          .recurrence = "Day",
          .daily = "TTTTTTT",
          .exceptions = "2026/03/10"},
         {2026, 3, 10},
         {"2026-03-10"}},
        {"unknown recurrence",
         {.date = "2026/03/10", .recurrence = "Fortnight"},
         {2026, 3, 10},
         {}},
        {"same-date flag neither True nor False",
         {.date = "2026/03/10", .recurrence = "Month", .sameDate = "Maybe"},
         {2026, 3, 10},
         {}},
        {"deleted", {.date = "2026/03/10", .desc = "DELETED RECORD"}, {2026, 3, 10}, {}},
        {"lead of 7: two Mondays",
         {.date = "2026/03/02", .recurrence = "Day", .daily = "TFFFFFF", .reminder = "7 days"},
         {2026, 3, 9},
         {"2026-03-09", "2026-03-16"}},
        {"lead of 7: one-time three days ahead",
         {.date = "2026/03/12", .reminder = "7 days"},
         {2026, 3, 9},
         {"2026-03-12"}},
        {"lead of 7 before the start: the start, then the walk from it",
         weekLead,
         {2026, 3, 9},
         {"2026-03-11", "2026-03-16"}},
        {"lead of 14: grouped by offset from the day",
         mondaysWednesdays,
         {2026, 3, 9},
         {"2026-03-09", "2026-03-16", "2026-03-23", "2026-03-11", "2026-03-18"}},
        // A negative lead is none: the reminder stands on the occurrence's own day.
        {"negative lead: one-time",
         {.date = "2026/03/10", .reminder = "-2"},
         {2026, 3, 10},
         {"2026-03-10"}},
        {"negative lead: weekly",
         {.date = "2026/03/02", .recurrence = "Day", .daily = "TTTTTTT", .reminder = "-2"},
         {2026, 3, 10},
         {"2026-03-10"}},
    };
    // Each case rebuilds its own store through Search, so no case sees another's event.
    for (const auto& c : cases)
        EXPECT_EQ(Search(c.event, c.day), c.expected) << c.name;
}

// An ordinal weekday pattern with an unknown word gives no dates, not dates left over from
// another event's search.
TEST(EventReminderSearch, UnknownOrdinalWordGivesNoDates) {
    // Both events share one store, so event 2's empty result cannot come from event 1's dates.
    Store s;
    const EventSpec second{.date = "2026/03/01",
                           .recurrence = "Month",
                           .sameDate = "False",
                           .number = "Second",
                           .day = "Tuesday"};
    EventSpec fifth = second;
    fifth.number = "Fifth";
    AddEvent(s, second);
    AddEvent(s, fifth);
    // The loop asks for event 2 on each day from March to June; the "Fifth" word must give nothing
    // on every one.
    for (QDate d(2026, 3, 1); d <= QDate(2026, 6, 30); d = d.addDays(1))
        EXPECT_TRUE(EventReminderOccurrences(s, 2, d).isEmpty()) << d.toString().toStdString();
    // Searching event 2 leaves event 1's result unchanged: its second Tuesday is still 10 March.
    EXPECT_EQ(Dates(EventReminderOccurrences(s, 1, QDate(2026, 3, 10))), QStringList{"2026-03-10"});
}

// Rows come tasks first, then homework, then events, each in store order.
TEST(ReminderRows, RowsCountsAndBoxesOfTheDay) {
    const Store s = ViewDayStore();
    FakeMainView view;
    ReminderRows rows;
    BuildReminderRows(s, view, rows, kViewDay);

    EXPECT_EQ(rows.ReminderListKind, QStringList({"Task", "Task", "Task", "Homework", "Homework",
                                                  "Homework", "Event", "Event"}));
    EXPECT_EQ(rows.ReminderListIndex, QList<int>({1, 2, 6, 1, 2, 5, 1, 2}));
    EXPECT_EQ(rows.ReminderListDesc, QStringList({"Pack", "Call", "Deleted Record", "Lab", "Orphan",
                                                  "Armed", "Ann", "Lecture"}));
    EXPECT_EQ(rows.ReminderListType, QStringList({"School", "Custom2", "None", "Lab", "Homework",
                                                  "Homework", "Birthday", "TermID1-ClassID5"}));
    EXPECT_EQ(rows.ReminderListClass, QStringList({"", "", "", "Biology", "", "", "", ""}));
    // Days are the due date minus the view day: 12 May gives 2, 8 May gives -2, and the orphan's 7
    // May gives -3.
    EXPECT_EQ(rows.ReminderListDays, QList<int>({0, 2, -2, 0, -3, 0, 0, 0}));
    // The Lecture row carries the 10 May occurrence, not its 3 May start.
    EXPECT_EQ(rows.ReminderListDate, QList<QDate>({{2024, 5, 10},
                                                   {2024, 5, 12},
                                                   {2024, 5, 8},
                                                   {2024, 5, 10},
                                                   {2024, 5, 7},
                                                   {2024, 5, 10},
                                                   {2024, 5, 10},
                                                   {2024, 5, 10}}));
    // A missing class leaves black on white; the named colours are colour numbers.
    EXPECT_EQ(rows.ReminderListForeColor, QList<long long>({0, 0, 0, 255, 0, 0, 0, 0}));
    // Only the homework row with a class takes that class's colours; types with no named colour
    // get white.
    EXPECT_EQ(rows.ReminderListBackColor,
              QList<long long>({TaskReminderBackColor("School"), kWhite, kWhite, 65280, kWhite,
                                kWhite, EventReminderBackColor("Birthday"), kWhite}));

    EXPECT_EQ(rows.TaskReminderCount, 3);
    EXPECT_EQ(rows.HomeworkReminderCount, 3);
    EXPECT_EQ(rows.EventReminderCount, 2);
    // TintRed is turned into the same number form the boxes hold.
    const long long red = platform::ColorTextValue(TintRed);
    EXPECT_EQ(view.boxes["TextboxAssignments"].text, "3");
    // With these rows the tasks and homework boxes turn red, while the events box stays white at a
    // count of 2; the colour does not follow the count alone.
    EXPECT_EQ(view.boxes["TextboxAssignments"].backColor, red);
    EXPECT_EQ(view.boxes["TextBoxTasks"].text, "3");
    EXPECT_EQ(view.boxes["TextBoxTasks"].backColor, red);
    EXPECT_EQ(view.boxes["TextBoxEvents"].text, "2");
    EXPECT_EQ(view.boxes["TextBoxEvents"].backColor, kWhite);

    // The task with a two-day lead has not come yet the day before.
    BuildReminderRows(s, view, rows, kViewDay.addDays(-1));
    EXPECT_FALSE(rows.ReminderListDesc.contains("Call"));
}

// "Done" is among the filter texts and lists no rows here.
TEST(ReminderRows, TheFilterChoosesRowsWhileCountsTakeEveryItem) {
    const Store s = ViewDayStore();
    const struct {
        const char* filter;
        QStringList kinds;
    } cases[] = {
        {"Homework", {"Homework", "Homework", "Homework"}},
        {"Tasks", {"Task", "Task", "Task"}},
        {"Events", {"Event", "Event"}},
        {"Done", {}},
    };
    for (const auto& c : cases) {
        FakeMainView view;
        view.list = c.filter;
        ReminderRows rows;
        BuildReminderRows(s, view, rows, kViewDay);
        EXPECT_EQ(rows.ReminderListKind, c.kinds) << c.filter;
        // The filter must trim every parallel list to the same length as the kind list.
        for (const qsizetype n :
             {rows.ReminderListIndex.size(), rows.ReminderListClass.size(),
              rows.ReminderListType.size(), rows.ReminderListDesc.size(),
              rows.ReminderListDays.size(), rows.ReminderListDate.size(),
              rows.ReminderListForeColor.size(), rows.ReminderListBackColor.size()})
            EXPECT_EQ(n, c.kinds.size()) << c.filter;
        // The count boxes take every item, whatever the filter.
        EXPECT_EQ(view.boxes["TextBoxTasks"].text, "3") << c.filter;
        EXPECT_EQ(view.boxes["TextBoxTasks"].backColor, platform::ColorTextValue(TintRed));
        EXPECT_EQ(view.boxes["TextBoxEvents"].text, "2") << c.filter;
    }
}

TEST(ReminderRows, NothingDueGivesEmptyRowsAndZerosOnWhite) {
    FakeMainView view;
    ReminderRows rows;
    // A leftover entry proves the lists are cleared before building, not appended to.
    rows.ReminderListDesc << "stale";
    BuildReminderRows(Store(), view, rows, kViewDay);
    EXPECT_TRUE(rows.ReminderListIndex.isEmpty());
    EXPECT_TRUE(rows.ReminderListDesc.isEmpty());
    for (const char* box : {"TextboxAssignments", "TextBoxTasks", "TextBoxEvents"}) {
        EXPECT_EQ(view.boxes[box].text, "0") << box;
        EXPECT_EQ(view.boxes[box].backColor, kWhite) << box;
    }
}

// Lookups match the exact type text: "school" in lower case gets white. "Project" is gold for
// tasks but white for events.
TEST(ReminderRows, NamedFillColoursAreTheColourNumbersOfTheirNames) {
    const struct {
        const char* type;
        const char* color;
    } tasks[] = {{"School", "navajowhite"},
                 {"Class", "lightyellow"},
                 {"Home", "mistyrose"},
                 {"Personal", "lavender"},
                 {"Friends", "palegoldenrod"},
                 {"Family", "honeydew"},
                 {"Recreation", "palegreen"},
                 {"Work", "paleturquoise"},
                 {"Project", "gold"},
                 {"Idea", "lightpink"},
                 {"None", "white"},
                 {"Custom1", "white"},
                 {"school", "white"}},
      events[] = {
          {"Birthday", "gold"},         {"Class", "lightyellow"}, {"Holiday", "lightpink"},
          {"School", "navajowhite"},    {"Home", "mistyrose"},    {"Personal", "lavender"},
          {"Friends", "palegoldenrod"}, {"Family", "honeydew"},   {"Recreation", "palegreen"},
          {"Work", "paleturquoise"},    {"Project", "white"},     {"TermID1-ClassID5", "white"}};
    for (const auto& t : tasks)
        EXPECT_EQ(TaskReminderBackColor(t.type), platform::NumberFromColor(QColor(t.color)))
            << t.type;
    for (const auto& e : events)
        EXPECT_EQ(EventReminderBackColor(e.type), platform::NumberFromColor(QColor(e.color)))
            << e.type;
    // Navajowhite is #FFDEAD, so the stored number 0xADDEFF holds red in its low byte.
    EXPECT_EQ(TaskReminderBackColor("School"), 0xADDEFF);
}

// The view's nine lists are its own: another set of reminder rows (the popup window's)
// built afterwards leaves them, descriptions and colours included, as the view built them.
TEST(ReminderRows, TheViewKeepsItsOwnRowLists) {
    // ViewRows is itself a ReminderRows, so the same builder fills the view's lists.
    static_assert(std::is_base_of_v<ReminderRows, ViewRows>);
    const Store s = ViewDayStore();
    FakeMainView view;
    ViewRows viewRows;
    BuildReminderRows(s, view, viewRows, kViewDay);
    // A copy of the lists taken before the popup's build.
    const ReminderRows before = viewRows;

    ReminderRows popupRows;
    view.list = "Events";
    // A different filter and day go into a separate object; the view's rows must not change.
    BuildReminderRows(s, view, popupRows, kViewDay.addDays(30));
    EXPECT_EQ(viewRows.ReminderListDesc, before.ReminderListDesc);
    EXPECT_EQ(viewRows.ReminderListType, before.ReminderListType);
    EXPECT_EQ(viewRows.ReminderListBackColor, before.ReminderListBackColor);
    for (int r = 0; r < viewRows.ReminderListIndex.size(); ++r) {
        const QString& kind = viewRows.ReminderListKind[r];
        const int i = viewRows.ReminderListIndex[r];
        // The row's kind picks which store column its index refers to.
        const StoreColumn& desc = kind == "Task"       ? s.TaskDesc
                                  : kind == "Homework" ? s.AssignmentDesc
                                                       : s.EventDesc;
        EXPECT_EQ(viewRows.ReminderListDesc[r], desc.value(i)) << r;
    }
}
