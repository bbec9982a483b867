#pragma once
// What the task and event editors and their commands use of the main window beyond the
// editors' common EditorOwner (school/EditorDialog.h): the record store, the type table
// and the main window's public fields that this part of the program shares with it.
#include <QString>

struct Store;
struct TypeTable;

class PlannerHost {
public:
    virtual ~PlannerHost() = default;

    virtual Store& store() = 0;
    virtual const TypeTable& typeTable() const = 0;

    // NewEventTime: the start time the event editor offers a new event ("9:00 AM", or
    // the half-hour slot clicked in the day schedule). The callers of NewEvent set it.
    virtual QString newEventTime() const = 0;

    // The first-show flags of the three dialogs: each is placed once per run.
    virtual bool& firstShowTask() = 0;
    virtual bool& firstShowEvent() = 0;
    virtual bool& firstShowRecurrence() = 0;

    // ClearEventExceptions: cleared by each activation of the event editor, set when the
    // days of a recurring event change (a new date picked, new recurrence days confirmed
    // for a series with exceptions), read by EditEvent after a whole-record edit.
    virtual bool& clearEventExceptions() = 0;
    // EditWholeSeries: used only inside EditEvent.
    virtual bool& editWholeSeries() = 0;
    // EventDateCaption: the caption the event editor gives its date label in Edit mode.
    virtual QString& eventDateCaption() = 0;
};
