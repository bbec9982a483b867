#pragma once
// The frames of the list grids: before every repaint a frame places the grid's controls,
// shows, sizes and places the column headers from its width table, clears picGrid, rules
// the empty grid and works out the row metrics that the views, the scroll bar and the
// click handling read. The views then draw the captions and rows into this frame.
#include <vector>

class GridHost;
class MainGridHost;
struct GridState;

namespace grid {

// A width table: entry i sizes header i; above 1 a width in pixels, below 1 a share of the
// free width.
using WidthTable = std::vector<float>;

// The tables of the frames, in header order.
const WidthTable& HomeworkWidths();
const WidthTable& TasksWidths();
const WidthTable& EventsListWidths();
const WidthTable& StudySessionsWidths();
const WidthTable& RemindersWidths();
const WidthTable& ColorsWidths();
const WidthTable& PopupReminderWidths();

// The header widths in twips that a table gives for picGrid's outer width and the scroll
// bar's width: pixel columns 15 twips a pixel, share columns their share of the free width
// (outer width - scroll bar - pixel columns + 45), unrounded.
std::vector<double> ColumnWidths(const WidthTable& table, int outerWidth, int scrollWidth);

// The row metrics of a frame for picGrid's inner height (twips), the height of header 0
// (twips) and a row height (pixels).
struct FrameMetrics {
    int wholeRowBottom = 0;   // twips: the inner height less its part of a row
    int gridPixelHeight = 0;  // pixels
    int visibleRows = 0;      // whole rows below the header band, toward zero
};
FrameMetrics RowMetrics(int innerHeight, int headerHeight, int rowHeight);
// The list frames' VisibleRows: the whole rows below the header band that end within the
// whole-row area, which are the rows the list painter draws and a click reaches. (Counted
// from the inner height instead, a height one header short of a whole row would give one
// row more, which a list scrolled to its end would leave unpainted and unreachable.)
int ListVisibleRows(const FrameMetrics& m, int headerHeight, int rowHeight);

// The main window's frames, one per mode view (LayoutEventsListGrid serves a view no mode
// shows), each ending with the status bar.
void LayoutHomeworkGrid(MainGridHost& host);
void LayoutTasksGrid(MainGridHost& host);
void LayoutEventsListGrid(MainGridHost& host);
void LayoutStudySessionsGrid(MainGridHost& host);
void LayoutRemindersGrid(MainGridHost& host);
void LayoutEventsDayGrid(MainGridHost& host);

// The colours window's and the reminders window's frames: picGrid stays where it is, the
// headers keep their visibility and no status bar is touched.
void LayoutColorsGrid(GridHost& host);
void LayoutPopupReminderGrid(GridHost& host);

// picGrid beside the calendar panel (GridMargin 100, GridLeft 3000), gapBelowViewMenus
// twips under the view boxes, with the day arrows, the heading bar and the help picture
// placed along it. Shared with the month view, which hides the scroll bar itself.
void PlaceBesideCalendarPanel(MainGridHost& host, int gapBelowViewMenus);

// The status bar along the bottom; beside the calendar panel also the lower end of the
// separator line, GridMargin above the bar.
void PlaceStatusBarAndBorder(MainGridHost& host, bool besideCalendarPanel);

}  // namespace grid
