#pragma once
// The record store: the user's whole data set in memory, one column per field of each
// record kind, with the next free ids, the saved flags, the current term and the data
// folders. It is program-wide state held in one object that a test can build afresh.
#include <QDate>
#include <QSet>
#include <QString>
#include <vector>

#include "store/StoreColumn.h"

enum class Kind { Term, Class, Assignment, Task, Event };

// Ids are 16-bit signed; the readers refuse 32767, so the highest id handed out is 32766.
constexpr int kMaxRecordId = 32766;

struct Store {
    // Terms (terms.xml)
    StoreColumn TermID, TermName, TermStart, TermEnd;
    // Classes (classes.xml)
    StoreColumn ClassID, ClassTerm, ClassName, ClassCredits, ClassForeColor, ClassBackColor,
        ClassNotes;
    // Assignments of the current term (assignments_<CurrentTermID>.xml)
    StoreColumn AssignmentID, AssignmentClass, AssignmentDate, AssignmentDesc, AssignmentType,
        AssignmentPriority, AssignmentEstTime, AssignmentTimeLeft, AssignmentPercentComplete,
        AssignmentDone, AssignmentScore, AssignmentTotal, AssignmentGrade, AssignmentReminder,
        AssignmentReminderDate, AssignmentReminderTime, AssignmentReminderAlarm,
        AssignmentReminderList, AssignmentNotes;
    // Tasks (tasks.xml)
    StoreColumn TaskID, TaskDate, TaskDesc, TaskDateExists, TaskType, TaskPriority,
        TaskPercentComplete, TaskDone, TaskReminder, TaskReminderDate, TaskReminderTime,
        TaskReminderAlarm, TaskReminderList, TaskNotes;
    // Events (events.xml)
    StoreColumn EventID, EventDate, EventTime, EventDuration, EventDesc, EventType, EventRecurrence,
        EventExceptions, EventParentID, EventSameDate, EventRepeatNumber, EventRepeatDay,
        EventRepeatDaily, EventEnd, EventEndDate, EventReminder, EventReminderTime,
        EventReminderAlarm, EventReminderList, EventReminderCurrentDay, EventReminderNextDay,
        EventReminderNextAlarm, EventNotes;
    // Study sessions: no file holds them and nothing adds to them, so they stay empty.
    StoreColumn StudySessionID, StudySessionAssignment, StudySessionTime, StudySessionDate;

    // Next free ids (16-bit signed in range).
    int NextTermID = 1;
    int NextAssignmentID = 1;
    int NextTaskID = 1;
    int NextEventID = 1;

    // One saved flag per data file: true once it was saved without a later error.
    bool TermsSaved = false;
    bool ClassesSaved = false;
    bool AssignmentsSaved = false;
    bool TasksSaved = false;
    bool EventsSaved = false;

    // The current term; only its assignments are in memory.
    int CurrentTermID = 0;
    QString CurrentTermName;
    QDate CurrentTermStart{2000, 1, 1};
    QDate CurrentTermEnd{2000, 1, 1};

    // Folders, set once by SetupDataFolders.
    QString DocumentPath;
    QString DataPath;
    QString BackupPath;

    // Data files (bare names) that could not be read in this run. Their saves are refused
    // until the program restarts, so columns that were only partly read never overwrite the
    // file on disk; terms.xml and classes.xml are refused together.
    QSet<QString> UnreadableFiles;
    // Of those, the ones whose refused save the user has already been told about.
    QSet<QString> UnreadableFilesTold;
    // Terms whose assignment file was saved in this run with no error on it since; each of
    // them is rotated into the backups at exit.
    QSet<int> AssignmentTermsSaved;
    // The import of the older files could not save all it converted and took back what it
    // had written: for the rest of the run the readers create no missing data file, so
    // the next start finds none and imports again.
    bool ImportToRetry = false;

    // Number of records of a kind.
    int count(Kind kind) const;
    // Every column of a kind, in file order.
    std::vector<StoreColumn*> columns(Kind kind);
    std::vector<const StoreColumn*> columns(Kind kind) const;
    // Removes position p from every column of the kind.
    void removeRecord(Kind kind, int p);
    // Empties every column of the kind.
    void emptyKind(Kind kind);
    // The saved flag of a kind.
    bool& savedFlag(Kind kind);
};

// Hands out the next id of a counter and raises the counter. Refused (false, nothing
// changed) when the counter stands above the highest id a file can hold.
bool TakeNextID(int& counter, int& id);
// The message an adding command shows when TakeNextID refuses.
void ShowIdLimitMessage();
