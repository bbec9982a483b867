#pragma once
// Small builders of store records for the schedule tests: each appends one record to every
// column of its kind and fills the fields a test names, with plain defaults for the rest.
#include <QDate>
#include <QString>

#include "schedule/TypeTable.h"
#include "schedule/tests/QtTestHelpers.h"
#include "store/Store.h"
#include "store/StoredDates.h"

namespace fixtures {

// The day most tests look at, and the back colours the totals write: white, and the
// palette's green ("&HE2F7E1") and red ("&HE5E5FF") as colour numbers.
inline const QDate kDay(2026, 3, 10);
constexpr long long kWhite = 16777215;
constexpr long long kGreen = 0xE2F7E1;
constexpr long long kRed = 0xE5E5FF;

// A day some days from another, as a stored date text ("2026/03/10").
inline QString DateText(const QDate& day, int days = 0) {
    return FormatStoredDate(day.addDays(days));
}

// Appends an empty record of the kind; its position.
inline int AppendRecord(Store& s, Kind kind) {
    for (StoreColumn* c : s.columns(kind))
        c->append(QString());
    return s.count(kind);
}

struct EventSpec {
    QString date;
    QString recurrence = "None";
    QString daily = "FFFFFFF";
    QString sameDate = "True";
    QString number = "First";
    QString day = "Day";
    QString end = "False";
    QString endDate = "";
    QString exceptions = "";
    QString desc = "Event";
    QString type = "None";
    QString time = "9:00 AM";
    QString duration = "30 Minutes";
    QString reminder = "False";
};

// The event's id is its position.
inline int AddEvent(Store& s, const EventSpec& e) {
    const int k = AppendRecord(s, Kind::Event);
    s.EventID.replace(k, QString::number(k));
    s.EventDate.replace(k, e.date);
    s.EventRecurrence.replace(k, e.recurrence);
    s.EventRepeatDaily.replace(k, e.daily);
    s.EventSameDate.replace(k, e.sameDate);
    s.EventRepeatNumber.replace(k, e.number);
    s.EventRepeatDay.replace(k, e.day);
    s.EventEnd.replace(k, e.end);
    s.EventEndDate.replace(k, e.endDate);
    s.EventExceptions.replace(k, e.exceptions);
    s.EventDesc.replace(k, e.desc);
    s.EventType.replace(k, e.type);
    s.EventTime.replace(k, e.time);
    s.EventDuration.replace(k, e.duration);
    s.EventReminder.replace(k, e.reminder);
    return k;
}

struct ClassSpec {
    QString id;
    QString term = "1";
    QString name = "Biology";
    QString foreColor = "0";
    QString backColor = "16777215";
};

inline int AddClass(Store& s, const ClassSpec& c) {
    const int p = AppendRecord(s, Kind::Class);
    s.ClassID.replace(p, c.id);
    s.ClassTerm.replace(p, c.term);
    s.ClassName.replace(p, c.name);
    s.ClassForeColor.replace(p, c.foreColor);
    s.ClassBackColor.replace(p, c.backColor);
    return p;
}

struct AssignmentSpec {
    QString date;
    QString desc = "Assignment";
    QString done = "False";
    QString classId = "1";
    QString timeLeft = "00 : 30";
    QString estimate = "00 : 00";
    QString type = "Homework";
    QString reminder = "False";
    QString id = "";  // empty: the record's position
};

inline int AddAssignment(Store& s, const AssignmentSpec& a) {
    const int p = AppendRecord(s, Kind::Assignment);
    s.AssignmentID.replace(p, a.id.isEmpty() ? QString::number(p) : a.id);
    s.AssignmentDate.replace(p, a.date);
    s.AssignmentDesc.replace(p, a.desc);
    s.AssignmentDone.replace(p, a.done);
    s.AssignmentClass.replace(p, a.classId);
    s.AssignmentTimeLeft.replace(p, a.timeLeft);
    s.AssignmentEstTime.replace(p, a.estimate);
    s.AssignmentType.replace(p, a.type);
    s.AssignmentReminder.replace(p, a.reminder);
    return p;
}

struct TaskSpec {
    QString date;
    QString dated = "True";
    QString type = "None";
    QString done = "False";
    QString desc = "Task";
    QString reminder = "False";
};

inline int AddTask(Store& s, const TaskSpec& t) {
    const int p = AppendRecord(s, Kind::Task);
    s.TaskID.replace(p, QString::number(p));
    s.TaskDate.replace(p, t.date);
    s.TaskDateExists.replace(p, t.dated);
    s.TaskType.replace(p, t.type);
    s.TaskDone.replace(p, t.done);
    s.TaskDesc.replace(p, t.desc);
    s.TaskReminder.replace(p, t.reminder);
    return p;
}

// A study session: nothing in the program adds one, but the builders read them.
inline int AddSession(Store& s, const QString& assignment, const QString& time,
                      const QString& date) {
    s.StudySessionID.append(QString::number(s.StudySessionID.count() + 1));
    s.StudySessionAssignment.append(assignment);
    s.StudySessionTime.append(time);
    s.StudySessionDate.append(date);
    return s.StudySessionID.count();
}

inline void AddType(TypeTable& t, const char* category, const char* name, const char* custom,
                    long long fore, long long back) {
    t.TypeCategory << category;
    t.TypeName << name;
    t.TypeCustomName << custom;
    t.TypeForeColor << fore;
    t.TypeBackColor << back;
}

}  // namespace fixtures
