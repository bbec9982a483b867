#pragma once
// The record work of the reminders window's commands, widget-free: snoozing a listed item
// (Reset the Time), taking it off the list (Remove from List, Remove All), and finding the
// record a row stands for (View this Item). A row names its record by kind ("Task",
// "Homework", "Event") and id; every record of that kind whose id matches is processed, so
// a row whose record was deleted since the check changes nothing.
#include <QDateTime>
#include <QString>
#include <QStringList>

#include "reminders/ReminderCheck.h"
#include "schedule/PopupReminderRows.h"

struct Store;

namespace reminders {

// The snooze box's twenty choices, "5 Minutes" to "3 Days"; the box starts at the first.
const QStringList& SnoozeChoices();

// The snooze box's text tidied by the rule of the event editor's lead (at most 9999, units
// Minute, Hour and Day): "90 min" gives "90 Minutes", "2 hrs" "2 Hours".
QString NormalizeSnoozeTime(const QString& text);

// The snooze time in whole minutes, read as every amount with its unit is
// (UnitAmountMinutes); a text that does not read is none.
qint64 SnoozeMinutes(const QString& snoozeText);

// The position (from 1) of the record of that kind and id; the last match, 0 when none.
int FindReminderRecord(const Store& store, const QString& mode, const QString& id);

// Arms the record again with the alarm at `alarm` (whole minutes) and takes it off the list;
// a task or an assignment also gets that moment's date and time of day as its reminder day
// and time. The kind's file is saved after each matching record. False when none matched.
bool SnoozeRecord(Store& store, const QString& mode, const QString& id, const QDateTime& alarm,
                  const ReminderSavers& savers);

// Takes the record off the list; a series also moves on to its next occurrence (its alarm
// and current day take the next ones; its armed flag stays). Saves nothing. False when no
// record matched.
bool TakeOffList(Store& store, const QString& mode, const QString& id);

// After a row was removed: the selection stays on its position, limited to the last row
// (0 when the list is empty).
void ClampSelection(int& selectedRow, int rowCount);

// Reset the Time's work on the selected row: snoozes its record by the box's text from
// `now`, removes the row and limits the selection.
void ResetTheTime(Store& store, PopupReminderRows& rows, int& selectedRow,
                  const QString& snoozeText, const QDateTime& now, const ReminderSavers& savers);

// Remove from List's work on the selected row: takes its record off the list, saves the
// kind, removes the row and limits the selection.
void RemoveFromList(Store& store, PopupReminderRows& rows, int& selectedRow,
                    const ReminderSavers& savers);

// Remove All's work: takes every row's record off the list, saves each changed kind once
// (tasks, assignments, events), empties the rows and clears the selection.
void RemoveAll(Store& store, PopupReminderRows& rows, ReminderCheckFlags& flags, int& selectedRow,
               const ReminderSavers& savers);

}  // namespace reminders
