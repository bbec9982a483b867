#pragma once
// The current term's assignments as the Homework view shows them: the rows of one day (or
// of every day) and the totals of one day.
#include <QDate>
#include <QHash>

#include "schedule/HomeworkRows.h"
#include "schedule/RowCommon.h"

struct Store;
class MainViewPort;

// Refills the homework rows, in store order, with the assignments due on day, or with
// every assignment when day is AllDatesMarker, leaving out "DELETED RECORD" records and
// passing the list filter (ComboList "Not Done" keeps open ones, "Done" done ones, any
// other text both). Each row carries its class's name and colours and the assignment's
// remaining time text.
void BuildHomeworkRows(const Store& store, const MainViewPort& view, HomeworkRows& rows,
                       const QDate& day);

// Counts the assignments due on day (every record, deleted or not, whatever the filter),
// those not done and their remaining time, into the count boxes TotalAssignments,
// FinishedAssignments and TimeRemaining, with the back colours white,
// TintGreen (all done) or TintRed (some open).
void ShowHomeworkDayTotals(const Store& store, MainViewPort& view, const QDate& day);

// The class of an assignment by its AssignmentClass: the first class of any term whose
// ClassID reads as the same whole number, with its name and colours; an empty name in
// black on white when no class matches, so that every row gets its entries.
RowLook AssignmentClassLook(const Store& store, const QString& assignmentClass);

// The same answers for many assignments in a row: the classes are read once, by id.
class ClassLooks {
public:
    explicit ClassLooks(const Store& store);
    RowLook operator()(const QString& assignmentClass) const;

private:
    QHash<int, RowLook> byId_;
};

// Appends one row to the four lists the homework and study rows share.
void AppendHomeworkRow(HomeworkRows& rows, int assignment, const RowLook& classLook);
