#pragma once
// The main window's controls, menus and timers, built from the design tables (ControlTable.h)
// exactly as they list them: the same classes, object names, control-array indexes,
// parents, creation order, geometry, colours, fonts, captions and states. The parts of the
// window reach them through the typed pointers below, grouped by panel and menu. The name
// registry behind Control(), Menu(), SubMenu() and Timer() stays for what names a control
// from outside the program's code: the tests, the help ids and the screenshots.
#include <QHash>
#include <QString>
#include <array>

class DrawSurface;
class GraphicButton;
class LineControl;
class MouseNotifier;
class PictureBox;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMainWindow;
class QMenu;
class QPushButton;
class QScrollBar;
class QTimer;
class QWidget;
class StashPictures;

// The mode bar along the top: its band with the captions, the pictures in front of it, the
// hidden Study Sessions picture and the question mark.
struct ModeBarUi {
    PictureBox* band = nullptr;  // picButtonBar
    QLabel* calendarCaption = nullptr;
    QLabel* homeworkCaption = nullptr;
    QLabel* eventsCaption = nullptr;
    QLabel* tasksCaption = nullptr;
    QLabel* remindersCaption = nullptr;
    QLabel* webCaption = nullptr;
    PictureBox* calendar = nullptr;  // PictureBarCalendar
    PictureBox* homework = nullptr;
    PictureBox* events = nullptr;
    PictureBox* tasks = nullptr;
    PictureBox* reminders = nullptr;
    PictureBox* web = nullptr;
    PictureBox* studySessions = nullptr;
    PictureBox* help = nullptr;  // picHelp
};

// The title band over the grid and the day arrows at its ends.
struct HeadingUi {
    PictureBox* band = nullptr;     // picTop
    QLabel* caption = nullptr;      // LabelTop
    PictureBox* dayBack = nullptr;  // picCalDayDown
    PictureBox* dayOn = nullptr;    // picCalDayUp
};

// The month calendar panel.
struct CalendarUi {
    PictureBox* panel = nullptr;       // picCalendar
    QLabel* headerBand = nullptr;      // LabelCalDayBG
    QLabel* todayFrame = nullptr;      // LabelCalTileBorder
    std::array<QLabel*, 7> weekdays{};  // LabelCalDay(0..6)
    std::array<QLabel*, 42> days{};     // LabelCalDate(0..41)
    PictureBox* monthBand = nullptr;   // picCalMonthName
    QLabel* month = nullptr;           // LabelMonth
    PictureBox* monthBack = nullptr;   // picCalMonthDown
    PictureBox* monthOn = nullptr;     // picCalMonthUp
    PictureBox* today = nullptr;       // picToday
    QLabel* todayCaption = nullptr;    // LabelToday
    PictureBox* tomorrow = nullptr;    // picTomorrow
    QLabel* tomorrowCaption = nullptr;  // LabelTomorrow
    PictureBox* lock = nullptr;        // picLock
    QTimer* repeat = nullptr;          // TimerButton, the repeat of a held arrow
};

// The heading under the calendar, the three count captions and every count box of the
// modes.
struct TotalsUi {
    PictureBox* titleBand = nullptr;  // picInfoTitle
    QLabel* title = nullptr;          // LabelInfoTitle
    // LabelTotalAssignments, LabelFinishedAssignments, LabelTimeRemaining
    std::array<QLabel*, 3> captions{};
    QLineEdit* totalAssignments = nullptr;     // TextBoxTotalAssignments
    QLineEdit* classes = nullptr;              // TextBoxClasses
    QLineEdit* totalTasks = nullptr;           // TextBoxTotalTasks
    QLineEdit* finishedAssignments = nullptr;  // TextBoxFinishedAssignments
    QLineEdit* otherEvents = nullptr;          // TextBoxOtherEvents
    QLineEdit* finishedTasks = nullptr;        // TextBoxFinishedTasks
    QLineEdit* timeRemaining = nullptr;        // TextBoxTimeRemaining
    QLineEdit* schedStudy = nullptr;           // TextBoxSchedStudy
    QLineEdit* undatedTasks = nullptr;         // TextBoxUndatedTasks
    QLineEdit* reminderAssignments = nullptr;  // TextboxAssignments
    QLineEdit* reminderTasks = nullptr;        // TextBoxTasks
    QLineEdit* reminderEvents = nullptr;       // TextBoxEvents
    QLineEdit* studySessions = nullptr;        // TextBoxStudySessions
    QLineEdit* studyTime = nullptr;            // TextboxStudyTime
};

// The term box.
struct TermBoxUi {
    PictureBox* frame = nullptr;  // PictureBoxTerm
    PictureBox* inner = nullptr;  // Picture3
    QLabel* term = nullptr;
    QLabel* daysLeft = nullptr;
    QPushButton* selectTerm = nullptr;  // ButtonSelectTerm
};

// The study-time box of Today's Reminders mode.
struct StudyTimeUi {
    PictureBox* frame = nullptr;  // PictureBoxStudyTime
    PictureBox* inner = nullptr;  // Picture4
    QLabel* caption = nullptr;    // LabelStudy
    QLabel* minimumCaption = nullptr;
    QLabel* suggestedCaption = nullptr;
    QLineEdit* minimum = nullptr;    // TextBoxMinimum
    QLineEdit* suggested = nullptr;  // TextBoxSuggested
};

// The study stopwatch and its timer.
struct StopwatchUi {
    PictureBox* band = nullptr;   // Picture5
    QLabel* caption = nullptr;    // Label3
    PictureBox* frame = nullptr;  // PictureBoxTimer
    DrawSurface* display = nullptr;  // picTime
    QPushButton* start = nullptr;
    QPushButton* reset = nullptr;
    QPushButton* seconds = nullptr;
    QTimer* tick = nullptr;  // Timer1
};

// The list and range choosers.
struct FilterUi {
    PictureBox* panel = nullptr;  // PictureBoxViewMenus
    QLabel* listCaption = nullptr;
    QLabel* rangeCaption = nullptr;
    QComboBox* list = nullptr;   // ComboList
    QComboBox* range = nullptr;  // ComboDateRange
};

// The grid with its column headers and scroll bar, and the line beside the calendar panel.
struct GridUi {
    DrawSurface* surface = nullptr;  // picGrid
    std::array<PictureBox*, 10> headers{};  // picColHeader(0..9)
    QScrollBar* scroll = nullptr;    // VSGridScroll
    LineControl* border = nullptr;   // LineBorder
};

// The status bar and the timer that repaints its clock.
struct StatusBarUi {
    DrawSurface* bar = nullptr;  // picStatusBar
    QTimer* timer = nullptr;     // TimerStatusBar
};

// The New buttons: the small ones of the visible modes, the large ones of the hidden modes.
struct NewButtonsUi {
    GraphicButton* assignmentSmall = nullptr;
    GraphicButton* eventSmall = nullptr;
    GraphicButton* taskSmall = nullptr;
    GraphicButton* assignment = nullptr;
    GraphicButton* event = nullptr;
    GraphicButton* task = nullptr;
};

// The boxes of the two hidden modes.
struct HiddenModeBoxesUi {
    PictureBox* reminders = nullptr;       // PictureBoxReminders
    QLabel* remindersCaption = nullptr;    // Label1
    PictureBox* studySessions = nullptr;   // PictureBoxStudySessions
    QLabel* studySessionsCaption = nullptr;  // Label2
};

struct FileMenuUi {
    QMenu* menu = nullptr;  // mnuFile
    QAction* calendar = nullptr;  // MenuCalendar
    QAction* homework = nullptr;
    QAction* events = nullptr;
    QAction* tasks = nullptr;
    QAction* popupReminders = nullptr;
    QAction* gpa = nullptr;
    QAction* reminders = nullptr;      // MenuReminders, Today's Reminders mode
    QAction* studySessions = nullptr;  // MenuStudySessions
    QAction* printScreen = nullptr;
    QMenu* exports = nullptr;  // MenuExport
    QAction* exportCalendarAS = nullptr;
    QAction* exportCalendarEV = nullptr;
    QAction* exportCalendarTA = nullptr;
    QAction* exportListAS = nullptr;
    QAction* exportListTA = nullptr;
    QAction* exportCalendar = nullptr;
    QAction* exportList = nullptr;
    QAction* exit = nullptr;
};

struct EditMenuUi {
    QMenu* menu = nullptr;  // MenuEdit
    QAction* newAssignment = nullptr;
    QAction* newEvent = nullptr;
    QAction* newTask = nullptr;
    QAction* classSchedule = nullptr;
};

struct OptionsMenuUi {
    QMenu* menu = nullptr;  // MenuOptions
    QAction* colors = nullptr;
    QMenu* startDay = nullptr;  // MenuStartDay
    QAction* startSat = nullptr;
    QAction* startSun = nullptr;
    QAction* startMon = nullptr;
    QMenu* startup = nullptr;         // MenuStartup
    QAction* startupEntry = nullptr;  // its entry in the Options menu
    QAction* startFull = nullptr;
    QAction* startMin = nullptr;
    QAction* startTray = nullptr;
    QAction* startNo = nullptr;
};

struct HelpMenuUi {
    QMenu* menu = nullptr;  // MenuHelp
    QAction* helpFile = nullptr;  // MenuHelpDB
    QAction* homeworkHelp = nullptr;
    QAction* showTips = nullptr;
    QAction* about = nullptr;
    QAction* dataSeparator = nullptr;  // mnuHelpBar1
    QAction* data = nullptr;           // MenuData
};

// The shared popup menu of the grid and the notification-area icon, with its first item.
struct PopupMenuUi {
    QMenu* menu = nullptr;       // mnuPopup
    QAction* first = nullptr;    // mnuPopupItems(0)
};

class MainWindowUi {
public:
    // Builds the controls into a client area made the window's central widget, then the
    // menu bar with its menus and the popup menu, then the timers (running where the table
    // says so), and fills the pointers below. A design table that lacks a control the
    // pointers name ends the program here.
    void setupUi(QMainWindow& window, const StashPictures& stash);

    QWidget* client = nullptr;  // frmMainClient
    // Turns presses and releases on the labels and pictures into press, release and click
    // events.
    MouseNotifier* mouse = nullptr;

    ModeBarUi modeBar;
    HeadingUi heading;
    CalendarUi calendar;
    TotalsUi totals;
    TermBoxUi termBox;
    StudyTimeUi studyTime;
    std::array<QPushButton*, 4> alertButtons{};  // ButtonAlert(0..3)
    StopwatchUi stopwatch;
    FilterUi filters;
    GridUi grid;
    StatusBarUi statusBar;
    NewButtonsUi newButtons;
    HiddenModeBoxesUi hiddenModeBoxes;
    PictureBox* stashHolder = nullptr;  // picstash
    FileMenuUi fileMenu;
    EditMenuUi editMenu;
    OptionsMenuUi optionsMenu;
    HelpMenuUi helpMenu;
    PopupMenuUi popupMenu;
    QTimer* tipTimer = nullptr;  // TimerTip

    // ---- The name registry ----
    // A control by its name (and index within a control array); null when there is none.
    QWidget* control(const QString& name, int index = -1) const;
    QAction* menu(const QString& name, int index = -1) const;
    QMenu* subMenu(const QString& name) const;  // a menu entry that opens a submenu
    QTimer* timer(const QString& name) const;

private:
    void buildControls(QMainWindow& window, const StashPictures& stash);
    void buildMenus(QMainWindow& window);
    void buildTimers(QMainWindow& window);
    void bindControls();
    void bindMenus();

    QHash<QString, QWidget*> controls_;
    QHash<QString, QAction*> menus_;
    QHash<QString, QMenu*> submenus_;
    QHash<QString, QTimer*> timers_;
};
