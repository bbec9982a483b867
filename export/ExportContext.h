#pragma once
// What the exports read of the main window: the store, the window as the row builders see
// it (modes, list filter, selected day, type table), the row lists as they stand, the
// grid's sort state, the month model, the weekday header tags and the owner of the save
// dialog. The main window fills one for each command.
#include <QString>
#include <array>

#include "calendar/MonthModel.h"
#include "grid/GridState.h"
#include "schedule/MainViewPort.h"
#include "schedule/ViewRows.h"
#include "store/Store.h"

class QWidget;

namespace exports {

struct ExportContext {
    const Store& store;
    const MainViewPort& view;
    ViewRows& rows;
    GridState& grid;
    const MonthModel& month;
    // The tags of LabelCalDay(0) to LabelCalDay(6): full weekday names in display order.
    std::array<QString, 7> weekdayTags;
    QWidget* owner = nullptr;
};

}  // namespace exports
