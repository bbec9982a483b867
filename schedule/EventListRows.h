#pragma once
// The events of a week, a month or a year from a day, one row per occurrence, for the
// events list view. The dates of each pattern are generated here by walking the series,
// not by asking the recurrence rule day by day.
#include <QDate>
#include <QList>
#include <QString>

#include "schedule/EventRows.h"

class MainViewPort;
struct Store;

// The last day of the range from `day`: "Week" 7 days later, "Month" one month later,
// any other text (in practice "Year") one year later less one day.
QDate EventListRangeEnd(const QString& rangeText, const QDate& day);

// The range walk of event i (1-based): its dates from `from` to `to`, both included, in the
// order found. Exceptions are not read; a weekly series lists its start date first, then
// its weekdays grouped by offset from the window start; monthly and yearly series step
// from the start date.
QList<QDate> EventRangeOccurrences(const Store& store, int i, const QDate& from, const QDate& to);

// Counts one occurrence in the rows' ClassEventCount (the built-in type "Class") or
// OtherEventCount (every other type, class events of the schedule included), and appends
// its index and date when ComboList lets it through.
void AddEventListRow(const Store& store, const MainViewPort& view, EventRows& rows, int index,
                     const QDate& date);

// Renews the five event row lists (EventList, EventListDate, EventListForeColor,
// EventListBackColor, EventListTypeName) and the two counts with every occurrence over the
// range ComboDateRange gives from `day`, filtered by ComboList, each row with the look
// EventTypeLook gives its type, and writes the counts into the count boxes Classes and
// OtherEvents on white. The block lists are left as they are.
void BuildEventListRows(const Store& store, MainViewPort& view, EventRows& rows, const QDate& day);
