#pragma once
// The main window as its parts reach it: the call log, the guard every handler runs its
// body in, the central refresh, the window itself and its life cycle, and the other parts.
// The window (frmMain) implements it; the parts include this header, never FrmMain.h, and
// reach each other by plain calls through it.
#include <QString>
#include <functional>

class CalendarPanel;
class ChildWindows;
class ListFilterBar;
class MainGrid;
class MainViewPort;
class ModeSwitcher;
class QDate;
class QMainWindow;
class StashPictures;
class StatusBar;
class StudyStopwatch;

class WindowGlue {
public:
    // Appends a call to the window's call log (the tests read it and may make a call fail).
    virtual void Record(const QString& call) = 0;
    // Appends a call to the log that is only noted (no test can make it fail).
    virtual void Note(const QString& call) = 0;
    // Runs the body of an event handler. A failure is reported once, in one message naming
    // the handler, and the program goes on; onFailure runs before the message.
    virtual void RunHandler(const QString& name, const std::function<void()>& body,
                            const std::function<void()>& onFailure = {}) = 0;
    // The central refresh for a reason ("Calendar", "ViewChange", "NewRecord"...).
    virtual void RefreshFor(const QString& reason) = 0;
    // Whether a refresh is running (its reason is not "None").
    virtual bool IsRefreshing() const = 0;

    virtual QMainWindow& Window() = 0;
    // True once the window has unloaded: the program is ending.
    virtual bool IsUnloaded() const = 0;
    // The notification-area menu's "Shutdown Tarrowquill".
    virtual void EndProgramFromTray() = 0;
    // The pictures of the stash.
    virtual const StashPictures& Stash() const = 0;
    // Marks the month's days from cell 0's day on (the month build calls it).
    virtual void MarkCalendarDays(const QDate& cell0) = 0;

    // The parts.
    virtual ModeSwitcher& Modes() = 0;
    virtual ListFilterBar& Filters() = 0;
    virtual CalendarPanel& Calendar() = 0;
    virtual MainGrid& Grid() = 0;
    virtual StudyStopwatch& Stopwatch() = 0;
    virtual StatusBar& Status() = 0;
    virtual ChildWindows& Windows() = 0;
    // The window as the schedule computations see it.
    virtual MainViewPort& ViewPort() = 0;

protected:
    ~WindowGlue() = default;
};
