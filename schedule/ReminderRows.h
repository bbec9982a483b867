#pragma once
// The rows of the Today's Reminders view: the open tasks, homework and event occurrences
// whose reminder day has come by a view day, and how many of each there are.
//
// The view keeps all nine row lists to itself. The popup reminder window keeps its rows in
// lists of its own, so building one never replaces the other's descriptions, types or
// colours under a drawing or an export.
#include <QDate>
#include <QList>
#include <QStringList>

class MainViewPort;
struct Store;

struct ReminderRows {
    QList<int> ReminderListIndex;            // the record's position among the records of its kind
    QStringList ReminderListKind;            // "Task", "Homework" or "Event"
    QStringList ReminderListClass;           // a homework row's class name, else empty
    QStringList ReminderListType;            // the record's stored type text
    QStringList ReminderListDesc;            // the record's stored description
    QList<int> ReminderListDays;             // whole days from the view day to the row's date
    QList<QDate> ReminderListDate;           // due date, task date or occurrence date
    QList<long long> ReminderListForeColor;  // colour numbers, blue-green-red
    QList<long long> ReminderListBackColor;

    // Items whose reminder day has come, also those the list filter keeps out of the rows.
    int TaskReminderCount = 0;
    int HomeworkReminderCount = 0;
    int EventReminderCount = 0;
};

// One row, as it goes into the nine lists.
struct ReminderRow {
    int index = 0;
    QString kind;
    QString className;
    QString type;
    QString desc;
    QDate date;
    long long foreColor = 0;
    long long backColor = 0;
};
// Appends a row; its days are counted from the view day to the row's date.
void AppendReminderRow(ReminderRows& rows, const ReminderRow& row, const QDate& day);

// Renews the rows and counts for the view day, tasks first, then homework, then events,
// each in store order, and writes the counts into the count boxes ReminderAssignments, ReminderTasks and
// ReminderEvents. ComboList ("All", "Homework", "Tasks", "Events") chooses the rows.
void BuildReminderRows(const Store& store, MainViewPort& view, ReminderRows& rows,
                       const QDate& day);

// The row appenders BuildReminderRows runs, in this order, after renewing the lists.
void AddTaskReminders(const Store& store, const MainViewPort& view, ReminderRows& rows,
                      const QDate& day);
void AddHomeworkReminders(const Store& store, const MainViewPort& view, ReminderRows& rows,
                          const QDate& day);
void AddEventReminders(const Store& store, const MainViewPort& view, ReminderRows& rows,
                       const QDate& day);

// The reminders view's own occurrence search for event i (1-based) and view day D: the
// occurrences X, from the later of D and the start to D plus the lead (not past the end
// date), in the order found. It steps from the series start and reads no exception.
QList<QDate> EventReminderOccurrences(const Store& store, int i, const QDate& D);

// Counts one occurrence and appends its row when ComboList shows events.
void AddEventReminderRow(const Store& store, const MainViewPort& view, ReminderRows& rows,
                         int index, const QDate& day, const QDate& occurrence);

// The fixed fill colours of task and event rows by stored type (the type table's custom
// colours do not apply to this view); the text colour is always black.
long long TaskReminderBackColor(const QString& taskType);
long long EventReminderBackColor(const QString& eventType);
