/*
 * Connects the grid's scroll bar, column headers, mouse presses and releases, and popup items to
 * their handlers, and runs each one through the glue's RunHandler under its handler name. One
 * table gives each mode's frame and view, and each is recorded in the call log before it runs; a
 * scroll or a resort runs the current mode's pair again. A press only stores what it hit in
 * ClickedRow. A release acts only when it hits the same thing, and then opens an editor, a new
 * record or a popup according to the mode. Popups are rebuilt item by item before each showing,
 * and a chosen item acts on the context and action parsed from its Tag.
 */
#include "mainwindow/MainGrid.h"

#include <QAction>
#include <QCursor>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QScrollBar>

#include "calendar/MonthModel.h"
#include "calendar/StashPictures.h"
#include "grid/Frames.h"
#include "grid/GridMouse.h"
#include "grid/Highlight.h"
#include "grid/Scrolling.h"
#include "mainwindow/Controls.h"
#include "mainwindow/ChildWindows.h"
#include "mainwindow/ModeSwitcher.h"
#include "mainwindow/StatusBar.h"
#include "mainwindow/WindowGlue.h"
#include "platform/Gui.h"
#include "platform/Units.h"
#include "schedule/ViewRows.h"
#include "views/ListViews.h"
#include "views/Popups.h"
#include "views/ScheduleViews.h"

namespace {

using platform::kTwipsPerPixel;

// A heading holds record text (a term's name): shown as typed, never read as markup.
void SetHeading(QLabel* label, const QString& caption) {
    // The format is set before the text, so the label never guesses rich text from the caption.
    label->setTextFormat(Qt::PlainText);
    label->setText(caption);
}

// What a press or a release in the grid tests: a calendar cell, an event block or a row.
enum class HitRule { Calendar, Events, List };

// Only Calendar and Events have their own hit rule; Homework, StudySessions, Tasks, Reminders and
// None all test list rows.
HitRule HitRuleOf(Mode mode) {
    switch (mode) {
        case Mode::Calendar:
            return HitRule::Calendar;
        case Mode::Events:
            return HitRule::Events;
        default:
            return HitRule::List;
    }
}

}  // namespace

// Holds references only, so the ui, glue, store, rows and month must outlive the grid.
MainGrid::MainGrid(const MainWindowUi& ui, WindowGlue& glue, const Store& store, ViewRows& rows,
                   MonthModel& month)
    : ui_(ui), glue_(glue), store_(store), rows_(rows), month_(month) {}

void MainGrid::Connect(MouseNotifier& mouse) {
    // frame_ is filled here, not in the constructor, so frameControls() returns these controls
    // only after Connect has run.
    frame_ = {ui_.statusBar.bar,  ui_.grid.border,       ui_.heading.band, ui_.heading.caption,
              ui_.modeBar.help,   ui_.heading.dayBack,   ui_.heading.dayOn, ui_.filters.panel};
    QScrollBar* scroll = ui_.grid.scroll;
    // The first list starts at its first row.
    scroll->setRange(1, 1);
    scroll->setValue(1);
    // The bar never keeps the keyboard focus; the grid takes it.
    scroll->setFocusPolicy(Qt::NoFocus);
    ui_.grid.surface->setFocusPolicy(Qt::ClickFocus);
    // Every change of value, whether from the user, the wheel or a setValue in code, redraws
    // through ScrollCurrentList.
    connect(scroll, &QScrollBar::valueChanged, this, [this] {
        glue_.RunHandler(QStringLiteral("VSGridScroll_Change"), [this] { ScrollCurrentList(); });
    });
    // Each header's lambda captures its own i by value, so picColHeader_Click learns which column
    // was clicked.
    for (int i = 0; i < int(ui_.grid.headers.size()); ++i)
        connect(mouse.of(ui_.grid.headers[std::size_t(i)]), &ControlMouse::clicked, this,
                [this, i] {
                    glue_.RunHandler(QStringLiteral("picColHeader_Click"),
                                     [this, i] { picColHeader_Click(i); });
                });
    // A press and a release each run under their own handler name, and Shift is always passed as
    // 0.
    ui_.grid.surface->installEventFilter(new GridMouseFilter(
        [this](bool down, int button, double x, double y) {
            const QString name =
                down ? QStringLiteral("picGrid_MouseDown") : QStringLiteral("picGrid_MouseUp");
            glue_.RunHandler(name, [&] {
                if (down)
                    picGrid_MouseDown(button, 0, x, y);
                else
                    picGrid_MouseUp(button, 0, x, y);
            });
        },
        &glue_.Window()));
    // Connect must run before any popup is shown, because until then ShowPopupMenu holds no
    // function.
    ShowPopupMenu = [](QMenu* popup) { platform::ExecPopupMenu(*popup, QCursor::pos()); };
    // The popup's first item stays hidden, before the items each popup loads; chosen all
    // the same, it is only recorded.
    connect(ui_.popupMenu.first, &QAction::triggered, this, [this] {
        glue_.RunHandler(QStringLiteral("mnuPopupItems_Click"),
                         [this] { glue_.Record(QStringLiteral("mnuPopupItems_Click(0)")); });
    });
}

// ---- The grid's controls ----

QWidget* MainGrid::gridSurface() {
    return ui_.grid.surface;
}

// Any index outside the headers, negative ones included, gives null.
QWidget* MainGrid::columnHeader(int index) {
    return index >= 0 && index < int(ui_.grid.headers.size()) ? ui_.grid.headers[std::size_t(index)]
                                                              : nullptr;
}

QScrollBar* MainGrid::gridScroll() {
    return ui_.grid.scroll;
}

QPixmap MainGrid::stashPicture(const QString& name) const {
    return glue_.Stash().Picture(name);
}

QSize MainGrid::clientSize() const {
    // Before the window is first shown its layout has not sized the client area yet.
    if (QLayout* layout = glue_.Window().layout()) layout->activate();
    return ui_.client->size();
}

void MainGrid::placeStatusBar() {
    glue_.Status().Place();
}

MainViewPort& MainGrid::viewPort() {
    return glue_.ViewPort();
}

void MainGrid::setLabelTop(const QString& caption) {
    SetHeading(ui_.heading.caption, caption);
}

void MainGrid::setLabelInfoTitle(const QString& caption) {
    SetHeading(ui_.totals.title, caption);
}

int MainGrid::ScaleWidth() const {
    // contentsRect leaves out the surface's frame, so this is the drawable width converted to
    // twips.
    return platform::PixelsToTwips(ui_.grid.surface->contentsRect().width());
}

int MainGrid::ScrollBarWidth() const {
    return platform::PixelsToTwips(ui_.grid.scroll->width());
}

// ---- Frames and views ----

namespace {

// Each mode's frame (the grid's columns and rows, or the month's cells) and view (what is
// drawn into it), with the names the call log records for them.
struct FrameAndView {
    Mode mode;
    const char* frameName;
    // Plain function pointers are enough because none of the table's lambdas captures anything.
    void (*frame)(MainGrid& grid);
    const char* viewName;
    void (*view)(MainGrid& grid);
};

const FrameAndView* FrameAndViewOf(Mode mode) {
    // The table is built on the first call; the order of its rows doesn't matter because the
    // lookup compares modes, and Mode::None has no row.
    static const FrameAndView table[] = {
        {Mode::Homework, "LayoutHomeworkGrid", [](MainGrid& g) { grid::LayoutHomeworkGrid(g); },
         "ShowHomeworkList", [](MainGrid& g) { views::ShowHomeworkList(g); }},
        {Mode::Calendar, "DrawCalendarMonth", [](MainGrid& g) { views::DrawCalendarMonth(g); },
         "ShowCalendarHeading", [](MainGrid& g) { views::ShowCalendarHeading(g); }},
        {Mode::StudySessions, "LayoutStudySessionsGrid",
         [](MainGrid& g) { grid::LayoutStudySessionsGrid(g); }, "ShowStudyList",
         [](MainGrid& g) { views::ShowStudyList(g); }},
        {Mode::Tasks, "LayoutTasksGrid", [](MainGrid& g) { grid::LayoutTasksGrid(g); },
         "ShowTaskList", [](MainGrid& g) { views::ShowTaskList(g); }},
        {Mode::Events, "LayoutEventsDayGrid", [](MainGrid& g) { grid::LayoutEventsDayGrid(g); },
         "ShowDaySchedule", [](MainGrid& g) { views::ShowDaySchedule(g); }},
        {Mode::Reminders, "LayoutRemindersGrid", [](MainGrid& g) { grid::LayoutRemindersGrid(g); },
         "ShowReminderList", [](MainGrid& g) { views::ShowReminderList(g); }},
    };
    for (const FrameAndView& row : table)
        if (row.mode == mode) return &row;
    return nullptr;  // no mode: nothing to lay out or show
}

}  // namespace

void MainGrid::Layout(Mode mode) {
    if (const FrameAndView* m = FrameAndViewOf(mode)) {
        // The name is recorded before the frame runs, so the log shows the step even if the frame
        // fails partway.
        glue_.Record(QString::fromLatin1(m->frameName));
        m->frame(*this);
    }
}

void MainGrid::View(Mode mode) {
    if (const FrameAndView* m = FrameAndViewOf(mode)) {
        // The same order as Layout: the view is recorded first, then drawn.
        glue_.Record(QString::fromLatin1(m->viewName));
        m->view(*this);
    }
}

void MainGrid::LayoutEventsListGrid() {
    glue_.Record(QStringLiteral("LayoutEventsListGrid"));
    grid::LayoutEventsListGrid(*this);
}

void MainGrid::ShowEventList() {
    glue_.Record(QStringLiteral("ShowEventList"));
    views::ShowEventList(*this);
}

// ---- Scrolling and sorting ----

void MainGrid::RedrawCurrentList() {
    // The month view has no rows to scroll; with no mode, the Homework list.
    const Mode mode = glue_.Modes().Current();
    if (mode == Mode::Calendar) return;
    const Mode shown = mode == Mode::None ? Mode::Homework : mode;
    // The frame comes before the view because the view draws into the columns and rows the frame
    // has just laid out.
    Layout(shown);
    View(shown);
}

void MainGrid::ScrollCurrentList() {
    // TopRow is read from the bar before the redraw; a value of 1 puts list position 1 in the top
    // row.
    TopRow = ui_.grid.scroll->value();
    RedrawCurrentList();
}

void MainGrid::MouseWheel(int rotation) {
    // A failure of the redraw it starts is ignored: the wheel turns on.
    try {
        grid::WheelScroll(ui_.grid.scroll, rotation, true);
    } catch (...) {
    }
}

void MainGrid::FocusGrid() {
    // A hidden surface can't take the focus, so the call is skipped then.
    if (ui_.grid.surface->isVisible()) ui_.grid.surface->setFocus();
}

void MainGrid::ResortCurrentList() {
    if (grid::ResortAtTop(ui_.grid.scroll, [this] { RedrawCurrentList(); })) FocusGrid();
}

void MainGrid::picColHeader_Click(int index) {
    // The focus goes back to the grid whether or not the click changed the sort.
    if (grid::HeaderClick(*this, index)) ResortCurrentList();
    FocusGrid();
}

// ---- Clicks ----

void MainGrid::picGrid_MouseDown(int /*Button*/, int /*Shift*/, double X, double Y) {
    // Nothing opens on a press; it only stores what was hit, for the release to compare against.
    // Button is not used here.
    switch (HitRuleOf(glue_.Modes().Current())) {
        case HitRule::Calendar:
            ClickedRow = grid::CalendarCellAt(MonthView, X, Y);
            break;
        case HitRule::Events:
            ClickedRow = grid::EventBlockAt(rows_, TopRow, EventRowHeight, X, Y);
            break;
        case HitRule::List:
            ClickedRow = grid::ListPressRowOn(*this, X, Y);
            break;
    }
}

void MainGrid::picGrid_MouseUp(int Button, int /*Shift*/, double X, double Y) {
    // The surface's height in twips, used only to place a new event's half hour; unlike
    // ScaleWidth, it includes the frame.
    const int scaleHeight = ui_.grid.surface->height() * kTwipsPerPixel;
    const Mode mode = glue_.Modes().Current();
    const HitRule rule = HitRuleOf(mode);
    int hit = 0;
    switch (rule) {
        case HitRule::Calendar:
            hit = grid::CalendarCellAt(MonthView, X, Y);
            break;
        case HitRule::Events:
            hit = grid::EventBlockAt(rows_, TopRow, EventRowHeight, X, Y);
            // Press and release on empty schedule: the new event starts in that half hour.
            if (hit == 0 && ClickedRow == 0)
                NewEventTime = grid::NewEventTimeAt(Y, TopRow, EventRowHeight, scaleHeight);
            break;
        case HitRule::List:
            hit = grid::ListReleaseRowOn(*this, Y);
            break;
    }
    // A release over anything other than what the press hit does nothing: a press on row 3 and a
    // release on row 4 cancel the click.
    if (hit != ClickedRow) return;
    // A release off every cell would match a press off every cell, so that case is stopped here.
    if (rule == HitRule::Calendar && hit == kNoCalendarCell) return;

    // Only button 2 counts as right; a middle click acts as a left click.
    const bool right = Button == 2;
    const int row = ClickedRow;
    // With TopRow 5 and row 2, p is 6, the sixth item of the list.
    const int p = TopRow - 1 + row;  // the list position of the row clicked
    // Opens list position p with its "#" cell dark while the command runs; a position
    // outside the list opens nothing.
    auto open = [this, row, p](int count, const std::function<void()>& command) {
        HighlightRowNumber(row, true);
        if (p >= 1 && p <= count) command();
        HighlightRowNumber(row, false);
    };
    ChildWindows& commands = glue_.Windows();

    switch (mode) {
        case Mode::Calendar: {
            // Here row is a month cell index from 0 to kMonthCells - 1, not a list row.
            if (row < 0 || row >= grid::kMonthCells) return;
            // The date is selected and the view refreshed before the icon test, so any popup is
            // built for the clicked day.
            month_.SelectedDate = month_.cells.CalDates[std::size_t(row)];
            glue_.RefreshFor(QStringLiteral("Calendar"));
            // An icon hit opens that kind's popup and returns, so a right click on an icon shows
            // the icon's popup, not the day popup.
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
            return;
        }
        case Mode::Homework: {
            const int count = int(rows_.HomeworkList.size());
            if (right) {
                BuildHomeworkViewPopup();
                ShowPopup();
            } else if (row > count) {
                commands.NewAssignment();
            } else {
                open(count,
                     [this, &commands, p] { commands.EditAssignment(rows_.HomeworkList.at(p - 1)); });
            }
            return;
        }
        case Mode::StudySessions: {
            const int count = int(rows_.StudyList.size());
            // In this mode right and left clicks act alike, and there is neither a popup nor a new
            // record.
            if (row <= count)
                open(std::min(count, int(rows_.HomeworkList.size())),
                     [this, &commands, p] { commands.EditAssignment(rows_.HomeworkList.at(p - 1)); });
            return;
        }
        case Mode::Tasks: {
            const int count = int(rows_.TaskList.size());
            if (right) {
                BuildTasksViewPopup();
                ShowPopup();
            } else if (row > count) {
                commands.NewTask();
            } else {
                open(count, [this, &commands, p] { commands.EditTask(rows_.TaskList.at(p - 1)); });
            }
            return;
        }
        // Here row is the event block number from EventBlockAt, with no TopRow offset and no
        // highlight: 0 is empty schedule, where a new event starts at the NewEventTime the release
        // just set, and n is entry n of EventList.
        case Mode::Events:
            if (right) {
                BuildEventsViewPopup();
                ShowPopup();
            } else if (row == 0) {
                commands.NewEvent();
            } else if (row <= rows_.EventList.size()) {
                commands.EditEvent(rows_.EventList.at(row - 1));
            }
            return;
        case Mode::Reminders: {
            const int count = int(rows_.ReminderListIndex.size());
            // Each row's kind picks the editor. A kind other than the three opens nothing, and
            // value() gives an empty kind when the kinds list is shorter than the indexes.
            if (row > count) return;
            open(count, [this, &commands, p] {
                const QString kind = rows_.ReminderListKind.value(p - 1);
                const int index = rows_.ReminderListIndex.at(p - 1);
                if (kind == QLatin1String("Homework"))
                    commands.EditAssignment(index);
                else if (kind == QLatin1String("Task"))
                    commands.EditTask(index);
                else if (kind == QLatin1String("Event"))
                    commands.EditEvent(index);
            });
            return;
        }
        case Mode::None:
            return;
    }
}

void MainGrid::HighlightRowNumber(int row, bool highlight) {
    grid::HighlightRowNumber(*this, row, highlight);
}

// ---- Popups ----

void MainGrid::LoadPopupItems(const grid::PopupItems& items) {
    QMenu* menu = ui_.popupMenu.menu;
    QAction* first = ui_.popupMenu.first;
    first->setVisible(true);
    // deleteLater waits for the event loop, so an action still inside its own triggered handler is
    // not destroyed there.
    for (QAction* item : popupItems_) {
        menu->removeAction(item);
        item->deleteLater();
    }
    popupItems_.clear();
    for (const grid::PopupItem& entry : items) {
        // A caption of exactly "-" becomes a separator; it still takes an index and a place in
        // popupItems_, but it carries no Tag.
        const bool separator = entry.caption == QLatin1String("-");
        // Record texts go in as they are: an "&" is shown, not taken as a shortcut mark.
        QAction* item =
            separator ? menu->addSeparator()
                      : menu->addAction(
                            QString(entry.caption).replace(QLatin1Char('&'), QStringLiteral("&&")));
        // Indexes count from 1 because item 0 is the hidden first item; the n-th item loaded gets
        // n and sits at popupItems_[n - 1].
        const int index = int(popupItems_.size()) + 1;
        item->setObjectName(QStringLiteral("mnuPopupItems"));
        item->setProperty("index", index);
        if (!separator) item->setProperty("Tag", entry.tag);
        item->setVisible(true);
        connect(item, &QAction::triggered, this, [this, index] {
            glue_.RunHandler(QStringLiteral("mnuPopupItems_Click"),
                             [this, index] { mnuPopupItems_Click(index); });
        });
        popupItems_ << item;
    }
    first->setVisible(false);
}

void MainGrid::ShowPopup() {
    ShowPopupMenu(ui_.popupMenu.menu);
}

void MainGrid::BuildCalendarDayPopup() {
    LoadPopupItems(grid::CalendarDayPopupItems());
}

void MainGrid::BuildCalendarHomeworkPopup() {
    LoadPopupItems(views::CalendarHomeworkPopup(store_, glue_.ViewPort(), rows_, *this,
                                                month_.SelectedDate));
}

void MainGrid::BuildCalendarTasksPopup() {
    LoadPopupItems(
        views::CalendarTasksPopup(store_, glue_.ViewPort(), rows_, *this, month_.SelectedDate));
}

void MainGrid::BuildCalendarEventsPopup() {
    LoadPopupItems(
        views::CalendarEventsPopup(store_, glue_.ViewPort(), rows_, *this, month_.SelectedDate));
}

void MainGrid::BuildHomeworkViewPopup() {
    LoadPopupItems(grid::HomeworkViewPopupItems());
}

void MainGrid::BuildTasksViewPopup() {
    LoadPopupItems(grid::TasksViewPopupItems());
}

void MainGrid::BuildEventsViewPopup() {
    LoadPopupItems(grid::EventsViewPopupItems());
}

void MainGrid::BuildTrayPopup() {
    const QMainWindow& window = glue_.Window();
    // The flag is true when the window is not visible or is minimized, the two cases the tray's
    // "view" action brings the window back from.
    LoadPopupItems(grid::TrayPopupItems(!window.isVisible() || window.isMinimized()));
}

void MainGrid::mnuPopupItems_Click(int index) {
    // An index outside 1 to the item count, such as 0 for the hidden first item, is ignored.
    if (index < 1 || index > popupItems_.size()) return;
    const grid::PopupTag tag =
        grid::ParsePopupTag(popupItems_.at(index - 1)->property("Tag").toString());
    const QString& action = tag.action;
    ChildWindows& commands = glue_.Windows();
    // A row number names a row of the list its popup was built from; one outside that
    // list opens nothing.
    auto row = [&tag](const QList<int>& list, const std::function<void(int)>& edit) {
        const int n = tag.row();
        if (n >= 1 && n <= list.size()) edit(list.at(n - 1));
    };
    // Matching is by exact text: the context picks the menu and the action picks the command. An
    // unknown context does nothing, and in the homework, task and event menus any other action is
    // read as a row number.
    if (tag.context == QLatin1String("tray")) {
        QMainWindow& window = glue_.Window();
        if (action == QLatin1String("reminders")) {
            commands.ShowRemindersWindow();
        } else if (action == QLatin1String("view")) {
            // A hidden window is shown; a minimized one is restored by clearing only the minimized
            // flag, so a maximized state is kept.
            if (!window.isVisible())
                window.show();
            else if (window.isMinimized())
                window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
        } else if (action == QLatin1String("shutdown")) {
            glue_.EndProgramFromTray();
        }
    } else if (tag.context == QLatin1String("calendar")) {
        if (action == QLatin1String("view")) glue_.Modes().SwitchTo(Mode::Calendar);
    } else if (tag.context == QLatin1String("homework")) {
        if (action == QLatin1String("new"))
            commands.NewAssignment();
        else if (action == QLatin1String("view"))
            glue_.Modes().SwitchTo(Mode::Homework);
        else if (action == QLatin1String("GPA"))
            commands.ShowGPAWindow();
        else if (action == QLatin1String("custom"))
            glue_.Windows().EditColorsAndNames();
        else
            row(rows_.HomeworkList, [&commands](int i) { commands.EditAssignment(i); });
    } else if (tag.context == QLatin1String("task")) {
        if (action == QLatin1String("new"))
            commands.NewTask();
        else if (action == QLatin1String("view"))
            glue_.Modes().SwitchTo(Mode::Tasks);
        else if (action == QLatin1String("custom"))
            glue_.Windows().EditColorsAndNames();
        else
            row(rows_.TaskList, [&commands](int i) { commands.EditTask(i); });
    } else if (tag.context == QLatin1String("event")) {
        if (action == QLatin1String("new")) {
            // A new event from the popup always starts at 9:00 AM, replacing any time a click on
            // empty schedule left.
            NewEventTime = QStringLiteral("9:00 AM");
            commands.NewEvent();
        } else if (action == QLatin1String("view")) {
            glue_.Modes().SwitchTo(Mode::Events);
        } else if (action == QLatin1String("custom")) {
            glue_.Windows().EditColorsAndNames();
        } else {
            row(rows_.EventList, [&commands](int i) { commands.EditEvent(i); });
        }
    }
}
