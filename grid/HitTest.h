#pragma once
// What lies under the pointer in a grid, widget-free: a calendar cell and its item icons in
// the month view, an event block of the day schedule, a row of a list, and the half-hour
// slot a new event starts in. Coordinates are twips from picGrid's top left.
#include <QString>
#include <array>

#include "grid/GridState.h"

struct EventRows;

namespace grid {

constexpr int kMonthCells = 42;

// The month view's cell geometry and the top left corners of each cell's icons (0, 0 for a
// cell without that icon), as the month view last drew them.
struct MonthGeometry {
    int CalCellWidth = 0;
    int CalCellHeight = 0;
    int CalHeaderHeight = 375;
    std::array<double, kMonthCells> HomeworkIconLeft{}, HomeworkIconTop{};
    std::array<double, kMonthCells> TaskIconLeft{}, TaskIconTop{};
    std::array<double, kMonthCells> EventIconLeft{}, EventIconTop{};
};

// The cell (7 x row + column) that holds the point, edges included, the upper or left cell
// winning on a shared edge; kNoCalendarCell outside every cell.
int CalendarCellAt(const MonthGeometry& g, double x, double y);

// The icon of cell k under the point, tested homework, task, event; edges included.
enum class CalendarIcon { None, Homework, Task, Event };
CalendarIcon CalendarIconAt(const MonthGeometry& g, int cell, double x, double y);

// The event block (position from 1 in EventList) under the point, the one latest in the
// list winning where blocks overlap; kNoEventBlock when none. The blocks are shifted up by
// the slots scrolled past (TopRow - 1).
int EventBlockAt(const EventRows& rows, int topRow, int eventRowHeight, double x, double y);

// The visible row a press records: 1 for the first row under the header (and for a press
// in the header band), kNoListRow below the last whole row or on the scroll bar's strip at
// the right edge. headerHeight is header 0's height, scaleWidth and scaleHeight picGrid's
// inner size, all in twips.
int ListPressRow(double x, double y, int headerHeight, int rowHeight, int scaleWidth,
                 int scaleHeight);
// The visible row a release falls on: 0 in the header band and below the last whole row,
// so that such a release never matches a press.
int ListReleaseRow(double y, int headerHeight, int rowHeight, int scaleHeight);

// The start times of the 48 half-hour slots: "12:00 AM", "12:30 AM", "1:00 AM"... "11:30 PM".
QString HalfHourSlotTime(int slot);
// The start time of a new event for a release at y on empty schedule: the half-hour band
// under the pointer ("9:00 AM" above the first band, in the partial band at the bottom and
// outside the day).
QString NewEventTimeAt(double y, int topRow, int eventRowHeight, int scaleHeight);

}  // namespace grid
