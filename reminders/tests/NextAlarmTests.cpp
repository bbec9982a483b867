/*
 * Checks AdvanceEventReminder, which walks a recurring event's occurrences from its stored next
 * one. The latest occurrence whose alarm has passed becomes current, the first whose alarm lies
 * ahead becomes next, and the event is listed. A series that cannot go on, because of its end
 * date, its rule, the walk's limit or the last storable day, is turned off but stays listed. Each
 * test adds a series with Series, runs the step, and compares the six reminder fields at once
 * through Moved, which PrintTo spells out when they differ.
 */
#include <gtest/gtest.h>

#include "reminders/NextAlarm.h"
#include "reminders/tests/ReminderFixtures.h"
#include "schedule/ReminderForms.h"

using namespace rfx;

namespace {

// Equality covers all six fields, so one comparison checks the whole result of a step.
struct Moved {
    QString reminder, list, currentDay, alarm, nextDay, nextAlarm;
    friend bool operator==(const Moved&, const Moved&) = default;
};

void PrintTo(const Moved& m, std::ostream* os) {
    *os << m.reminder.toStdString() << " " << m.list.toStdString() << " current "
        << m.currentDay.toStdString() << " / " << m.alarm.toStdString() << " next "
        << m.nextDay.toStdString() << " / " << m.nextAlarm.toStdString();
}

// Fields are read in the order Moved declares them, which is the order the expected values are
// written in.
Moved Fields(const Store& s, int k) {
    return {s.EventReminder[k],      s.EventReminderList[k],    s.EventReminderCurrentDay[k],
            s.EventReminderAlarm[k], s.EventReminderNextDay[k], s.EventReminderNextAlarm[k]};
}

// The alarm is 9:00 less the lead: 30 Minutes gives 08:30:00, 2 Hours gives 07:00:00, and 1 Day
// gives 9:00 on the day before.
QString OccurrenceAlarmTextFor(const QString& day, const QString& lead) {
    return OccurrenceAlarmText(ParseStoredDate(day), "9:00 AM", lead);
}

// A series whose stored next occurrence is `next` (9:00 AM, 30 minutes' lead).
int Series(Store& s, EventSpec e, const QString& next, const QString& lead = "30 Minutes") {
    // Every series starts at 9:00, so each expected alarm is 9:00 less its lead.
    e.time = "9:00 AM";
    const QString alarm = OccurrenceAlarmTextFor(next, lead);
    // Both the current and the next alarm start as the stored next occurrence's alarm, which is
    // the state a walk starts from.
    return AddEventWith(s, e, {.lead = lead, .alarm = alarm, .nextDay = next, .nextAlarm = alarm});
}

}  // namespace

// The walk for each rule: the latest passed occurrence becomes current, the first future
// one next; the event is listed once.
TEST(NextAlarm, TheWalkStopsAtTheFirstFutureAlarm) {
    // Worked through: monthly on the 31st keeps counting from the first date, so April gives its
    // 30th but May is back on the 31st. Yearly on 29 February falls on the 28th in other years.
    // With a day's lead, the occurrence on the 11th alarms at 9:00 on the 10th.
    struct Case {
        const char* name;
        EventSpec event;
        QString storedNext;
        QString lead;
        QDateTime now;
        Moved expected;
    } const cases[] = {
        {"weekly, three weeks behind",
         {.date = "2026/02/03", .recurrence = "Day", .daily = "FTFFFFF"},  // Tuesdays
         "2026/02/17",
         "30 Minutes",
         kNow,
         {"True", "True", "2026/03/10", "2026/03/10 08:30:00", "2026/03/17",
          "2026/03/17 08:30:00"}},
        {"daily with a day's lead",
         {.date = "2026/03/01", .recurrence = "Day", .daily = "TTTTTTT"},
         "2026/03/05",
         "1 Day",
         kNow,
         {"True", "True", "2026/03/11", "2026/03/10 09:00:00", "2026/03/12",
          "2026/03/11 09:00:00"}},
        {"a new series whose first alarm has just passed",
         {.date = "2026/03/10", .recurrence = "Day", .daily = "FTFFFFF"},
         "2026/03/10",
         "30 Minutes",
         kNow,
         {"True", "True", "2026/03/10", "2026/03/10 08:30:00", "2026/03/17",
          "2026/03/17 08:30:00"}},
        {"monthly on the 31st, counted from the first date",
         {.date = "2024/01/31", .recurrence = "Month"},
         "2024/01/31",
         "30 Minutes",
         QDateTime(QDate(2024, 5, 15), QTime(12, 0)),
         {"True", "True", "2024/04/30", "2024/04/30 08:30:00", "2024/05/31",
          "2024/05/31 08:30:00"}},
        {"yearly on 29 February",
         {.date = "2024/02/29", .recurrence = "Year"},
         "2024/02/29",
         "30 Minutes",
         kNow,
         {"True", "True", "2026/02/28", "2026/02/28 08:30:00", "2027/02/28",
          "2027/02/28 08:30:00"}},
        {"monthly on the last Friday",
         {.date = "2026/01/30",
          .recurrence = "Month",
          .sameDate = "False",
          .number = "Last",
          .day = "Friday"},
         "2026/01/30",
         "30 Minutes",
         kNow,
         {"True", "True", "2026/02/27", "2026/02/27 08:30:00", "2026/03/27",
          "2026/03/27 08:30:00"}},
        {"monthly on the first day",
         {.date = "2026/01/01",
          .recurrence = "Month",
          .sameDate = "False",
          .number = "First",
          .day = "Day"},
         "2026/01/01",
         "30 Minutes",
         kNow,
         {"True", "True", "2026/03/01", "2026/03/01 08:30:00", "2026/04/01",
          "2026/04/01 08:30:00"}},
        {"monthly on the second Tuesday",
         {.date = "2026/01/13",
          .recurrence = "Month",
          .sameDate = "False",
          .number = "Second",
          .day = "Tuesday"},
         "2026/01/13",
         "2 Hours",
         kNow,
         {"True", "True", "2026/03/10", "2026/03/10 07:00:00", "2026/04/14",
          "2026/04/14 07:00:00"}},
    };
    for (const Case& c : cases) {
        Store s;
        const int k = Series(s, c.event, c.storedNext, c.lead);
        reminders::AdvanceEventReminder(s, k, c.now);
        // The case name labels a failure, since all the cases share one test.
        EXPECT_EQ(Fields(s, k), c.expected) << c.name;
    }
}

TEST(NextAlarm, ExceptionDatesAreNeitherCurrentNorNext) {
    Store s;
    // Tuesdays; the occurrence right after the stored one and today's are left out.
    const int k = Series(s,
                         {.date = "2026/02/24",
                          .recurrence = "Day",
                          .daily = "FTFFFFF",
                          .exceptions = "2026/03/03 2026/03/10"},
                         "2026/02/24");
    // The first two Tuesdays after the stored one are exception days and are skipped. The current
    // occurrence stays the stored one, since no other passed occurrence remains, and the next is
    // three weeks after it.
    reminders::AdvanceEventReminder(s, k, kNow);
    EXPECT_EQ(Fields(s, k), (Moved{"True", "True", "2026/02/24", "2026/02/24 08:30:00",
                                   "2026/03/17", "2026/03/17 08:30:00"}));
}

// A series that cannot go on is listed once more and then stays off: its next occurrence
// is the stored one.
TEST(NextAlarm, ASeriesThatCannotGoOnEnds) {
    // With an end date before the first Tuesday after the stored one, nothing moves but the
    // reminder flag. A later end date still lets passed Tuesdays move the current occurrence, up
    // to the last one before the end date.
    struct Case {
        const char* name;
        EventSpec event;
        Moved expected;
    } const cases[] = {
        {"end date before the first candidate",
         {.date = "2026/02/03",
          .recurrence = "Day",
          .daily = "FTFFFFF",
          .end = "True",
          .endDate = "2026/02/05"},
         {"False", "True", "2026/02/03", "2026/02/03 08:30:00", "2026/02/03",
          "2026/02/03 08:30:00"}},
        {"end date after some passed occurrences",
         {.date = "2026/02/03",
          .recurrence = "Day",
          .daily = "FTFFFFF",
          .end = "True",
          .endDate = "2026/02/20"},
         {"False", "True", "2026/02/17", "2026/02/17 08:30:00", "2026/02/03",
          "2026/02/03 08:30:00"}},
        {"no weekday flagged",
         {.date = "2026/02/03", .recurrence = "Day", .daily = "FFFFFFF"},
         {"False", "True", "2026/02/03", "2026/02/03 08:30:00", "2026/02/03",
          "2026/02/03 08:30:00"}},
        {"an ordinal the dialog never writes",
         {.date = "2026/02/03",
          .recurrence = "Month",
          .sameDate = "False",
          .number = "Fifth",
          .day = "Tuesday"},
         {"False", "True", "2026/02/03", "2026/02/03 08:30:00", "2026/02/03",
          "2026/02/03 08:30:00"}},
    };
    for (const Case& c : cases) {
        Store s;
        const int k = Series(s, c.event, "2026/02/03");
        // No flagged weekday and an unknown ordinal both give no candidate at all, so they end
        // like a series whose end date has already passed.
        reminders::AdvanceEventReminder(s, k, kNow);
        EXPECT_EQ(Fields(s, k), c.expected) << c.name;
    }
}

// A walk that would need more than 32767 candidates to reach a future alarm ends there,
// as a series that cannot go on; its steps are cheap, so even this walk is quick.
TEST(NextAlarm, AWalkFromCenturiesBackGivesUpAfter32767Candidates) {
    // Every day is an occurrence, so each candidate is one day. The walk stops with current 32767
    // days after the start, which is still far in the past.
    Store s;
    const int k = Series(s, {.date = "1013/03/02", .recurrence = "Day", .daily = "TTTTTTT"},
                         "1013/03/02");
    reminders::AdvanceEventReminder(s, k, kNow);
    // The expected current day is computed from the start plus the 32767 days walked, not written
    // out.
    const QString last = FormatStoredDate(QDate(1013, 3, 2).addDays(32767));
    EXPECT_EQ(Fields(s, k), (Moved{"False", "True", last, last + " 08:30:00", "1013/03/02",
                                   "1013/03/02 08:30:00"}));
}

// A series whose next candidate falls after 9999/12/31 has no occurrence a stored date can
// name: it ends like one past its end date, and every text it writes reads back.
TEST(NextAlarm, ASeriesRunningPastTheLastStoredDayEnds) {
    // Monthly from December and yearly on the last Sunday of December both need a day in the year
    // after 9999, and daily from the 31st has nothing after it.
    struct Case {
        const char* name;
        EventSpec event;
        QString storedNext;
        QString lead;
        Moved expected;
    } const cases[] = {
        {"monthly on the same date",
         {.date = "9999/12/01", .recurrence = "Month"},
         "9999/12/01",
         "30 Minutes",
         {"False", "True", "9999/12/01", "9999/12/01 08:30:00", "9999/12/01",
          "9999/12/01 08:30:00"}},
        {"yearly on the last Sunday",
         {.date = "9999/12/26",
          .recurrence = "Year",
          .sameDate = "False",
          .number = "Last",
          .day = "Sunday"},
         "9999/12/26",
         "30 Minutes",
         {"False", "True", "9999/12/26", "9999/12/26 08:30:00", "9999/12/26",
          "9999/12/26 08:30:00"}},
        {"daily, on the last day",
         {.date = "9999/12/30", .recurrence = "Day", .daily = "TTTTTTT"},
         "9999/12/31",
         "30 Minutes",
         {"False", "True", "9999/12/31", "9999/12/31 08:30:00", "9999/12/31",
          "9999/12/31 08:30:00"}},
    };
    for (const Case& c : cases) {
        Store s;
        // In the daily case, the stored next occurrence on the 31st has passed its alarm by noon
        // and becomes current; then the walk runs off the end.
        const int k = Series(s, c.event, c.storedNext, c.lead);
        // Now lies past the stored alarm, so the walk has to look beyond it.
        reminders::AdvanceEventReminder(s, k, QDateTime(QDate(9999, 12, 31), QTime(12, 0)));
        EXPECT_EQ(Fields(s, k), c.expected) << c.name;
    }
}

// A negative lead (from a hand-edited file) is none, as everywhere: the series is armed at
// its next occurrence's start, never after it.
TEST(NextAlarm, ANegativeLeadArmsTheSeriesAtTheOccurrencesStart) {
    Store s;
    const int k = Series(s, {.date = "9000/03/02", .recurrence = "Day", .daily = "TTTTTTT"},
                         "9000/03/02", "-99999999 Days");
    // Stored alarms set long before now make the stored occurrence a passed one, so the walk moves
    // on to the next day.
    s.EventReminderAlarm.replace(k, "2026/03/02 08:30:00");
    s.EventReminderNextAlarm.replace(k, "2026/03/02 08:30:00");
    // The passed occurrence keeps the alarm text it had as current. The next day's alarm is its
    // 9:00 start, because the lead counts as none.
    reminders::AdvanceEventReminder(s, k, kNow);
    EXPECT_EQ(Fields(s, k), (Moved{"True", "True", "9000/03/02", "2026/03/02 08:30:00",
                                   "9000/03/03", "9000/03/03 09:00:00"}));
}
