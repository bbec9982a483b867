#pragma once
// The reminder check of the popup reminders window, run every 40 seconds: it walks every
// task, the current term's assignments and every event, moves their reminders on (a newly
// due item becomes listed; a recurring event whose next alarm has passed moves on to its
// next occurrence), rebuilds the window's rows from every listed item, and saves each kind
// whose reminder fields changed, once.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <functional>

#include "schedule/PopupReminderRows.h"

struct Store;
struct TypeTable;

namespace reminders {

// The window's flags that the check and the commands read and write.
struct ReminderCheckFlags {
    bool PopupPending = false;  // show the window with the sound when the refresh ends
    bool FirstCheck = true;     // no check since start has listed an item yet
    bool TasksChanged = false;  // a record of that kind changed: its file is saved
    bool AssignmentsChanged = false;
    bool EventsChanged = false;
};

// The savers of the three kinds; the store's own unless a test replaces them.
struct ReminderSavers {
    std::function<void(Store&)> SaveTasks;
    std::function<void(Store&)> SaveAssignments;
    std::function<void(Store&)> SaveEvents;
    static ReminderSavers StoreSavers();
};

// Saves each kind whose flag is set, clearing the flag first: tasks, the current term's
// assignments, then events.
void SaveChangedKinds(Store& store, ReminderCheckFlags& flags, const ReminderSavers& savers);

// The check at `now`: replaces the rows, writes the reminder fields that move, and saves.
// Rows come tasks first, then assignments, then events, each kind in record order. A class
// event counts only while its term is the current term and its class exists; otherwise it
// is passed over and keeps its fields. An alarm text that does not read is never due. True
// when something fell due in this check, which clears the window's selection.
bool CollectPopupReminders(Store& store, const TypeTable& types, PopupReminderRows& rows,
                           ReminderCheckFlags& flags, const ReminderSavers& savers,
                           const QDateTime& now);

// The caption of a list of n rows: "1 Reminder", else "n Reminders".
QString ReminderCountCaption(int n);

// The When text of a row and the number behind it.
struct WhenText {
    QString text;
    qint64 value = 0;
};
// A task's or an assignment's: whole calendar days from today to its day ("Tomorrow",
// "3 Days from Now", "Yesterday", "2 Days Ago"...). An empty text and 0 for a day that does
// not read.
WhenText DayWhenText(const QDate& day, const QDate& today);
// An event occurrence's: minutes from now to its start, read in days, hours or minutes.
// An empty text and 0 for a start that does not read.
WhenText EventWhenText(const QDateTime& start, const QDateTime& now);

}  // namespace reminders
