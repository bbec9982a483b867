#pragma once
// The main window's calls into the parts of the program that are not built yet: the grid
// layouts, the mode views, the type table, the preferences, the long-lived windows
// (editors, colours window, reminders window), the status bar, the window's activation
// handlers and the handlers of its controls, menus and timers that other parts specify.
//
// Each call records itself in the window's CallLog, so tests can check the order of the
// calls, and does the least that its caller relies on. The issues that build these parts
// replace the bodies (and move them to their own folders) one by one.
#include <QString>

class frmMain;

class PendingCalls {
public:
    explicit PendingCalls(frmMain& window) : w_(window) {}

    // List grid: the layout step of each mode.
    void LayoutHomeworkGrid() { Record(QStringLiteral("LayoutHomeworkGrid")); }
    void LayoutTasksGrid() { Record(QStringLiteral("LayoutTasksGrid")); }
    void LayoutEventsDayGrid() { Record(QStringLiteral("LayoutEventsDayGrid")); }
    void LayoutStudySessionsGrid() { Record(QStringLiteral("LayoutStudySessionsGrid")); }
    void LayoutRemindersGrid() { Record(QStringLiteral("LayoutRemindersGrid")); }

    // Mode views: Calendar mode's layout and the view step of every mode.
    void DrawCalendarMonth() { Record(QStringLiteral("DrawCalendarMonth")); }
    void ShowCalendarHeading() { Record(QStringLiteral("ShowCalendarHeading")); }
    void ShowHomeworkList() { Record(QStringLiteral("ShowHomeworkList")); }
    void ShowTaskList() { Record(QStringLiteral("ShowTaskList")); }
    void ShowDaySchedule() { Record(QStringLiteral("ShowDaySchedule")); }
    void ShowStudyList() { Record(QStringLiteral("ShowStudyList")); }
    void ShowReminderList() { Record(QStringLiteral("ShowReminderList")); }

    // Type table and preferences. The preferences give their defaults, as for a data
    // folder without Prefs.ini.
    void InitTypeTable() { Record(QStringLiteral("InitTypeTable")); }
    void LoadPreferences();

    // The long-lived windows loaded hidden by the main window's load, and the reminders
    // window's 40-second check switched on at its end.
    void LoadWindow(const QString& name) { Record(QStringLiteral("Load ") + name); }
    void StartReminderTimer() { Record(QStringLiteral("frmReminders.TimerReminders on")); }

    // Status bar.
    void DrawStatusBar() { Record(QStringLiteral("DrawStatusBar")); }

    // The window's activation (mouse-wheel hook, a pending go-to of the reminders window).
    void Form_Activate() { Record(QStringLiteral("Form_Activate")); }
    void Form_Deactivate() { Record(QStringLiteral("Form_Deactivate")); }

    // The start-option shortcut of the hidden start-mode entries.
    void CopyStartupShortcut() { Record(QStringLiteral("CopyStartupShortcut")); }
    void DeleteStartupShortcut() { Record(QStringLiteral("DeleteStartupShortcut")); }

    // The tip of the day's one-shot timer: stops itself.
    void TimerTip_Timer();

    // Any other handler of a control, menu entry or timer: "name" or "name(index)".
    void Handler(const QString& name, int index = -1);

private:
    void Record(const QString& call);
    frmMain& w_;
};
