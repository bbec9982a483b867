/*
 * Keeps the task editor, the recurrence dialog and the event editor, each built lazily. LoadWindow
 * records the selected date for a window name. Each accessor builds its window from that date on
 * its first call after the load. The event editor takes the recurrence dialog by reference, so it
 * is built only after the dialog, and Event goes through Recurrence to get it. UnloadWindow closes
 * a built window as cancelled. The commands forward to the free task and event commands only when
 * their editor can be built.
 */
#include "planner/PlannerWindows.h"

#include "planner/EventCommands.h"
#include "planner/FrmEvent.h"
#include "planner/FrmRecurrence.h"
#include "planner/FrmTask.h"
#include "planner/TaskCommands.h"

PlannerWindows::PlannerWindows(EditorOwner& owner, PlannerHost& host)
    : owner_(owner), host_(host) {}

PlannerWindows::~PlannerWindows() = default;

bool PlannerWindows::LoadWindow(const QString& name) {
    // Points at the date slot of the named window; "frmEvent" matches only once "frmRecurrence"
    // has a date, so loading the event editor first returns false.
    std::optional<QDate>* load = nullptr;
    if (name == QLatin1String("FrmTask"))
        load = &taskLoad_;
    else if (name == QLatin1String("frmRecurrence"))
        load = &recurrenceLoad_;
    else if (name == QLatin1String("frmEvent") && recurrenceLoad_)
        load = &eventLoad_;
    // A second load of the same name is refused and keeps the first date.
    if (!load || *load) return false;
    *load = owner_.selectedDate();
    return true;
}

FrmTask* PlannerWindows::Task() {
    // Built at most once; the date given to Form_Load is the one recorded at load, not the current
    // selection.
    if (!task_ && taskLoad_) {
        task_ = std::make_unique<FrmTask>(owner_, host_);
        task_->Form_Load(*taskLoad_);
    }
    return task_.get();
}

// The recurrence dialog is the event editor's: once both are loaded, either is built
// with the other, so the dialog never exists without its window parent.
frmRecurrence* PlannerWindows::Recurrence() {
    // When the dialog is not loaded this step and the next are skipped, so both pointers stay
    // null.
    if (!recurrence_ && recurrenceLoad_) {
        recurrence_ = std::make_unique<frmRecurrence>(owner_);
        recurrence_->Form_Load(*recurrenceLoad_);
    }
    if (recurrence_ && !event_ && eventLoad_) {
        event_ = std::make_unique<frmEvent>(owner_, host_, *recurrence_);
        event_->Form_Load(*eventLoad_);
    }
    return recurrence_.get();
}

frmEvent* PlannerWindows::Event() {
    // Event has no build step of its own: this call builds both windows as needed, and event_
    // stays null until the recurrence dialog exists.
    Recurrence();
    return event_.get();
}

bool PlannerWindows::UnloadWindow(const QString& name) {
    EditorDialog* window = nullptr;
    if (name == QLatin1String("FrmTask"))
        window = task_.get();
    else if (name == QLatin1String("frmRecurrence"))
        window = recurrence_.get();
    else if (name == QLatin1String("frmEvent"))
        window = event_.get();
    else
        return false;
    // A known name whose window was never built still returns true, with nothing to close.
    if (window) window->CloseAsCancelled();
    return true;
}

void PlannerWindows::NewTask() {
    // The :: prefix calls the free command from TaskCommands.h, not this member of the same name;
    // a null editor means nothing happens.
    if (FrmTask* task = Task()) ::NewTask(*task, owner_, host_);
}

void PlannerWindows::EditTask(int position) {
    if (FrmTask* task = Task()) ::EditTask(*task, owner_, host_, position);
}

void PlannerWindows::NewEvent() {
    if (frmEvent* event = Event()) ::NewEvent(*event, owner_, host_);
}

void PlannerWindows::EditEvent(int position) {
    if (frmEvent* event = Event()) ::EditEvent(*event, owner_, host_, position);
}
