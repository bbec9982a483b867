#pragma once
// Records with reminder fields for the reminders tests, built on the schedule tests' record
// builders, and savers that record which file would be written.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QStringList>

#include "reminders/ReminderCheck.h"
#include "schedule/tests/StoreFixtures.h"

namespace rfx {

using namespace fixtures;

// The moment the tests run at: the test support's pinned clock, Tuesday 2026-03-10 09:30.
inline const QDateTime kNow(QDate(2026, 3, 10), QTime(9, 30));

// An alarm text some minutes from kNow (negative: in the past).
inline QString AlarmIn(qint64 minutes) {
    const QDateTime t = kNow.addSecs(minutes * 60);
    return FormatStoredDate(t.date()) + t.time().toString(" HH:mm:00");
}

// The five reminder fields of a task or an assignment.
struct ItemReminder {
    QString reminder = "True";
    QString alarm = AlarmIn(-5);
    QString list = "False";
};

// Writes the five reminder fields of record p; its reminder day and time are the alarm's.
inline void SetItemReminder(int p, const ItemReminder& r, StoreColumn& reminder, StoreColumn& alarm,
                            StoreColumn& list, StoreColumn& day, StoreColumn& time) {
    reminder.replace(p, r.reminder);
    alarm.replace(p, r.alarm);
    list.replace(p, r.list);
    day.replace(p, r.alarm.left(10));
    time.replace(p, r.alarm.mid(11, 5));
}

inline int AddTaskWith(Store& s, const TaskSpec& t, const ItemReminder& r) {
    const int p = AddTask(s, t);
    SetItemReminder(p, r, s.TaskReminder, s.TaskReminderAlarm, s.TaskReminderList,
                    s.TaskReminderDate, s.TaskReminderTime);
    return p;
}

inline int AddAssignmentWith(Store& s, const AssignmentSpec& a, const ItemReminder& r) {
    const int p = AddAssignment(s, a);
    SetItemReminder(p, r, s.AssignmentReminder, s.AssignmentReminderAlarm, s.AssignmentReminderList,
                    s.AssignmentReminderDate, s.AssignmentReminderTime);
    return p;
}

// The seven reminder fields of an event; empty days and next alarm take the event date and
// the alarm.
struct EventReminder {
    QString reminder = "True";
    QString lead = "30 Minutes";
    QString alarm = "";
    QString list = "False";
    QString currentDay = "";
    QString nextDay = "";
    QString nextAlarm = "";
};

inline int AddEventWith(Store& s, const EventSpec& e, const EventReminder& r) {
    const int k = AddEvent(s, e);
    s.EventReminder.replace(k, r.reminder);
    s.EventReminderTime.replace(k, r.lead);
    s.EventReminderAlarm.replace(k, r.alarm);
    s.EventReminderList.replace(k, r.list);
    s.EventReminderCurrentDay.replace(k, r.currentDay.isEmpty() ? e.date : r.currentDay);
    s.EventReminderNextDay.replace(k, r.nextDay.isEmpty() ? e.date : r.nextDay);
    s.EventReminderNextAlarm.replace(k, r.nextAlarm.isEmpty() ? r.alarm : r.nextAlarm);
    return k;
}

// Savers that write nothing and note each file they were asked to save.
struct SaveLog {
    QStringList saves;
    reminders::ReminderSavers savers() {
        return {[this](Store&) { saves << "tasks"; }, [this](Store&) { saves << "assignments"; },
                [this](Store&) { saves << "events"; }};
    }
};

// The check's data: the store, the type table, the window's rows and flags, and the
// savers' log.
class ReminderTest : public ::testing::Test {
protected:
    // Runs the check at `now`.
    bool Check(const QDateTime& now = kNow) {
        return reminders::CollectPopupReminders(s, types, rows, flags, log.savers(), now);
    }

    Store s;
    TypeTable types;
    PopupReminderRows rows;
    reminders::ReminderCheckFlags flags;
    SaveLog log;
};

}  // namespace rfx
