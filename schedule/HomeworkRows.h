#pragma once
// The homework rows of the Homework view (the Study Sessions view fills the same lists).
#include <QList>
#include <QStringList>

struct HomeworkRows {
    // One entry per row, moved together by the views' sorts.
    QList<int> HomeworkList;                 // the assignment's record position (1-based)
    QStringList HomeworkListClass;           // the class name
    QList<long long> HomeworkListForeColor;  // the class's text colour, a colour number
    QList<long long> HomeworkListBackColor;  // the class's fill colour, a colour number
    QStringList HomeworkListTime;            // the assignment's remaining time text
};
