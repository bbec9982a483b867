#include "mainwindow/FrmMain.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSystemTrayIcon>
#include <QTimer>
#include <exception>

#include "mainwindow/Announcement.h"
#include "mainwindow/ControlTable.h"
#include "mainwindow/MainWindowUi.h"
#include "mainwindow/Controls.h"
#include "mainwindow/CalendarPanel.h"
#include "mainwindow/ExportCommands.h"
#include "mainwindow/ListFilterBar.h"
#include "mainwindow/MainGrid.h"
#include "mainwindow/ModeSwitcher.h"
#include "mainwindow/Pictures.h"
#include "mainwindow/StatusBar.h"
#include "mainwindow/StudyStopwatch.h"
#include "mainwindow/Tray.h"
#include "mainwindow/WindowGeometry.h"
#include "planner/PlannerWindows.h"
#include "platform/Activation.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "platform/Files.h"
#include "platform/Gui.h"
#include "platform/Messages.h"
#include "platform/U3Env.h"
#include "platform/Units.h"
#include "reminders/FrmAlert.h"
#include "reminders/FrmReminders.h"
#include "school/SchoolCommands.h"
#include "store/Startup.h"
#include "store/Store.h"
#include "store/TermSelection.h"

namespace {

// The controls whose Click handler another part of the program specifies.
bool HasClickHandler(const QString& name) {
    static const QStringList names = {"LabelBarWeb", "PictureBarWeb", "picHelp"};
    return names.contains(name);
}

}  // namespace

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
      planner_(std::make_unique<PlannerWindows>(EditorHost, EditorHost)) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Tarrowquill Homework System"));
    setWindowIcon(QIcon(MainWindowPicture(QStringLiteral("AppIcon"), stash_)));
    ui_.setupUi(*this, stash_);
    ConnectControls();
    ConnectMenus();
    ConnectTimers();
    status_->Connect();
    modes_->Connect(*ui_.mouse);
    stopwatch_->Connect();
    platform::FollowActivation(
        this, [this] { Form_Activate(); }, [this] { Form_Deactivate(); });
    filters_->Connect();
    calendar_->Connect(*ui_.mouse);
    grid_->Connect(*ui_.mouse);
}

frmMain::~frmMain() {
    platform::StopFollowingActivation(this);
}

// ---- The handlers of the controls, menus and timers ----

void frmMain::ConnectControls() {
    for (const ControlSpec& spec : MainWindowControls()) {
        QWidget* w = Control(spec.name, spec.index);
        // The parts of the window connect their own buttons.
        if (w == ui_.stopwatch.start || w == ui_.stopwatch.reset || w == ui_.stopwatch.seconds)
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            connect(button, &QAbstractButton::clicked, this,
                    [this, button] { OnControlClicked(button); });
    }
    connect(ui_.mouse, &MouseNotifier::clicked, this, &frmMain::OnControlClicked);
}

void frmMain::ConnectMenus() {
    for (const MenuSpec& spec : MainWindowMenus()) {
        if (spec.checkable) checks_.insert(spec.name, spec.checked);
        if (spec.submenu || spec.separator) continue;
        QAction* action = Menu(spec.name, spec.index);
        // The calendar panel's and the mode switcher's own.
        if (calendar_->OwnsStartDayEntry(action) || modes_->ModeOfEntry(action) != Mode::None)
            continue;
        connect(action, &QAction::triggered, this, [this, action] { OnMenuTriggered(action); });
    }
}

void frmMain::ConnectTimers() {
    for (const TimerSpec& spec : MainWindowTimers()) {
        const QString name = spec.name;
        // The stopwatch's and the calendar panel's own.
        if (name == QLatin1String("Timer1") || name == QLatin1String("TimerButton") ||
            name == QLatin1String("TimerStatusBar"))
            continue;
        connect(Timer(name), &QTimer::timeout, this, [this, name] {
            RunHandler(name + QStringLiteral("_Timer"), [this, &name] {
                if (name == QLatin1String("TimerTip"))
                    TimerTip_Timer();
                else
                    Pending.Handler(name + QStringLiteral("_Timer"));
            });
        });
    }
}

// ---- Lookups and the check model ----

QWidget* frmMain::Control(const QString& name, int index) const {
    return ui_.control(name, index);
}

QAction* frmMain::Menu(const QString& name, int index) const {
    return ui_.menu(name, index);
}

QMenu* frmMain::SubMenu(const QString& name) const {
    return ui_.subMenu(name);
}

QTimer* frmMain::Timer(const QString& name) const {
    return ui_.timer(name);
}


// ---- Handlers ----

void frmMain::OnMenuTriggered(QAction* action) {
    const QString name = action->objectName();
    if (action->isCheckable()) action->setChecked(IsChecked(name));
    const int index = action->property("index").isValid() ? action->property("index").toInt() : -1;
    RunHandler(name + QStringLiteral("_Click"), [this, &name, index] {
        if (name == QLatin1String("MenuStartFull"))
            return StartModeCommand(name, QStringLiteral("Full"));
        if (name == QLatin1String("MenuStartMin"))
            return StartModeCommand(name, QStringLiteral("Min"));
        if (name == QLatin1String("MenuStartTray"))
            return StartModeCommand(name, QStringLiteral("Tray"));
        if (name == QLatin1String("MenuStartNo"))
            return StartModeCommand(name, QStringLiteral("No"));
        if (name == QLatin1String("MenuExit")) return MenuExit_Click();
        if (name == QLatin1String("MenuPopupReminders")) return Pending.ShowRemindersWindow();
        if (RunWindowCommand(name)) return;
        if (ExportMenuCommand(*this, name)) return;
        Pending.Handler(name + QStringLiteral("_Click"), index);
    });
}

void frmMain::OnControlClicked(QWidget* control) {
    const QString name = control->objectName();
    const int index =
        control->property("index").isValid() ? control->property("index").toInt() : -1;
    if (qobject_cast<QAbstractButton*>(control) || HasClickHandler(name))
        RunHandler(name + QStringLiteral("_Click"), [this, &name, index] {
            if (RunWindowCommand(name)) return;
            Pending.Handler(name + QStringLiteral("_Click"), index);
        });
}

bool frmMain::Form_LinkExecute(const QString& /*command*/) {
    // Qt leaves the window enabled under a modal dialog; an open modal dialog of the
    // program is what "the main window is disabled" means.
    if (QApplication::activeModalWidget() || IsUnloading()) return false;
    if (windowState() & Qt::WindowMinimized) setWindowState(windowState() & ~Qt::WindowMinimized);
    if (!isVisible()) show();
    raise();
    activateWindow();
    return true;
}

// ---- Load ----

std::vector<frmMain::LoadStep> frmMain::LoadSteps() {
    auto step = [](const char* name, std::function<void()> f) {
        return LoadStep{QString::fromLatin1(name), [f] {
                            f();
                            return true;
                        }};
    };
    std::vector<LoadStep> s;
    s.push_back(step("TrayIcon", [this] { AddTrayIcon(); }));
    s.push_back(step("HelpIds", [this] {
        AssignHelpIds();
        InstallHelpTopics();
    }));
    s.push_back(step("Counters", [this] {
        ui_.calendar.repeat->stop();
        stopwatch_->StopForLoad();
        store.TermsSaved = store.ClassesSaved = store.AssignmentsSaved = store.TasksSaved =
            store.EventsSaved = false;
        RowHeight = 22;
        EventRowHeight = 24;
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
        GridMargin = 100;
        TopRow = 1;
        ui_.statusBar.bar->raise();
    }));
    s.push_back(step("Announcement", [this] { WriteAnnouncementFile(); }));
    s.push_back({QStringLiteral("Data"), [this] {
                     if (RunStartupDataSteps(store, platform::U3())) return true;
                     // The program ends here, without its unload: take back what the load
                     // has put outside the program so far.
                     RemoveAnnouncementFile();
                     if (tray_) tray_->hide();
                     return false;
                 }});
    s.push_back(step("Menus", [this] {
        ui_.optionsMenu.startupEntry->setVisible(false);
        ui_.optionsMenu.startupEntry->setEnabled(false);
        ui_.helpMenu.dataSeparator->setVisible(false);
        ui_.helpMenu.data->setVisible(false);
        ui_.helpMenu.data->setEnabled(false);
    }));
    s.push_back(step("GridSortAndFirstShow", [this] {
        SortDirection = 1;
        SortColumn = 8;
        ClickedRow = 0;
        for (bool* flag : {&FirstShowAssignment, &FirstShowSelectCourseSchedule,
                           &FirstShowCourseSchedule, &FirstShowTask, &FirstShowRecurrence,
                           &FirstShowEvent, &FirstShowColors, &FirstShowColorsName, &FirstShowAbout,
                           &FirstShowAlert, &FirstShowReminders, &FirstShowGPA})
            *flag = true;
    }));
    s.push_back(step("LongLivedWindows", [this] {
        for (const QString& name : LongLivedWindowNames())
            Pending.LoadWindow(name);
    }));
    s.push_back(step("ListSelections", [this] {
        filters_->SkipSelectionSave = true;
        filters_->InitListSelections();
    }));
    s.push_back(step("TypeTable", [this] { InitTypeTable(); }));
    s.push_back(step("Preferences", [this] { LoadPreferences(); }));
    s.push_back(step("WeekdayHeaders", [this] { calendar_->SetupWeekdayHeaders(); }));
    s.push_back(step("CurrentTerm", [this] {
        SelectCurrentTerm(store, ActiveTerm, [this] {
            ShowTermLabels();
            RefreshReason = QStringLiteral("NewTerm");
            RefreshMainView();
        });
    }));
    s.push_back(step("CalendarMode", [this] { modes_->SwitchTo(Mode::Calendar); }));
    s.push_back(step("StudyTimer", [this] { stopwatch_->Init(); }));
    s.push_back(step("TipTimer", [this] { ui_.tipTimer->start(); }));
    s.push_back(step("PendingGoto", [this] { PendingGoto = false; }));
    s.push_back(step("ReminderTimer", [this] { Pending.StartReminderTimer(); }));
    return s;
}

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
    if (!tray_) tray_ = new QSystemTrayIcon(windowIcon(), this);
    tray_->setToolTip(QStringLiteral("Tarrowquill Homework System"));
    SetUpTrayIcon();
    if (NotificationAreaAvailable()) tray_->show();
}

void frmMain::AssignHelpIds() {
    for (const ControlSpec& spec : MainWindowControls())
        if (spec.helpId) platform::SetHelpId(Control(spec.name, spec.index), spec.helpId);
}

void frmMain::SizeAndCentre() {
    // The start size centred on the screen; the preferences may move it later.
    const QScreen* screen = QGuiApplication::primaryScreen();
    desiredFrameTwips_ = screen ? StartFrameTwips(screen->geometry().size())
                                : QRect(0, 0, kStartWidthTwips, kStartHeightTwips);
    frameFitted_ = false;
    SetFrameGeometry();
    setWindowTitle(QStringLiteral("Tarrowquill Homework System"));
}

QString frmMain::AnnouncementFilePath() const {
    return AnnouncementFilePathFor(ProcessId);
}

void frmMain::WriteAnnouncementFile() {
    ProcessId = QCoreApplication::applicationPid();
    // An existing file of the name is emptied. A file that cannot be made is skipped: the
    // program works without it.
    announced_ = CreateAnnouncementFile(ProcessId);
}

void frmMain::RemoveAnnouncementFile() {
    if (announced_ && platform::RemoveFile(AnnouncementFilePath())) announced_ = false;
}

TermLabels TermLabelTexts(const Store& store, const QDate& today) {
    const QString& name = store.CurrentTermName;
    if (name.isEmpty() || name == QLatin1String("DELETED RECORD"))
        return {QStringLiteral("No Term Selected"), QString()};
    const qint64 n = today.daysTo(store.CurrentTermEnd);
    if (n == 1) return {name, QStringLiteral("1 day left in the term")};
    if (n > 1) return {name, QStringLiteral("%1 days left in the term").arg(n)};
    return {name, QStringLiteral("0 Days Left in Term")};
}

void frmMain::ShowTermLabels() {
    const TermLabels labels = TermLabelTexts(store, platform::Today());
    ui_.termBox.term->setText(labels.term);
    ui_.termBox.daysLeft->setText(labels.daysLeft);
}

void frmMain::StartModeCommand(const QString& entry, const QString& mode) {
    if (IsChecked(entry)) return;
    for (const char* e : {"MenuStartFull", "MenuStartMin", "MenuStartTray", "MenuStartNo"})
        SetChecked(QString::fromLatin1(e), entry == QLatin1String(e));
    AutoStart = mode;
    if (mode == QLatin1String("No"))
        DeleteStartupShortcut();
    else
        CopyStartupShortcut();
}

// ---- The compatibility face ----

void frmMain::InitStudyTimer() {
    stopwatch_->Init();
}

void frmMain::DrawStudyTimer() {
    stopwatch_->Draw();
}

void frmMain::ButtonStart_Click() {
    stopwatch_->ButtonStart_Click();
}

void frmMain::ButtonReset_Click() {
    stopwatch_->ButtonReset_Click();
}

void frmMain::ButtonSeconds_Click() {
    stopwatch_->ButtonSeconds_Click();
}

void frmMain::Timer1_Timer() {
    stopwatch_->Timer1_Timer();
}

void frmMain::InitListSelections() {
    filters_->InitListSelections();
}

void frmMain::SaveListSelections() {
    filters_->SaveListSelections();
}

void frmMain::RestoreListSelections() {
    filters_->RestoreListSelections();
}

void frmMain::PaintViewMenusBackColor() {
    filters_->PaintViewMenusBackColor();
}

void frmMain::ComboList_Click() {
    filters_->ComboList_Click();
}

void frmMain::ComboDateRange_Click() {
    filters_->ComboDateRange_Click();
}

void frmMain::TimerButton_Timer() {
    calendar_->TimerButton_Timer();
}

std::array<QString, 7> frmMain::WeekdayTags() const {
    return calendar_->WeekdayTags();
}

QWidget* frmMain::gridSurface() {
    return grid_->gridSurface();
}

QImage& frmMain::gridCanvas() {
    return grid_->gridCanvas();
}

int frmMain::headerCount() const {
    return grid_->headerCount();
}

QWidget* frmMain::columnHeader(int index) {
    return grid_->columnHeader(index);
}

QScrollBar* frmMain::gridScroll() {
    return grid_->gridScroll();
}

void frmMain::picColHeader_Click(int index) {
    grid_->picColHeader_Click(index);
}

void frmMain::picGrid_MouseDown(int Button, int Shift, double X, double Y) {
    grid_->picGrid_MouseDown(Button, Shift, X, Y);
}

void frmMain::picGrid_MouseUp(int Button, int Shift, double X, double Y) {
    grid_->picGrid_MouseUp(Button, Shift, X, Y);
}

void frmMain::BuildCalendarHomeworkPopup() {
    grid_->BuildCalendarHomeworkPopup();
}

void frmMain::BuildHomeworkViewPopup() {
    grid_->BuildHomeworkViewPopup();
}

void frmMain::BuildTasksViewPopup() {
    grid_->BuildTasksViewPopup();
}

void frmMain::BuildTrayPopup() {
    grid_->BuildTrayPopup();
}

void frmMain::mnuPopupItems_Click(int index) {
    grid_->mnuPopupItems_Click(index);
}

const QList<QAction*>& frmMain::PopupItems() const {
    return grid_->PopupItems();
}

void frmMain::FocusGrid() {
    grid_->FocusGrid();
}

bool frmMain::IsChecked(const QString& menuName) const {
    const QAction* entry = Menu(menuName);
    if (calendar_->OwnsStartDayEntry(entry)) return calendar_->StartDayChecked(entry);
    const Mode mode = modes_->ModeOfEntry(entry);
    if (mode != Mode::None) return modes_->Current() == mode;
    return checks_.value(menuName, false);
}

void frmMain::SetChecked(const QString& menuName, bool checked) {
    QAction* entry = Menu(menuName);
    if (calendar_->OwnsStartDayEntry(entry)) return calendar_->SetStartDayChecked(entry, checked);
    const Mode mode = modes_->ModeOfEntry(entry);
    if (mode != Mode::None) return modes_->SetEntryChecked(mode, checked);
    checks_.insert(menuName, checked);
    if (entry) entry->setChecked(checked);
}

QString frmMain::CurrentModeEntry() const {
    const QAction* entry = modes_->EntryOf(modes_->Current());
    return entry ? entry->objectName() : QString();
}

void frmMain::DrawStatusBar() {
    status_->Draw();
}

void frmMain::PlaceStatusBar() {
    status_->Place();
}

void frmMain::TimerStatusBar_Timer() {
    status_->TimerStatusBar_Timer();
}

void frmMain::SetCalendarMode() {
    modes_->SwitchTo(Mode::Calendar);
}

void frmMain::SetHomeworkMode() {
    modes_->SwitchTo(Mode::Homework);
}

void frmMain::SetTaskMode() {
    modes_->SwitchTo(Mode::Tasks);
}

void frmMain::SetEventMode() {
    modes_->SwitchTo(Mode::Events);
}

void frmMain::SetStudySessionMode() {
    modes_->SwitchTo(Mode::StudySessions);
}

void frmMain::SetRemindersMode() {
    modes_->SwitchTo(Mode::Reminders);
}
