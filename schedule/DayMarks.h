#pragma once
// The marks of the month calendar's 42 day cells (cell 0 is the top-left day, each further
// cell one day later, row by row): which days hold items of the current mode, the colour
// of a marked day, and, in the Calendar mode, how many assignments, tasks and events fall
// on each day and how many of the assignments and tasks are still open.
//
// The cell arrays are the calendar's own DayMarks; markedBackColor is its
// CalMarkedBackColor, the tint text in which marked days are painted (such as "&HE5E5FF").
// Every marker sets the tint; a marker clears and refills only its own counts, so a run in
// a mode other than Calendar leaves the other markers' counts as they were.
#include <QDate>
#include <QString>

#include <array>

constexpr int kCalendarCells = 42;

// The day marks of the current mode, written by the marker of the schedule computations
// and kept from build to build until the shown month changes or a recount is forced.
struct DayMarks {
    std::array<bool, kCalendarCells> CellMarked{};
    std::array<int, kCalendarCells> CellHomeworkDone{};
    std::array<int, kCalendarCells> CellHomeworkLeft{};
    std::array<int, kCalendarCells> CellEventCount{};
    std::array<int, kCalendarCells> CellTasksDone{};
    std::array<int, kCalendarCells> CellTasksLeft{};
};

class MainViewPort;
struct ReminderRows;
struct Store;

// Clears every mark and runs the markers of the current mode: Calendar events, homework
// and tasks; Homework, Tasks, Events, Today's Reminders and Study Sessions their own.
// The reminder marks follow the rows the Reminders view built last.
void MarkCalendarDays(const Store& store, const MainViewPort& view, const ReminderRows& reminders,
                      DayMarks& marks, QString& markedBackColor, const QDate& firstCellDate);

void MarkHomeworkDays(const Store& store, const MainViewPort& view, DayMarks& marks,
                      QString& markedBackColor, const QDate& firstCellDate);
void MarkTaskDays(const Store& store, const MainViewPort& view, DayMarks& marks,
                  QString& markedBackColor, const QDate& firstCellDate);
void MarkEventDays(const Store& store, const MainViewPort& view, DayMarks& marks,
                   QString& markedBackColor, const QDate& firstCellDate);
void MarkReminderDays(const MainViewPort& view, const ReminderRows& reminders, DayMarks& marks,
                      QString& markedBackColor, const QDate& firstCellDate);
void MarkStudySessionDays(const Store& store, DayMarks& marks, QString& markedBackColor,
                          const QDate& firstCellDate);
