#pragma once
// The row sorts of the views, keyed by the grid's sort column and direction (1 ascending,
// 2 descending). Each gives the order of a stable exchange sort (passes of neighbour
// exchanges until a pass exchanges nothing, equal keys never exchanged): a stable sort by
// the same keys, so rows with equal keys keep their build order in both directions. A
// column or direction a sort has no key for, and a list of fewer than two rows, leave the
// rows in their build order. Each sort moves its rows in every list of its set alike, so
// that a position still names one row in all of them. The keys are read from the stored
// texts of the records, not from what a view shows, and made once per sort (collation
// keys for the texts compared without regard to case); a sort of the same keys in the
// same direction as the routine's last one takes that order again.
#include "schedule/PopupReminderRows.h"
#include "schedule/ViewRows.h"

struct Store;

namespace views {

// Homework rows by column 1 reminder, 2 priority, 3 class, 4 type, 5 description,
// 6 time left, 7 due date, 8 done, 9 score.
void SortHomeworkList(const Store& store, HomeworkRows& rows, int sortColumn, int sortDirection);
// Study rows by column 1 class, 2 type, 3 description, 4 priority, 5 session time,
// 6 session date, 7 due date.
void SortStudyList(const Store& store, ViewRows& rows, int sortColumn, int sortDirection);
// Task rows by column 1 reminder, 2 name, 3 type, 4 priority, 5 date, 6 done; rows without
// a type, with the priority "None" or without a date come last in both directions.
void SortTaskList(const Store& store, TaskRows& rows, int sortColumn, int sortDirection);

// The day's event rows longest first, by EventDuration in whole minutes (UnitAmountMinutes:
// "1.5 Hours" is 90; a length that does not read is none and sorts last).
void SortDayEventsByDuration(const Store& store, EventRows& rows);
// The event rows with their blocks by overlap column, leftmost first.
void SortDayEventsByBlockOrder(EventRows& rows);
// Event rows by column 1 name, 2 type, 3 date, 4 start time, 5 recurrence; rows without a
// type, a start time or a recurrence come last in both directions.
void SortEventList(const Store& store, EventRows& rows, int sortColumn, int sortDirection);
// Reminder rows by column 1 kind, 2 class (rows without one last), 3 type, 4 description,
// 5 days, 6 date.
void SortReminderList(ReminderRows& rows, int sortColumn, int sortDirection);

// The popup reminders window's rows by column 1 kind, 2 type, 3 name (texts without regard
// to letter case) or 4 time (the number behind the When text, whose unit is days for tasks
// and homework and minutes for events).
void SortPopupReminders(PopupReminderRows& rows, int sortColumn, int sortDirection);

// Exchange rows i and i + 1 (from 1) of every list of a set.
void SwapHomeworkRows(HomeworkRows& rows, int i);
void SwapStudyRows(ViewRows& rows, int i);
void SwapTaskRows(TaskRows& rows, int i);
void SwapEventRows(EventRows& rows, int i);
void SwapEventBlocks(EventRows& rows, int i);
void SwapReminderRows(ReminderRows& rows, int i);
void SwapPopupReminderRows(PopupReminderRows& rows, int i);

}  // namespace views
