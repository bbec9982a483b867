/*
 * Tests how the reminder check picks newly due tasks, homework and events, fills the reminder list
 * rows and rewrites the stored reminder fields. They also cover how when-texts and count captions
 * read. Each test builds records in the store s with the fixture helpers, then runs the check
 * through Run. It then reads rows, flags, the store fields and log.saves. The expected texts put
 * kNow at 09:30:00 on 2026/03/10. Tests that loop over zones or locales reset s, rows and flags on
 * each pass, because the fixture keeps them between runs.
 */
#include <gtest/gtest.h>

#include "platform/testsupport/TestSupport.h"
#include "reminders/ReminderCheck.h"
#include "reminders/tests/ReminderFixtures.h"

using namespace rfx;
using reminders::CollectPopupReminders;
using reminders::ReminderCheckFlags;

namespace {

// Run returns what the shared check returns: true when it found newly due items. It checks at kNow
// unless a test passes another time.
class Check : public ReminderTest {
protected:
    bool Run(const QDateTime& now = kNow) { return ReminderTest::Check(now); }
};

}  // namespace

// EventWhenText counts minute boundaries crossed, and value keeps that signed count. Up to 60 the
// text is minutes. Up to 1440 it is whole hours rounded down, so 119 reads 1 Hour. At 1441 it
// reads Tomorrow or Yesterday, and 2880 reads 2 Days.
TEST(WhenTexts, EventsReadInDaysHoursOrMinutes) {
    struct Case {
        QDateTime start;
        QString text;
        qint64 value;
    } const cases[] = {
        {kNow.addSecs(60 * 60), "60 Minutes from Now", 60},
        {kNow.addSecs(61 * 60), "1 Hour from Now", 61},
        {kNow.addSecs(119 * 60), "1 Hour from Now", 119},
        {kNow.addSecs(120 * 60), "2 Hours from Now", 120},
        {kNow.addSecs(179 * 60), "2 Hours from Now", 179},
        {kNow.addSecs(1440 * 60), "24 Hours from Now", 1440},
        {kNow.addSecs(1441 * 60), "Tomorrow", 1441},
        {kNow.addDays(2), "2 Days from Now", 2880},
        {kNow.addSecs(2 * 60), "2 Minutes from Now", 2},
        {kNow.addSecs(60), "1 Minute from Now", 1},
        {kNow.addSecs(59), "Now", 0},  // minute boundaries, not elapsed seconds
        {kNow, "Now", 0},
        {kNow.addSecs(-60), "1 Minute Ago", -1},
        {kNow.addSecs(-45 * 60), "45 Minutes Ago", -45},
        {kNow.addSecs(-61 * 60), "1 Hour Ago", -61},
        {kNow.addSecs(-180 * 60), "3 Hours Ago", -180},
        {kNow.addSecs(-1441 * 60), "Yesterday", -1441},
        {kNow.addDays(-3), "3 Days Ago", -4320},
    };
    for (const auto& c : cases) {
        const reminders::WhenText w = reminders::EventWhenText(c.start, kNow);
        EXPECT_EQ(w.text, c.text) << c.start.toString().toStdString();
        EXPECT_EQ(w.value, c.value) << c.start.toString().toStdString();
    }
    // Half a minute before a minute's end, one boundary away.
    EXPECT_EQ(reminders::EventWhenText(QDateTime(kNow.date(), QTime(9, 31)),
                                       QDateTime(kNow.date(), QTime(9, 30, 45)))
                  .text,
              "1 Minute from Now");
}

// DayWhenText counts calendar days, so its value is days, not minutes, and an invalid date gives
// empty text. ReminderCountCaption uses the singular only for 1.
TEST(WhenTexts, TasksAndHomeworkReadInDays) {
    const QDate today = kNow.date();
    const std::pair<int, const char*> cases[] = {{5, "5 Days from Now"},
                                                 {1, "Tomorrow"},
                                                 {0, "Today"},
                                                 {-1, "Yesterday"},
                                                 {-7, "7 Days Ago"}};
    for (const auto& [days, text] : cases) {
        EXPECT_EQ(reminders::DayWhenText(today.addDays(days), today).text, text);
        EXPECT_EQ(reminders::DayWhenText(today.addDays(days), today).value, days);
    }
    EXPECT_EQ(reminders::DayWhenText(QDate(), today).text, "");
    EXPECT_EQ(reminders::ReminderCountCaption(0), "0 Reminders");
    EXPECT_EQ(reminders::ReminderCountCaption(1), "1 Reminder");
    EXPECT_EQ(reminders::ReminderCountCaption(2), "2 Reminders");
}

TEST_F(Check, NewlyDueItemsAreListedOnceAndEachKindIsSavedOnce) {
    AddType(types, "Task", "Errand", "Chores", 255, 0xE0E0E0);
    // The homework below names class "07" yet finds this class "7". The &H back color reads as hex
    // 0xE5E5FF.
    AddClass(s, {.id = "7", .name = "Biology", .foreColor = "128", .backColor = "&HE5E5FF"});
    // Dated two days ahead, but its alarm passed 10 minutes ago, so it is due. Its row reads from
    // the date: 2 Days from Now, value 2.
    const int due = AddTaskWith(s, {.date = DateText(kDay, 2), .type = "Errand", .desc = "Shop"},
                                {.alarm = AlarmIn(-10)});
    // Alarm still ahead: not due, fields left as they are.
    const int later = AddTaskWith(s, {.date = DateText(kDay)}, {.alarm = AlarmIn(10)});
    // Reminder off: not listed whatever its alarm.
    const int off = AddTaskWith(s, {.date = DateText(kDay)}, {.reminder = "False"});
    // Empty description, shown as New Assignment; dated yesterday, so its row reads Yesterday with
    // value -1.
    const int homework = AddAssignmentWith(
        s, {.date = DateText(kDay, -1), .desc = "", .classId = "07"}, {.alarm = AlarmIn(0)});
    // Starts at 10:00, 30 minutes after kNow, so its row reads 30 Minutes from Now with value 30.
    const int meeting = AddEventWith(
        s, {.date = DateText(kDay), .desc = "Meeting", .time = "10:00 AM"}, {.alarm = AlarmIn(0)});
    EXPECT_TRUE(Run());

    // Tasks, then homework, then events, each kind in record order.
    ASSERT_EQ(rows.count(), 3);
    EXPECT_EQ(Vec(rows.ReminderListMode), Vec(QStringList{"Task", "Homework", "Event"}));
    EXPECT_EQ(Vec(rows.ReminderListID), Vec(QStringList{"1", "1", "1"}));
    EXPECT_EQ(Vec(rows.ReminderListDesc), Vec(QStringList{"Shop", "New Assignment", "Meeting"}));
    // The Errand type shows its category Chores and its colors. The typeless event shows an empty
    // type, fore 0 and back kWhite.
    EXPECT_EQ(Vec(rows.ReminderListType), Vec(QStringList{"Chores", "Biology", ""}));
    EXPECT_EQ(Vec(rows.ReminderListTime),
              Vec(QStringList{"2 Days from Now", "Yesterday", "30 Minutes from Now"}));
    EXPECT_EQ(Vec(rows.ReminderListTimeValue), (std::vector<qint64>{2, -1, 30}));
    EXPECT_EQ(Vec(rows.ReminderListForeColor), (std::vector<long long>{255, 128, 0}));
    EXPECT_EQ(Vec(rows.ReminderListBackColor),
              (std::vector<long long>{0xE0E0E0, 0xE5E5FF, kWhite}));

    // Newly due: reminder off, listed; the others keep their fields.
    EXPECT_EQ(s.TaskReminder[due], "False");
    // A newly due item is disarmed so it is not due again, and listed so later checks keep showing
    // it.
    EXPECT_EQ(s.TaskReminderList[due], "True");
    EXPECT_EQ(s.TaskReminder[later], "True");
    EXPECT_EQ(s.TaskReminderList[later], "False");
    EXPECT_EQ(s.TaskReminderList[off], "False");
    EXPECT_EQ(s.AssignmentReminder[homework], "False");
    EXPECT_EQ(s.AssignmentReminderList[homework], "True");
    EXPECT_EQ(s.EventReminder[meeting], "False");
    EXPECT_EQ(s.EventReminderList[meeting], "True");

    EXPECT_TRUE(flags.PopupPending);
    EXPECT_FALSE(flags.FirstCheck);
    EXPECT_EQ(log.saves, QStringList({"tasks", "assignments", "events"}));
    // Each kind with a newly due item is saved once, in the order tasks, assignments, events, and
    // no Changed flag is left set.
    EXPECT_FALSE(flags.TasksChanged || flags.AssignmentsChanged || flags.EventsChanged);

    // The next check finds the same listed items: nothing new, no popup, no save.
    flags.PopupPending = false;
    log.saves.clear();
    // Nothing newly due, so Run returns false while the three rows stay.
    EXPECT_FALSE(Run());
    EXPECT_EQ(rows.count(), 3);
    EXPECT_FALSE(flags.PopupPending);
    EXPECT_TRUE(log.saves.isEmpty());
}

// Neither item is due: the task's alarm is a minute ahead, and the event's reminder is off though
// its alarm passed an hour ago. With no rows, FirstCheck stays set for the first check that does
// have rows.
TEST_F(Check, NothingListedShowsNothing) {
    AddTaskWith(s, {.date = DateText(kDay)}, {.alarm = AlarmIn(1)});
    AddEventWith(s, {.date = DateText(kDay)}, {.reminder = "False", .alarm = AlarmIn(-60)});
    EXPECT_FALSE(Run());
    EXPECT_EQ(rows.count(), 0);
    EXPECT_FALSE(flags.PopupPending);
    EXPECT_TRUE(flags.FirstCheck);
    EXPECT_TRUE(log.saves.isEmpty());
}

// Nothing is newly due, so Run returns false. On the first check, rows already listed still raise
// the popup. FirstCheck then clears, so the second run raises none.
TEST_F(Check, TheFirstCheckShowsItemsStillListedFromTheLastRun) {
    AddTaskWith(s, {.date = DateText(kDay)}, {.reminder = "False", .list = "True"});
    EXPECT_FALSE(Run());  // nothing newly due: the selection stays
    EXPECT_EQ(rows.count(), 1);
    EXPECT_TRUE(flags.PopupPending);
    EXPECT_FALSE(flags.FirstCheck);
    EXPECT_TRUE(log.saves.isEmpty());

    flags.PopupPending = false;
    Run();
    EXPECT_FALSE(flags.PopupPending);
}

TEST_F(Check, RowsDescribeEachKind) {
    AddType(types, "Event", "Party", "", 1, 2);
    AddType(types, "Event", "Study Time", "Study", 3, 4);
    s.CurrentTermID = 2;
    AddClass(s, {.id = "5", .term = "2", .name = "Chemistry", .foreColor = "9", .backColor = "8"});
    const ItemReminder listed{.reminder = "False", .list = "True"};
    // An undated task reads No Date and, with no description, New Task.
    AddTaskWith(s, {.date = "2026/01/01", .dated = "False", .desc = ""}, listed);
    // An unreadable date gives empty time text, yet the item is still listed.
    AddTaskWith(s, {.date = "not a date", .desc = "Odd"}, listed);
    const EventReminder shown{.reminder = "False", .alarm = AlarmIn(-5), .list = "True"};
    // A class event of the current term shows Class as description, the class name as type and the
    // class's colors.
    AddEventWith(s, {.date = DateText(kDay), .desc = "", .type = "TermID2-ClassID5"}, shown);
    // With a category, an event's empty description takes the type name and the type column shows
    // the category Study.
    AddEventWith(s, {.date = DateText(kDay), .desc = "", .type = "Study Time"}, shown);
    // Party's category is empty, so its name fills the type column and the description falls back
    // to New Event.
    AddEventWith(s, {.date = DateText(kDay), .desc = "", .type = "Party"}, shown);
    // An unknown type and an unreadable start give empty type and time text, fore 0 and back
    // kWhite.
    AddEventWith(s, {.date = DateText(kDay), .desc = "Trip", .type = "Gone", .time = "late"},
                 shown);
    Run();
    EXPECT_EQ(Vec(rows.ReminderListDesc),
              Vec(QStringList{"New Task", "Odd", "Class", "Study Time", "New Event", "Trip"}));
    EXPECT_EQ(Vec(rows.ReminderListType),
              Vec(QStringList{"", "", "Chemistry", "Study", "Party", ""}));
    // Event rows read from the start, not from the alarm set 5 minutes before kNow.
    EXPECT_EQ(Vec(rows.ReminderListTime), Vec(QStringList{"No Date", "", "30 Minutes Ago",
                                                          "30 Minutes Ago", "30 Minutes Ago", ""}));
    EXPECT_EQ(Vec(rows.ReminderListForeColor), (std::vector<long long>{0, 0, 9, 3, 1, 0}));
    EXPECT_EQ(Vec(rows.ReminderListBackColor),
              (std::vector<long long>{kWhite, kWhite, 8, 4, 2, kWhite}));
}

TEST_F(Check, ClassEventsCountOnlyForTheCurrentTermsClasses) {
    s.CurrentTermID = 2;
    AddClass(s, {.id = "5", .term = "2"});
    const EventReminder due{.alarm = AlarmIn(-5)};
    // The class id matches, but under an earlier term.
    const int earlierTerm =
        AddEventWith(s, {.date = DateText(kDay), .type = "TermID1-ClassID5"}, due);
    // The current term, but a class id not in the store.
    const int removedClass =
        AddEventWith(s, {.date = DateText(kDay), .type = "TermID2-ClassID6"}, due);
    const int current = AddEventWith(s, {.date = DateText(kDay), .type = "TermID2-ClassID5"}, due);
    Run();
    ASSERT_EQ(rows.count(), 1);
    EXPECT_EQ(rows.ReminderListID[0], QString::number(current));
    // Skipped class events keep their reminder on and stay unlisted.
    for (int k : {earlierTerm, removedClass}) {
        EXPECT_EQ(s.EventReminder[k], "True");
        EXPECT_EQ(s.EventReminderList[k], "False");
    }
}

TEST_F(Check, AListedTaskStillArmedCountsAsNewlyDue) {
    // Only a file edited outside the program holds this.
    const int t = AddTaskWith(s, {.date = DateText(kDay)}, {.alarm = AlarmIn(600), .list = "True"});
    // FirstCheck is off, so the popup and the tasks save come only from the listed task that is
    // still armed. That task counts as newly due though its alarm is 600 minutes ahead.
    flags.FirstCheck = false;
    EXPECT_TRUE(Run());
    EXPECT_TRUE(flags.PopupPending);
    EXPECT_EQ(s.TaskReminder[t], "False");
    EXPECT_EQ(log.saves, QStringList({"tasks"}));
}

// Unreadable alarm text never falls due; neither does a series with an empty alarm and an
// unreadable next alarm. So there are no rows and Run returns false.
TEST_F(Check, AnAlarmThatDoesNotReadIsNeverDue) {
    AddTaskWith(s, {.date = DateText(kDay)}, {.alarm = "someday"});
    AddEventWith(s, {.date = DateText(kDay), .recurrence = "Day", .daily = "TTTTTTT"},
                 {.alarm = "", .nextAlarm = "??"});
    EXPECT_FALSE(Run());
    EXPECT_EQ(rows.count(), 0);
}

// A series stays armed for its later occurrences: passing its current alarm lists it,
// passing its next alarm moves it on first.
TEST_F(Check, ASeriesIsListedAndMovedOn) {
    // 2026/02/24 is a Tuesday and only Tuesdays occur, so 2026/03/10 and 2026/03/17 are
    // consecutive occurrences.
    const EventSpec weekly{.date = "2026/02/24", .recurrence = "Day", .daily = "FTFFFFF"};
    // Snoozed: the current alarm has passed again, the next one lies ahead.
    const int snoozed = AddEventWith(s, weekly,
                                     {.alarm = AlarmIn(-1),
                                      .currentDay = "2026/03/10",
                                      .nextDay = "2026/03/17",
                                      .nextAlarm = "2026/03/17 08:30:00"});
    // Saved from the editor with a first date in the past.
    const int behind = AddEventWith(s, weekly, {.alarm = "2026/02/24 08:30:00"});
    EXPECT_TRUE(Run());

    // The snoozed series is listed but stays armed, and its days do not move because its next
    // alarm, 03/17, is still ahead.
    EXPECT_EQ(s.EventReminder[snoozed], "True");
    EXPECT_EQ(s.EventReminderList[snoozed], "True");
    EXPECT_EQ(s.EventReminderCurrentDay[snoozed], "2026/03/10");
    EXPECT_EQ(s.EventReminderNextDay[snoozed], "2026/03/17");

    // The series left behind moves to 2026/03/10. That is the latest occurrence whose 08:30 alarm
    // has passed by 09:30, with 03/17 next, and it is listed there.
    EXPECT_EQ(s.EventReminder[behind], "True");
    EXPECT_EQ(s.EventReminderList[behind], "True");
    EXPECT_EQ(s.EventReminderCurrentDay[behind], "2026/03/10");
    EXPECT_EQ(s.EventReminderAlarm[behind], "2026/03/10 08:30:00");
    EXPECT_EQ(s.EventReminderNextDay[behind], "2026/03/17");
    // Each row reads from its current occurrence; one save for both.
    EXPECT_EQ(Vec(rows.ReminderListTime), Vec(QStringList{"30 Minutes Ago", "30 Minutes Ago"}));
    EXPECT_EQ(log.saves, QStringList({"events"}));

    // Listed series are not moved on by later checks, whatever their alarms.
    log.saves.clear();
    // Two weeks on, both stored alarms have passed, yet Run finds nothing new.
    EXPECT_FALSE(Run(kNow.addDays(14)));
    EXPECT_EQ(s.EventReminderCurrentDay[behind], "2026/03/10");
    EXPECT_TRUE(log.saves.isEmpty());
}

// Alarms in the hour the clocks skip fall due, series move through it and snoozes end in
// it, each at the wall-clock time its fields name, whatever the machine's zone.
TEST_F(Check, AlarmsInTheSkippedHourFallDueOnTheWallClock) {
    using namespace testsupport;
    const struct {
        const char* zone;
        QDate day;  // the clocks skip from 02:00 (Lord Howe: 02:00 to 02:30)
    } cases[] = {{kZoneNewYork, {2026, 3, 8}}, {kZoneBerlin, {2026, 3, 29}},
                 {kZoneLordHowe, {2026, 10, 4}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        ScopedTimeZone tz(c.zone);
        // A fresh store, rows and flags for each zone, since the fixture state carries over
        // between passes.
        s = Store();
        rows.Clear();
        flags = ReminderCheckFlags();
        const QString day = DateText(c.day);
        // The 02:15 alarm falls inside the skipped span in all three zones.
        const int task = AddTaskWith(s, {.date = day}, {.alarm = day + " 02:15:00"});
        // A daily series from a week before at 2:20 AM. With lead 0 its alarms equal the start,
        // and its next alarm, 02:20 on the skipped day, has passed by 02:25.
        const EventSpec daily{.date = DateText(c.day, -7), .recurrence = "Day",
                              .daily = "TTTTTTT", .time = "2:20 AM"};
        const QString before = DateText(c.day, -1);
        const int series = AddEventWith(
            s, daily,
            {.lead = "0 Minutes", .alarm = before + " 02:20:00", .currentDay = before,
             .nextDay = day, .nextAlarm = day + " 02:20:00"});

        // The local clock shows 02:25: the first minutes past the skipped hour's start.
        FixedClock clock(QDateTime(c.day, QTime(2, 25)));
        // Now comes from platform::Now so the FixedClock time applies.
        EXPECT_TRUE(Run(platform::Now()));
        EXPECT_EQ(s.TaskReminderList[task], "True");
        EXPECT_EQ(s.EventReminder[series], "True");
        EXPECT_EQ(s.EventReminderList[series], "True");
        EXPECT_EQ(s.EventReminderCurrentDay[series], day);
        EXPECT_EQ(s.EventReminderAlarm[series], day + " 02:20:00");
        EXPECT_EQ(s.EventReminderNextDay[series], DateText(c.day, 1));
        EXPECT_EQ(s.EventReminderNextAlarm[series], DateText(c.day, 1) + " 02:20:00");
        // The task row reads in days, Today. The series row counts 02:20 to 02:25 on the wall
        // clock as 5 minutes.
        EXPECT_EQ(Vec(rows.ReminderListTime), Vec(QStringList{"Today", "5 Minutes Ago"}));
    }
}

// Start times written in the words of the locale that wrote them time the reminders
// window's rows and move a series to its next occurrence, read in that locale.
TEST_F(Check, StartTimesInTheLocalesWordsTimeTheRowsAndTheSeries) {
    const struct {
        const char* locale;
        const char* start;  // 10:00 PM as that locale's editor wrote it
    } cases[] = {{"es_ES", "10:00 P.\u00a0M."}, {"es_ES", "10:00 p. m."},
                 {"ja_JP", "10:00 \u5348\u5f8c"}, {"de_DE", "22:00"},
                 {"en_GB", "10:00 pm"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        // The locale is set before the check runs, so the start text is read in the locale that
        // wrote it.
        testsupport::ScopedLocale locale{QLocale(QString::fromLatin1(c.locale))};
        s = Store();
        rows.Clear();
        flags = ReminderCheckFlags();
        const QString start = QString::fromUtf8(c.start);
        // A one-off event today at 22:00: 750 minutes after 09:30, read as 12 whole hours.
        const int once = AddEventWith(s, {.date = DateText(kDay), .time = start},
                                      {.alarm = AlarmIn(-5)});
        const QString yesterday = DateText(kDay, -1);
        // A daily series whose next alarm, yesterday 21:30, has passed, so the check moves it onto
        // yesterday's occurrence.
        const int series = AddEventWith(
            s,
            {.date = DateText(kDay, -9), .recurrence = "Day", .daily = "TTTTTTT", .time = start},
            {.alarm = DateText(kDay, -2) + " 21:30:00", .currentDay = DateText(kDay, -2),
             .nextDay = yesterday, .nextAlarm = yesterday + " 21:30:00"});
        EXPECT_TRUE(Run());
        // The series row reads from yesterday's 22:00 start: 690 minutes before 09:30, which is 11
        // whole hours ago.
        EXPECT_EQ(Vec(rows.ReminderListTime),
                  Vec(QStringList{"12 Hours from Now", "11 Hours Ago"}));
        EXPECT_EQ(s.EventReminderList[once], "True");
        EXPECT_EQ(s.EventReminder[series], "True");
        EXPECT_EQ(s.EventReminderCurrentDay[series], yesterday);
        EXPECT_EQ(s.EventReminderAlarm[series], yesterday + " 21:30:00");
        // The new next alarm keeps the half hour before a 22:00 start. That holds only if the
        // locale's start text read as 10 PM.
        EXPECT_EQ(s.EventReminderNextDay[series], DateText(kDay));
        EXPECT_EQ(s.EventReminderNextAlarm[series], DateText(kDay) + " 21:30:00");
    }
}
