#pragma once
// What the schedule computations read from and write to the main window. The main window
// implements this interface; tests use a fake, so every builder runs without widgets.
#include <QDate>
#include <QString>

#include "schedule/TypeTable.h"

// The six modes, in the order in which the first checked mode entry is the current mode.
enum class Mode { None, Homework, Calendar, StudySessions, Tasks, Events, Reminders };

// The main window's count boxes that the computations fill.
enum class TotalBox {
    TotalAssignments,     // Homework mode: the assignments of the day or term,
    FinishedAssignments,  // those left,
    TimeRemaining,        // and their time left
    TotalTasks,           // Tasks mode: the tasks dated that day,
    FinishedTasks,        // those left,
    UndatedTasks,         // and the undated ones left
    Classes,              // Events mode: the class events,
    OtherEvents,          // the other events,
    SchedStudy,           // and the study time scheduled
    ReminderAssignments,  // Today's Reminders mode: the reminders of each kind
    ReminderTasks,
    ReminderEvents,
    StudySessions,  // Study Sessions mode: the sessions and their time
    StudyTime,
    StudyMinimum,    // the study-time box: today's minimum
    StudySuggested,  // and suggested study time
};

class MainViewPort {
public:
    virtual ~MainViewPort() = default;

    // The check state of a mode entry, and the current mode (the first checked in the
    // order Homework, Calendar, Study Sessions, Tasks, Events, Today's Reminders).
    virtual bool modeChecked(Mode mode) const = 0;
    Mode currentMode() const;

    // The texts the list and range combos show at the time of the call.
    virtual QString comboListText() const = 0;
    virtual QString comboDateRangeText() const = 0;

    virtual QDate selectedDate() const = 0;
    virtual const TypeTable& typeTable() const = 0;

    // A count box of the main window: its text and its back colour as a colour number.
    virtual void setTotalBox(TotalBox box, const QString& text, long long backColor) = 0;

    // The grid measures the day schedule layout (LayoutDaySchedule) reads, in twips: the
    // internal width of picGrid, the width of its scroll bar VSGridScroll, and
    // TimeColumnWidth, the hour-label column at the schedule's left.
    virtual int gridScaleWidth() const = 0;
    virtual int gridScrollBarWidth() const = 0;
    virtual int timeColumnWidth() const = 0;

    // The study-time alert (UpdateAlertButtons).
    // Shows or hides ButtonAlert(index): 0 "Study Time Alert", 1 "Homework Due Tomorrow",
    // 2 "Homework Due Today", 3 "Late Assignment".
    virtual void setAlertButtonVisible(int index, bool visible) = 0;
    // AlertDueText, AlertAmountText and AlertWhenText, which the Study Time Alert button's
    // message reads.
    virtual void setAlertTexts(const QString& due, const QString& amount, const QString& when) = 0;
};
