#pragma once
// The state of one owner-drawn list grid (picGrid with its column headers and scroll bar):
// one set in each window that has a grid. Lengths are twips unless a field says pixels.
struct GridState {
    int ClickedRow = 0;         // what the last press in picGrid hit
    int SortDirection = 1;      // 1 ascending, 2 descending
    int SortColumn = 8;         // the header index of the sort column
    int GridMargin = 100;       // the gap around the main window's grid
    int GridLeft = 3000;        // picGrid's left edge beside the calendar panel
    int TimeColumnWidth = 705;  // the Events day schedule's hour column
    int VisibleRows = 0;        // whole rows below the header band
    int ListRowCount = 0;       // rows of the current list
    int TopRow = 1;             // list position (from 1) of the first row shown
    int SelectedRow = 0;        // the selected list position, 0 for none (colours, reminders)
    int RowHeight = 22;         // pixels: one list row
    int EventRowHeight = 24;    // pixels: one half-hour slot of the day schedule
    int HeaderHeight = 0;       // pixels: the header band, 0 in the day schedule
    int GridPixelHeight = 0;    // pixels: the whole-row area, header band included
    // Set while the main window's load refreshes a list that the view the load ends in
    // replaces before the window is first shown: the list's rows and header pictures are
    // left undrawn (its row count and scroll bar are set as always).
    bool SkipListDrawing = false;
};

// The values a press records when it hits nothing.
constexpr int kNoCalendarCell = -1;
constexpr int kNoEventBlock = 0;
constexpr int kNoListRow = 999;
