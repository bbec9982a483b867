/*
 * Sets the scroll bar's range from GridState's row counts, updates the sort column and direction
 * on a header click, and moves the bar for a resort or a wheel message. The window redraws from
 * the bar's value changes.
 */
#include "grid/Scrolling.h"

#include <QScrollBar>
#include <algorithm>

#include "grid/GridState.h"

namespace grid {

void SetupGridScrollBar(GridState& state, QScrollBar* scroll) {
    if (state.ListRowCount <= state.VisibleRows) {
        state.TopRow = 1;
        scroll->setEnabled(false);
        // Setting the value still notifies when it moves, so a scrolled list redraws at the top.
        scroll->setValue(1);
        return;
    }
    scroll->setEnabled(true);
    scroll->setMinimum(1);
    // For example, 30 rows with 12 visible give a maximum of 19, where rows 19 to 30 fill the
    // grid.
    scroll->setMaximum(state.ListRowCount - state.VisibleRows + 1);
    scroll->setSingleStep(1);
    // A grid that shows a single whole row still pages by one row.
    scroll->setPageStep(std::max(1, state.VisibleRows - 1));
}

bool HeaderClick(GridState& state, int index) {
    if (index == 0) return false;
    if (index == state.SortColumn) state.SortDirection = state.SortDirection == 1 ? 2 : 1;
    state.SortColumn = index;
    return true;
}

bool ResortAtTop(QScrollBar* scroll, const std::function<void()>& redraw) {
    // The value change redraws on its own, so the direct redraw runs only when the value stays at
    // 1.
    if (scroll->value() != 1) {
        scroll->setValue(1);
        return true;
    }
    redraw();
    return false;
}

int WheelValue(int value, int minimum, int maximum, int smallChange, int rotation) {
    // A rotation of 0 counts as a turn towards the user and scrolls down.
    if (rotation > 0) return std::max(minimum, value - 3 * smallChange);
    return std::min(maximum, value + 3 * smallChange);
}

void WheelScroll(QScrollBar* scroll, int rotation, bool onlyWhenEnabled) {
    if (onlyWhenEnabled && !scroll->isEnabled()) return;
    scroll->setValue(WheelValue(scroll->value(), scroll->minimum(), scroll->maximum(),
                                scroll->singleStep(), rotation));
}

}  // namespace grid
