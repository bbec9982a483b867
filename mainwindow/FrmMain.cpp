/*
 * Builds the main window out of separate parts (status bar, mode switcher, stopwatch, list
 * filters, calendar panel, grid and child windows), each owned through a unique_ptr, and exposes
 * their fields to the rest of the program through reference members. The load is a list of named
 * steps that RunLoadSteps runs in order. Any failing step is reported once and the load goes on,
 * except the data step, whose false return stops the load. The start-mode menu entries keep a
 * small model of their own check marks and install or remove the autostart entry. Every redraw
 * goes through RefreshMainView, which picks its steps from a table keyed by the refresh reason and
 * the current mode. Handlers run inside RunHandler, which turns an exception into a message.
 */
#include "mainwindow/FrmMain.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollBar>
#include <QSystemTrayIcon>
#include <QTimer>
#include <exception>

#include "mainwindow/Announcement.h"
#include "mainwindow/CalendarPanel.h"
#include "mainwindow/ChildWindows.h"
#include "mainwindow/ControlTable.h"
#include "mainwindow/Controls.h"
#include "mainwindow/ListFilterBar.h"
#include "mainwindow/MainGrid.h"
#include "mainwindow/ModeSwitcher.h"
#include "mainwindow/Pictures.h"
#include "mainwindow/StartupEntry.h"
#include "mainwindow/StatusBar.h"
#include "mainwindow/StudyStopwatch.h"
#include "mainwindow/Tray.h"
#include "mainwindow/WindowGeometry.h"
#include "platform/Activation.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "platform/Files.h"
#include "platform/Gui.h"
#include "platform/Messages.h"
#include "platform/Shell.h"
#include "platform/U3Env.h"
#include "platform/Units.h"
#include "schedule/DayMarks.h"
#include "schedule/StudyAlert.h"
#include "schedule/StudyRows.h"
#include "store/Startup.h"
#include "store/Store.h"
#include "store/TermSelection.h"

// Each reference member initialised below names a field of one of the parts, so writing StatusText
// writes status_->Text. These references stay valid for as long as the window owns its parts.
frmMain::frmMain(Store& s, QWidget* parent)
    : QMainWindow(parent),
      store(s),
      status_(std::make_unique<StatusBar>(ui_.statusBar, *this)),
      modes_(std::make_unique<ModeSwitcher>(ui_, *this)),
      stopwatch_(std::make_unique<StudyStopwatch>(ui_.stopwatch, *this)),
      filters_(std::make_unique<ListFilterBar>(ui_.filters, *this, Month)),
      calendar_(std::make_unique<CalendarPanel>(ui_.calendar, ui_.heading, ui_.optionsMenu, *this,
                                                Month)),
      grid_(std::make_unique<MainGrid>(ui_, *this, store, Rows, Month)),
      windows_(std::make_unique<ChildWindows>(
          ui_, *this, store, Month, Rows, Types, ShowTipsAtStartup, CurrentTip,
          GoToRequest{PendingGoto, PendingGotoKind, PendingGotoIndex})),
      ModeSwitching(modes_->SwitchingFlag()),
      StatusText(status_->Text),
      StudySeconds(stopwatch_->Seconds),
      StudyMinutes(stopwatch_->Minutes),
      StudyHours(stopwatch_->Hours),
      ShowSeconds(stopwatch_->ShowSeconds),
      StudyTimerStart(stopwatch_->Started),
      StudyAccumulated(stopwatch_->Accumulated),
      StudySessionSeconds(stopwatch_->SessionSeconds),
      HomeworkListSelection(filters_->HomeworkListSelection),
      HomeworkRangeSelection(filters_->HomeworkRangeSelection),
      StudyListSelection(filters_->StudyListSelection),
      StudyRangeSelection(filters_->StudyRangeSelection),
      TaskListSelection(filters_->TaskListSelection),
      TaskRangeSelection(filters_->TaskRangeSelection),
      EventListSelection(filters_->EventListSelection),
      EventRangeSelection(filters_->EventRangeSelection),
      ReminderListSelection(filters_->ReminderListSelection),
      ReminderRangeSelection(filters_->ReminderRangeSelection),
      SkipSelectionSave(filters_->SkipSelectionSave),
      RepeatInterval(calendar_->RepeatInterval),
      ButtonReleased(calendar_->ButtonReleased),
      MouseButtonHeld(calendar_->MouseButtonHeld),
      ClickedRow(grid_->ClickedRow),
      SortDirection(grid_->SortDirection),
      SortColumn(grid_->SortColumn),
      GridMargin(grid_->GridMargin),
      GridLeft(grid_->GridLeft),
      TimeColumnWidth(grid_->TimeColumnWidth),
      VisibleRows(grid_->VisibleRows),
      ListRowCount(grid_->ListRowCount),
      TopRow(grid_->TopRow),
      SelectedRow(grid_->SelectedRow),
      RowHeight(grid_->RowHeight),
      EventRowHeight(grid_->EventRowHeight),
      HeaderHeight(grid_->HeaderHeight),
      GridPixelHeight(grid_->GridPixelHeight),
      NewEventTime(grid_->NewEventTime),
      MonthView(grid_->MonthView),
      ShowPopupMenu(grid_->ShowPopupMenu),
      Pending(*windows_),
      School(windows_->School),
      RemindersWindow(windows_->RemindersWindow),
      AlertWindow(windows_->AlertWindow),
      FirstShowAssignment(windows_->FirstShowAssignment),
      FirstShowSelectCourseSchedule(windows_->FirstShowSelectCourseSchedule),
      FirstShowCourseSchedule(windows_->FirstShowCourseSchedule),
      FirstShowTask(windows_->FirstShowTask),
      FirstShowRecurrence(windows_->FirstShowRecurrence),
      FirstShowEvent(windows_->FirstShowEvent),
      FirstShowColors(windows_->FirstShowColors),
      FirstShowColorsName(windows_->FirstShowColorsName),
      FirstShowAbout(windows_->FirstShowAbout),
      FirstShowAlert(windows_->FirstShowAlert),
      FirstShowReminders(windows_->FirstShowReminders),
      FirstShowGPA(windows_->FirstShowGPA),
      AlertDueText(windows_->AlertDueText),
      AlertAmountText(windows_->AlertAmountText),
      AlertWhenText(windows_->AlertWhenText) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Tarrowquill Homework System"));
    setWindowIcon(QIcon(MainWindowPicture(QStringLiteral("AppIcon"), stash_)));
    // The widgets are built after the parts are constructed and before any connection is made, so
    // each Connect below finds its widgets in place.
    ui_.setupUi(*this, stash_);
    // Each menu entry, button and timer reaches its own handler, connected by its part.
    status_->Connect();
    modes_->Connect(*ui_.mouse);
    stopwatch_->Connect();
    windows_->Connect(*ui_.mouse);
    ConnectStartModes();
    // The exit entry goes through RunHandler like the other handlers, so an exception in
    // MenuExit_Click ends as a message and never propagates out of the Qt slot.
    connect(ui_.fileMenu.exit, &QAction::triggered, this,
            [this] { RunHandler(QStringLiteral("MenuExit_Click"), [this] { MenuExit_Click(); }); });
    // Activation changes reach Form_Activate and Form_Deactivate through lambdas that capture
    // this. The destructor stops them before the window goes away.
    platform::FollowActivation(
        this, [this] { Form_Activate(); }, [this] { Form_Deactivate(); });
    filters_->Connect();
    calendar_->Connect(*ui_.mouse);
    grid_->Connect(*ui_.mouse);
}

frmMain::~frmMain() {
    // This is undone first, so no activation callback can run on a window that is being destroyed.
    platform::StopFollowingActivation(this);
}

bool frmMain::Form_LinkExecute(const QString& /*command*/) {
    // Qt leaves the window enabled under a modal dialog; an open modal dialog of the
    // program is what "the main window is disabled" means.
    if (QApplication::activeModalWidget() || IsUnloading()) return false;
    // Only the minimized bit is cleared, so a window that was maximized before it was minimized
    // comes back maximized.
    if (windowState() & Qt::WindowMinimized) setWindowState(windowState() & ~Qt::WindowMinimized);
    if (!isVisible()) show();
    raise();
    activateWindow();
    return true;
}

// ---- Load ----

std::vector<frmMain::LoadStep> frmMain::LoadSteps() {
    // A plain step always reports success; a failure can only come from an exception. Only a step
    // built directly as a LoadStep, as Data is, can return false and stop the load.
    auto step = [](const char* name, std::function<void()> f) {
        return LoadStep{QString::fromLatin1(name), [f] {
                            f();
                            return true;
                        }};
    };
    std::vector<LoadStep> s;
    // The tray icon and the announcement file come before Data, because a failing Data step must
    // hide the one and remove the other.
    s.push_back(step("TrayIcon", [this] { AddTrayIcon(); }));
    s.push_back(step("HelpIds", [this] {
        AssignHelpIds();
        windows_->InstallHelpTopics();
    }));
    s.push_back(step("Counters", [this] {
        ui_.calendar.repeat->stop();
        stopwatch_->StopForLoad();
        store.TermsSaved = store.ClassesSaved = store.AssignmentsSaved = store.TasksSaved =
            store.EventsSaved = false;
        // The list rows and the taller event rows get their fixed heights before the grid is laid
        // out by any later step.
        grid_->RowHeight = 22;
        grid_->EventRowHeight = 24;
    }));
    s.push_back(step("SizeAndPlace", [this] { SizeAndCentre(); }));
    s.push_back(step("MinimumSize", [this] {
        // The outer size the load has just given, 15 twips taken as one pixel.
        MinFormWidth = desiredFrameTwips_.width() / platform::kTwipsPerPixel;
        MinFormHeight = desiredFrameTwips_.height() / platform::kTwipsPerPixel;
        setMinimumSize(MinimumClientSize());
    }));
    s.push_back(step("CalendarPanel", [this] {
        calendar_->CellWidth = 300;
        calendar_->CellHeight = 225;
        Month.palette = CalendarPalette{};
        calendar_->LayOut();
    }));
    s.push_back(step("RepeatInterval", [this] { calendar_->RepeatInterval = 300; }));
    s.push_back(
        step("Dates", [this] { Month.SelectedDate = Month.ShownDate = platform::Today(); }));
    s.push_back(step("GridState", [this] {
        grid_->GridMargin = 100;
        grid_->TopRow = 1;
        ui_.statusBar.bar->raise();
    }));
    s.push_back(step("Announcement", [this] { WriteAnnouncementFile(); }));
    s.push_back({QStringLiteral("Data"), [this] {
                     if (RunStartupDataSteps(store, platform::U3())) return true;
                     // The program ends here, without its unload: take back what the load
                     // has put outside the program so far.
                     RemoveAnnouncementFile();
                     // tray_ can still be null here if the TrayIcon step threw before creating it.
                     if (tray_) tray_->hide();
                     return false;
                 }});
    s.push_back(step("Menus", [this] {
        // The startup entry and the Help data entries start hidden and disabled. This step alone
        // does not show them again.
        ui_.optionsMenu.startupEntry->setVisible(false);
        ui_.optionsMenu.startupEntry->setEnabled(false);
        ui_.helpMenu.dataSeparator->setVisible(false);
        ui_.helpMenu.data->setVisible(false);
        ui_.helpMenu.data->setEnabled(false);
    }));
    s.push_back(step("GridSortAndFirstShow", [this] {
        grid_->SortDirection = 1;
        grid_->SortColumn = 8;
        grid_->ClickedRow = 0;
        ChildWindows& w = *windows_;
        // Every first-show flag is raised, so each child window takes its first-show path the next
        // time it opens.
        for (bool* flag : {&w.FirstShowAssignment, &w.FirstShowSelectCourseSchedule,
                           &w.FirstShowCourseSchedule, &w.FirstShowTask, &w.FirstShowRecurrence,
                           &w.FirstShowEvent, &w.FirstShowColors, &w.FirstShowColorsName,
                           &w.FirstShowAbout, &w.FirstShowAlert, &w.FirstShowReminders,
                           &w.FirstShowGPA})
            *flag = true;
    }));
    s.push_back(step("LongLivedWindows", [this] {
        for (const QString& name : ChildWindows::LongLivedWindowNames())
            windows_->LoadWindow(name);
    }));
    s.push_back(step("ListSelections", [this] {
        // The flag is raised before the selections are first set, and this step does not lower it.
        filters_->SkipSelectionSave = true;
        filters_->InitListSelections();
    }));
    s.push_back(step("TypeTable", [this] { InitTypeTable(); }));
    s.push_back(step("Preferences", [this] { LoadPreferences(); }));
    s.push_back(step("WeekdayHeaders", [this] { calendar_->SetupWeekdayHeaders(); }));
    s.push_back(step("CurrentTerm", [this] {
        // The load ends in Calendar mode, whose view hides the list headers and draws the
        // whole grid anew: the list this refresh would draw is never seen.
        const QScopedValueRollback<bool> undrawn(grid_->SkipListDrawing, true);
        // The callback runs with the chosen term. It labels the term in the child windows and
        // makes a NewTerm refresh, which the table defines for the Homework, Calendar and Study
        // Sessions modes only.
        SelectCurrentTerm(store, ActiveTerm, [this] {
            windows_->ShowTermLabels();
            RefreshReason = QStringLiteral("NewTerm");
            RefreshMainView();
        });
    }));
    // Calendar mode is switched on after the term is chosen, so its first view draws that term's
    // data.
    s.push_back(step("CalendarMode", [this] { modes_->SwitchTo(Mode::Calendar); }));
    s.push_back(step("StudyTimer", [this] { stopwatch_->Init(); }));
    s.push_back(step("TipTimer", [this] { ui_.tipTimer->start(); }));
    s.push_back(step("PendingGoto", [this] { PendingGoto = false; }));
    s.push_back(step("ReminderTimer", [this] { windows_->StartReminderTimer(); }));
    return s;
}

// Steps run in order. A false result returns DataFolderUnusable at once and skips every later
// step. An exception is caught, the first one is reported with the name of its step, later ones
// are silent, and the loop goes on. For example, if TypeTable and Preferences both throw, one
// message names TypeTable, and the load still ends as Loaded.
frmMain::LoadResult frmMain::RunLoadSteps(const std::vector<LoadStep>& steps) {
    bool reported = false;
    for (const LoadStep& step : steps) {
        QString failure;
        try {
            if (!step.run()) return LoadResult::DataFolderUnusable;
        } catch (const std::exception& e) {
            failure = QString::fromLocal8Bit(e.what());
        } catch (...) {
            failure = QStringLiteral("unknown error");
        }
        if (failure.isEmpty() || reported) continue;
        // Reported once; the load goes on with its next step.
        reported = true;
        platform::MsgBox(QStringLiteral("An unexpected error occurred while Tarrowquill was "
                                        "starting (%1: %2).\r\n\r\nTarrowquill goes on, but "
                                        "some of its parts may not work. Please restart "
                                        "Tarrowquill.")
                             .arg(step.name, failure),
                         platform::Buttons::OK, platform::Icon::Exclamation,
                         QStringLiteral("Tarrowquill"));
    }
    return LoadResult::Loaded;
}

void frmMain::AddTrayIcon() {
    // The icon is made once; a second call reuses it and only sets it up again.
    if (!tray_) tray_ = new QSystemTrayIcon(windowIcon(), this);
    tray_->setToolTip(QStringLiteral("Tarrowquill Homework System"));
    SetUpTrayIcon();
    // Without a notification area the icon is set up but stays hidden.
    if (NotificationAreaAvailable()) tray_->show();
}

void frmMain::AssignHelpIds() {
    // Controls whose help id is zero get no help id.
    for (const ControlSpec& spec : MainWindowControls())
        if (spec.helpId) platform::SetHelpId(ui_.control(spec.name, spec.index), spec.helpId);
}

void frmMain::SizeAndCentre() {
    // The start size centred on the screen; the preferences may move it later.
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the frame falls back to the start size at the origin, uncentred.
    desiredFrameTwips_ = screen ? StartFrameTwips(screen->geometry().size())
                                : QRect(0, 0, kStartWidthTwips, kStartHeightTwips);
    // Any margins fitted earlier are cleared, so SetFrameGeometry places the frame from the
    // desired size alone.
    fittedMargins_ = QMargins();
    SetFrameGeometry();
    setWindowTitle(QStringLiteral("Tarrowquill Homework System"));
}

QString frmMain::AnnouncementFilePath() const {
    return AnnouncementFilePathFor(ProcessId);
}

void frmMain::WriteAnnouncementFile() {
    // AnnouncementFilePath derives the file name from ProcessId, so ProcessId must be set before
    // the file is created or removed.
    ProcessId = QCoreApplication::applicationPid();
    // An existing file of the name is emptied. A file that cannot be made is skipped: the
    // program works without it.
    announced_ = CreateAnnouncementFile(ProcessId);
}

void frmMain::RemoveAnnouncementFile() {
    // announced_ is cleared only when the removal succeeds, so a later call can try again after a
    // failed removal.
    if (announced_ && platform::RemoveFile(AnnouncementFilePath())) announced_ = false;
}

// ---- The start modes: the autostart entry ----

void frmMain::ConnectStartModes() {
    const OptionsMenuUi& o = ui_.optionsMenu;
    // The model starts from the check marks the menu entries already carry.
    startModes_ = {{{o.startFull, "Full", o.startFull->isChecked()},
                    {o.startMin, "Min", o.startMin->isChecked()},
                    {o.startTray, "Tray", o.startTray->isChecked()},
                    {o.startNo, "No", o.startNo->isChecked()}}};
    for (StartModeEntry& mode : startModes_)
        connect(mode.entry, &QAction::triggered, this, [this, &mode] {
            // A checkable entry toggles itself before its handler runs: its check goes back
            // to the model's first.
            mode.entry->setChecked(mode.checked);
            RunHandler(mode.entry->objectName() + QStringLiteral("_Click"),
                       [this, &mode] { StartModeCommand(mode); });
        });
}

frmMain::StartModeEntry* frmMain::StartModeOf(const QAction* entry) {
    // A null entry matches nothing, so the result is null.
    for (StartModeEntry& mode : startModes_)
        if (entry && mode.entry == entry) return &mode;
    return nullptr;
}

void frmMain::StartModeCommand(StartModeEntry& chosen) {
    // Choosing the mode that is already checked does nothing, so the startup entry is not written
    // again.
    if (chosen.checked) return;
    for (StartModeEntry& mode : startModes_) {
        // Exactly the chosen entry ends up checked and the other three are cleared.
        mode.checked = &mode == &chosen;
        mode.entry->setChecked(mode.checked);
    }
    AutoStart = QString::fromLatin1(chosen.mode);
    // "No" removes the startup entry; every other mode installs it.
    if (AutoStart == QLatin1String("No"))
        DeleteStartupShortcut();
    else
        CopyStartupShortcut();
}

void frmMain::CheckStartModeOfAutoStart() {
    for (StartModeEntry& mode : startModes_) {
        // When AutoStart matches none of the four modes, all four entries end up unchecked.
        mode.checked = AutoStart == QLatin1String(mode.mode);
        mode.entry->setChecked(mode.checked);
    }
}

void frmMain::CopyStartupShortcut() {
    // Record both appends the call to CallLog and passes it to OnCall when one is set.
    Record(QStringLiteral("CopyStartupShortcut"));
    // The entry starts this program file with the launcher's variables it was started with.
    InstallStartupEntry(platform::MakeSpecialFolder(platform::kFolderAltStartup),
                        QCoreApplication::applicationFilePath(), platform::U3());
}

void frmMain::DeleteStartupShortcut() {
    Record(QStringLiteral("DeleteStartupShortcut"));
    RemoveStartupEntry(platform::GetSpecialFolderPath(platform::kFolderAltStartup));
}

// ---- The central refresh and the handlers' guard ----

namespace {

// The steps a refresh can take.
enum class Step {
    Layout,   // the current mode's grid frame
    View,     // the current mode's view
    Rebuild,  // the calendar month's build
    Restore,  // the selected day back to the shown one, the month marks afresh
    Remark,   // the month marks afresh
    Today,    // the month marks afresh, today selected
    Alerts,   // the alert buttons
    Study,    // the study time of the selected day
    Scroll,   // the Events day schedule at its row 11 when it can
};

using Steps = std::vector<Step>;

// A row of the table holds one reason and six step lists. Order matters within a list: Homework
// lays out the grid before it rebuilds the month, while Calendar rebuilds first.
struct RefreshRow {
    const char* reason;
    // Per mode in the order of the modes: Homework, Calendar, Study Sessions, Tasks, Events,
    // Today's Reminders.
    std::array<Steps, 6> steps;
};

// The steps of the central refresh for each reason.
const std::vector<RefreshRow>& RefreshTable() {
    using enum Step;
    // NewTerm has empty lists for Tasks, Events and Today's Reminders, so a new term changes
    // nothing in those modes until another refresh. Setting ShownMonth to 13, which is not a month
    // number, is how Restore, Remark and Today make the month marks rebuild afresh.
    static const std::vector<RefreshRow> table = {
        {"Mode Change",
         {Steps{Layout, Restore, Rebuild, View, Alerts}, Steps{Restore, Rebuild, Layout, View, Alerts},
          Steps{Layout, Restore, Rebuild, View}, Steps{Layout, Restore, Rebuild, View},
          Steps{Layout, Restore, Rebuild, View, Alerts, Scroll},
          Steps{Layout, Today, View, Rebuild, Study}}},
        {"ViewChange",
         {Steps{Restore, Rebuild, Layout, View}, Steps{Restore, Rebuild, Layout, View},
          Steps{Restore, Rebuild, Layout, View}, Steps{Restore, Rebuild, Layout, View},
          Steps{Restore, Rebuild, Layout, View}, Steps{Restore, Layout, View, Rebuild, Study}}},
        {"Calendar",
         {Steps{Rebuild, Layout, View}, Steps{Rebuild, Layout, View}, Steps{Rebuild, Layout, View},
          Steps{Rebuild, Layout, View}, Steps{Rebuild, Layout, View},
          Steps{Remark, Layout, View, Rebuild, Study}}},
        {"StartDayofWeek",
         {Steps{Restore, Rebuild}, Steps{Restore, Rebuild, Layout, View}, Steps{Restore, Rebuild},
          Steps{Restore, Rebuild}, Steps{Restore, Rebuild}, Steps{Restore, Rebuild}}},
        {"NewRecord",
         {Steps{Restore, Rebuild, Layout, View, Alerts}, Steps{Restore, Rebuild, Layout, View, Alerts},
          Steps{Restore, Rebuild, Layout, View}, Steps{Restore, Rebuild, Layout, View},
          Steps{Restore, Rebuild, Layout, View, Alerts},
          Steps{Restore, Layout, View, Rebuild, Study}}},
        {"NewTerm",
         {Steps{Restore, Rebuild, Layout, View, Alerts}, Steps{Restore, Rebuild, Layout, View, Alerts},
          Steps{Restore, Rebuild, Layout, View}, Steps{}, Steps{}, Steps{}}},
        {"ColorChange",
         {Steps{Layout, View}, Steps{Layout, View}, Steps{Layout, View}, Steps{Layout, View},
          Steps{Layout, View}, Steps{Layout, View}}},
        {"Resize",
         {Steps{Layout, View}, Steps{Layout, View}, Steps{Layout, View}, Steps{Layout, View},
          Steps{Layout, View}, Steps{Layout, View}}},
    };
    return table;
}

// The steps for a reason in a mode; none for a reason the table does not list or no mode.
const Steps* StepsFor(const QString& reason, Mode mode) {
    // With no mode there is nothing to draw. An unlisted reason also yields null, so that refresh
    // only resets its reason.
    if (mode == Mode::None) return nullptr;
    for (const RefreshRow& row : RefreshTable())
        if (reason == QLatin1String(row.reason))
            return &row.steps[std::size_t(int(mode) - int(Mode::Homework))];
    return nullptr;
}

}  // namespace

void frmMain::Record(const QString& call) {
    CallLog << call;
    if (OnCall) OnCall(call);
}

bool frmMain::IsRefreshing() const {
    // "None" is the idle value, which RefreshMainView restores on every exit.
    return RefreshReason != QLatin1String("None");
}

void frmMain::RefreshFor(const QString& reason) {
    RefreshReason = reason;
    RefreshMainView();
}

void frmMain::RefreshMainView() {
    // The reason goes back to "None" on every way out, a failed step included, so the list
    // and range choosers never stay blocked.
    struct ResetReason {
        QString& reason;
        ~ResetReason() { reason = QStringLiteral("None"); }
    } reset{RefreshReason};
    Record(QStringLiteral("RefreshMainView(%1)").arg(RefreshReason));

    // The steps are chosen once, here: a refresh that runs inside one of them does not
    // change what this one does next.
    const Mode mode = modes_->Current();
    const Steps* steps = StepsFor(RefreshReason, mode);
    if (!steps) return;

    for (const Step step : *steps) {
        switch (step) {
            case Step::Layout:
                grid_->Layout(mode);
                break;
            case Step::View:
                grid_->View(mode);
                break;
            case Step::Rebuild:
                calendar_->BuildCalendarMonth();
                break;
            case Step::Restore:
                // The selected day goes back to the shown day before the month is rebuilt.
                Month.SelectedDate = Month.ShownDate;
                Month.ShownMonth = 13;
                break;
            case Step::Remark:
                Month.ShownMonth = 13;
                break;
            case Step::Today:
                Month.ShownMonth = 13;
                Month.SelectedDate = platform::Today();
                break;
            case Step::Alerts:
                UpdateAlertButtons();
                break;
            case Step::Study:
                CalcStudyTimeToday(Month.SelectedDate);
                break;
            case Step::Scroll: {
                // The Events day schedule opens with its row 11 at the top when it can.
                QScrollBar* scroll = ui_.grid.scroll;
                // The value is the smaller of 11 and the scroll bar's maximum. For example, a
                // maximum of 7 puts the list at 7, and a maximum of 20 puts it at 11.
                scroll->setValue(scroll->maximum() >= 11 ? 11 : scroll->maximum());
                break;
            }
        }
    }
}

// The handler body runs once. On an exception, onFailure runs first, when given, then the message
// names the handler and the error. RunHandler returns normally in every case, so no exception
// leaves a Qt slot.
void frmMain::RunHandler(const QString& name, const std::function<void()>& body,
                         const std::function<void()>& onFailure) {
    QString failure;
    try {
        body();
        return;
    } catch (const std::exception& e) {
        failure = QString::fromLocal8Bit(e.what());
    } catch (...) {
        failure = QStringLiteral("unknown error");
    }
    if (onFailure) onFailure();
    platform::MsgBox(QStringLiteral("An unexpected error occurred in Tarrowquill (%1: %2).\r\n\r\n"
                                    "Tarrowquill goes on. If the window does not look right, "
                                    "change the mode or the day to draw it again.")
                         .arg(name, failure),
                     platform::Buttons::OK, platform::Icon::Exclamation,
                     QStringLiteral("Tarrowquill"));
}

// ---- The window as the schedule computations see it ----

namespace {

void ShowInTextBox(QLineEdit* box, const QString& text, long long backColor) {
    box->setText(text);
    QPalette p = box->palette();
    // The Base role is the edit field's background, so the given colour value fills the box behind
    // the text.
    p.setColor(QPalette::Base, platform::ColorFromValue(backColor));
    box->setPalette(p);
}

}  // namespace

bool frmMain::modeChecked(Mode mode) const {
    // Mode::None never counts as checked, even if the switcher's current mode is None.
    return mode != Mode::None && modes_->Current() == mode;
}

QString frmMain::comboListText() const {
    return filters_->ListText();
}

QString frmMain::comboDateRangeText() const {
    return filters_->RangeText();
}

void frmMain::setTotalBox(TotalBox box, const QString& text, long long backColor) {
    const TotalsUi& t = ui_.totals;
    // The array is indexed by int(box), so its order follows the values of TotalBox. Its last two
    // boxes belong to the study-time panel rather than the totals panel.
    QLineEdit* const boxes[] = {t.totalAssignments,    t.finishedAssignments, t.timeRemaining,
                                t.totalTasks,          t.finishedTasks,       t.undatedTasks,
                                t.classes,             t.otherEvents,         t.schedStudy,
                                t.reminderAssignments, t.reminderTasks,       t.reminderEvents,
                                t.studySessions,       t.studyTime,           ui_.studyTime.minimum,
                                ui_.studyTime.suggested};
    ShowInTextBox(boxes[int(box)], text, backColor);
}

int frmMain::gridScaleWidth() const {
    return grid_->ScaleWidth();
}

int frmMain::gridScrollBarWidth() const {
    return grid_->ScrollBarWidth();
}

int frmMain::timeColumnWidth() const {
    return grid_->TimeColumnWidth;
}

void frmMain::setAlertButtonVisible(int index, bool visible) {
    // An index outside the alert buttons is ignored.
    if (index >= 0 && index < int(ui_.alertButtons.size()))
        ui_.alertButtons[std::size_t(index)]->setVisible(visible);
}

void frmMain::setAlertTexts(const QString& due, const QString& amount, const QString& when) {
    // The texts are only stored in the child windows; nothing is redrawn here.
    windows_->AlertDueText = due;
    windows_->AlertAmountText = amount;
    windows_->AlertWhenText = when;
}

// The date of the first calendar cell is logged as yyyy/MM/dd. The call then passes to the global
// function of the same name, which receives the window itself along with the month marks and the
// marked-day colour.
void frmMain::MarkCalendarDays(const QDate& cell0) {
    Record(
        QStringLiteral("MarkCalendarDays(%1)").arg(cell0.toString(QStringLiteral("yyyy/MM/dd"))));
    ::MarkCalendarDays(store, *this, Rows, Month.marks, Month.palette.CalMarkedBackColor, cell0);
}

void frmMain::UpdateAlertButtons() {
    // Logs the call, then hands the store and this window to the global function of the same name,
    // which works out the alert buttons.
    Record(QStringLiteral("UpdateAlertButtons"));
    ::UpdateAlertButtons(store, *this);
}

void frmMain::CalcStudyTimeToday(const QDate& day) {
    // The day is logged in the same format as the marks, then the global function works out that
    // day's study time through this window.
    Record(
        QStringLiteral("CalcStudyTimeToday(%1)").arg(day.toString(QStringLiteral("yyyy/MM/dd"))));
    ::CalcStudyTimeToday(store, *this, day);
}
