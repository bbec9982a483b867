#pragma once
// The rows of the Study Sessions view and the Study Time Today figures.
#include <QDate>
#include <QList>
#include <QStringList>
#include <utility>

class MainViewPort;
struct Store;

// The study rows' own lists; a row's assignment and class go into the homework row lists,
// which the Homework view shares.
struct StudyRows {
    QList<int> StudyList;           // the session's position; its length is the row count
    QList<int> StudyListTimeIndex;  // the session whose StudySessionTime the row shows
    QList<int> StudyListDateIndex;  // the session whose StudySessionDate the row shows
};

// Everything one build of the study rows produces, before it goes into the shared lists.
struct StudySessionRowData {
    StudyRows study;
    QList<int> HomeworkList;  // the assignment's position; 0 when it is not in the store
    QStringList HomeworkListClass;
    QList<long long> HomeworkListForeColor;
    QList<long long> HomeworkListBackColor;
    QStringList HomeworkListTime;  // the session's StudySessionTime
    qint64 totalMinutes = 0;
};

// The sessions of `day` (every session with AllDatesMarker) that name an assignment, in
// store order, one entry per row in every list even when the assignment or its class is
// missing.
StudySessionRowData CollectStudySessionRows(const Store& store, const QDate& day);

// Writes the row count into TextBoxStudySessions and the total time ("HH:MM") into
// TextboxStudyTime, both on white.
void ShowStudySessionTotals(MainViewPort& view, int rows, qint64 totalMinutes);

// Renews the study rows and the homework row lists they share. Rows is the main window's
// row set: it holds the StudyRows lists and the homework lists HomeworkList,
// HomeworkListClass, HomeworkListForeColor, HomeworkListBackColor and HomeworkListTime.
template <class Rows>
void BuildStudySessionRows(const Store& store, MainViewPort& view, Rows& rows, const QDate& day) {
    StudySessionRowData data = CollectStudySessionRows(store, day);
    static_cast<StudyRows&>(rows) = std::move(data.study);
    rows.HomeworkList = std::move(data.HomeworkList);
    rows.HomeworkListClass = std::move(data.HomeworkListClass);
    rows.HomeworkListForeColor = std::move(data.HomeworkListForeColor);
    rows.HomeworkListBackColor = std::move(data.HomeworkListBackColor);
    rows.HomeworkListTime = std::move(data.HomeworkListTime);
    ShowStudySessionTotals(view, int(rows.StudyList.size()), data.totalMinutes);
}

// Minimum: the remaining minutes of the open assignments due by the day after `day`
// (overdue ones included). Suggested: the largest whole-minute daily average of the work
// due within day + n, over n = 1 up to the latest due date. Both go into TextBoxMinimum
// and TextBoxSuggested, the larger-need box on TintRed. Returns the two, in minutes.
struct StudyTimeToday {
    qint64 minimum = 0;
    qint64 suggested = 0;
};
StudyTimeToday CalcStudyTimeToday(const Store& store, MainViewPort& view, const QDate& day);
