#pragma once
// Small builders of store records for the schedule tests: each appends one record to every
// column of its kind and fills the fields a test names.
#include <QDate>
#include <QString>

#include "schedule/TypeTable.h"
#include "schedule/tests/QtTestHelpers.h"
#include "store/Store.h"

namespace fixtures {

// The day most tests look at, and the back colours the totals write: white, and the
// palette's green ("&HE2F7E1") and red ("&HE5E5FF") as colour numbers.
inline const QDate kDay(2026, 3, 10);
constexpr long long kWhite = 16777215;
constexpr long long kGreen = 0xE2F7E1;
constexpr long long kRed = 0xE5E5FF;

// Appends an empty record of the kind; its position.
inline int AppendRecord(Store& s, Kind kind) {
    for (StoreColumn* c : s.columns(kind))
        c->append(QString());
    return s.count(kind);
}

struct EventSpec {
    const char* date;
    const char* recurrence = "None";
    const char* daily = "FFFFFFF";
    const char* sameDate = "True";
    const char* number = "First";
    const char* day = "Day";
    const char* end = "False";
    const char* endDate = "";
    const char* exceptions = "";
    const char* desc = "Event";
    const char* type = "None";
    const char* time = "9:00 AM";
    const char* duration = "30 Minutes";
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
    return k;
}

struct ClassSpec {
    const char* id;
    const char* term;
    const char* name;
    const char* foreColor = "0";
    const char* backColor = "16777215";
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
    const char* date;
    const char* desc = "Assignment";
    const char* done = "False";
    const char* classId = "1";
    const char* timeLeft = "00 : 30";
};

inline int AddAssignment(Store& s, const AssignmentSpec& a) {
    const int p = AppendRecord(s, Kind::Assignment);
    s.AssignmentID.replace(p, QString::number(p));
    s.AssignmentDate.replace(p, a.date);
    s.AssignmentDesc.replace(p, a.desc);
    s.AssignmentDone.replace(p, a.done);
    s.AssignmentClass.replace(p, a.classId);
    s.AssignmentTimeLeft.replace(p, a.timeLeft);
    return p;
}

struct TaskSpec {
    const char* date;
    const char* dated = "True";
    const char* type = "None";
    const char* done = "False";
    const char* desc = "Task";
};

inline int AddTask(Store& s, const TaskSpec& t) {
    const int p = AppendRecord(s, Kind::Task);
    s.TaskID.replace(p, QString::number(p));
    s.TaskDate.replace(p, t.date);
    s.TaskDateExists.replace(p, t.dated);
    s.TaskType.replace(p, t.type);
    s.TaskDone.replace(p, t.done);
    s.TaskDesc.replace(p, t.desc);
    return p;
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
