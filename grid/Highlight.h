#pragma once
// The "#" cell of a visible row drawn dark (white number on black) to mark the row being
// opened or selected, or light again.
class GridHost;

namespace grid {

class Canvas;

// The "#" cell of screen line `line` (from 1, counted from TopRow) on the canvas: a box over
// the whole cell, black with the list position in white when dark, else white with it in
// black. The canvas carries the grid's font.
void PaintNumberCell(Canvas& canvas, GridHost& host, int line, bool dark);

// The main window: redraws only the "#" cell of visible row `row`; nothing for a row
// outside 1 to ListRowCount.
void HighlightRowNumber(GridHost& host, int row, bool highlight);

// The colours and reminders windows: redraws the "#" cell of every line that shows a row,
// `row` dark and the others light, and makes its list position the selected row.
void HighlightGridRow(GridHost& host, int row);

}  // namespace grid
