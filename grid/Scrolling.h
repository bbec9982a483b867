#pragma once
// The grid's scroll bar and sort state: the range every list view sets from its row count,
// the header click that picks the sort column or turns the direction round, the resort
// that goes back to the first row, and the mouse wheel. The scroll bar's change
// notification is the window's redraw at the scroll position: every change of its value,
// also one made here, redraws the grid at once.
#include <functional>

class QScrollBar;
struct GridState;

namespace grid {

// The scroll bar's range for ListRowCount and VisibleRows: a list that fits disables the
// bar and goes back to its first row; a longer one runs from 1 to the position that shows
// the last row at the bottom, keeping the current position (pulled in to the new end).
void SetupGridScrollBar(GridState& state, QScrollBar* scroll);

// A click on header `index`: "#" (0) changes nothing; the sort column's header turns the
// direction round (1 to 2, anything else to 1); another header becomes the sort column
// with the direction kept. True when the sort changed and the list is to be resorted.
bool HeaderClick(GridState& state, int index);

// The resort after a header click: back to the first row through the scroll bar, whose
// notification redraws, or, already there, the redraw at once. True when it scrolled.
bool ResortAtTop(QScrollBar* scroll, const std::function<void()>& redraw);

// The value one wheel message moves the scroll bar to: three arrow steps up for a turn
// away from the user (rotation > 0), down otherwise, within the bar's range.
int WheelValue(int value, int minimum, int maximum, int smallChange, int rotation);

// The wheel on a scroll bar; the main window first requires the bar to be enabled.
void WheelScroll(QScrollBar* scroll, int rotation, bool onlyWhenEnabled);

}  // namespace grid
