/*
 * Builds records in a Store for the schedule tests, one builder per record kind. AddRecord does
 * the shared work: it appends an empty value to every column of the kind, then writes each named
 * field at the new position. Each kind's struct carries plain defaults, so a test sets only the
 * fields it cares about. The Add overloads pass those fields on and then fill the id column.
 */
#pragma once
// Record builders for the schedule tests: each adds one record with the fields a test
// names and plain defaults for the rest.
#include <QString>
#include <utility>

#include "store/Store.h"

namespace schedtest {

using Field = std::pair<StoreColumn Store::*, QString>;

// Appends a record of the kind with every column empty, then sets the given fields.
inline int AddRecord(Store& s, Kind kind, std::initializer_list<Field> fields) {
    // Appending to every column of the kind keeps all its columns the same length. Fields that no
    // builder names therefore still hold an empty value at the new position.
    for (StoreColumn* c : s.columns(kind))
        c->append(QString());
    // After the append, the kind's count is the position the fields are written to and the value
    // returned.
    const int k = s.count(kind);
    // Each field pairs a pointer to a Store column with its text. If two fields name the same
    // column, the later one wins.
    for (const auto& [column, value] : fields)
        (s.*column).replace(k, value);
    return k;
}

struct Assignment {
    QString due;
    QString done = "False";
    QString timeLeft = "00 : 00";
    QString estimate = "00 : 00";
    QString desc = "Essay";
    QString classId = "1";
    QString type = "Homework";
    QString reminder = "False";
    QString id = "";  // empty: the record's position
};
inline int Add(Store& s, const Assignment& a) {
    const int k = AddRecord(s, Kind::Assignment,
                            {{&Store::AssignmentDate, a.due},
                             {&Store::AssignmentDone, a.done},
                             {&Store::AssignmentTimeLeft, a.timeLeft},
                             {&Store::AssignmentEstTime, a.estimate},
                             {&Store::AssignmentDesc, a.desc},
                             {&Store::AssignmentClass, a.classId},
                             {&Store::AssignmentType, a.type},
                             {&Store::AssignmentReminder, a.reminder}});
    // An empty id falls back to the position, so a record added at position 3 gets the id "3".
    s.AssignmentID.replace(k, a.id.isEmpty() ? QString::number(k) : a.id);
    return k;
}

struct Task {
    QString date;
    QString dateExists = "True";
    QString done = "False";
    QString desc = "Chore";
    QString type = "None";
    QString reminder = "False";
};
inline int Add(Store& s, const Task& t) {
    const int k = AddRecord(s, Kind::Task,
                            {{&Store::TaskDate, t.date},
                             {&Store::TaskDateExists, t.dateExists},
                             {&Store::TaskDone, t.done},
                             {&Store::TaskDesc, t.desc},
                             {&Store::TaskType, t.type},
                             {&Store::TaskReminder, t.reminder}});
    // The task id is always the record's position; Task has no id field to override it.
    s.TaskID.replace(k, QString::number(k));
    return k;
}

struct Event {
    QString date;
    QString recurrence = "None";
    QString daily = "FFFFFFF";
    QString sameDate = "True";
    QString number = "First";
    QString day = "Day";
    QString end = "False";
    QString endDate = "";
    QString exceptions = "";
    QString type = "Other";
    QString desc = "Event";
    QString time = "9:00 AM";
    QString duration = "1 Hour";
    QString reminder = "False";
};
inline int Add(Store& s, const Event& e) {
    const int k = AddRecord(s, Kind::Event,
                            {{&Store::EventDate, e.date},
                             {&Store::EventRecurrence, e.recurrence},
                             {&Store::EventRepeatDaily, e.daily},
                             {&Store::EventSameDate, e.sameDate},
                             {&Store::EventRepeatNumber, e.number},
                             {&Store::EventRepeatDay, e.day},
                             {&Store::EventEnd, e.end},
                             {&Store::EventEndDate, e.endDate},
                             {&Store::EventExceptions, e.exceptions},
                             {&Store::EventType, e.type},
                             {&Store::EventDesc, e.desc},
                             {&Store::EventTime, e.time},
                             {&Store::EventDuration, e.duration},
                             {&Store::EventReminder, e.reminder}});
    // Like the task id, the event id is always the record's position.
    s.EventID.replace(k, QString::number(k));
    return k;
}

struct Class {
    QString id;
    QString term = "1";
    QString name = "Biology";
    QString fore = "255";
    QString back = "65280";
};
inline int Add(Store& s, const Class& c) {
    // The class id is written exactly as given. It is not derived from the position, so a Class
    // left without an id keeps an empty id.
    return AddRecord(s, Kind::Class,
                     {{&Store::ClassID, c.id},
                      {&Store::ClassTerm, c.term},
                      {&Store::ClassName, c.name},
                      {&Store::ClassForeColor, c.fore},
                      {&Store::ClassBackColor, c.back}});
}

// A study session: nothing in the program adds one, but the builders read them.
inline int AddSession(Store& s, const QString& assignment, const QString& time,
                      const QString& date) {
    // The new id is one more than the count before the append, so the first session gets "1". The
    // four session columns are appended together so they stay the same length.
    s.StudySessionID.append(QString::number(s.StudySessionID.count() + 1));
    s.StudySessionAssignment.append(assignment);
    s.StudySessionTime.append(time);
    s.StudySessionDate.append(date);
    // After the append, the count equals the id just given.
    return s.StudySessionID.count();
}

// A stored date text some days from a day.
inline QString DateText(const QDate& day, int days = 0) {
    // A negative number of days steps back from the day.
    return day.addDays(days).toString(QStringLiteral("yyyy/MM/dd"));
}

}  // namespace schedtest
