#pragma once
// The events of one day as the Events views show them: the day's rows and the day's
// totals of class events, other events and scheduled study time.
#include <QDate>

#include "schedule/EventRows.h"

struct Store;
class MainViewPort;

// Refills the event rows with the events that occur on day, in store order: class events
// only of the current term, passed through the list filter (every event in Calendar mode;
// otherwise ComboList "All", "Classes" for the built-in type "Class", "Other Events" for
// every other type, nothing under any other text), each with its colours and type name.
// The block lists are left to LayoutDaySchedule.
void BuildDayEventRows(const Store& store, const MainViewPort& view, EventRows& rows,
                       const QDate& day);

// Counts the day's class events of the current term and its other events into
// ClassEventCount and OtherEventCount, sums its "Study Time" events, and writes the three
// totals, on white, into the count boxes Classes, OtherEvents and SchedStudy.
void ShowDayEventTotals(const Store& store, MainViewPort& view, EventRows& rows, const QDate& day);
