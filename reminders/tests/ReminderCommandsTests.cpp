/*
 * Tests the commands run on reminder list rows after a check: snoozing a row with ResetTheTime,
 * and taking one row or all rows off with RemoveFromList and RemoveAll. It also tests reading
 * snooze texts. Each test lists items through the fixture's Check and points selected at a 1-based
 * row. It then calls a command with the store, rows and selected, and reads the store fields,
 * log.saves and the selection the command left. FindReminderRecord maps a kind and id to a record
 * number.
 */
#include <gtest/gtest.h>

#include "platform/testsupport/TestSupport.h"
#include "reminders/ReminderCommands.h"
#include "reminders/tests/ReminderFixtures.h"

using namespace rfx;
using namespace reminders;

namespace {

class Commands : public ReminderTest {
protected:
    // Lists every item as the check would.
    void Check() {
        // Clears the check's saves so each test counts only the saves its commands make.
        ReminderTest::Check();
        log.saves.clear();
    }
    // The 1-based number of the selected row, where 0 means none; the commands move it as rows go.
    int selected = 0;
};

// An item already shown: disarmed, alarm passed, listed.
const ItemReminder kListed{.reminder = "False", .alarm = AlarmIn(-5), .list = "True"};
// A weekly series (Tuesdays) listed for today's occurrence, next due a week later.
const EventSpec kWeekly{.date = "2026/02/24", .recurrence = "Day", .daily = "FTFFFFF"};
// Armed and listed for its 2026/03/10 occurrence. For events the time field holds the lead.
const EventReminder kListedSeries{.reminder = "True",
                                  .lead = "30 Minutes",
                                  .alarm = "2026/03/10 08:30:00",
                                  .list = "True",
                                  .currentDay = "2026/03/10",
                                  .nextDay = "2026/03/17",
                                  .nextAlarm = "2026/03/17 08:30:00"};
// A one-off event already shown and disarmed.
const EventReminder kListedEvent{
    .reminder = "False", .alarm = "2026/03/10 08:30:00", .list = "True"};

}  // namespace

// SnoozeMinutes reads a number, decimals included, then a unit in any case, so .5 Hours gives 30
// and 1 Day gives 1440. A negative amount, or a number with no unit, gives 0.
TEST(Snooze, TheTimeIsReadFromTheBoxsText) {
    const std::pair<const char*, qint64> cases[] = {
        {"5 Minutes", 5}, {"1.5 Hours", 90}, {"2.5 Hours", 150}, {"1 Day", 1440},
        {"3 Days", 4320}, {"0 Minutes", 0},  {".5 Hours", 30},   {"45 Minutes", 45},
        {"2 hours", 120}, {"-5 Minutes", 0}, {"5", 0},  // read as every stored amount
    };
    for (const auto& [text, minutes] : cases)
        EXPECT_EQ(SnoozeMinutes(text), minutes) << text;
    EXPECT_EQ(SnoozeChoices().size(), 20);
    EXPECT_EQ(SnoozeChoices().first(), "5 Minutes");
    EXPECT_EQ(SnoozeChoices().last(), "3 Days");
    // Short units are written out in full, and a zero amount becomes 0 Minutes whatever its unit.
    EXPECT_EQ(NormalizeSnoozeTime("90 min"), "90 Minutes");
    EXPECT_EQ(NormalizeSnoozeTime("0 d"), "0 Minutes");
}

TEST_F(Commands, ResetTheTimeArmsTheItemAgainFromNow) {
    const int task = AddTaskWith(s, {.date = DateText(kDay)}, kListed);
    const int homework = AddAssignmentWith(s, {.date = DateText(kDay)}, kListed);
    const int series = AddEventWith(s, kWeekly, kListedSeries);
    Check();
    // 45 seconds past 10:00, to show the snoozed alarm drops its seconds.
    const QDateTime now(kDay, QTime(10, 0, 45));

    selected = 1;  // the task
    // 10:00:45 plus 5 minutes is stored as 10:05:00. The task is re-armed and unlisted, its row
    // goes, and only tasks is saved.
    ResetTheTime(s, rows, selected, "5 Minutes", now, log.savers());
    EXPECT_EQ(s.TaskReminder[task], "True");
    EXPECT_EQ(s.TaskReminderList[task], "False");
    EXPECT_EQ(s.TaskReminderAlarm[task], "2026/03/10 10:05:00");  // the seconds dropped
    EXPECT_EQ(s.TaskReminderDate[task], "2026/03/10");
    EXPECT_EQ(s.TaskReminderTime[task], "10:05 AM");
    EXPECT_EQ(log.saves, QStringList({"tasks"}));
    EXPECT_EQ(Vec(rows.ReminderListMode), Vec(QStringList{"Homework", "Event"}));
    EXPECT_EQ(selected, 1);  // the row that moved up is selected

    // One day from 10:00:45 lands on 2026/03/11 at 10:00:00.
    ResetTheTime(s, rows, selected, "1 Day", now, log.savers());
    EXPECT_EQ(s.AssignmentReminderAlarm[homework], "2026/03/11 10:00:00");
    EXPECT_EQ(s.AssignmentReminderTime[homework], "10:00 AM");
    EXPECT_EQ(s.AssignmentReminderList[homework], "False");

    // The series is snoozed to 11:30 and stays on its 03/10 occurrence.
    ResetTheTime(s, rows, selected, "1.5 Hours", now, log.savers());
    EXPECT_EQ(s.EventReminder[series], "True");
    EXPECT_EQ(s.EventReminderList[series], "False");
    EXPECT_EQ(s.EventReminderAlarm[series], "2026/03/10 11:30:00");
    // The lead, both days and the next alarm stay.
    EXPECT_EQ(s.EventReminderTime[series], "30 Minutes");
    EXPECT_EQ(s.EventReminderCurrentDay[series], "2026/03/10");
    EXPECT_EQ(s.EventReminderNextDay[series], "2026/03/17");
    EXPECT_EQ(s.EventReminderNextAlarm[series], "2026/03/17 08:30:00");
    EXPECT_EQ(log.saves, QStringList({"tasks", "assignments", "events"}));
    EXPECT_EQ(rows.count(), 0);
    // With no rows left, selected becomes 0.
    EXPECT_EQ(selected, 0);
}

// A snooze that ends in the hour the clocks skip ends at that wall-clock time.
TEST_F(Commands, ASnoozeIntoTheSkippedHourEndsOnTheWallClock) {
    // New York clocks skip from 02:00 to 03:00 on 2026/03/08.
    testsupport::ScopedTimeZone tz(testsupport::kZoneNewYork);
    const int task = AddTaskWith(s, {.date = "2026/03/08"}, kListed);
    Check();
    selected = 1;
    testsupport::FixedClock clock(QDateTime(QDate(2026, 3, 8), QTime(1, 50, 30)));
    // 01:50:30 plus one hour is stored as 02:50 on the wall clock, not the 03:50 that an elapsed
    // hour would reach.
    ResetTheTime(s, rows, selected, "1 Hour", platform::Now(), log.savers());
    EXPECT_EQ(s.TaskReminderAlarm[task], "2026/03/08 02:50:00");
    EXPECT_EQ(s.TaskReminderDate[task], "2026/03/08");
    EXPECT_EQ(s.TaskReminderTime[task], "02:50 AM");
}

TEST_F(Commands, ASnoozeOfNoMinutesIsDueAtTheNextCheck) {
    const int task = AddTaskWith(s, {.date = DateText(kDay)}, kListed);
    Check();
    selected = 1;
    // 20 seconds past 09:30: with seconds dropped, the zero snooze sets 09:30:00, already passed.
    ResetTheTime(s, rows, selected, "0 Minutes", kNow.addSecs(20), log.savers());
    EXPECT_EQ(s.TaskReminderAlarm[task], "2026/03/10 09:30:00");
    flags.FirstCheck = false;
    // FirstCheck is off, so the popup can come only from the task falling due again 40 seconds
    // after kNow.
    EXPECT_TRUE(CollectPopupReminders(s, types, rows, flags, log.savers(), kNow.addSecs(40)));
    EXPECT_TRUE(flags.PopupPending);
}

TEST_F(Commands, RemoveFromListTakesOneItemOff) {
    const int task = AddTaskWith(s, {.date = DateText(kDay)}, kListed);
    const int once = AddEventWith(s, {.date = DateText(kDay)}, kListedEvent);
    const int series = AddEventWith(s, kWeekly, kListedSeries);
    Check();

    selected = 3;  // the series, the last row
    // The series is unlisted but stays armed and moves on, so its alarm and current day become
    // 2026/03/17.
    RemoveFromList(s, rows, selected, log.savers());
    EXPECT_EQ(s.EventReminderList[series], "False");
    EXPECT_EQ(s.EventReminder[series], "True");
    EXPECT_EQ(s.EventReminderAlarm[series], "2026/03/17 08:30:00");
    EXPECT_EQ(s.EventReminderCurrentDay[series], "2026/03/17");
    EXPECT_EQ(selected, 2);  // the row above

    // The one-off event is only unlisted: its reminder stays off and its alarm unchanged.
    RemoveFromList(s, rows, selected, log.savers());
    EXPECT_EQ(s.EventReminderList[once], "False");
    EXPECT_EQ(s.EventReminder[once], "False");
    EXPECT_EQ(s.EventReminderAlarm[once], "2026/03/10 08:30:00");

    RemoveFromList(s, rows, selected, log.savers());
    EXPECT_EQ(s.TaskReminderList[task], "False");
    EXPECT_EQ(s.TaskReminder[task], "False");
    // Each removal saves its own kind at once.
    EXPECT_EQ(log.saves, QStringList({"events", "events", "tasks"}));
    EXPECT_EQ(selected, 0);
    EXPECT_EQ(rows.count(), 0);
}

TEST_F(Commands, ARowWhoseRecordHasGoneChangesNothing) {
    AddTaskWith(s, {.date = DateText(kDay)}, kListed);
    AddTaskWith(s, {.date = DateText(kDay)}, kListed);
    Check();
    s.removeRecord(Kind::Task, 1);  // an editor deleted it since the check
    const Store before = s;
    selected = 1;
    // Row 1 names task id 1, which is gone, so RemoveFromList finds no record to change.
    RemoveFromList(s, rows, selected, log.savers());
    ResetTheTime(s, rows, selected, "5 Minutes", kNow, log.savers());  // task 2's id is "2"
    // The one tasks save and the unlisted remaining task come from the snooze on task 2's row.
    EXPECT_EQ(s.TaskReminderList.values(), QStringList({"False"}));
    EXPECT_EQ(log.saves, QStringList({"tasks"}));
    // FindReminderRecord gives the 1-based record number for a kind and id. It gives 0 for a gone
    // id or an unknown kind, and 1 for id 2, now the only task.
    EXPECT_EQ(FindReminderRecord(before, "Task", "1"), 0);
    EXPECT_EQ(FindReminderRecord(before, "Task", "2"), 1);
    EXPECT_EQ(FindReminderRecord(before, "Note", "2"), 0);
}

TEST_F(Commands, RemoveAllSavesEachKindOnceInOrder) {
    const int task = AddTaskWith(s, {.date = DateText(kDay)}, kListed);
    const int homework = AddAssignmentWith(s, {.date = DateText(kDay)}, kListed);
    const int event = AddEventWith(s, {.date = DateText(kDay)}, kListedEvent);
    AddEventWith(s, {.date = DateText(kDay)}, kListedEvent);
    Check();
    selected = 2;
    // Two listed events still save events once, and the kinds are saved in the order tasks,
    // assignments, events.
    RemoveAll(s, rows, flags, selected, log.savers());
    EXPECT_EQ(log.saves, QStringList({"tasks", "assignments", "events"}));
    EXPECT_EQ(s.TaskReminderList[task], "False");
    EXPECT_EQ(s.AssignmentReminderList[homework], "False");
    EXPECT_EQ(s.EventReminderList[event], "False");
    EXPECT_EQ(rows.count(), 0);
    EXPECT_EQ(selected, 0);

    // Over rows of one kind only that file is saved.
    AddEventWith(s, {.date = DateText(kDay)}, kListedEvent);
    Check();
    RemoveAll(s, rows, flags, selected, log.savers());
    EXPECT_EQ(log.saves, QStringList({"events"}));
}
