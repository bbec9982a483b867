#pragma once
// The main window: its controls, menus and timers built from the design tables, the load
// that prepares the running program, the month calendar's build and weekday headers, the
// central refresh, the mode switches, the list and range filters, the calendar panel's
// handlers and the answer to a second start.
#include <QDateTime>
#include <QHash>
#include <QMainWindow>
#include <QMargins>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "calendar/MonthModel.h"
#include "calendar/StashPictures.h"
#include "grid/GridState.h"
#include "grid/HitTest.h"
#include "grid/PictureBoxes.h"
#include "grid/PopupMenus.h"
#include "mainwindow/EditorOwnerImpl.h"
#include "mainwindow/Pending.h"
#include "schedule/MainViewPort.h"
#include "schedule/TypeTable.h"
#include "schedule/ViewRows.h"
#include "views/ViewHost.h"

class PlannerWindows;
class QAction;
class QMenu;
class QSystemTrayIcon;
class QTimer;
class MouseNotifier;
class frmAbout;
class frmColors;
class frmTip;
struct Preferences;
struct Store;
struct ModeSwitch;  // one mode's values for its switch (Modes.cpp)
namespace reminders {
class frmAlert;
class frmReminders;
}  // namespace reminders
class SchoolCommands;

// The term line and the days-left line of the term box for the current term of the store.
struct TermLabels {
    QString term;
    QString daysLeft;
};
TermLabels TermLabelTexts(const Store& store, const QDate& today);

class frmMain : public QMainWindow,
                public MainViewPort,
                public GridState,
                public PictureBoxGridHost<views::ViewHost> {
    Q_OBJECT
public:
    explicit frmMain(Store& store, QWidget* parent = nullptr);
    ~frmMain() override;

    // ---- Load ----
    enum class LoadResult {
        Loaded,
        DataFolderUnusable,  // the program must end now, without its unload
    };
    struct LoadStep {
        QString name;
        std::function<bool()> run;  // false ends the load and the program
    };
    // The load's steps in their order.
    std::vector<LoadStep> LoadSteps();
    // Runs the steps. An unexpected failure of a step is reported once and the load goes
    // on with the next step.
    LoadResult RunLoadSteps(const std::vector<LoadStep>& steps);
    LoadResult Form_Load() { return RunLoadSteps(LoadSteps()); }

    // A second start asks this window to come forward. Refused (false) while one of the
    // program's modal dialogs is open; the command text is not examined.
    bool Form_LinkExecute(const QString& command);

    // ---- Fields ----
    Store& store;
    MonthModel Month;  // SelectedDate, ShownDate, ShownMonth, StartDayofWeek, cells, marks
    QString RefreshReason;
    QString StatusText;
    QString ShowTipsAtStartup;
    QString AutoStart;
    QString ActiveTerm;
    int CurrentTip = 0;
    int CellWidth = 0;  // the calendar's day cells, in twips
    int CellHeight = 0;
    int RepeatInterval = 0;
    double StudySeconds = 0;
    double StudyMinutes = 0;
    double StudyHours = 0;
    bool ShowSeconds = false;
    qint64 ProcessId = 0;
    int MinFormWidth = 0;  // pixels
    int MinFormHeight = 0;
    bool FirstShowAssignment = false;
    bool FirstShowSelectCourseSchedule = false;
    bool FirstShowCourseSchedule = false;
    bool FirstShowTask = false;
    bool FirstShowRecurrence = false;
    bool FirstShowEvent = false;
    bool FirstShowColors = false;
    bool FirstShowColorsName = false;
    bool FirstShowAbout = false;
    bool FirstShowAlert = false;
    bool FirstShowReminders = false;
    bool FirstShowGPA = false;
    bool SkipSelectionSave = false;
    bool PendingGoto = false;
    bool ModeSwitching = false;

    // ---- Controls ----
    // A control by its name (and index within a control array); null when there is none.
    QWidget* Control(const QString& name, int index = -1) const;
    QAction* Menu(const QString& name, int index = -1) const;
    QMenu* SubMenu(const QString& name) const;  // a menu entry that opens a submenu
    QTimer* Timer(const QString& name) const;
    QWidget* ClientArea() const { return client_; }
    QSystemTrayIcon* TrayIcon() const { return tray_; }
    const StashPictures& Stash() const { return stash_; }

    // The check marks of the mode, start-day and start-mode entries live here: a checkable
    // entry toggles itself before its handler runs, so every handler first puts the
    // entry's check back to this model's value and reads the model.
    bool IsChecked(const QString& menuName) const { return checks_.value(menuName, false); }
    void SetChecked(const QString& menuName, bool checked);

    // The current mode: the first checked of MenuHomework, MenuCalendar,
    // MenuStudySessions, MenuTasks, MenuEvents, MenuReminders; empty when none is.
    QString CurrentModeEntry() const;

    // ---- Procedures ----
    void RefreshMainView();
    void BuildCalendarMonth();
    void SetupWeekdayHeaders();
    void RenderTodayTomorrow();
    void RenderCalendarCells();
    void InitStudyTimer();
    // U3_HOST_EXEC_PATH, the process id in decimal and ".PID".
    QString AnnouncementFilePath() const;

    // The calls of the refresh, the calendar build and the pending parts, in order.
    QStringList CallLog;
    PendingCalls Pending{*this};

    // ---- Life cycle, preferences, type table, status bar, notification area, wheel
    // (Lifecycle.cpp, StatusBar.cpp, Tray.cpp) ----
    // Why the window is unloaded, as Form_QueryUnload takes it.
    enum UnloadMode : int {
        kUnloadCloseBox = 0,     // the close box or the window menu's Close
        kUnloadProgram = 1,      // the program itself (the tray's shutdown item)
        kUnloadSessionEnd = 2,   // the desktop session ends
        kUnloadTaskManager = 3,  // a termination signal
    };
    // The task and event types (and, while the colours window works, "Class" rows).
    TypeTable Types;
    // A go-to request of the reminders window: "Homework", "Task" or "Event", and the
    // record's position (from 1) among its kind.
    QString PendingGotoKind;
    int PendingGotoIndex = 0;
    // The popup reminders window, from the load's loading of the long-lived windows, and
    // the alert window, from the first click on an alert button.
    std::unique_ptr<reminders::frmReminders> RemindersWindow;
    std::unique_ptr<reminders::frmAlert> AlertWindow;
    // Ends the event loop once the window has unloaded; when empty, the application's
    // quit. Tests replace it.
    std::function<void()> EndProgram;

    void Form_Activate();
    void Form_Deactivate();
    void Form_Resize();
    // True cancels the unload. The close box only hides the window, unless the desktop
    // has no notification area to bring it back from.
    bool Form_QueryUnload(int unloadMode);
    void Form_Unload();
    // Asks Form_QueryUnload, then runs Form_Unload and ends the event loop. Runs at most
    // once; false when the unload was cancelled. Dialogs, message boxes and popup menus
    // still open are ended first (as cancelled); the unload itself then waits until their
    // loops have returned.
    bool UnloadMainWindow(int unloadMode);
    bool IsUnloaded() const { return unloaded_; }
    // True from an accepted unload request on, also while it waits for open dialogs.
    bool IsUnloading() const { return unloading_ || unloaded_; }
    void MenuExit_Click();
    void InitTypeTable();
    void LoadPreferences();
    // The preferences as the unload writes them: the window's state and outer frame, the
    // options and the current term's name.
    Preferences CurrentPreferences() const;
    // Writes Prefs.ini into the data folder; false when the folder or the write failed. A
    // Prefs.ini that the load found but could not read is not written over (true).
    bool WritePreferencesFile();
    // The wheel: three small steps of the grid's scroll bar per notch, while it is enabled.
    void MouseWheel(int MouseKeys, int Rotation, int Xpos, int Ypos);
    void DrawStatusBar();
    // The bar along the bottom of the client area, drawn; the grid layouts end with this.
    void PlaceStatusBar();
    void TimerStatusBar_Timer();
    void TrayIconActivated(int reason);  // a QSystemTrayIcon::ActivationReason
    void BuildTrayPopup();
    // Runs the command of popup item `index` by its tag.
    void mnuPopupItems_Click(int index);
    // The popup menu's items loaded after item 0, in menu order.
    const QList<QAction*>& PopupItems() const { return popupItems_; }
    // The windows the load creates hidden, in loading order; the unload takes them back
    // in the opposite order.
    static const QStringList& LongLivedWindowNames();

    // ---- Central refresh, mode switches, list and range filters, calendar panel ----
    // Appends a call to CallLog, then runs OnCall with it (tests use it to make a step
    // fail or to act in the middle of a refresh).
    void Record(const QString& call);
    std::function<void(const QString& call)> OnCall;
    // RefreshReason := reason, then RefreshMainView.
    void RefreshFor(const QString& reason);
    // Runs the body of an event handler. A failure is reported once, in one message, and
    // the program goes on; onFailure runs before the message.
    void RunHandler(const QString& name, const std::function<void()>& body,
                    const std::function<void()>& onFailure = {});

    // The schedule computations on the window's data, as the refresh and the month build
    // call them.
    void MarkCalendarDays(const QDate& cell0);
    void UpdateAlertButtons();
    void CalcStudyTimeToday(const QDate& day);
    ViewRows Rows;  // the rows of every mode's view
    QString AlertDueText;
    QString AlertAmountText;
    QString AlertWhenText;

    // The window as the schedule computations see it.
    bool modeChecked(Mode mode) const override;
    QString comboListText() const override;
    QString comboDateRangeText() const override;
    QDate selectedDate() const override { return Month.SelectedDate; }
    const TypeTable& typeTable() const override { return Types; }
    void setTextBox(const QString& name, const QString& text, long long backColor) override;
    int gridScaleWidth() const override;
    int gridScrollBarWidth() const override;
    int timeColumnWidth() const override { return TimeColumnWidth; }
    void setAlertButtonVisible(int index, bool visible) override;
    void setAlertTexts(const QString& due, const QString& amount, const QString& when) override;

    // ---- The grid (Grid.cpp): its frames and views by mode, each recorded in CallLog ----
    void LayoutHomeworkGrid();
    void LayoutTasksGrid();
    void LayoutEventsDayGrid();
    void LayoutStudySessionsGrid();
    void LayoutRemindersGrid();
    void LayoutEventsListGrid();  // the frame of the Events list view, which no mode shows
    void DrawCalendarMonth();
    void ShowCalendarHeading();
    void ShowHomeworkList();
    void ShowTaskList();
    void ShowDaySchedule();
    void ShowStudyList();
    void ShowReminderList();
    void ShowEventList();  // the Events list view, which no mode shows

    // The month view's cell geometry and icon corners, as it last drew them.
    grid::MonthGeometry MonthView;

    // ---- Grid input (GridInput.cpp): scrolling, header sorting, clicks and the context
    // popups ----
    // The start time NewEvent gives a new event; a click on empty schedule sets it.
    QString NewEventTime = QStringLiteral("9:00 AM");
    // The redraw at the scroll position: TopRow follows the scroll bar, then the current
    // mode's frame and view run again (not in Calendar mode, whose month view has no rows).
    void ScrollCurrentList();
    // Back to the first row after a header click: through the scroll bar, or at once.
    void ResortCurrentList();
    void picColHeader_Click(int index);
    // A press and a release of a mouse button in picGrid at (X, Y) twips; Button 1 left,
    // 2 right, 4 middle. The release acts when it hits what the press hit.
    void picGrid_MouseDown(int Button, int Shift, double X, double Y);
    void picGrid_MouseUp(int Button, int Shift, double X, double Y);
    void HighlightRowNumber(int row, bool highlight);
    // The popup builders: each replaces the items of mnuPopup.
    void BuildCalendarDayPopup();
    void BuildCalendarHomeworkPopup();
    void BuildCalendarTasksPopup();
    void BuildCalendarEventsPopup();
    void BuildHomeworkViewPopup();
    void BuildTasksViewPopup();
    void BuildEventsViewPopup();
    // Shows mnuPopup at the pointer and returns once it has closed (and its chosen item's
    // command has run). Tests replace it.
    std::function<void(QMenu* popup)> ShowPopupMenu;

    // The main window's grid as the grid code and the views reach it.
    GridState& gridState() override { return *this; }
    QWidget* gridSurface() override;
    int headerCount() const override { return 10; }
    QWidget* columnHeader(int index) override;
    QScrollBar* gridScroll() override;
    QPixmap stashPicture(const QString& name) const override { return stash_.Picture(name); }
    QWidget* windowControl(const QString& name) override { return Control(name); }
    QSize clientSize() const override;
    void placeStatusBar() override { PlaceStatusBar(); }
    const Store& viewStore() const override { return store; }
    MainViewPort& viewPort() override { return *this; }
    ViewRows& viewRows() override { return Rows; }
    const MonthModel& monthModel() const override { return Month; }
    grid::MonthGeometry& monthGeometry() override { return MonthView; }
    void setLabelTop(const QString& caption) override;
    void setLabelInfoTitle(const QString& caption) override;

    // Mode switches: each runs a complete switch, also into the current mode.
    void SetCalendarMode();
    void SetHomeworkMode();
    void SetTaskMode();
    void SetEventMode();
    void SetStudySessionMode();
    void SetRemindersMode();

    // List and range filters: each mode's saved choices, kept for the run.
    QString HomeworkListSelection;
    QString HomeworkRangeSelection;
    QString StudyListSelection;
    QString StudyRangeSelection;
    QString TaskListSelection;
    QString TaskRangeSelection;
    QString EventListSelection;
    QString EventRangeSelection;
    QString ReminderListSelection;
    QString ReminderRangeSelection;
    void InitListSelections();
    void SaveListSelections();
    void RestoreListSelections();
    void PaintViewMenusBackColor();
    void ComboList_Click();  // a user's pick in ComboList
    void ComboDateRange_Click();

    // Calendar panel.
    void LabelCalDate_Click(int index);
    void LabelToday_Click();
    void LabelTomorrow_Click();
    void LabelCalDay_Click(int index);
    // A press (any mouse button) and a release on picCalMonthUp, picCalMonthDown,
    // picCalDayUp or picCalDayDown.
    void CalendarArrow_MouseDown(const QString& arrow);
    void CalendarArrow_MouseUp(const QString& arrow);
    void TimerButton_Timer();
    bool ButtonReleased = true;  // false from an arrow's press to its release
    bool StepForward = false;
    bool StepByMonth = false;
    // Whether any mouse button is held now; a repeat tick that finds none ends the repeat,
    // as a loss of the window's activation does.
    std::function<bool()> MouseButtonHeld;

    // ---- Colours and names, study stopwatch, tip of the day, commands, start options,
    // About box and help (FrmColors.cpp, Stopwatch.cpp, TipOfTheDay.cpp, Commands.cpp,
    // StartOptions.cpp, FrmAbout.cpp) ----
    // Opens the colours-and-names window over working copies of the type table with the
    // current term's classes added; OK applies them, saves the terms and classes and
    // refreshes with "ColorChange".
    void EditColorsAndNames();
    void LoadColorsWindow();    // the long-lived window, made hidden by the load
    void UnloadColorsWindow();  // and taken back by the unload
    frmColors* ColorsWindow() const;
    // The study stopwatch.
    QDateTime StudyTimerStart;
    double StudyAccumulated = 0;     // whole seconds of the earlier running periods
    double StudySessionSeconds = 0;  // whole seconds since the last Start, at the last tick
    void ButtonStart_Click();
    void ButtonReset_Click();
    void ButtonSeconds_Click();
    void Timer1_Timer();
    void DrawStudyTimer();
    // The tip of the day.
    void TimerTip_Timer();
    void ShowTipOfTheDay();
    void MenuShowTips_Click();
    frmTip* TipWindow() const;  // null before its first use
    // Runs the command of a menu entry or control that opens another part of the program
    // or one of the commands above; false for a name that is not one of them.
    bool RunWindowCommand(const QString& name);
    // The start-mode shortcut: an autostart entry in the desktop's autostart folder.
    void CopyStartupShortcut();
    void DeleteStartupShortcut();
    void MenuData_Click();
    // Help: the compiled help file, the homework-help page, What's-This and the About box.
    void OpenHelpFile();
    // Makes a What's-This click on any control open the help as OpenHelpFile does.
    void InstallHelpTopics();
    void OpenHomeworkHelpPage();
    void picHelp_Click();
    void MenuAbout_Click();
    frmAbout* AboutWindow() const;  // null before its first use

    // ---- The record editors ----
    // The main window as the record editors of terms, classes, assignments, tasks and
    // events see it.
    MainWindowEditorOwner EditorHost{*this};

    // ---- Terms, classes, assignments and grades (SchoolWindows.cpp) ----
    // The term, assignment and GPA commands with their windows; made by the load's first
    // LoadWindow of one of those windows, null before.
    std::unique_ptr<SchoolCommands> School;
    // Makes the named long-lived window of the term and assignment commands; false for
    // another name.
    bool LoadSchoolWindow(const QString& name);
    // Runs the handler of the term command's menu entry or button
    // ("MenuClassSchedule_Click", "ButtonSelectTerm_Click"); false for another handler.
    bool SchoolHandler(const QString& handler);

    // ---- Tasks and events (planner/) ----
    // Set by the event editor when the days of a recurring event change; read by EditEvent,
    // which then empties the series' exceptions and removes its child events.
    bool ClearEventExceptions = false;
    bool EditWholeSeries = false;  // used only inside EditEvent
    QString EventDateCaption;      // the event editor's date caption in Edit mode
    // The task editor, the recurrence dialog and the event editor (created by the load's
    // LongLivedWindows step) with their commands.
    PlannerWindows& Planner() { return *planner_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void BuildControls();
    void BuildMenus();
    void BuildTimers();
    void OnMenuTriggered(QAction* action);
    void OnControlClicked(QWidget* control);
    void OnArrowMouse(QWidget* control, bool down);

    void AddTrayIcon();
    void AssignHelpIds();
    void SizeAndCentre();
    void LayOutCalendarPanel();
    void WriteAnnouncementFile();
    void RemoveAnnouncementFile();
    void ShowTermLabels();
    void StartDayCommand(const QString& day);
    void StartModeCommand(const QString& entry, const QString& mode);
    void SetPicture(const QString& control, const QString& stashName);

    // Central refresh, mode switches, list and range filters, calendar panel.
    void SwitchMode(const ModeSwitch& mode);
    void ConnectListFilters();
    void ConnectCalendarPanel();
    void ConnectGrid();
    // Replaces the popup menu's items (item 0 stays, hidden) with the given ones.
    void LoadPopupItems(const grid::PopupItems& items);
    void ShowPopup();
    void FocusGrid();
    // The current mode's frame and view, by the scroll redraw's choice of mode.
    void RedrawCurrentList();
    void ReleaseHeldArrow();
    // The handlers of the mode entries and mode bar, of the calendar panel's clicks and of
    // its arrows; each returns false for a control that is not its own.
    bool ModeCommand(const QString& name);
    bool CalendarPanelClick(const QString& name, int index);
    bool CalendarArrowMouse(const QString& name, bool down);
    QString heldArrow_;  // the arrow between its press and its release

    StashPictures stash_;
    QWidget* client_ = nullptr;
    QHash<QString, QWidget*> controls_;
    QHash<QString, QAction*> menus_;
    QHash<QString, QMenu*> submenus_;
    QHash<QString, QTimer*> timers_;
    QHash<QString, bool> checks_;
    MouseNotifier* mouse_ = nullptr;
    QSystemTrayIcon* tray_ = nullptr;
    bool announced_ = false;

    // ---- Life cycle, preferences, status bar, notification area ----
    void SetUpTrayIcon();
    void PaintStatusBar();
    void SetFrameGeometry();
    bool FitFrameOnceKnown();
    QMargins FrameMargins() const;
    QSize MinimumClientSize() const;
    QRect desiredFrameTwips_;  // the outer frame the load and the preferences gave, in twips
    QMargins fittedMargins_;   // the frame margins it was last applied with; none before
    bool everShown_ = false;
    QRect programGeometry_;  // the geometry the program last gave the window
    // Prefs.ini was there at the load but could not be read.
    bool preferencesUnreadable_ = false;
    bool unloaded_ = false;
    bool unloading_ = false;
    QList<QAction*> popupItems_;

    // ---- Colours and names, stopwatch, tips, About box ----
    void PaintStudyTimer(const QString& text, const QColor& color);
    QPointer<frmColors> colors_;
    QPointer<frmTip> tip_;
    QPointer<frmAbout> about_;

    // Made after EditorHost, which it uses, and destroyed before the window's own
    // children: the editors go first.
    std::unique_ptr<PlannerWindows> planner_;
};
