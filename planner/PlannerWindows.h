#pragma once
// The task editor, the recurrence dialog and the event editor as the main window keeps
// them: each created and loaded once by the main window's load and afterwards only shown
// and hidden, and the commands that open them.
#include <QString>
#include <memory>

class EditorOwner;
class FrmTask;
class PlannerHost;
class frmEvent;
class frmRecurrence;

class PlannerWindows {
public:
    PlannerWindows(EditorOwner& owner, PlannerHost& host);
    ~PlannerWindows();
    PlannerWindows(const PlannerWindows&) = delete;
    PlannerWindows& operator=(const PlannerWindows&) = delete;

    // One step of the main window's load: creates and loads (Form_Load) the window of that
    // name, hidden: "FrmTask", "frmRecurrence", then "frmEvent", which takes the recurrence
    // dialog as its own. False for any other name, and for a window already loaded.
    bool LoadWindow(const QString& name);

    // The program's end: the named window ("FrmTask", "frmRecurrence" or "frmEvent"), if
    // still shown, closes as cancelled, so its command stores nothing. False for another
    // name.
    bool UnloadWindow(const QString& name);

    // The commands; each does nothing while its editor is not loaded.
    void NewTask();
    void EditTask(int position);
    void NewEvent();
    void EditEvent(int position);

    FrmTask* Task() const { return task_.get(); }
    frmRecurrence* Recurrence() const { return recurrence_.get(); }
    frmEvent* Event() const { return event_.get(); }

private:
    EditorOwner& owner_;
    PlannerHost& host_;
    std::unique_ptr<FrmTask> task_;
    // The event editor is the recurrence dialog's window parent, so the recurrence dialog
    // goes first: members are destroyed in the reverse order of this list.
    std::unique_ptr<frmEvent> event_;
    std::unique_ptr<frmRecurrence> recurrence_;
};
