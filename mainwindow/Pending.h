#pragma once
// The main window's calls into the parts of the program that are not built yet: the
// long-lived editors and the handlers of its controls, menus and timers that belong to
// other parts. The reminders window, the alert window and the colours window are built;
// their calls here reach them.
//
// Each call records itself in the window's CallLog, so tests can check the order of the
// calls, and does the least that its caller relies on. As those parts are built, their
// code replaces these bodies (and moves to its own folder) one by one.
#include <QString>

class frmMain;

class PendingCalls {
public:
    explicit PendingCalls(frmMain& window) : w_(window) {}

    // The long-lived windows loaded hidden by the main window's load (and unloaded by its
    // unload), each recorded, and the reminders window's 40-second check switched on at the
    // load's end. frmReminders, frmColors and the term and assignment windows are built:
    // they are created, hidden and unloaded here, and the reminders timer started.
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
    // kind) and the grade point average window. (The assignment commands and the GPA
    // window run for real once the load has made their windows.)
    void NewAssignment();
    void EditAssignment(int index);
    void NewTask() { Record(QStringLiteral("NewTask")); }
    void EditTask(int index) { Handler(QStringLiteral("EditTask"), index); }
    void NewEvent() { Record(QStringLiteral("NewEvent")); }
    void EditEvent(int index) { Handler(QStringLiteral("EditEvent"), index); }
    void ShowGPAWindow();

    // Any other handler of a control, menu entry or timer: "name" or "name(index)". The
    // term, assignment and GPA entries and buttons run their commands.
    void Handler(const QString& name, int index = -1);

private:
    void Record(const QString& call);
    frmMain& w_;
};
