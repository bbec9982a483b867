#pragma once
// The main window's grid: the drawing surface picGrid with its column headers and scroll
// bar, as the grid code and the views reach it; each mode's frame and view, each recorded in
// the call log before it runs; the scroll bar's redraw, header sorting, the press and release
// of a mouse button in the grid with what they open, the "#" highlight, and the context
// popups with the dispatcher of their items (the notification-area icon's menu shares them).
#include <QList>
#include <QObject>
#include <QString>
#include <functional>

#include "grid/GridState.h"
#include "grid/HitTest.h"
#include "grid/PictureBoxes.h"
#include "grid/PopupMenus.h"
#include "mainwindow/MainWindowUi.h"
#include "schedule/MainViewPort.h"
#include "views/ViewHost.h"

class QAction;
class QMenu;
struct MonthModel;
struct Store;
struct ViewRows;
class MouseNotifier;
class WindowGlue;

class MainGrid : public QObject, public GridState, public PictureBoxGridHost<views::ViewHost> {
public:
    MainGrid(const MainWindowUi& ui, WindowGlue& glue, const Store& store, ViewRows& rows,
             MonthModel& month);

    // The first list starts at its first row; the scroll bar never keeps the keyboard focus
    // (the grid takes it on a click); the scroll bar, the headers and the presses and
    // releases in the grid reach their handlers.
    void Connect(MouseNotifier& mouse);

    // ---- The grid as the grid code and the views reach it ----
    GridState& gridState() override { return *this; }
    QWidget* gridSurface() override;
    int headerCount() const override { return 10; }
    QWidget* columnHeader(int index) override;
    QScrollBar* gridScroll() override;
    QPixmap stashPicture(const QString& name) const override;
    const MainFrameControls& frameControls() override { return frame_; }
    QSize clientSize() const override;
    void placeStatusBar() override;
    const Store& viewStore() const override { return store_; }
    MainViewPort& viewPort() override;
    ViewRows& viewRows() override { return rows_; }
    const MonthModel& monthModel() const override { return month_; }
    grid::MonthGeometry& monthGeometry() override { return MonthView; }
    void setLabelTop(const QString& caption) override;
    void setLabelInfoTitle(const QString& caption) override;

    // The grid's measures as the schedule computations read them, in twips.
    int ScaleWidth() const;
    int ScrollBarWidth() const;

    // ---- Each mode's frame and view ----
    void Layout(Mode mode);
    void View(Mode mode);
    // The frame and view of the Events list, which no mode shows.
    void LayoutEventsListGrid();
    void ShowEventList();

    // ---- Scrolling and sorting ----
    // The redraw at the scroll position: TopRow follows the scroll bar, then the current
    // mode's frame and view run again (not in Calendar mode, whose month view has no rows).
    void ScrollCurrentList();
    // One notch of the mouse wheel: three small steps of the scroll bar, while it is enabled.
    void MouseWheel(int rotation);
    // Gives the grid the keyboard, when it is shown.
    void FocusGrid();

    // ---- The handlers ----
    void picColHeader_Click(int index);
    // A press and a release of a mouse button in picGrid at (X, Y) twips; Button 1 left,
    // 2 right, 4 middle. The release acts when it hits what the press hit.
    void picGrid_MouseDown(int Button, int Shift, double X, double Y);
    void picGrid_MouseUp(int Button, int Shift, double X, double Y);
    void HighlightRowNumber(int row, bool highlight);

    // ---- The popups: each builder replaces the items of mnuPopup ----
    void BuildCalendarDayPopup();
    void BuildCalendarHomeworkPopup();
    void BuildCalendarTasksPopup();
    void BuildCalendarEventsPopup();
    void BuildHomeworkViewPopup();
    void BuildTasksViewPopup();
    void BuildEventsViewPopup();
    void BuildTrayPopup();
    // Runs the command of popup item `index` by its tag.
    void mnuPopupItems_Click(int index);
    // The popup menu's items loaded after item 0, in menu order.
    const QList<QAction*>& PopupItems() const { return popupItems_; }
    // Shows mnuPopup at the pointer and returns once it has closed (and its chosen item's
    // command has run). Tests replace it.
    std::function<void(QMenu* popup)> ShowPopupMenu;

    // The start time a new event gets; a click on empty schedule sets it.
    QString NewEventTime = QStringLiteral("9:00 AM");
    // The month view's cell geometry and icon corners, as it last drew them.
    grid::MonthGeometry MonthView;

private:
    // The current mode's frame and view, by the scroll redraw's choice of mode.
    void RedrawCurrentList();
    // Back to the first row after a header click: through the scroll bar, or at once.
    void ResortCurrentList();
    // Replaces the popup menu's items (item 0 stays, hidden) with the given ones.
    void LoadPopupItems(const grid::PopupItems& items);
    void ShowPopup();

    const MainWindowUi& ui_;
    WindowGlue& glue_;
    const Store& store_;
    ViewRows& rows_;
    MonthModel& month_;
    MainFrameControls frame_;
    QList<QAction*> popupItems_;
};
