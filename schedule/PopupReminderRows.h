#pragma once
// The rows of the popup reminders window: eight parallel lists, row r being position r
// (from 1) of each. The reminder check rebuilds them, the window's commands remove rows and
// the sort exchanges them. They are the window's own: the Today's Reminders view keeps its
// rows apart (ReminderRows), so neither replaces the other's lists.
#include <QList>
#include <QString>
#include <QStringList>

struct PopupReminderRow {
    QString id;    // the record's id in its kind
    QString mode;  // "Task", "Homework" or "Event"
    QString desc;
    QString type;  // the type's or class's name, "" when none matches
    QString time;  // the When text
    qint64 timeValue = 0;
    long long foreColor = 0;
    long long backColor = 16777215;
};

struct PopupReminderRows {
    QStringList ReminderListID;
    QStringList ReminderListMode;
    QStringList ReminderListDesc;
    QStringList ReminderListType;
    QStringList ReminderListTime;
    QList<qint64> ReminderListTimeValue;  // days (tasks, homework) or minutes (events)
    QList<long long> ReminderListForeColor;
    QList<long long> ReminderListBackColor;

    int count() const { return int(ReminderListID.size()); }
    void Append(const PopupReminderRow& row) {
        ReminderListID.append(row.id);
        ReminderListMode.append(row.mode);
        ReminderListDesc.append(row.desc);
        ReminderListType.append(row.type);
        ReminderListTime.append(row.time);
        ReminderListTimeValue.append(row.timeValue);
        ReminderListForeColor.append(row.foreColor);
        ReminderListBackColor.append(row.backColor);
    }
    // Replaces all eight lists by empty ones.
    void Clear() { *this = PopupReminderRows(); }
    // Removes row r (from 1) from all eight lists; nothing for a row that is not there.
    void RemoveRow(int r) {
        if (r < 1 || r > count()) return;
        const int i = r - 1;
        ReminderListID.removeAt(i);
        ReminderListMode.removeAt(i);
        ReminderListDesc.removeAt(i);
        ReminderListType.removeAt(i);
        ReminderListTime.removeAt(i);
        ReminderListTimeValue.removeAt(i);
        ReminderListForeColor.removeAt(i);
        ReminderListBackColor.removeAt(i);
    }
};
