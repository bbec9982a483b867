/*
 * Lays out grids in twips: the main window's list and day grids, placed beside the calendar panel
 * or across the full width, and the grids of the colours and popup reminder windows. A width table
 * gives each column either a pixel width (entries above 1) or a share of the width left over
 * (entries below 1). For a list, the headers are shown first and then the grid is placed. Columns
 * are sized from the grid's width, rows are ruled on the grid image at the header positions, and
 * the row metrics are stored in GridState.
 */
#include "grid/Frames.h"

#include <QImage>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>

#include "grid/Canvas.h"
#include "grid/GridHost.h"
#include "platform/Units.h"

namespace grid {

namespace {

using platform::kTwipsPerPixel;

// 255 twips is 17 pixels.
constexpr int kScrollBarWidth = 255;  // twips
constexpr int kGridMargin = 100;
constexpr int kGridLeft = 3000;
constexpr int kTimeColumnWidth = 705;
constexpr int kFullWidthTop = 2650;
constexpr int kLineBorderLeft = 2865;
constexpr int kLineBorderTop = 480;

const QColor kLightRule(224, 224, 224);
const QColor kDarkRule(128, 128, 128);
const QColor kTimeColumnRule(198, 198, 198);

// A control's place and size in twips, as whole pixels times 15.
int Left(const QWidget* w) {
    // Widgets hold whole pixels, so a twips value that is set and read back comes out rounded to a
    // multiple of 15.
    return w->x() * kTwipsPerPixel;
}
int Top(const QWidget* w) {
    return w->y() * kTwipsPerPixel;
}
int Width(const QWidget* w) {
    return w->width() * kTwipsPerPixel;
}
int Height(const QWidget* w) {
    return w->height() * kTwipsPerPixel;
}

// Sizes below zero, as when the window is narrower than its margins, become zero.
void SetGeometry(QWidget* w, double left, double top, double width, double height) {
    w->setGeometry(Px(left), Px(top), std::max(0, Px(width)), std::max(0, Px(height)));
}
void SetLeft(QWidget* w, double left) {
    w->move(Px(left), w->y());
}

// Headers at or past the count are both hidden and disabled.
void ShowHeaders(GridHost& host, int shown) {
    for (int i = 0; i < host.headerCount(); ++i) {
        QWidget* header = host.columnHeader(i);
        header->setEnabled(i < shown);
        header->setVisible(i < shown);
    }
}

// The scroll bar along picGrid's right edge, over its whole inner height.
void PlaceScrollBar(GridHost& host, bool shown) {
    QWidget* grid = host.gridSurface();
    QScrollBar* scroll = host.gridScroll();
    if (shown) scroll->setVisible(true);
    SetGeometry(scroll, Width(grid) - kScrollBarWidth, 0, Width(scroll), Height(grid));
}

void PlaceFullWidth(MainGridHost& host) {
    GridState& g = host.gridState();
    g.GridMargin = kGridMargin;
    // For example, 800 by 600 pixels is 12000 by 9000 twips.
    const QSize client = host.clientSize() * kTwipsPerPixel;
    QWidget* grid = host.gridSurface();
    const int statusHeight = Height(host.frameControls().statusBar);
    // In that 12000-twip client the grid spans 11800 twips, which rounds to 787 pixels.
    SetGeometry(grid, g.GridMargin, kFullWidthTop, client.width() - 2 * g.GridMargin,
                client.height() - kFullWidthTop - statusHeight - g.GridMargin);
    grid->raise();
    PlaceScrollBar(host, true);
}

// Widths from the table, positions from header 0 up to the end header, each overlapping its
// left neighbour by one pixel, and the plain header picture.
void PlaceColumns(GridHost& host, const WidthTable& table, int endHeader) {
    QWidget* grid = host.gridSurface();
    const std::vector<double> widths = ColumnWidths(table, Width(grid), Width(host.gridScroll()));
    for (int i = 0; i < int(widths.size()) && i < host.headerCount(); ++i) {
        QWidget* header = host.columnHeader(i);
        header->resize(std::max(0, Px(widths[i])), header->height());
    }
    host.columnHeader(0)->move(0, host.columnHeader(0)->y());
    for (int i = 1; i <= endHeader; ++i) {
        const QWidget* before = host.columnHeader(i - 1);
        // Positions use the widths already rounded to pixels: header 0 at 0 and 28 pixels wide
        // puts header 1 at 27 pixels.
        SetLeft(host.columnHeader(i), Left(before) + Width(before) - kTwipsPerPixel);
    }
    const QPixmap plain = host.stashPicture(QStringLiteral("picStashGridTitle"));
    for (int i = 0; i <= endHeader; ++i)
        host.setHeaderPicture(i, plain);
}

// Clears picGrid, rules every whole row that fits and sets the row metrics.
void RuleListGrid(GridHost& host, int endHeader) {
    GridState& g = host.gridState();
    QWidget* grid = host.gridSurface();
    host.clearGrid();
    const int innerWidth = Width(grid);
    const int innerHeight = Height(grid);
    const int headerHeight = Height(host.columnHeader(0));
    const FrameMetrics m = RowMetrics(innerHeight, headerHeight, g.RowHeight);
    // At least one twip, so the ruling loops end even with a row height of zero.
    const int rowTwips = std::max(1, g.RowHeight * kTwipsPerPixel);
    const int numberColumnRight = Left(host.columnHeader(1));
    {
        Canvas canvas(host.gridCanvas());
        for (int i = 1; i <= endHeader; ++i) {
            const int x = Left(host.columnHeader(i));
            canvas.Line(x, 0, x, m.wholeRowBottom, kLightRule);
        }
        for (int y = headerHeight; y <= m.wholeRowBottom; y += rowTwips)
            canvas.Line(0, y, innerWidth, y, kLightRule);
        // Drawn after the light rules, these overwrite them across the number column, left of
        // header 1.
        for (int y = headerHeight; y <= m.wholeRowBottom; y += rowTwips)
            canvas.Line(0, y, numberColumnRight, y, kDarkRule);
        canvas.Line(numberColumnRight, 0, numberColumnRight, m.wholeRowBottom, kDarkRule);
    }
    grid->update();
    // Rounded to the nearest pixel: 307 twips gives 20 and 308 gives 21.
    g.HeaderHeight = (headerHeight + kTwipsPerPixel / 2) / kTwipsPerPixel;
    g.GridPixelHeight = m.gridPixelHeight;
    g.VisibleRows = ListVisibleRows(m, headerHeight, g.RowHeight);
}

enum class Placement { BesideCalendarPanel, BesideCalendarPanelTop, FullWidth };

void LayoutMainListFrame(MainGridHost& host, const WidthTable& table, Placement placement) {
    const int shown = int(table.size());
    ShowHeaders(host, shown);
    if (placement == Placement::FullWidth) {
        PlaceFullWidth(host);
    } else {
        // A gap of 75 twips (5 pixels) below the view menus, or none for the events list.
        PlaceBesideCalendarPanel(host, placement == Placement::BesideCalendarPanel ? 75 : 0);
        PlaceScrollBar(host, true);
    }
    // The header after the last column is placed too, so the last vertical rule falls on that
    // column's right edge. A 10-entry table with 12 headers gives endHeader 10, a hidden header
    // set after column 9. With no spare header, the last one is used.
    const int endHeader = shown < host.headerCount() ? shown : host.headerCount() - 1;
    PlaceColumns(host, table, endHeader);
    RuleListGrid(host, endHeader);
    host.gridSurface()->raise();
    PlaceStatusBarAndBorder(host, placement != Placement::FullWidth);
}

void LayoutWindowFrame(GridHost& host, const WidthTable& table) {
    // Unlike the main window's lists, the scroll bar is not made visible here.
    PlaceScrollBar(host, false);
    host.gridScroll()->raise();
    const int endHeader = host.headerCount() - 1;
    PlaceColumns(host, table, endHeader);
    RuleListGrid(host, endHeader);
    host.gridSurface()->raise();
}

}  // namespace

const WidthTable& HomeworkWidths() {
    static const WidthTable t = {28, 19, 19, 0.35f, 80, 0.65f, 45, 70, 41, 46};
    return t;
}
const WidthTable& TasksWidths() {
    static const WidthTable t = {28, 19, 0.996f, 75, 70, 70, 45};
    return t;
}
const WidthTable& EventsListWidths() {
    static const WidthTable t = {28, 0.995f, 75, 75, 70, 90};
    return t;
}
const WidthTable& StudySessionsWidths() {
    static const WidthTable t = {28, 0.35f, 85, 0.65f, 75, 50, 70, 75};
    return t;
}
const WidthTable& RemindersWidths() {
    static const WidthTable t = {28, 75, 0.3f, 80, 0.695f, 90, 70};
    return t;
}
const WidthTable& ColorsWidths() {
    static const WidthTable t = {28, 65, 0.5f, 0.5f};
    return t;
}
const WidthTable& PopupReminderWidths() {
    static const WidthTable t = {28, 45, 75, 0.5f, 0.49f};
    return t;
}

// Pixel entries are summed first. The free width is the grid's width less the scroll bar and those
// columns, plus 45 twips, and each fraction takes its share of it. For TasksWidths in a 9000-twip
// grid, 307 pixels are 4605 twips, so free is 9000 − 255 − 4605 + 45 = 4185, and column 2 gets
// 4185 × 0.996 = 4168.26. An entry of exactly 1 gets zero width.
std::vector<double> ColumnWidths(const WidthTable& table, int outerWidth, int scrollWidth) {
    std::vector<double> widths(table.size(), 0.0);
    int pixelColumns = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i] <= 1) continue;
        widths[i] = double(table[i]) * kTwipsPerPixel;
        pixelColumns += int(widths[i]);
    }
    const int free = outerWidth - scrollWidth - pixelColumns + 45;
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i] < 1) widths[i] = free * double(table[i]);
    return widths;
}

// wholeRowBottom is the inner height cut down to whole rows counted from the top, while
// visibleRows counts whole rows below the header. With inner 3100 twips, header 300 and rows of 20
// pixels (300 twips), the bottom is 3000 (200 pixels). The 2800 twips below the header give 9
// rows.
FrameMetrics RowMetrics(int innerHeight, int headerHeight, int rowHeight) {
    const int row = std::max(1, rowHeight * kTwipsPerPixel);
    FrameMetrics m;
    const int height = std::max(0, innerHeight);
    m.wholeRowBottom = height - height % row;
    m.gridPixelHeight = m.wholeRowBottom / kTwipsPerPixel;
    const int below = innerHeight - headerHeight;
    m.visibleRows = (below - below % row) / row;
    return m;
}

// Counts rows between the header and the last whole-row line, so it can differ from RowMetrics:
// inner 3250 with header 200 gives (3000 − 200) / 300 = 9 here, but 10 there.
int ListVisibleRows(const FrameMetrics& m, int headerHeight, int rowHeight) {
    const int row = std::max(1, rowHeight * kTwipsPerPixel);
    return std::max(0, (m.wholeRowBottom - headerHeight) / row);
}

void PlaceBesideCalendarPanel(MainGridHost& host, int gapBelowViewMenus) {
    GridState& g = host.gridState();
    g.GridMargin = kGridMargin;
    g.GridLeft = kGridLeft;
    const QSize client = host.clientSize() * kTwipsPerPixel;
    const MainFrameControls& frame = host.frameControls();
    const QWidget* views = frame.viewMenus;
    const int statusHeight = Height(frame.statusBar);
    QWidget* grid = host.gridSurface();
    // The grid's top sits just below the view menus plus the gap.
    const int top = Top(views) + Height(views) + gapBelowViewMenus;
    // The grid runs from 3000 twips to 100 twips short of the client's right edge.
    SetGeometry(grid, g.GridLeft, top, client.width() - g.GridMargin - g.GridLeft,
                client.height() - top - statusHeight - g.GridMargin);
    grid->raise();

    // Day-back lines up with the grid's left edge, and day-on and help line up with its right
    // edge.
    SetLeft(frame.dayBack, g.GridLeft);
    QWidget* dayUp = frame.dayOn;
    SetLeft(dayUp, client.width() - g.GridMargin - Width(dayUp));
    QWidget* heading = frame.heading;
    SetGeometry(heading, g.GridLeft, Top(heading), Width(grid), Height(heading));
    QWidget* label = frame.headingCaption;
    // The caption sits at x 0 inside the heading and spans the grid's width.
    SetGeometry(label, 0, Top(label), Width(grid), Height(label));
    QWidget* help = frame.help;
    SetLeft(help, client.width() - g.GridMargin - Width(help));
}

void PlaceStatusBarAndBorder(MainGridHost& host, bool besideCalendarPanel) {
    if (besideCalendarPanel) {
        // The border is a one-pixel line at 2865 twips. It runs from 480 down to the margin above
        // a point 300 twips above the client's bottom.
        const int statusTop = host.clientSize().height() * kTwipsPerPixel - 300;
        SetGeometry(host.frameControls().border, kLineBorderLeft,
                    kLineBorderTop, kTwipsPerPixel,
                    statusTop - host.gridState().GridMargin - kLineBorderTop);
    }
    host.placeStatusBar();
}

void LayoutHomeworkGrid(MainGridHost& host) {
    LayoutMainListFrame(host, HomeworkWidths(), Placement::BesideCalendarPanel);
}
void LayoutTasksGrid(MainGridHost& host) {
    LayoutMainListFrame(host, TasksWidths(), Placement::BesideCalendarPanel);
}
void LayoutEventsListGrid(MainGridHost& host) {
    LayoutMainListFrame(host, EventsListWidths(), Placement::BesideCalendarPanelTop);
}
void LayoutStudySessionsGrid(MainGridHost& host) {
    LayoutMainListFrame(host, StudySessionsWidths(), Placement::FullWidth);
}
void LayoutRemindersGrid(MainGridHost& host) {
    LayoutMainListFrame(host, RemindersWidths(), Placement::FullWidth);
}

void LayoutEventsDayGrid(MainGridHost& host) {
    GridState& g = host.gridState();
    ShowHeaders(host, 0);
    // 705 twips (47 pixels), ruled once at its right edge.
    g.TimeColumnWidth = kTimeColumnWidth;
    PlaceBesideCalendarPanel(host, 75);
    PlaceScrollBar(host, true);

    QWidget* grid = host.gridSurface();
    host.clearGrid();
    const int innerHeight = Height(grid);
    // The hidden header's height still counts against the visible slots.
    const FrameMetrics m = RowMetrics(innerHeight, Height(host.columnHeader(0)), g.EventRowHeight);
    {
        Canvas canvas(host.gridCanvas());
        canvas.Line(g.TimeColumnWidth, 0, g.TimeColumnWidth, m.wholeRowBottom, kTimeColumnRule);
    }
    grid->update();
    // The day grid has no header row, so its rows start at the top.
    g.HeaderHeight = 0;
    g.GridPixelHeight = m.gridPixelHeight;
    g.VisibleRows = m.visibleRows;
    grid->raise();
    PlaceStatusBarAndBorder(host, true);
}

void LayoutColorsGrid(GridHost& host) {
    LayoutWindowFrame(host, ColorsWidths());
}
void LayoutPopupReminderGrid(GridHost& host) {
    LayoutWindowFrame(host, PopupReminderWidths());
}

}  // namespace grid
