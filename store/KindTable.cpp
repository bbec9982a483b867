/*
 * Describes each of the five kinds as one constant table: two element names, each attribute name
 * paired with the Store column it fills and a flag, then a column, the id column, the saved flag
 * and the next-id counter. KindTableFor maps a kind to its table, fileName maps a table to its
 * file in the data folder, and AllKinds lists the kinds in a fixed order. The readers, writers and
 * the prefetch find a kind's file and columns through these tables.
 */
#include "store/KindTable.h"

namespace {

// Every table lists id first; of the trailing members the first column is TermName here, ClassName
// for classes and the id column itself for assignments, tasks and events.
const KindTable kTerms{Kind::Term,
                       "term_data",
                       "term",
                       {{"id", &Store::TermID, false},
                        {"name", &Store::TermName, false},
                        {"start", &Store::TermStart, true},
                        {"end", &Store::TermEnd, true}},
                       &Store::TermName,
                       &Store::TermID,
                       &Store::TermsSaved,
                       &Store::NextTermID};

// Classes pass no counter, so ReadOneFile reads them with a local counter that is then discarded,
// and no next free class id is kept in the store.
const KindTable kClasses{Kind::Class,
                         "class_data",
                         "class",
                         {{"id", &Store::ClassID, false},
                          {"term", &Store::ClassTerm, false},
                          {"name", &Store::ClassName, false},
                          {"credits", &Store::ClassCredits, false},
                          {"forecolor", &Store::ClassForeColor, false},
                          {"backcolor", &Store::ClassBackColor, false},
                          {"notes", &Store::ClassNotes, false}},
                         &Store::ClassName,
                         &Store::ClassID,
                         &Store::ClassesSaved};

const KindTable kAssignments{Kind::Assignment,
                             "assignment_data",
                             "assignment",
                             {{"id", &Store::AssignmentID, false},
                              {"class", &Store::AssignmentClass, false},
                              {"date", &Store::AssignmentDate, true},
                              {"desc", &Store::AssignmentDesc, false},
                              {"type", &Store::AssignmentType, false},
                              {"priority", &Store::AssignmentPriority, false},
                              {"est_time", &Store::AssignmentEstTime, false},
                              {"time_left", &Store::AssignmentTimeLeft, false},
                              {"percent_complete", &Store::AssignmentPercentComplete, false},
                              {"done", &Store::AssignmentDone, false},
                              {"score", &Store::AssignmentScore, false},
                              {"total", &Store::AssignmentTotal, false},
                              {"grade", &Store::AssignmentGrade, false},
                              {"reminder", &Store::AssignmentReminder, false},
                              {"reminderdate", &Store::AssignmentReminderDate, true},
                              {"remindertime", &Store::AssignmentReminderTime, false},
                              {"reminderalarm", &Store::AssignmentReminderAlarm, false},
                              {"reminderlist", &Store::AssignmentReminderList, false},
                              {"notes", &Store::AssignmentNotes, false}},
                             &Store::AssignmentID,
                             &Store::AssignmentID,
                             &Store::AssignmentsSaved,
                             &Store::NextAssignmentID};

// The attribute strings are per table, reminder_date here against reminderdate for assignments, so
// one table's names cannot be reused for another.
const KindTable kTasks{Kind::Task,
                       "task_data",
                       "task",
                       {{"id", &Store::TaskID, false},
                        {"date", &Store::TaskDate, true},
                        {"desc", &Store::TaskDesc, false},
                        {"date_exists", &Store::TaskDateExists, false},
                        {"type", &Store::TaskType, false},
                        {"priority", &Store::TaskPriority, false},
                        {"percent_complete", &Store::TaskPercentComplete, false},
                        {"done", &Store::TaskDone, false},
                        {"reminder", &Store::TaskReminder, false},
                        {"reminder_date", &Store::TaskReminderDate, true},
                        {"reminder_time", &Store::TaskReminderTime, false},
                        {"reminder_alarm", &Store::TaskReminderAlarm, false},
                        {"reminder_list", &Store::TaskReminderList, false},
                        {"notes", &Store::TaskNotes, false}},
                       &Store::TaskID,
                       &Store::TaskID,
                       &Store::TasksSaved,
                       &Store::NextTaskID};

// Of the two end columns only end_date carries the true flag, which in every table is set only on
// start, end and the date columns.
const KindTable kEvents{Kind::Event,
                        "event_data",
                        "event",
                        {{"id", &Store::EventID, false},
                         {"date", &Store::EventDate, true},
                         {"time", &Store::EventTime, false},
                         {"duration", &Store::EventDuration, false},
                         {"desc", &Store::EventDesc, false},
                         {"type", &Store::EventType, false},
                         {"recurrence", &Store::EventRecurrence, false},
                         {"exceptions", &Store::EventExceptions, false},
                         {"parent_id", &Store::EventParentID, false},
                         {"same_date", &Store::EventSameDate, false},
                         {"repeat_number", &Store::EventRepeatNumber, false},
                         {"repeat_day", &Store::EventRepeatDay, false},
                         {"repeat_daily", &Store::EventRepeatDaily, false},
                         {"end", &Store::EventEnd, false},
                         {"end_date", &Store::EventEndDate, true},
                         {"reminder", &Store::EventReminder, false},
                         {"reminder_time", &Store::EventReminderTime, false},
                         {"reminder_alarm", &Store::EventReminderAlarm, false},
                         {"reminder_list", &Store::EventReminderList, false},
                         {"reminder_currentday", &Store::EventReminderCurrentDay, false},
                         {"reminder_nextday", &Store::EventReminderNextDay, false},
                         {"reminder_nextalarm", &Store::EventReminderNextAlarm, false},
                         {"notes", &Store::EventNotes, false}},
                        &Store::EventID,
                        &Store::EventID,
                        &Store::EventsSaved,
                        &Store::NextEventID};

}  // namespace

// Only assignments depend on termId: term 7 gives assignments_7.xml, term 0 assignments_0.xml and
// term -3 assignments_-3.xml, a name ShowFileError's pattern accepts but the counter scan's
// one-to-five-digit pattern skips.
QString KindTable::fileName(int termId) const {
    switch (kind) {
        case Kind::Term:
            return QStringLiteral("terms.xml");
        case Kind::Class:
            return QStringLiteral("classes.xml");
        case Kind::Assignment:
            return QStringLiteral("assignments_") + QString::number(termId) +
                   QStringLiteral(".xml");
        case Kind::Task:
            return QStringLiteral("tasks.xml");
        case Kind::Event:
            return QStringLiteral("events.xml");
    }
    // Reached only for a Kind value outside the five cases; the caller then gets an empty name.
    return QString();
}

// Uses the store's CurrentTermID, which the other four kinds ignore, so the assignment file
// follows whichever term is current at the call.
QString KindTable::fileName(const Store& store) const {
    return fileName(store.CurrentTermID);
}

const KindTable& KindTableFor(Kind kind) {
    switch (kind) {
        case Kind::Term:
            return kTerms;
        case Kind::Class:
            return kClasses;
        case Kind::Assignment:
            return kAssignments;
        case Kind::Task:
            return kTasks;
        case Kind::Event:
            return kEvents;
    }
    // A Kind value outside the five cases falls back to the terms table rather than failing.
    return kTerms;
}

const std::vector<Kind>& AllKinds() {
    // Built once on first use; the order matches the five saved-flag prefixes that ShowFileError
    // checks.
    static const std::vector<Kind> kinds{Kind::Term, Kind::Class, Kind::Assignment, Kind::Task,
                                         Kind::Event};
    return kinds;
}
