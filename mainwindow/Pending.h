#pragma once
// The main window's calls into the other parts of the program: the long-lived windows,
// the record commands and the handlers of its controls, menus and timers that belong to
// those parts.
//
// Each call records itself in the window's CallLog, so tests can check the order of the
// calls, then reaches the part that carries it out.
#include <QString>

class frmMain;

class PendingCalls {
public:
    explicit PendingCalls(frmMain& window) : w_(window) {}

    // The long-lived windows loaded hidden by the main window's load (and unloaded by its
    // unload), each recorded, and the reminders window's 40-second check switched on at the
    // load's end: the term and assignment windows, the task editor, the recurrence dialog,
    // the event editor, frmColors and frmReminders are created hidden, unloaded (an editor
    // still open closes as cancelled) and frmReminders hidden here.
    void LoadWindow(const QString& name);
    void UnloadWindow(const QString& name);
    void HideWindow(const QString& name);
    void StartReminderTimer();

    // The popup reminders window's own show, placed on its first show: the File menu's
    // "Reminders", the mode bar's Reminders picture and caption, and the notification-area
    // icon's "Show Popup Reminders..." all open it.
    void ShowRemindersWindow();
    // A click on the alert button ButtonAlert(index) explains its alert in the alert window.
    void ButtonAlert_Click(int index);

    // The record commands and windows a grid click or a popup item opens: the editors of
    // assignments, tasks and events (each with the record's position from 1 among its
    // kind) and the grade point average window, each run once the load has made its window.
    void NewAssignment();
    void EditAssignment(int index);
    void NewTask();
    void EditTask(int index);
    void NewEvent();
    void EditEvent(int index);
    void ShowGPAWindow();

    // Any other handler of a control, menu entry or timer: "name" or "name(index)". The
    // term entry and button run the term command and the alert buttons explain their
    // alerts; the New and GPA entries reach their commands earlier, through
    // frmMain::RunWindowCommand. Any other handler is only recorded.
    void Handler(const QString& name, int index = -1);

private:
    void Record(const QString& call);
    frmMain& w_;
};
