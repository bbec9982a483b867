// The main window's grid input: the scroll bar's redraw, header sorting, the press and
// release of a mouse button in the grid with what they open, the "#" highlight, and the
// context popups with the dispatcher of their items (the notification-area icon's menu
// shares them).
#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QScrollBar>

#include "grid/GridMouse.h"
#include "grid/Highlight.h"
#include "grid/HitTest.h"
#include "grid/PopupMenus.h"
#include "grid/Scrolling.h"
#include "mainwindow/Controls.h"
#include "mainwindow/FrmMain.h"
#include "mainwindow/ModeTable.h"
#include "platform/Gui.h"
#include "platform/Units.h"
#include "views/Popups.h"

namespace {

using platform::kTwipsPerPixel;

}  // namespace

// Wires the grid's scroll bar and mouse to their handlers. Each change of the bar's value and each
// press or release on the grid surface runs through RunHandler under its own event name. Popups
// are shown through the ShowPopupMenu callable set at the end.
void frmMain::ConnectGrid() {
    QScrollBar* scroll = gridScroll();
    // The first list starts at its first row.
    scroll->setRange(1, 1);
    // setValue is clamped to the range in force, so the range is set first. The value is the
    // 1-based top row that ScrollCurrentList copies into TopRow.
    scroll->setValue(1);
    // The bar never keeps the keyboard focus; the grid takes it.
    scroll->setFocusPolicy(Qt::NoFocus);
    // Click focus lets the grid take the keyboard when it is pressed, while the bar above never
    // does.
    gridSurface()->setFocusPolicy(Qt::ClickFocus);
    // The bar's valueChanged fires for changes made by code as well as by the user, so any change
    // of value redraws the list from the new top row.
    connect(scroll, &QScrollBar::valueChanged, this, [this] {
        RunHandler(QStringLiteral("VSGridScroll_Change"), [this] { ScrollCurrentList(); });
    });
    // The filter reports whether the button went down, the button number and the position. The
    // Shift argument of both handlers is always passed as 0.
    gridSurface()->installEventFilter(new GridMouseFilter(
        [this](bool down, int button, double x, double y) {
            const QString name =
                down ? QStringLiteral("picGrid_MouseDown") : QStringLiteral("picGrid_MouseUp");
            RunHandler(name, [&] {
                if (down)
                    picGrid_MouseDown(button, 0, x, y);
                else
                    picGrid_MouseUp(button, 0, x, y);
            });
        },
        this));
    // ShowPopup goes through this callable; as set here, it opens the menu at the cursor's
    // position at the moment the popup is shown.
    ShowPopupMenu = [](QMenu* popup) { platform::ExecPopupMenu(*popup, QCursor::pos()); };
}

// ---- Scrolling and sorting ----

void frmMain::RedrawCurrentList() {
    // The first checked of these entries picks the frame and the view; none of them is
    // Homework mode. The month view has no rows to scroll.
    if (IsChecked(QStringLiteral("MenuStudySessions"))) {
        LayoutStudySessionsGrid();
        ShowStudyList();
    } else if (IsChecked(QStringLiteral("MenuTasks"))) {
        LayoutTasksGrid();
        ShowTaskList();
    } else if (IsChecked(QStringLiteral("MenuEvents"))) {
        LayoutEventsDayGrid();
        ShowDaySchedule();
    } else if (IsChecked(QStringLiteral("MenuReminders"))) {
        LayoutRemindersGrid();
        ShowReminderList();
    } else if (!IsChecked(QStringLiteral("MenuCalendar"))) {
        // Reached when none of the four modes above and not Calendar is checked, so Homework mode
        // and a state with nothing checked both draw the homework list.
        LayoutHomeworkGrid();
        ShowHomeworkList();
    }
}

// TopRow is set before the redraw because the frame and view read it. With the bar at 5, the
// grid's first row shows list position 5.
void frmMain::ScrollCurrentList() {
    TopRow = gridScroll()->value();
    RedrawCurrentList();
}

void frmMain::FocusGrid() {
    // Only a visible grid takes the focus, so a hidden grid never pulls the keyboard away from
    // other controls.
    if (gridSurface()->isVisible()) gridSurface()->setFocus();
}

void frmMain::ResortCurrentList() {
    // ResortAtTop gets the redraw as a callback; the grid is refocused only when it reports true.
    if (grid::ResortAtTop(gridScroll(), [this] { RedrawCurrentList(); })) FocusGrid();
}

void frmMain::picColHeader_Click(int index) {
    // The list is resorted only when HeaderClick reports true, but the grid takes the focus back
    // after every header click.
    if (grid::HeaderClick(*this, index)) ResortCurrentList();
    FocusGrid();
}

// ---- Clicks ----

namespace {

// What a press or a release in the grid tests: a calendar cell, an event block or a row.
enum class HitRule { Calendar, Events, List };

}  // namespace

// Stores what the press hit in ClickedRow, so that picGrid_MouseUp can require the release to hit
// the same target. Calendar is tested before Events, and every other mode uses the list test.
void frmMain::picGrid_MouseDown(int /*Button*/, int /*Shift*/, double X, double Y) {
    if (IsChecked(QStringLiteral("MenuCalendar"))) {
        ClickedRow = grid::CalendarCellAt(MonthView, X, Y);
    } else if (IsChecked(QStringLiteral("MenuEvents"))) {
        ClickedRow = grid::EventBlockAt(Rows, TopRow, EventRowHeight, X, Y);
    } else {
        ClickedRow = grid::ListPressRowOn(*this, X, Y);
    }
}

// Acts only when the release hits the target the press hit, so a press dragged off its target does
// nothing. It then opens the editor, new-record window or popup that fits the checked mode and the
// button.
void frmMain::picGrid_MouseUp(int Button, int /*Shift*/, double X, double Y) {
    QWidget* surface = gridSurface();
    // The grid's height in twips, the unit that NewEventTimeAt is given here together with Y and
    // EventRowHeight.
    const int scaleHeight = surface->height() * kTwipsPerPixel;
    const HitRule rule = IsChecked(QStringLiteral("MenuCalendar")) ? HitRule::Calendar
                         : IsChecked(QStringLiteral("MenuEvents")) ? HitRule::Events
                                                                   : HitRule::List;
    int hit = 0;
    switch (rule) {
        case HitRule::Calendar:
            hit = grid::CalendarCellAt(MonthView, X, Y);
            break;
        case HitRule::Events:
            hit = grid::EventBlockAt(Rows, TopRow, EventRowHeight, X, Y);
            // Press and release on empty schedule: the new event starts in that half hour.
            if (hit == 0 && ClickedRow == 0)
                NewEventTime = grid::NewEventTimeAt(Y, TopRow, EventRowHeight, scaleHeight);
            break;
        case HitRule::List:
            hit = grid::ListReleaseRowOn(*this, Y);
            break;
    }
    // For example, a press on row 2 and a release on row 3 give no action. An empty schedule area
    // counts as 0 on both sides and passes.
    if (hit != ClickedRow) return;
    // kNoCalendarCell on both press and release means the click fell outside every day cell; it
    // opens nothing even though the two match.
    if (rule == HitRule::Calendar && hit == kNoCalendarCell) return;

    const bool right = Button == 2;
    const int row = ClickedRow;
    // Row numbers count grid rows from the top, so the list offset is added. With TopRow 5, a
    // click on row 3 gives position 7.
    const int p = TopRow - 1 + row;  // the list position of the row clicked
    // Opens list position p with its "#" cell dark while the command runs; a position
    // outside the list opens nothing.
    auto open = [this, row, p](int count, const std::function<void()>& command) {
        HighlightRowNumber(row, true);
        if (p >= 1 && p <= count) command();
        HighlightRowNumber(row, false);
    };

    // The day is selected and refreshed before the icon test, so each popup is built for the
    // clicked date. A click on an icon opens that icon's popup with either button.
    if (IsChecked(QStringLiteral("MenuCalendar"))) {
        // Rejects row numbers outside the month's cells before they index CalDates.
        if (row < 0 || row >= grid::kMonthCells) return;
        Month.SelectedDate = Month.cells.CalDates[std::size_t(row)];
        RefreshFor(QStringLiteral("Calendar"));
        switch (grid::CalendarIconAt(MonthView, row, X, Y)) {
            case grid::CalendarIcon::Homework:
                BuildCalendarHomeworkPopup();
                return ShowPopup();
            case grid::CalendarIcon::Task:
                BuildCalendarTasksPopup();
                return ShowPopup();
            case grid::CalendarIcon::Event:
                BuildCalendarEventsPopup();
                return ShowPopup();
            case grid::CalendarIcon::None:
                break;
        }
        if (right) {
            BuildCalendarDayPopup();
            ShowPopup();
        }
    } else if (IsChecked(QStringLiteral("MenuHomework"))) {
        const int count = int(Rows.HomeworkList.size());
        if (right) {
            BuildHomeworkViewPopup();
            ShowPopup();
        } else if (row > count) {
            Pending.NewAssignment();
        } else {
            // open checks the list position p again, because p adds the scroll offset to the row
            // number.
            open(count, [this, p] { Pending.EditAssignment(Rows.HomeworkList.at(p - 1)); });
        }
    } else if (IsChecked(QStringLiteral("MenuStudySessions"))) {
        const int count = int(Rows.StudyList.size());
        if (row <= count)
            open(std::min(count, int(Rows.HomeworkList.size())),
                 [this, p] { Pending.EditAssignment(Rows.HomeworkList.at(p - 1)); });
    } else if (IsChecked(QStringLiteral("MenuTasks"))) {
        const int count = int(Rows.TaskList.size());
        if (right) {
            BuildTasksViewPopup();
            ShowPopup();
        } else if (row > count) {
            Pending.NewTask();
        } else {
            open(count, [this, p] { Pending.EditTask(Rows.TaskList.at(p - 1)); });
        }
    } else if (IsChecked(QStringLiteral("MenuEvents"))) {
        if (right) {
            BuildEventsViewPopup();
            ShowPopup();
        } else if (row == 0) {
            Pending.NewEvent();
        } else if (row <= Rows.EventList.size()) {
            Pending.EditEvent(Rows.EventList.at(row - 1));
        }
    } else if (IsChecked(QStringLiteral("MenuReminders"))) {
        // ReminderListKind and ReminderListIndex run in parallel: the kind picks the editor and
        // the index picks the record. A kind that is none of the three opens nothing.
        const int count = int(Rows.ReminderListIndex.size());
        if (row > count) return;
        open(count, [this, p] {
            const QString kind = Rows.ReminderListKind.value(p - 1);
            const int index = Rows.ReminderListIndex.at(p - 1);
            if (kind == QLatin1String("Homework"))
                Pending.EditAssignment(index);
            else if (kind == QLatin1String("Task"))
                Pending.EditTask(index);
            else if (kind == QLatin1String("Event"))
                Pending.EditEvent(index);
        });
    }
}

void frmMain::HighlightRowNumber(int row, bool highlight) {
    grid::HighlightRowNumber(*this, row, highlight);
}

// ---- Popups ----

void frmMain::LoadPopupItems(const grid::PopupItems& items) {
    QMenu* menu = ui_.popupMenu.menu;
    QAction* first = ui_.popupMenu.first;
    first->setVisible(true);
    // deleteLater defers the deletion to the event loop, so an old action that is still inside its
    // own triggered handler is not destroyed under it.
    for (QAction* item : popupItems_) {
        menu->removeAction(item);
        item->deleteLater();
    }
    popupItems_.clear();
    for (const grid::PopupItem& entry : items) {
        const bool separator = entry.caption == QLatin1String("-");
        // Record texts go in as they are: an "&" is shown, not taken as a shortcut mark.
        QAction* item =
            separator ? menu->addSeparator()
                      : menu->addAction(
                            QString(entry.caption).replace(QLatin1Char('&'), QStringLiteral("&&")));
        // The index is 1-based and counts separators too, so it equals the action's place in
        // popupItems_ plus one, which mnuPopupItems_Click reads back with index - 1.
        const int index = int(popupItems_.size()) + 1;
        item->setObjectName(QStringLiteral("mnuPopupItems"));
        item->setProperty("index", index);
        if (!separator) item->setProperty("Tag", entry.tag);
        item->setVisible(true);
        connect(item, &QAction::triggered, this, [this, index] {
            RunHandler(QStringLiteral("mnuPopupItems_Click"),
                       [this, index] { mnuPopupItems_Click(index); });
        });
        popupItems_ << item;
    }
    // Once the new items are in, the fixed first action is hidden, so the shown menu holds only
    // the loaded items.
    first->setVisible(false);
}

void frmMain::ShowPopup() {
    ShowPopupMenu(ui_.popupMenu.menu);
}

void frmMain::BuildCalendarDayPopup() {
    LoadPopupItems(grid::CalendarDayPopupItems());
}

void frmMain::BuildCalendarHomeworkPopup() {
    LoadPopupItems(views::CalendarHomeworkPopup(store, *this, Rows, *this, Month.SelectedDate));
}

void frmMain::BuildCalendarTasksPopup() {
    LoadPopupItems(views::CalendarTasksPopup(store, *this, Rows, *this, Month.SelectedDate));
}

void frmMain::BuildCalendarEventsPopup() {
    LoadPopupItems(views::CalendarEventsPopup(store, *this, Rows, *this, Month.SelectedDate));
}

void frmMain::BuildHomeworkViewPopup() {
    LoadPopupItems(grid::HomeworkViewPopupItems());
}

void frmMain::BuildTasksViewPopup() {
    LoadPopupItems(grid::TasksViewPopupItems());
}

void frmMain::BuildEventsViewPopup() {
    LoadPopupItems(grid::EventsViewPopupItems());
}

void frmMain::BuildTrayPopup() {
    // The tray items are told whether the window is hidden or minimized.
    LoadPopupItems(grid::TrayPopupItems(!isVisible() || isMinimized()));
}

// Decodes the clicked item's Tag into a context and an action, then dispatches on them. In the
// homework, task and event contexts, an action that matches none of the named ones is taken as a
// row pick. That row is resolved against the list the popup was built from. An index outside the
// loaded items is ignored.
void frmMain::mnuPopupItems_Click(int index) {
    if (index < 1 || index > popupItems_.size()) return;
    const grid::PopupTag tag =
        grid::ParsePopupTag(popupItems_.at(index - 1)->property("Tag").toString());
    const QString& action = tag.action;
    // A row number names a row of the list its popup was built from; one outside that
    // list opens nothing.
    auto row = [&tag](const QList<int>& list, const std::function<void(int)>& edit) {
        const int n = tag.row();
        if (n >= 1 && n <= list.size()) edit(list.at(n - 1));
    };
    if (tag.context == QLatin1String("tray")) {
        if (action == QLatin1String("reminders")) {
            Pending.ShowRemindersWindow();
        } else if (action == QLatin1String("view")) {
            // Clears only the minimized bit, so a window that was maximized before being minimized
            // comes back maximized.
            if (!isVisible())
                show();
            else if (isMinimized())
                setWindowState(windowState() & ~Qt::WindowMinimized);
        } else if (action == QLatin1String("shutdown")) {
            // kUnloadProgram is not the close-box mode, so Form_QueryUnload lets the unload go on
            // and the program ends instead of hiding.
            UnloadMainWindow(kUnloadProgram);
        }
    } else if (tag.context == QLatin1String("calendar")) {
        if (action == QLatin1String("view")) SetCalendarMode();
    } else if (tag.context == QLatin1String("homework")) {
        if (action == QLatin1String("new"))
            Pending.NewAssignment();
        else if (action == QLatin1String("view"))
            SetHomeworkMode();
        else if (action == QLatin1String("GPA"))
            Pending.ShowGPAWindow();
        else if (action == QLatin1String("custom"))
            EditColorsAndNames();
        else
            row(Rows.HomeworkList, [this](int i) { Pending.EditAssignment(i); });
    } else if (tag.context == QLatin1String("task")) {
        if (action == QLatin1String("new"))
            Pending.NewTask();
        else if (action == QLatin1String("view"))
            SetTaskMode();
        else if (action == QLatin1String("custom"))
            EditColorsAndNames();
        else
            row(Rows.TaskList, [this](int i) { Pending.EditTask(i); });
    } else if (tag.context == QLatin1String("event")) {
        if (action == QLatin1String("new")) {
            // A new event started from a popup always begins at 9:00 AM, unlike a press on empty
            // schedule, which sets its own time.
            NewEventTime = QStringLiteral("9:00 AM");
            Pending.NewEvent();
        } else if (action == QLatin1String("view")) {
            SetEventMode();
        } else if (action == QLatin1String("custom")) {
            EditColorsAndNames();
        } else {
            row(Rows.EventList, [this](int i) { Pending.EditEvent(i); });
        }
    }
}
