#pragma once
// The main window: the glue over its parts. It builds its controls (MainWindowUi), makes
// its parts (the modes, the list and range choosers, the calendar panel, the grid, the
// study stopwatch, the status bar and the other windows with their commands), runs the
// load that prepares the running program, the central refresh that asks the parts for
// their steps in the order each reason and mode fixes, the guard every handler runs in,
// and the life cycle: activation, resizing, closing, the unload, the settings kept in
// Prefs.ini, the notification-area icon and the answer to a second start. It is also the
// window as the schedule computations see it (MainViewPort).
//
// The parts reach the window through WindowGlue and never include this header. The last
// section, the compatibility face, keeps the names the tests and tools use and forwards
// them to the parts.
#include <QDateTime>
#include <QHash>
#include <QMainWindow>
#include <QMargins>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "calendar/MonthModel.h"
#include "calendar/StashPictures.h"
#include "grid/HitTest.h"
#include "mainwindow/ChildWindows.h"
#include "mainwindow/MainWindowUi.h"
#include "mainwindow/TermLabels.h"
#include "mainwindow/UnloadMode.h"
#include "mainwindow/WindowGlue.h"
#include "schedule/MainViewPort.h"
#include "schedule/TypeTable.h"
#include "schedule/ViewRows.h"

class CalendarPanel;
class ChildWindows;
class ListFilterBar;
class MainGrid;
class ModeSwitcher;
class PlannerWindows;
class QAction;
class QImage;
class QMenu;
class QScrollBar;
class QSystemTrayIcon;
class QTimer;
class SchoolCommands;
class StatusBar;
class StudyStopwatch;
class frmAbout;
class frmColors;
class frmTip;
struct Preferences;
struct Store;
namespace reminders {
class frmAlert;
class frmReminders;
}  // namespace reminders

class frmMain : public QMainWindow, public WindowGlue, public MainViewPort, public UnloadModes {
    Q_OBJECT

    // The controls and the stash pictures, made first and gone last.
    MainWindowUi ui_;
    StashPictures stash_;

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

    // ---- The data the parts share ----
    Store& store;
    MonthModel Month;  // SelectedDate, ShownDate, ShownMonth, StartDayofWeek, cells, marks
    ViewRows Rows;     // the rows of every mode's view
    // The task and event types (and, while the colours window works, "Class" rows).
    TypeTable Types;
    // The settings of Prefs.ini.
    QString ShowTipsAtStartup;
    QString AutoStart;
    QString ActiveTerm;
    int CurrentTip = 0;
    qint64 ProcessId = 0;
    int MinFormWidth = 0;  // pixels
    int MinFormHeight = 0;
    // A go-to request of the reminders window: "Homework", "Task" or "Event", and the
    // record's position (from 1) among its kind; the window's next activation carries it
    // out.
    bool PendingGoto = false;
    QString PendingGotoKind;
    int PendingGotoIndex = 0;

    // ---- The central refresh, the call log and the handlers' guard ----
    QString RefreshReason;
    void RefreshMainView();
    // RefreshReason := reason, then RefreshMainView.
    void RefreshFor(const QString& reason) override;
    bool IsRefreshing() const override;
    // The calls of the refresh, the calendar build and the other parts, in order.
    QStringList CallLog;
    // Appends a call to CallLog, then runs OnCall with it (tests use it to make a step
    // fail or to act in the middle of a refresh).
    void Record(const QString& call) override;
    std::function<void(const QString& call)> OnCall;
    void Note(const QString& call) override { CallLog << call; }
    // Runs the body of an event handler. A failure is reported once, in one message, and
    // the program goes on; onFailure runs before the message.
    void RunHandler(const QString& name, const std::function<void()>& body,
                    const std::function<void()>& onFailure = {}) override;

    // The schedule computations on the window's data, as the refresh and the month build
    // call them.
    void MarkCalendarDays(const QDate& cell0) override;
    void UpdateAlertButtons();
    void CalcStudyTimeToday(const QDate& day);

    // ---- The parts, as they reach each other ----
    QMainWindow& Window() override { return *this; }
    const StashPictures& Stash() const override { return stash_; }
    StudyStopwatch& Stopwatch() override { return *stopwatch_; }
    ListFilterBar& Filters() override { return *filters_; }
    CalendarPanel& Calendar() override { return *calendar_; }
    MainGrid& Grid() override { return *grid_; }
    ModeSwitcher& Modes() override { return *modes_; }
    StatusBar& Status() override { return *status_; }
    ChildWindows& Windows() override { return *windows_; }
    MainViewPort& ViewPort() override { return *this; }

    // ---- The window as the schedule computations see it ----
    bool modeChecked(Mode mode) const override;
    QString comboListText() const override;
    QString comboDateRangeText() const override;
    QDate selectedDate() const override { return Month.SelectedDate; }
    const TypeTable& typeTable() const override { return Types; }
    void setTotalBox(TotalBox box, const QString& text, long long backColor) override;
    int gridScaleWidth() const override;
    int gridScrollBarWidth() const override;
    int timeColumnWidth() const override;
    void setAlertButtonVisible(int index, bool visible) override;
    void setAlertTexts(const QString& due, const QString& amount, const QString& when) override;

    // ---- Life cycle, preferences, type table, notification area (Lifecycle.cpp,
    // WindowSettings.cpp) ----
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
    bool IsUnloaded() const override { return unloaded_; }
    // True from an accepted unload request on, also while it waits for open dialogs.
    bool IsUnloading() const { return unloading_ || unloaded_; }
    void EndProgramFromTray() override { UnloadMainWindow(kUnloadProgram); }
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
    void TrayIconActivated(int reason);  // a QSystemTrayIcon::ActivationReason
    QSystemTrayIcon* TrayIcon() const { return tray_; }
    // U3_HOST_EXEC_PATH, the process id in decimal and ".PID".
    QString AnnouncementFilePath() const;
    // The start-mode shortcut: an autostart entry in the desktop's autostart folder.
    void CopyStartupShortcut();
    void DeleteStartupShortcut();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    // The start-mode entries of Options > Launch on System Startup and their modes.
    struct StartModeEntry {
        QAction* entry;
        const char* mode;  // "Full", "Min", "Tray", "No"
        bool checked;
    };
    void ConnectStartModes();
    void StartModeCommand(StartModeEntry& chosen);
    // The start-mode entries checked as AutoStart says (the preferences' load).
    void CheckStartModeOfAutoStart();
    StartModeEntry* StartModeOf(const QAction* entry);

    void AddTrayIcon();
    void SetUpTrayIcon();
    void AssignHelpIds();
    void SizeAndCentre();
    void WriteAnnouncementFile();
    void RemoveAnnouncementFile();
    void SetFrameGeometry();
    bool FitFrameOnceKnown();
    QMargins FrameMargins() const;
    QSize MinimumClientSize() const;

    QSystemTrayIcon* tray_ = nullptr;
    bool announced_ = false;
    std::array<StartModeEntry, 4> startModes_{};
    QRect desiredFrameTwips_;  // the outer frame the load and the preferences gave, in twips
    QMargins fittedMargins_;   // the frame margins it was last applied with; none before
    bool everShown_ = false;
    QRect programGeometry_;  // the geometry the program last gave the window
    // Prefs.ini was there at the load but could not be read.
    bool preferencesUnreadable_ = false;
    bool unloaded_ = false;
    bool unloading_ = false;

    // The parts (made after the data above, which they use, and before the compatibility
    // face below, which refers into them). The other windows go first.
    std::unique_ptr<StatusBar> status_;
    std::unique_ptr<ModeSwitcher> modes_;
    std::unique_ptr<StudyStopwatch> stopwatch_;
    std::unique_ptr<ListFilterBar> filters_;
    std::unique_ptr<CalendarPanel> calendar_;
    std::unique_ptr<MainGrid> grid_;
    std::unique_ptr<ChildWindows> windows_;

public:
    // ==== The compatibility face: the names the tests and tools use, forwarded to the
    // parts. The program's own code reaches the parts directly. ====

    // Controls by their design names (and index within a control array); null when there
    // is none.
    QWidget* Control(const QString& name, int index = -1) const;
    QAction* Menu(const QString& name, int index = -1) const;
    QMenu* SubMenu(const QString& name) const;  // a menu entry that opens a submenu
    QTimer* Timer(const QString& name) const;
    QWidget* ClientArea() const { return ui_.client; }

    // The modes. The check of a mode, start-day or start-mode entry by its name: a mode
    // entry is checked when its mode is current.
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
    // The window's text boxes by name (such as "TextBoxTotalTasks"); another name is
    // ignored.
    void setTextBox(const QString& name, const QString& text, long long backColor);

    // The status bar.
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
    void BuildTrayPopup();
    void mnuPopupItems_Click(int index);
    const QList<QAction*>& PopupItems() const;

    // The other windows and the commands.
    ChildWindows& Pending;  // the long-lived windows and the record commands
    std::unique_ptr<SchoolCommands>& School;
    std::unique_ptr<reminders::frmReminders>& RemindersWindow;
    std::unique_ptr<reminders::frmAlert>& AlertWindow;
    bool& FirstShowAssignment;
    bool& FirstShowSelectCourseSchedule;
    bool& FirstShowCourseSchedule;
    bool& FirstShowTask;
    bool& FirstShowRecurrence;
    bool& FirstShowEvent;
    bool& FirstShowColors;
    bool& FirstShowColorsName;
    bool& FirstShowAbout;
    bool& FirstShowAlert;
    bool& FirstShowReminders;
    bool& FirstShowGPA;
    QString& AlertDueText;
    QString& AlertAmountText;
    QString& AlertWhenText;
    PlannerWindows& Planner();
    static const QStringList& LongLivedWindowNames();
    void EditColorsAndNames();
    frmColors* ColorsWindow() const;
    void TimerTip_Timer();
    void ShowTipOfTheDay();
    void MenuShowTips_Click();
    frmTip* TipWindow() const;
    void MenuData_Click();
    void OpenHelpFile();
    void MenuAbout_Click();
    frmAbout* AboutWindow() const;
};
