#pragma once
// The tasks as the Tasks view and the calendar's task popup show them, and the Tasks
// view's totals of one day.
#include <QDate>

#include "schedule/TaskRows.h"

struct Store;
class MainViewPort;

// Refills the task rows, in store order, with the tasks that ComboDateRange selects
// ("Day": dated tasks due on day; "All"; "With Date"; "Without Date"; any other text:
// none) and ComboList lets through ("All"; "Done"; "Not Done"; any other text: none),
// leaving out "DELETED RECORD" records. day matters only for the range "Day".
void BuildTaskRows(const Store& store, const MainViewPort& view, TaskRows& rows, const QDate& day);

// Refills the task rows with every dated task due on day, in store order, whatever its
// description, done flag or the combos say (the calendar's task popup).
void BuildDayTaskRows(const Store& store, const MainViewPort& view, TaskRows& rows,
                      const QDate& day);

// Counts the dated tasks due on day and those of them still open, and the open undated
// tasks, into TotalTasks, FinishedTasks and UndatedTasks, with the
// back colours white, TintGreen (all of the day's done) or TintRed (some open).
void ShowTaskTotals(const Store& store, MainViewPort& view, const QDate& day);
