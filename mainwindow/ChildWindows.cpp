/*
 * Connects the main window's menus, buttons and mouse clicks to its secondary windows and
 * commands, each run through WindowGlue::RunHandler and recorded under a name. Secondary windows
 * are made only when first needed: school and planner windows through their own command objects,
 * the reminders, colours, tip, About and alert windows here. LoadWindow and UnloadWindow pass a
 * window name on to whichever owner claims it. The file also fills the term box, runs the HTML
 * exports by entry or by current mode, opens help, and serves the record editors as their view of
 * the main window (its widget, its start day, its selected date, its pictures, its refresh and its
 * proposed event time).
 */
#include "mainwindow/ChildWindows.h"

#include <QAbstractButton>
#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <QWhatsThis>
#include <array>

#include "calendar/MonthModel.h"
#include "calendar/StashPictures.h"
#include "export/CalendarExports.h"
#include "export/ListExports.h"
#include "export/PrintScreen.h"
#include "mainwindow/Announcement.h"
#include "mainwindow/CalendarPanel.h"
#include "mainwindow/ColorLists.h"
#include "mainwindow/ControlTable.h"
#include "mainwindow/Controls.h"
#include "mainwindow/FrmAbout.h"
#include "mainwindow/FrmColors.h"
#include "mainwindow/MainGrid.h"
#include "mainwindow/ModeSwitcher.h"
#include "mainwindow/TipOfTheDay.h"
#include "mainwindow/TermLabels.h"
#include "mainwindow/Tips.h"
#include "mainwindow/WindowGlue.h"
#include "planner/PlannerWindows.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Gui.h"
#include "platform/Messages.h"
#include "platform/Shell.h"
#include "platform/U3Env.h"
#include "platform/Units.h"
#include "reminders/FrmAlert.h"
#include "reminders/FrmReminders.h"
#include "school/SchoolCommands.h"
#include "store/DataFiles.h"
#include "store/Store.h"

namespace {

// These are the window names handled here directly rather than by the school or planner commands.
const QString kRemindersWindow = QStringLiteral("frmReminders");
const QString kColorsWindow = QStringLiteral("frmColors");

// The help messages: what went wrong with the file, its path, and what the user can do.
void ReportHelpProblem(const QString& problem, const QString& path, const QString& advice) {
    // The message reads: the problem and a colon, the path on the next line, a blank line, then
    // the advice.
    platform::MsgBox(problem + QStringLiteral(":\r\n") + path + QStringLiteral("\r\n\r\n") +
                         advice,
                     platform::Buttons::OK, platform::Icon::Exclamation,
                     QStringLiteral("Tarrowquill - Help"));
}

void ReportNoHelpFile(const QString& path) {
    ReportHelpProblem(QStringLiteral("The help file could not be found"), path,
                      QStringLiteral("Tarrowquill's help is not installed. Help is available "
                                     "once TarrowquillHelp.chm is placed in the program's "
                                     "folder."));
}

void ReportNoHelpViewer(const QString& path) {
    ReportHelpProblem(QStringLiteral("The help file could not be opened"), path,
                      QStringLiteral("Tarrowquill's help is a compiled HTML help file (.chm). "
                                     "Please install a viewer for such files, such as xCHM or "
                                     "KchmViewer, and try again."));
}

using ExportRun = std::function<void(const exports::ExportContext&)>;

// The exports of the hidden entries by the current mode (none in Calendar mode): the mode's
// list, and its calendar (the homework calendar for the modes without one of their own).
struct ModeExports {
    ExportRun list;
    ExportRun calendar;
};

// Study sessions and reminders have no calendar of their own and use the homework calendar.
// Calendar mode and None return both functions empty.
ModeExports ExportsOfMode(Mode mode) {
    switch (mode) {
        case Mode::Homework:
            return {exports::ExportHomeworkListHtml, exports::ExportHomeworkCalendarHtml};
        case Mode::Tasks:
            return {exports::ExportTaskListHtml, exports::ExportTaskCalendarHtml};
        case Mode::Events:
            return {exports::ExportEventListHtml, exports::ExportEventCalendarHtml};
        case Mode::StudySessions:
            return {exports::ExportStudyListHtml, exports::ExportHomeworkCalendarHtml};
        case Mode::Reminders:
            return {exports::ExportReminderListHtml, exports::ExportHomeworkCalendarHtml};
        case Mode::Calendar:
        case Mode::None:
            break;
    }
    return {};
}

}  // namespace

ChildWindows::ChildWindows(const MainWindowUi& ui, WindowGlue& glue, Store& store,
                           MonthModel& month, ViewRows& rows, TypeTable& types,
                           QString& showTipsAtStartup, int& currentTip, GoToRequest goTo)
    : ui_(ui),
      glue_(glue),
      store_(store),
      month_(month),
      rows_(rows),
      types_(types),
      showTipsAtStartup_(showTipsAtStartup),
      currentTip_(currentTip),
      goTo_(goTo),
      planner_(std::make_unique<PlannerWindows>(*this, *this)) {}

// Defined here rather than in the header, where the owned window types may be incomplete.
ChildWindows::~ChildWindows() = default;

void ChildWindows::Record(const QString& call) {
    glue_.Record(call);
}

// ---- The handlers ----

void ChildWindows::OnClick(QWidget* control, MouseNotifier& mouse, std::function<void()> handler) {
    // The handler runs as "<objectName>_Click", using the name the control has when clicked.
    connect(mouse.of(control), &ControlMouse::clicked, this,
            [this, control, handler = std::move(handler)] {
                glue_.RunHandler(control->objectName() + QStringLiteral("_Click"), handler);
            });
}

void ChildWindows::OnClick(QAbstractButton* button, std::function<void()> handler) {
    connect(button, &QAbstractButton::clicked, this,
            [this, button, handler = std::move(handler)] {
                glue_.RunHandler(button->objectName() + QStringLiteral("_Click"), handler);
            });
}

void ChildWindows::OnTrigger(QAction* entry, std::function<void()> handler) {
    // Menu entries use the same naming, so an entry and a button can share one handler.
    connect(entry, &QAction::triggered, this, [this, entry, handler = std::move(handler)] {
        glue_.RunHandler(entry->objectName() + QStringLiteral("_Click"), handler);
    });
}

void ChildWindows::Connect(MouseNotifier& mouse) {
    const auto newAssignment = [this] { NewAssignment(); };
    const auto newTask = [this] { NewTask(); };
    // Every New Event entry proposes nine o'clock, whatever the day schedule proposed last.
    const auto newEvent = [this] {
        glue_.Grid().NewEventTime = QStringLiteral("9:00 AM");
        NewEvent();
    };
    OnTrigger(ui_.editMenu.newAssignment, newAssignment);
    OnClick(ui_.newButtons.assignment, newAssignment);
    OnClick(ui_.newButtons.assignmentSmall, newAssignment);
    OnTrigger(ui_.editMenu.newTask, newTask);
    OnClick(ui_.newButtons.task, newTask);
    OnClick(ui_.newButtons.taskSmall, newTask);
    OnTrigger(ui_.editMenu.newEvent, newEvent);
    OnClick(ui_.newButtons.event, newEvent);
    OnClick(ui_.newButtons.eventSmall, newEvent);
    OnTrigger(ui_.editMenu.classSchedule, [this] {
        Record(QStringLiteral("MenuClassSchedule_Click"));
        SelectOrEditTerm();
    });
    OnClick(ui_.termBox.selectTerm, [this] {
        Record(QStringLiteral("ButtonSelectTerm_Click"));
        SelectOrEditTerm();
        // The grid takes the keyboard again; a failure to give it is of no account.
        ui_.grid.surface->setFocus();
    });
    // Each alert button passes its own index.
    for (int i = 0; i < int(ui_.alertButtons.size()); ++i)
        OnClick(ui_.alertButtons[std::size_t(i)], [this, i] { ButtonAlert_Click(i); });
    OnTrigger(ui_.fileMenu.popupReminders, [this] { ShowRemindersWindow(); });
    OnTrigger(ui_.fileMenu.gpa, [this] { ShowGPAWindow(); });
    OnTrigger(ui_.optionsMenu.colors, [this] { EditColorsAndNames(); });
    OnTrigger(ui_.helpMenu.showTips, [this] { MenuShowTips_Click(); });
    OnTrigger(ui_.helpMenu.data, [this] { MenuData_Click(); });
    OnTrigger(ui_.helpMenu.helpFile, [this] { OpenHelpFile(); });
    OnTrigger(ui_.helpMenu.homeworkHelp, [this] { OpenHomeworkHelpPage(); });
    // The web picture, its caption and the Help menu entry all open the same page.
    OnClick(ui_.modeBar.web, mouse, [this] { OpenHomeworkHelpPage(); });
    OnClick(ui_.modeBar.webCaption, mouse, [this] { OpenHomeworkHelpPage(); });
    OnClick(ui_.modeBar.help, mouse, [this] { picHelp_Click(); });
    OnTrigger(ui_.helpMenu.about, [this] { MenuAbout_Click(); });
    ConnectExports();
    connect(ui_.tipTimer, &QTimer::timeout, this, [this] {
        glue_.RunHandler(QStringLiteral("TimerTip_Timer"), [this] { TimerTip_Timer(); });
    });
}

// ---- The long-lived windows, and the alert window ----

const QStringList& ChildWindows::LongLivedWindowNames() {
    // The list is built once, on first call, and the same list is returned after that.
    static const QStringList names = {
        QStringLiteral("frmAssignment"),     QStringLiteral("frmSelectCourseSchedule"),
        QStringLiteral("frmCourseSchedule"), QStringLiteral("FrmTask"),
        QStringLiteral("frmRecurrence"),     QStringLiteral("frmEvent"),
        QStringLiteral("frmColors"),         QStringLiteral("frmReminders")};
    return names;
}

bool ChildWindows::LoadSchoolWindow(const QString& name) {
    // Names outside the school list return false without making the school commands.
    if (!SchoolCommands::WindowNames().contains(name)) return false;
    // The school commands are made on the first school window name and then kept. The callback
    // passed in updates the term box first, then asks for a "NewTerm" refresh.
    if (!School)
        School = std::make_unique<SchoolCommands>(
            store_, *this,
            SchoolLinks{FirstShowAssignment, FirstShowSelectCourseSchedule, FirstShowCourseSchedule,
                        FirstShowGPA, [this] {
                            ShowTermLabels();
                            glue_.RefreshFor(QStringLiteral("NewTerm"));
                        }});
    return School->LoadWindow(name);
}

void ChildWindows::LoadWindow(const QString& name) {
    Record(QStringLiteral("Load ") + name);
    // Claimants are tried in order: school, planner, colours, reminders. The first to claim the
    // name ends the search.
    if (LoadSchoolWindow(name) || planner_->LoadWindow(name)) return;
    if (name == kColorsWindow) return LoadColorsWindow();
    // The reminders window is made once; loading it again while it exists does nothing.
    if (name != kRemindersWindow || RemindersWindow) return;
    RemindersWindow = std::make_unique<reminders::frmReminders>(reminders::MainWindowLink{
        .store = store_,
        .types = types_,
        .FirstShowReminders = FirstShowReminders,
        .PendingGoto = goTo_.pending,
        .PendingGotoKind = goTo_.kind,
        .PendingGotoIndex = goTo_.index,
        .mainWindow = &glue_.Window(),
        .stashPicture = [&glue = glue_](const QString& picture) {
            // The lambda holds a reference to the glue, so the pictures come from its stash
            // whenever the reminders window asks for one.
            return glue.Stash().Picture(picture);
        }});
}

void ChildWindows::UnloadWindow(const QString& name) {
    Record(QStringLiteral("Unload ") + name);
    // Every name goes to the school commands (once made) and to the planner, whatever window it
    // names.
    if (School) School->UnloadWindow(name);
    planner_->UnloadWindow(name);
    if (name == kColorsWindow) return UnloadColorsWindow();
    // The object is kept after Unload. ShowRemindersWindow checks IsUnloaded before showing it.
    if (name == kRemindersWindow && RemindersWindow) RemindersWindow->Unload();
}

void ChildWindows::HideWindow(const QString& name) {
    Record(QStringLiteral("Hide ") + name);
    if (name == kRemindersWindow && RemindersWindow) RemindersWindow->hide();
}

void ChildWindows::StartReminderTimer() {
    // The call is recorded even when there is no reminders window to start.
    Record(QStringLiteral("frmReminders.TimerReminders on"));
    if (RemindersWindow) RemindersWindow->TimerReminders->start();
}

void ChildWindows::ShowRemindersWindow() {
    Record(QStringLiteral("ShowRemindersWindow"));
    if (RemindersWindow && !RemindersWindow->IsUnloaded()) RemindersWindow->ShowRemindersWindow();
}

void ChildWindows::ButtonAlert_Click(int index) {
    Record(ControlKey(QStringLiteral("ButtonAlert_Click"), index));
    QMainWindow* window = &glue_.Window();
    // The alert window is made on the first click and reused, with the main window as its parent.
    if (!AlertWindow) AlertWindow = std::make_unique<reminders::frmAlert>(window);
    reminders::ButtonAlert_Click(*AlertWindow, index,
                                 {AlertDueText, AlertAmountText, AlertWhenText}, window,
                                 FirstShowAlert, ui_.grid.surface);
}

// ---- The record commands ----

void ChildWindows::NewAssignment() {
    Record(QStringLiteral("NewAssignment"));
    // Until a school window has been loaded there are no school commands, and only the record is
    // made.
    if (School) School->NewAssignment();
}

void ChildWindows::EditAssignment(int index) {
    Record(ControlKey(QStringLiteral("EditAssignment"), index));
    if (School) School->EditAssignment(index);
}

void ChildWindows::NewTask() {
    Record(QStringLiteral("NewTask"));
    planner_->NewTask();
}

void ChildWindows::EditTask(int index) {
    Record(ControlKey(QStringLiteral("EditTask"), index));
    planner_->EditTask(index);
}

void ChildWindows::NewEvent() {
    Record(QStringLiteral("NewEvent"));
    planner_->NewEvent();
}

void ChildWindows::EditEvent(int index) {
    Record(ControlKey(QStringLiteral("EditEvent"), index));
    planner_->EditEvent(index);
}

void ChildWindows::ShowGPAWindow() {
    Record(QStringLiteral("ShowGPAWindow"));
    if (School) School->ShowGPAWindow();
}

void ChildWindows::SelectOrEditTerm() {
    if (School) School->SelectOrEditTerm();
}

// ---- The term box ----

TermLabels TermLabelTexts(const Store& store, const QDate& today) {
    const QString& name = store.CurrentTermName;
    // A name marked as deleted counts as no term, just as an empty one does.
    if (name.isEmpty() || name == QLatin1String("DELETED RECORD"))
        return {QStringLiteral("No Term Selected"), QString()};
    // Counts the days from today to the term's end. For an end 10 days ahead that gives "10 days
    // left in the term"; exactly 1 gives the singular; 0 or a past end falls to the last line.
    const qint64 n = today.daysTo(store.CurrentTermEnd);
    if (n == 1) return {name, QStringLiteral("1 day left in the term")};
    if (n > 1) return {name, QStringLiteral("%1 days left in the term").arg(n)};
    return {name, QStringLiteral("0 Days Left in Term")};
}

void ChildWindows::ShowTermLabels() {
    const TermLabels labels = TermLabelTexts(store_, platform::Today());
    ui_.termBox.term->setText(labels.term);
    ui_.termBox.daysLeft->setText(labels.daysLeft);
}

// ---- The export and print commands ----

void ChildWindows::ConnectExports() {
    OnTrigger(ui_.fileMenu.printScreen, [this] { PrintScreen(); });
    // The mode-dependent entries share one Export handler with the fixed ones; Export tells them
    // apart by which entry was triggered.
    for (QAction* entry :
         {ui_.fileMenu.exportCalendarAS, ui_.fileMenu.exportCalendarEV,
          ui_.fileMenu.exportCalendarTA, ui_.fileMenu.exportListAS, ui_.fileMenu.exportListTA,
          ui_.fileMenu.exportCalendar, ui_.fileMenu.exportList})
        OnTrigger(entry, [this, entry] { Export(entry); });
}

void ChildWindows::PrintScreen() {
    Record(QStringLiteral("MenuPrintScreen_Click"));
    exports::MenuPrintScreen_Click(glue_.Window());
}

void ChildWindows::Export(QAction* entry) {
    // Every export command ends by refreshing with the reason "NewRecord", also after a
    // cancelled dialog or in Calendar mode, where the hidden entries export nothing.
    const FileMenuUi& m = ui_.fileMenu;
    ExportRun run;
    // The fixed entries choose their export by entry. The last two follow the current mode, and in
    // Calendar mode they leave run empty.
    if (entry == m.exportListAS)
        run = exports::ExportHomeworkListHtml;
    else if (entry == m.exportListTA)
        run = exports::ExportTaskListHtml;
    else if (entry == m.exportCalendarAS)
        run = exports::ExportHomeworkCalendarHtml;
    else if (entry == m.exportCalendarTA)
        run = exports::ExportTaskCalendarHtml;
    else if (entry == m.exportCalendarEV)
        run = exports::ExportEventCalendarHtml;
    else if (entry == m.exportList)
        run = ExportsOfMode(glue_.Modes().Current()).list;
    else if (entry == m.exportCalendar)
        run = ExportsOfMode(glue_.Modes().Current()).calendar;
    // The click is recorded whether or not there is anything to export.
    Record(entry->objectName() + QStringLiteral("_Click"));
    if (run)
        run(exports::ExportContext{store_, glue_.ViewPort(), rows_, glue_.Grid(), month_,
                                   glue_.Calendar().WeekdayTags(), &glue_.Window()});
    glue_.RefreshFor(QStringLiteral("NewRecord"));
}

// ---- Colours and names ----

void ChildWindows::LoadColorsWindow() {
    // Made once and reused until it is unloaded.
    if (colors_) return;
    colors_ = new frmColors(glue_.Window(), glue_.Stash(), FirstShowColorsName);
    colors_->Form_Load();
}

void ChildWindows::UnloadColorsWindow() {
    // The program ends: no question is asked, whatever the window holds.
    delete colors_;
}

void ChildWindows::EditColorsAndNames() {
    Record(QStringLiteral("EditColorsAndNames"));
    LoadColorsWindow();
    // Class rows are added to the type table before its lists are copied, so the window shows
    // every class.
    AddClassRows(types_, store_);
    // Only the ColorLists part of the window is overwritten with the table's lists.
    static_cast<ColorLists&>(*colors_) = ColorListsFromTypeTable(types_);
    colors_->SkipActivate = false;
    if (FirstShowColors) {
        // On the first show the window is offset 2250 by 1725 twips from the main window, which is
        // 150 by 115 pixels where a pixel is 15 twips.
        colors_->move(glue_.Window().pos() +
                      QPoint(2250 / platform::kTwipsPerPixel, 1725 / platform::kTwipsPerPixel));
        FirstShowColors = false;
    }
    platform::ExecModal(*colors_);
    // The program may have ended while the window was open.
    if (glue_.IsUnloaded() || !colors_ || colors_->Cancelled) return;
    // The edits are applied to the types and the store, saved, and then shown through a
    // "ColorChange" refresh.
    ApplyColorLists(*colors_, types_, store_);
    SaveTermsAndClasses(store_);
    glue_.RefreshFor(QStringLiteral("ColorChange"));
}

// ---- The tip of the day ----

void ChildWindows::TimerTip_Timer() {
    // Stopping the timer makes this a single tip per start.
    ui_.tipTimer->stop();
    // A window started into the notification area shows no tip in this run.
    if (glue_.Window().isVisible()) ShowTipOfTheDay();
}

void ChildWindows::MenuShowTips_Click() {
    // The menu turns startup tips on, so the tip shows even if they were off. The window can turn
    // them off again.
    showTipsAtStartup_ = QStringLiteral("Yes");
    ShowTipOfTheDay();
}

void ChildWindows::ShowTipOfTheDay() {
    if (showTipsAtStartup_ != QLatin1String("Yes")) return;
    if (!tip_) tip_ = new frmTip(&glue_.Window());
    // The setting and the tip index are copied into the window before it runs and read back
    // afterwards.
    tip_->ShowTipsAtStartup = showTipsAtStartup_;
    tip_->CurrentTip = currentTip_;
    platform::ExecModal(*tip_);
    // The window may be gone by the time the modal run returns; then nothing is read back.
    if (!tip_) return;
    showTipsAtStartup_ = tip_->ShowTipsAtStartup;
    currentTip_ = tip_->CurrentTip;
    // The close box unloaded the window: the next show makes it afresh.
    if (tip_->Unloaded) delete tip_;
}

// ---- Help and the About box ----

void ChildWindows::OpenHelpFile() {
    // The help file is looked for in the launcher's device exec folder.
    const QString path =
        platform::JoinPath(platform::U3().deviceExecPath, QStringLiteral("TarrowquillHelp.chm"));
    // Without the file no viewer could help: say which file is missing.
    if (!QFileInfo(path).isFile()) return ReportNoHelpFile(path);
    // The desktop may find no viewer only after the opener has started.
    const platform::ShellResult viewer = platform::OpenDocument(
        path, [window = QPointer<QMainWindow>(&glue_.Window()), glue = &glue_, path] {
            // This runs later, so it checks first that the main window still exists and the
            // program has not ended.
            if (window && !glue->IsUnloaded()) ReportNoHelpViewer(path);
        });
    // A viewer that cannot be started at all is reported at once with the same message.
    if (!viewer.started) return ReportNoHelpViewer(path);
    // The viewer's process is announced to the launcher and never taken back.
    if (viewer.processId > 0) CreateAnnouncementFile(viewer.processId);
}

void ChildWindows::OpenHomeworkHelpPage() {
    // A browser that cannot be started is not reported.
    platform::OpenWebPage(kHomeworkHelpAddress);
}

void ChildWindows::picHelp_Click() {
    // The next click on a control goes to the help topic handler set by InstallHelpTopics.
    QWhatsThis::enterWhatsThisMode();
}

void ChildWindows::InstallHelpTopics() {
    // A What's-This click on a control of any of the program's windows opens the help
    // file as Help > Help does (a viewer started for a file cannot be sent to one topic),
    // with the same message when the file or a viewer for it is missing.
    platform::SetHelpTopicHandler(
        [window = QPointer<QMainWindow>(&glue_.Window()), glue = &glue_, windows = this](int) {
            // The topic number is ignored, and the same checks as OpenHelpFile's late report are
            // made.
            if (window && !glue->IsUnloaded()) windows->OpenHelpFile();
        });
}

void ChildWindows::MenuAbout_Click() {
    QMainWindow& window = glue_.Window();
    // Created and loaded once, then reused while it stays loaded.
    if (!about_) {
        about_ = new frmAbout(&window);
        about_->Form_Load();
    }
    if (FirstShowAbout) {
        // On the first show it is offset 3750 by 750 twips, which is 250 by 50 pixels where a
        // pixel is 15 twips.
        about_->move(window.pos() +
                     QPoint(3750 / platform::kTwipsPerPixel, 750 / platform::kTwipsPerPixel));
        FirstShowAbout = false;
    }
    platform::ExecModal(*about_);
    // The close box unloaded it: the next use makes it afresh, at the default place.
    if (about_ && about_->Unloaded) delete about_;
}

void ChildWindows::MenuData_Click() {
    // When the application data folder has no path, nothing is opened.
    const QString folder = platform::GetSpecialFolderPath(platform::kFolderAppData);
    if (!folder.isEmpty()) platform::OpenFolder(folder);
}

frmColors* ChildWindows::ColorsWindow() const {
    return colors_;
}

frmTip* ChildWindows::TipWindow() const {
    return tip_;
}

frmAbout* ChildWindows::AboutWindow() const {
    return about_;
}

// ---- The main window as the record editors see it ----

QWidget* ChildWindows::mainWindow() {
    // The record editors are given the main window as their parent and anchor.
    return &glue_.Window();
}

QString ChildWindows::startDayofWeek() const {
    return month_.StartDayofWeek;
}

QDate ChildWindows::selectedDate() const {
    return month_.SelectedDate;
}

const StashPictures& ChildWindows::stashPictures() const {
    return glue_.Stash();
}

void ChildWindows::refreshMainView(const QString& reason) {
    glue_.RefreshFor(reason);
}

QString ChildWindows::newEventTime() const {
    // This is the time the editors propose for a new event. Every New Event command sets it to
    // nine o'clock first.
    return glue_.Grid().NewEventTime;
}
