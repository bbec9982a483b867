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
#include <array>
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
#include "mainwindow/MainWindowUi.h"
#include "mainwindow/Pending.h"
#include "mainwindow/WindowGlue.h"
#include "schedule/MainViewPort.h"
#include "schedule/TypeTable.h"
#include "schedule/ViewRows.h"
#include "views/ViewHost.h"

class PlannerWindows;
class StudyStopwatch;
class ListFilterBar;
class CalendarPanel;
class MainGrid;
class ModeSwitcher;
class StatusBar;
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
                public WindowGlue,
                public MainViewPort {
    Q_OBJECT

    // The controls, and the parts of the window that own them, made before the fields of
    // the compatibility face that refer into them.
    MainWindowUi ui_;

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
    QString ShowTipsAtStartup;
    QString AutoStart;
    QString ActiveTerm;
    int CurrentTip = 0;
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
    bool PendingGoto = false;

    // ---- Controls ----
    // A control by its name (and index within a control array); null when there is none.
    QWidget* Control(const QString& name, int index = -1) const;
    QAction* Menu(const QString& name, int index = -1) const;
    QMenu* SubMenu(const QString& name) const;  // a menu entry that opens a submenu
    QTimer* Timer(const QString& name) const;
    QWidget* ClientArea() const { return ui_.client; }
    QSystemTrayIcon* TrayIcon() const { return tray_; }
    const StashPictures& Stash() const override { return stash_; }


    // ---- Procedures ----
    void RefreshMainView();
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
    // The bar along the bottom of the client area, drawn; the grid layouts end with this.
    void TrayIconActivated(int reason);  // a QSystemTrayIcon::ActivationReason
    void BuildTrayPopup();
    // The windows the load creates hidden, in loading order; the unload takes them back
    // in the opposite order.
    static const QStringList& LongLivedWindowNames();

    // ---- Central refresh, mode switches, list and range filters, calendar panel ----
    // Appends a call to CallLog, then runs OnCall with it (tests use it to make a step
    // fail or to act in the middle of a refresh).
    void Record(const QString& call) override;
    std::function<void(const QString& call)> OnCall;
    // RefreshReason := reason, then RefreshMainView.
    void RefreshFor(const QString& reason) override;
    bool IsRefreshing() const override;
    QMainWindow& Window() override { return *this; }
    StudyStopwatch& Stopwatch() override { return *stopwatch_; }
    ListFilterBar& Filters() override { return *filters_; }
    CalendarPanel& Calendar() override { return *calendar_; }
    MainGrid& Grid() override { return *grid_; }
    PendingCalls& Commands() override { return Pending; }
    void EndProgramFromTray() override { UnloadMainWindow(kUnloadProgram); }
    MainViewPort& ViewPort() override { return *this; }
    ModeSwitcher& Modes() override { return *modes_; }
    StatusBar& Status() override { return *status_; }
    void Note(const QString& call) override { CallLog << call; }
    void FocusGrid() override;
    // Runs the body of an event handler. A failure is reported once, in one message, and
    // the program goes on; onFailure runs before the message.
    void RunHandler(const QString& name, const std::function<void()>& body,
                    const std::function<void()>& onFailure = {}) override;

    // The schedule computations on the window's data, as the refresh and the month build
    // call them.
    void MarkCalendarDays(const QDate& cell0) override;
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
    int timeColumnWidth() const override;
    void setAlertButtonVisible(int index, bool visible) override;
    void setAlertTexts(const QString& due, const QString& amount, const QString& when) override;




    // ---- Colours and names, tip of the day, commands, start options,
    // About box and help (FrmColors.cpp, TipOfTheDay.cpp, Commands.cpp,
    // StartOptions.cpp, FrmAbout.cpp) ----
    // Opens the colours-and-names window over working copies of the type table with the
    // current term's classes added; OK applies them, saves the terms and classes and
    // refreshes with "ColorChange".
    void EditColorsAndNames() override;
    void LoadColorsWindow();    // the long-lived window, made hidden by the load
    void UnloadColorsWindow();  // and taken back by the unload
    frmColors* ColorsWindow() const;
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

private:
    // The parts of the window (made after the fields above, which they use, and before the
    // compatibility face below, which refers into them).
    std::unique_ptr<StatusBar> status_;
    std::unique_ptr<ModeSwitcher> modes_;
    std::unique_ptr<StudyStopwatch> stopwatch_;
    std::unique_ptr<ListFilterBar> filters_;
    std::unique_ptr<CalendarPanel> calendar_;
    std::unique_ptr<MainGrid> grid_;

public:
    // ---- The compatibility face: what the tests and tools reach, forwarded to the parts ----
    // The modes. The mode, start-day and start-mode entries by name: a mode entry is checked
    // when its mode is current.
    bool IsChecked(const QString& menuName) const;
    void SetChecked(const QString& menuName, bool checked);
    // The current mode's entry, such as "MenuTasks"; empty with no mode.
    QString CurrentModeEntry() const;
    bool& ModeSwitching;
    // Each runs a complete switch, also into the current mode.
    void SetCalendarMode();
    void SetHomeworkMode();
    void SetTaskMode();
    void SetEventMode();
    void SetStudySessionMode();
    void SetRemindersMode();
    QString& StatusText;
    void DrawStatusBar();
    void PlaceStatusBar();
    void TimerStatusBar_Timer();
    // The study stopwatch.
    double& StudySeconds;
    double& StudyMinutes;
    double& StudyHours;
    bool& ShowSeconds;
    QDateTime& StudyTimerStart;
    double& StudyAccumulated;     // whole seconds of the earlier running periods
    double& StudySessionSeconds;  // whole seconds since the last Start, at the last tick
    void InitStudyTimer();
    void DrawStudyTimer();
    void ButtonStart_Click();
    void ButtonReset_Click();
    void ButtonSeconds_Click();
    void Timer1_Timer();
    // The list and range choosers: each mode's picks, kept for the run.
    QString& HomeworkListSelection;
    QString& HomeworkRangeSelection;
    QString& StudyListSelection;
    QString& StudyRangeSelection;
    QString& TaskListSelection;
    QString& TaskRangeSelection;
    QString& EventListSelection;
    QString& EventRangeSelection;
    QString& ReminderListSelection;
    QString& ReminderRangeSelection;
    bool& SkipSelectionSave;
    void InitListSelections();
    void SaveListSelections();
    void RestoreListSelections();
    void PaintViewMenusBackColor();
    void ComboList_Click();  // a user's pick in ComboList
    void ComboDateRange_Click();
    // The calendar panel.
    int& RepeatInterval;
    bool& ButtonReleased;  // false from an arrow's press to its release
    // Whether any mouse button is held now (tests replace it).
    std::function<bool()>& MouseButtonHeld;
    void TimerButton_Timer();
    // The weekday headers' tags, Monday to Sunday as the calendar shows them.
    std::array<QString, 7> WeekdayTags() const;
    // The grid.
    int& ClickedRow;
    int& SortDirection;
    int& SortColumn;
    int& GridMargin;
    int& GridLeft;
    int& TimeColumnWidth;
    int& VisibleRows;
    int& ListRowCount;
    int& TopRow;
    int& SelectedRow;
    int& RowHeight;
    int& EventRowHeight;
    int& HeaderHeight;
    int& GridPixelHeight;
    QString& NewEventTime;
    grid::MonthGeometry& MonthView;
    std::function<void(QMenu* popup)>& ShowPopupMenu;
    QWidget* gridSurface();
    QImage& gridCanvas();
    int headerCount() const;
    QWidget* columnHeader(int index);
    QScrollBar* gridScroll();
    void picColHeader_Click(int index);
    void picGrid_MouseDown(int Button, int Shift, double X, double Y);
    void picGrid_MouseUp(int Button, int Shift, double X, double Y);
    void BuildCalendarHomeworkPopup();
    void BuildHomeworkViewPopup();
    void BuildTasksViewPopup();
    void mnuPopupItems_Click(int index);
    const QList<QAction*>& PopupItems() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ConnectControls();
    void ConnectMenus();
    void ConnectTimers();
    void OnMenuTriggered(QAction* action);
    void OnControlClicked(QWidget* control);

    void AddTrayIcon();
    void AssignHelpIds();
    void SizeAndCentre();
    void WriteAnnouncementFile();
    void RemoveAnnouncementFile();
    void ShowTermLabels();
    void StartModeCommand(const QString& entry, const QString& mode);

    // Central refresh, mode switches, list and range filters, calendar panel.

    StashPictures stash_;
    QHash<QString, bool> checks_;
    QSystemTrayIcon* tray_ = nullptr;
    bool announced_ = false;

    // ---- Life cycle, preferences, status bar, notification area ----
    void SetUpTrayIcon();
    void SetFrameGeometry();
    bool FitFrameOnceKnown();
    QMargins FrameMargins() const;
    QSize MinimumClientSize() const;
    QRect desiredFrameTwips_;   // the outer frame the load and the preferences gave, in twips
    bool frameFitted_ = false;  // applied with the frame margins known
    bool everShown_ = false;
    QSize programSize_;  // the size the program last gave the window
    // Prefs.ini was there at the load but could not be read.
    bool preferencesUnreadable_ = false;
    bool unloaded_ = false;
    bool unloading_ = false;

    // ---- Colours and names, tips, About box ----
    QPointer<frmColors> colors_;
    QPointer<frmTip> tip_;
    QPointer<frmAbout> about_;

    // Made after EditorHost, which it uses, and destroyed before the window's own
    // children: the editors go first.
    std::unique_ptr<PlannerWindows> planner_;
};
