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
    if (name == QLatin1String("FrmTask") && !task_) {
        task_ = std::make_unique<FrmTask>(owner_, host_);
        task_->Form_Load();
        return true;
    }
    if (name == QLatin1String("frmRecurrence") && !recurrence_) {
        recurrence_ = std::make_unique<frmRecurrence>(owner_);
        recurrence_->Form_Load();
        return true;
    }
    if (name == QLatin1String("frmEvent") && !event_ && recurrence_) {
        event_ = std::make_unique<frmEvent>(owner_, host_, *recurrence_);
        event_->Form_Load();
        return true;
    }
    return false;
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
    if (window) window->CloseAsCancelled();
    return true;
}

void PlannerWindows::NewTask() {
    if (task_) ::NewTask(*task_, owner_, host_);
}

void PlannerWindows::EditTask(int position) {
    if (task_) ::EditTask(*task_, owner_, host_, position);
}

void PlannerWindows::NewEvent() {
    if (event_) ::NewEvent(*event_, owner_, host_);
}

void PlannerWindows::EditEvent(int position) {
    if (event_) ::EditEvent(*event_, owner_, host_, position);
}
