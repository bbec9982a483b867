#pragma once
// The calendar's day-item popups: the selected day's homework, tasks or events, one line
// each, sorted as the popup shows them, then the popup's fixed items. Each line's tag names
// its row in the row list built here, which the dispatcher reads when the line is chosen.
#include <QDate>

#include "grid/PopupMenus.h"

class MainViewPort;
struct GridState;
struct Store;
struct ViewRows;

namespace views {

// Each builds the day's rows, sets the sort state (done column for homework and tasks,
// start time for events; ascending), sorts and returns the lines and the fixed tail.
grid::PopupItems CalendarHomeworkPopup(const Store& store, const MainViewPort& port, ViewRows& rows,
                                       GridState& state, const QDate& day);
grid::PopupItems CalendarTasksPopup(const Store& store, const MainViewPort& port, ViewRows& rows,
                                    GridState& state, const QDate& day);
grid::PopupItems CalendarEventsPopup(const Store& store, const MainViewPort& port, ViewRows& rows,
                                     GridState& state, const QDate& day);

// The caption of row i (from 1) of each list, cut at 75 characters and ended with " ...".
QString HomeworkPopupLine(const Store& store, const ViewRows& rows, int i);
QString TaskPopupLine(const Store& store, const ViewRows& rows, int i);
QString EventPopupLine(const Store& store, const ViewRows& rows, int i);

}  // namespace views
