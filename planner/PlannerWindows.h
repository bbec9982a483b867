#pragma once
// The task editor, the recurrence dialog and the event editor as the main window keeps
// them: each loaded once by the main window's load and afterwards only shown and hidden,
// and the commands that open them. The load only marks a window loaded; its controls are
// built on its first use, with the date the load had selected for its date picker, so
// the start does not pay for editors it may never open.
#include <QDate>
#include <QString>
#include <memory>
#include <optional>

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

    // One step of the main window's load: loads the window of that name, hidden:
    // "FrmTask", "frmRecurrence", then "frmEvent", which takes the recurrence dialog as its
    // own. False for any other name, and for a window already loaded.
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

    // The windows, built on the first call after their load; null while not loaded.
    FrmTask* Task();
    frmRecurrence* Recurrence();
    frmEvent* Event();

private:
    EditorOwner& owner_;
    PlannerHost& host_;
    // The selected date at each window's load, for its date picker; empty until loaded.
    std::optional<QDate> taskLoad_, recurrenceLoad_, eventLoad_;
    std::unique_ptr<FrmTask> task_;
    // The event editor is the recurrence dialog's window parent, so the recurrence dialog
    // goes first: members are destroyed in the reverse order of this list.
    std::unique_ptr<frmEvent> event_;
    std::unique_ptr<frmRecurrence> recurrence_;
};
