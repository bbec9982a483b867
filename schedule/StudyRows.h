#pragma once
// The rows of the Study Sessions view and the Study Time Today figures.
#include <QDate>
#include <QList>

class MainViewPort;
struct Store;
struct ViewRows;

// The study rows' own lists; a row's assignment and class go into the homework row lists,
// which the Homework view shares.
struct StudyRows {
    QList<int> StudyList;           // the session's position; its length is the row count
    QList<int> StudyListTimeIndex;  // the session whose StudySessionTime the row shows
    QList<int> StudyListDateIndex;  // the session whose StudySessionDate the row shows
};

// Renews the study rows and the homework row lists they share (HomeworkList,
// HomeworkListClass, HomeworkListForeColor, HomeworkListBackColor, and HomeworkListTime
// with the session's StudySessionTime) with the sessions of `day` (every session with
// AllDatesMarker) that name an assignment, in store order, one entry per row in every list
// even when the assignment (HomeworkList 0) or its class is missing. Writes the row count
// into StudySessions and the total time ("HH:MM") into StudyTime, both on
// white.
void BuildStudySessionRows(const Store& store, MainViewPort& view, ViewRows& rows,
                           const QDate& day);

// Minimum: the remaining minutes of the open assignments due by the day after `day`
// (overdue ones included). Suggested: the largest whole-minute daily average of the work
// due within day + n, over n = 1 up to the latest due date. Both go into StudyMinimum
// and StudySuggested, the larger-need box on TintRed. Returns the two, in minutes.
struct StudyTimeToday {
    qint64 minimum = 0;
    qint64 suggested = 0;
};
StudyTimeToday CalcStudyTimeToday(const Store& store, MainViewPort& view, const QDate& day);
