/*
 * Builds a sample data set in an in-memory Store and saves it into the data folders of the U3
 * drive. Records are added kind by kind through AddRecord, and each group is saved as soon as it
 * is complete. Every date and alarm is counted from the platform clock's today or now, so the data
 * always lies around the day it is written. The result is true only when all five saved flags are
 * set.
 */
#include "app/SampleData.h"

#include <initializer_list>
#include <utility>

#include "platform/Clock.h"
#include "platform/U3Env.h"
#include "schedule/ReminderForms.h"
#include "school/AssignmentRules.h"
#include "store/DataFiles.h"
#include "store/DataFolders.h"
#include "store/Store.h"
#include "store/StoredDates.h"

namespace {

// Appends an empty record of the kind and fills the named fields.
void AddRecord(Store& s, Kind kind,
               std::initializer_list<std::pair<StoreColumn*, QString>> fields) {
    // Every column of the kind gets an empty string, so the columns stay the same length and any
    // field left unnamed stays empty. The count after the append is the new record's position,
    // because positions start at 1; AssignmentNotes.replace(1, ...) below reaches the first
    // assignment.
    for (StoreColumn* c : s.columns(kind))
        c->append(QString());
    const int p = s.count(kind);
    for (const auto& [column, value] : fields)
        column->replace(p, value);
}

// Negative counts give past days; for example, Day(-40) is forty days before today.
QString Day(int days) {
    return FormatStoredDate(platform::Today().addDays(days));
}

// An alarm some minutes from now (negative: passed).
QString AlarmFromNow(int minutes) {
    // The minutes are widened before the multiply, so the seconds are computed in 64 bits.
    return AlarmText(platform::Now().addSecs(qint64(minutes) * 60));
}

}  // namespace

bool WriteSampleData() {
    Store s;
    // If the folders cannot be set up, the function returns false before any record is built.
    if (!SetupDataFolders(s, platform::U3())) return false;
    // The term runs from 40 days ago to 60 days ahead, so today falls inside it.
    AddRecord(s, Kind::Term,
              {{&s.TermID, "1"},
               {&s.TermName, "Spring Term"},
               {&s.TermStart, Day(-40)},
               {&s.TermEnd, Day(60)}});
    const char* classes[][4] = {{"1", "Biology", "0", "13434828"},    // light green
                                {"2", "Chemistry", "0", "16764057"},  // light blue
                                // Record text as typed, markup-like characters included,
                                // for the exported pages.
                                {"3", "English & <Lit>", "16777215", "8388736"}};
    for (const auto& c : classes)
        AddRecord(s, Kind::Class,
                  {{&s.ClassID, c[0]},
                   {&s.ClassTerm, "1"},
                   {&s.ClassName, c[1]},
                   {&s.ClassForeColor, c[2]},
                   {&s.ClassBackColor, c[3]},
                   {&s.ClassCredits, "3"}});
    // One term exists, so the next new term gets id 2.
    s.NextTermID = 2;
    // The terms and classes are saved before the assignments that name class ids 1 to 3.
    SaveTermsAndClasses(s);

    s.CurrentTermID = 1;
    // Fields are held as the text they are stored as; due counts days from today.
    struct Homework {
        const char *cls, *desc, *type, *time, *done, *priority, *reminder, *score, *total;
        int due;
    };
    const Homework homework[] = {
        {"1", "Cell structure worksheet", "Assignment", "00 : 45", "False", "True", "True", "", "",
         0},
        {"2", "Titration lab report: 5 \u00b5L <HCl> & \"NaOH\"", "Report", "02 : 00", "False",
         "False", "False", "", "", 0},
        {"3", "Read \"Les Mis\u00e9rables\" <ch. 4 & 5> \u2013 \u20ac2 copy", "Reading", "01 : 30",
         "True", "False", "False", "46", "50", 0},
        {"1", "", "Quiz", "00 : 30", "False", "False", "True", "17", "20", 1},
        {"2", "Periodic table test", "Test", "03 : 00", "False", "True", "False", "", "", 3},
        {"3", "Essay outline", "Project", "01 : 00", "True", "False", "False", "34", "40", -2},
        {"2", "Lab safety quiz", "Quiz", "00 : 15", "True", "False", "False", "38", "50", -5},
    };
    // Ids follow array order from 1, and id++ leaves id one past the last; with seven homework
    // rows, NextAssignmentID becomes 8.
    int id = 1;
    for (const Homework& h : homework) {
        const AssignmentGrade grade = GradeOf(h.score, h.total);
        // A finished item has no time left and is 100% complete. The reminder is set for 7:00 PM
        // the day before it is due. Its alarm is 15 minutes ago for an item due today and 1440
        // minutes (one day) ahead for the rest.
        AddRecord(
            s, Kind::Assignment,
            {{&s.AssignmentID, QString::number(id++)},
             {&s.AssignmentClass, h.cls},
             {&s.AssignmentDate, Day(h.due)},
             {&s.AssignmentDesc, h.desc},
             {&s.AssignmentType, h.type},
             {&s.AssignmentPriority, h.priority},
             {&s.AssignmentEstTime, h.time},
             {&s.AssignmentTimeLeft, h.done == QLatin1String("True") ? "00 : 00" : h.time},
             {&s.AssignmentDone, h.done},
             {&s.AssignmentScore, h.score},
             {&s.AssignmentTotal, h.total},
             {&s.AssignmentGrade, grade.percent},
             {&s.AssignmentReminder, h.reminder},
             {&s.AssignmentReminderDate, Day(h.due - 1)},
             {&s.AssignmentReminderTime, "7:00 PM"},
             // Today's reminder has fallen due; tomorrow's has not.
             {&s.AssignmentReminderAlarm, AlarmFromNow(h.due == 0 ? -15 : 1440)},
             {&s.AssignmentReminderList, "False"},
             {&s.AssignmentPercentComplete, h.done == QLatin1String("True") ? "100%" : "0%"}});
    }
    // Position 1 is "Cell structure worksheet"; the notes break their line with CR LF.
    s.AssignmentNotes.replace(1, "Label the organelles.\r\nUse the diagram on page 42.");
    s.NextAssignmentID = id;
    SaveAssignments(s);

    struct Task {
        const char *desc, *type, *priority, *dated, *done, *reminder;
        int day;
    };
    const Task tasks[] = {
        {"Buy <lab> goggles & \u201csafety\u201d gear \u2013 12 \u20ac", "School", "High", "True",
         "False", "True", 0},
        {"Call the library", "Personal", "None", "True", "True", "False", 0},
        {"Plan the weekend trip", "Recreation", "Low", "False", "False", "False", 0},
        {"Return the borrowed calculator", "Friends", "Medium", "True", "False", "False", 2},
    };
    // Ids restart at 1 for each kind.
    id = 1;
    // Every task's alarm is five minutes past, so the first task, the only one with its reminder
    // on, has already fallen due.
    for (const Task& t : tasks)
        AddRecord(s, Kind::Task,
                  {{&s.TaskID, QString::number(id++)},
                   {&s.TaskDate, Day(t.day)},
                   {&s.TaskDesc, t.desc},
                   {&s.TaskDateExists, t.dated},
                   {&s.TaskType, t.type},
                   {&s.TaskPriority, t.priority},
                   {&s.TaskDone, t.done},
                   {&s.TaskReminder, t.reminder},
                   {&s.TaskReminderAlarm, AlarmFromNow(-5)},
                   {&s.TaskReminderList, "False"},
                   {&s.TaskPercentComplete, "0"}});
    // There are four tasks, so NextTaskID is 5.
    s.NextTaskID = id;
    SaveTasks(s);

    struct Event {
        const char *desc, *type, *time, *duration, *recurrence, *reminder, *lead;
        int day;
    };
    // Today, "Study group" (9:00 AM for two hours) overlaps "Dentist" at 9:30 AM. "Morning run"
    // repeats daily from ten days ago.
    const Event events[] = {
        {"Study group", "Study Time", "9:00 AM", "2 Hours", "None", "False", "30 Minutes", 0},
        {"Dentist", "Personal", "9:30 AM", "45 Minutes", "None", "True", "1 Day", 0},
        {"Morning run", "Recreation", "7:00 AM", "30 Minutes", "Day", "True", "15 Minutes", -10},
        {"Sam's <b>birthday</b> & \"party\" \u2022 Zo\u00eb", "Birthday", "6:00 PM", "3 Hours",
         "None", "True", "2 Days", 1},
        {"", "Work", "2:00 PM", "1.5 Hours", "None", "False", "30 Minutes", 0},
    };
    id = 1;
    for (const Event& e : events)
        AddRecord(s, Kind::Event,
                  {{&s.EventID, QString::number(id++)},
                   {&s.EventDate, Day(e.day)},
                   {&s.EventTime, e.time},
                   {&s.EventDuration, e.duration},
                   {&s.EventDesc, e.desc},
                   {&s.EventType, e.type},
                   {&s.EventRecurrence, e.recurrence},
                   {&s.EventRepeatDaily, "TTTTTTT"},
                   {&s.EventSameDate, "True"},
                   {&s.EventRepeatNumber, "First"},
                   {&s.EventRepeatDay, "Day"},
                   {&s.EventEnd, "False"},
                   {&s.EventReminder, e.reminder},
                   // The reminder fields as the event editor leaves them: both occurrences
                   // at the event's date, the alarm its start less the lead.
                   {&s.EventReminderTime, e.lead},
                   {&s.EventReminderAlarm,
                    OccurrenceAlarmText(platform::Today().addDays(e.day), e.time, e.lead)},
                   {&s.EventReminderNextAlarm,
                    OccurrenceAlarmText(platform::Today().addDays(e.day), e.time, e.lead)},
                   {&s.EventReminderCurrentDay, Day(e.day)},
                   {&s.EventReminderNextDay, Day(e.day)},
                   {&s.EventReminderList, "False"}});
    // There are five events, so NextEventID is 6.
    s.NextEventID = id;
    SaveEvents(s);
    // Every group is saved even after one of them fails, so any single failed save makes the
    // result false.
    return s.TermsSaved && s.ClassesSaved && s.AssignmentsSaved && s.TasksSaved && s.EventsSaved;
}

