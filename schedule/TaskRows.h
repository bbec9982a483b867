#pragma once
// The task rows of the Tasks view and of the calendar's task popup.
#include <QList>
#include <QStringList>

struct TaskRows {
    // One entry per row, moved together by the views' sorts.
    QList<int> TaskList;                 // the task's record position (1-based)
    QList<long long> TaskListForeColor;  // the type's text colour, or 0
    QList<long long> TaskListBackColor;  // the type's fill colour, or 16777215
    QStringList TaskListTypeName;        // the type's display name, or empty
};
