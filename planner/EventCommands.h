#pragma once
// The event commands. NewEvent lets the user fill the event editor and appends the new
// event. EditEvent opens an existing event; for a recurring one it first asks whether the
// whole series or only the occurrence on the selected day is meant, and then edits the
// series in place, splits the occurrence off as a child event (the day added to the
// series' exceptions), deletes the series with its child events, or deletes the single
// occurrence (the day added to the exceptions). Every stored change rewrites events.xml
// and refreshes the main window with "NewRecord"; a cancelled question or editor changes
// nothing.
#include <QDate>
#include <QString>

#include "school/EditorStore.h"

class frmEvent;
class PlannerHost;

void NewEvent(frmEvent& editor, EditorOwner& owner, PlannerHost& host);
// `position` is the event's position (from 1) in the event columns; any other number
// opens nothing. The occurrence's day is the main window's SelectedDate.
void EditEvent(frmEvent& editor, EditorOwner& owner, PlannerHost& host, int position);

// Which record the editor's values are written as.
enum class EventWrite {
    NewRecord,    // exceptions and parent_id empty
    WholeRecord,  // exceptions as the editor returned them, or empty with clearExceptions
    ChildEvent,   // exceptions and parent_id as the editor returned them
};
// Every event column but EventID from the editor after its OK and the recurrence dialog
// as the editor left it.
RecordValues EventValuesFromEditor(const frmEvent& editor, EventWrite write, bool clearExceptions);

// The exception list with one more day: the old text, a blank and the day, blanks trimmed
// from both ends.
QString ExceptionsWith(const QString& exceptions, const QDate& day);

// Removes, from the last record to the first, every event whose parent_id is exactly
// `seriesId`; an empty id removes nothing. Returns how many went.
int RemoveChildEvents(Store& store, const QString& seriesId);
