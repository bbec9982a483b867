#pragma once
// The main window's other windows and the commands that open them: the long-lived windows
// its load makes hidden (the term and assignment windows, the task editor, the recurrence
// dialog, the event editor, the colours-and-names window and the popup reminders window)
// and its unload takes back; the alert window; the tip of the day; the About box and help;
// the record commands (new and edit assignment, task and event, the GPA window, the term
// command) and the export and print commands; and the main window as the record editors
// call back into it (EditorOwner, PlannerHost). Each menu entry, button and timer of these
// commands is connected to its own handler.
//
// Each call of the long-lived windows and record commands records itself in the window's
// call log, so tests can check the order of the calls, then reaches the part that carries
// it out.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "mainwindow/MainWindowUi.h"
#include "planner/PlannerHost.h"
#include "school/EditorDialog.h"

class MouseNotifier;
class QAbstractButton;
class QAction;
class PlannerWindows;
class SchoolCommands;
class WindowGlue;
class frmAbout;
class frmColors;
class frmTip;
struct MonthModel;
struct Store;
struct ViewRows;
struct TypeTable;
namespace reminders {
class frmAlert;
class frmReminders;
}  // namespace reminders

// The main window's fields the popup reminders window reads and sets: its go-to request.
struct GoToRequest {
    bool& pending;
    QString& kind;
    int& index;
};

class ChildWindows : public QObject, public EditorOwner, public PlannerHost {
public:
    ChildWindows(const MainWindowUi& ui, WindowGlue& glue, Store& store, MonthModel& month,
                 ViewRows& rows, TypeTable& types, QString& showTipsAtStartup, int& currentTip,
                 GoToRequest goTo);
    ~ChildWindows() override;

    // Connects the command entries, buttons and the tip timer to their handlers.
    void Connect(MouseNotifier& mouse);

    // ---- The long-lived windows ----
    // The windows the load creates hidden, in loading order; the unload takes them back in
    // the opposite order.
    static const QStringList& LongLivedWindowNames();
    // Loads the named window hidden (each recorded): the term and assignment windows, the
    // task editor, the recurrence dialog, the event editor, frmColors and frmReminders.
    void LoadWindow(const QString& name);
    // Unloads it: an editor still open closes as cancelled.
    void UnloadWindow(const QString& name);
    void HideWindow(const QString& name);
    // The reminders window's 40-second check, switched on at the load's end.
    void StartReminderTimer();

    // ---- The record commands ----
    // The popup reminders window's own show, placed on its first show.
    void ShowRemindersWindow();
    // A click on the alert button ButtonAlert(index) explains its alert in the alert window.
    void ButtonAlert_Click(int index);
    // The editors of assignments, tasks and events (each with the record's position from 1
    // among its kind) and the grade point average window, each run once the load has made
    // its window.
    void NewAssignment();
    void EditAssignment(int index);
    void NewTask();
    void EditTask(int index);
    void NewEvent();
    void EditEvent(int index);
    void ShowGPAWindow();

    // ---- The term box ----
    // The term line and the days-left line for the store's current term.
    void ShowTermLabels();

    // ---- Colours and names ----
    // Opens the colours-and-names window over working copies of the type table with the
    // current term's classes added; OK applies them, saves the terms and classes and
    // refreshes with "ColorChange".
    void EditColorsAndNames();
    frmColors* ColorsWindow() const;

    // ---- The tip of the day ----
    void TimerTip_Timer();
    void ShowTipOfTheDay();
    void MenuShowTips_Click();
    frmTip* TipWindow() const;  // null before its first use

    // ---- Help and the About box ----
    // The compiled help file, the homework-help page, What's-This and the About box.
    void OpenHelpFile();
    // Makes a What's-This click on any control open the help as OpenHelpFile does.
    void InstallHelpTopics();
    void OpenHomeworkHelpPage();
    void picHelp_Click();
    void MenuAbout_Click();
    frmAbout* AboutWindow() const;  // null before its first use
    // Opens the application-data folder (the hidden Help entry).
    void MenuData_Click();

    // ---- The windows and their first-show flags ----
    // The popup reminders window, from the load, and the alert window, from the first click
    // on an alert button.
    std::unique_ptr<reminders::frmReminders> RemindersWindow;
    std::unique_ptr<reminders::frmAlert> AlertWindow;
    // The term, assignment and GPA commands with their windows; made by the load's first
    // LoadWindow of one of those windows, null before.
    std::unique_ptr<SchoolCommands> School;
    PlannerWindows& Planner() { return *planner_; }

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
    // The Study Time Alert's texts, from the last alert update.
    QString AlertDueText;
    QString AlertAmountText;
    QString AlertWhenText;
    // Set by the event editor when the days of a recurring event change; read by EditEvent,
    // which then empties the series' exceptions and removes its child events.
    bool ClearEventExceptions = false;
    bool EditWholeSeries = false;  // used only inside EditEvent
    QString EventDateCaption;      // the event editor's date caption in Edit mode

    // ---- The main window as the record editors see it ----
    // EditorOwner
    QWidget* mainWindow() override;
    QString startDayofWeek() const override;
    QDate selectedDate() const override;
    const StashPictures& stashPictures() const override;
    void refreshMainView(const QString& reason) override;
    // PlannerHost
    Store& store() override { return store_; }
    const TypeTable& typeTable() const override { return types_; }
    QString newEventTime() const override;
    bool& firstShowTask() override { return FirstShowTask; }
    bool& firstShowEvent() override { return FirstShowEvent; }
    bool& firstShowRecurrence() override { return FirstShowRecurrence; }
    bool& clearEventExceptions() override { return ClearEventExceptions; }
    bool& editWholeSeries() override { return EditWholeSeries; }
    QString& eventDateCaption() override { return EventDateCaption; }

private:
    void Record(const QString& call);
    bool LoadSchoolWindow(const QString& name);
    void LoadColorsWindow();
    void UnloadColorsWindow();
    // The term command of the "Class Schedule..." entry and the "Edit Class Schedule" button.
    void SelectOrEditTerm();
    // The export and print commands of the File menu.
    void ConnectExports();
    void Export(QAction* entry);
    void PrintScreen();
    // A handler guarded under a name, connected to a button's click or an entry's trigger.
    void OnClick(QWidget* control, MouseNotifier& mouse, std::function<void()> handler);
    void OnClick(QAbstractButton* button, std::function<void()> handler);
    void OnTrigger(QAction* entry, std::function<void()> handler);

    const MainWindowUi& ui_;
    WindowGlue& glue_;
    Store& store_;
    MonthModel& month_;
    ViewRows& rows_;
    TypeTable& types_;
    QString& showTipsAtStartup_;
    int& currentTip_;
    GoToRequest goTo_;
    QPointer<frmColors> colors_;
    QPointer<frmTip> tip_;
    QPointer<frmAbout> about_;
    // Made before the windows' own children go: the editors first.
    std::unique_ptr<PlannerWindows> planner_;
};
