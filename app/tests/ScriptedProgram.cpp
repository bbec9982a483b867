// The program as main.cpp starts it, with a script that plays the user's part after the
// load: it opens the windows, dialogs and questions that the scenario named by the
// environment variable TQ_SCENARIO lists, one inside the other, each through the command
// or button a user would take, then writes "ready" on its standard output and waits. The
// test that started it then ends the program from outside: by a termination signal, or by
// a line on the standard input that plays the session's end as the window system brings it:
// "commit" (the session manager's request to save, commitDataRequest) or "quit" (its order
// to end, the application's Quit event, after which aboutToQuit follows). With
// TQ_SAMPLE_DATA set, the sample data set is written into the drive's data folder before
// the start; `--list` writes the scenarios' names instead.
//
// Every text the script types is "Half typed", so the test can look for it in what the
// program wrote at its end.
#include <unistd.h>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLibrary>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QRadioButton>
#include <QSessionManager>
#include <QSet>
#include <QSocketNotifier>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

#include "app/SampleData.h"
#include "mainwindow/FrmColors.h"
#include "mainwindow/FrmMain.h"
#include "mainwindow/Main.h"
#include "planner/FrmEvent.h"
#include "planner/FrmRecurrence.h"
#include "planner/FrmTask.h"
#include "planner/PlannerWindows.h"
#include "platform/Gui.h"
#include "platform/SoundEffect.h"
#include "reminders/FrmReminders.h"
#include "school/FrmAssignment.h"
#include "school/FrmCourseSchedule.h"
#include "school/FrmSelectCourseSchedule.h"
#include "school/SchoolCommands.h"

namespace {

const QString kTyped = QStringLiteral("Half typed");

// One step: `when` says the program is ready for it, `act` plays it (and may open a modal
// dialog, whose loop then runs the following steps).
struct Step {
    std::function<bool()> when;
    std::function<void()> act;
};
using Scenario = std::vector<Step>;

frmMain* MainWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<frmMain*>(w)) return main;
    return nullptr;
}

frmMain& W() {
    return *MainWindow();
}

QWidget* TopModal() {
    return QApplication::activeModalWidget();
}

// The main window shown after its load, with no dialog over it.
bool Idle() {
    frmMain* main = MainWindow();
    return main && main->isVisible() && !TopModal() && !QApplication::activePopupWidget();
}

// The windows shown and not yet activated since. A dialog's activation refills an editor
// and clears its flags, so a step played on a dialog before its activation would be undone.
class ActivationWatch : public QObject {
public:
    static ActivationWatch& Instance() {
        static ActivationWatch* watch = [] {
            auto* w = new ActivationWatch;
            qApp->installEventFilter(w);
            return w;
        }();
        return *watch;
    }
    // A window that has the window system's focus already (shown again before anything
    // else took it) gets no activation on its new show.
    bool Activated(const QWidget* window) const {
        return !waiting_.contains(window) || window->isActiveWindow() ||
               (window->windowHandle() && window->windowHandle() == QGuiApplication::focusWindow());
    }

private:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType() || !static_cast<QWidget*>(watched)->isWindow()) return false;
        const auto* window = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show)
            waiting_.insert(window);
        else if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Destroy)
            waiting_.remove(window);
        return false;
    }

    QSet<const QWidget*> waiting_;
};

// The dialog on top is the named window (object name) or of the named class, and its
// activation has run.
std::function<bool()> Shown(const char* name) {
    return [name] {
        QWidget* top = TopModal();
        return top && ActivationWatch::Instance().Activated(top) &&
               (top->objectName() == QLatin1String(name) || top->inherits(name));
    };
}

// The message box on top shows a text that contains `part`.
std::function<bool()> Asking(const char* part) {
    return [part] {
        auto* box = qobject_cast<QMessageBox*>(TopModal());
        return box && box->text().contains(QLatin1String(part));
    };
}

template <typename T>
T& Top() {
    return *qobject_cast<T*>(TopModal());
}

void PressButton(QMessageBox::StandardButton which) {
    Top<QMessageBox>().button(which)->click();
}

// The editors' date pickers: the picker of the editor on top is shown. (Its PickerOpen
// flag is no sign: the tick of a close that came before the opening, the editor's
// activation's, clears it while the picker is shown.)
bool PickerOpen() {
    auto* editor = qobject_cast<EditorDialog*>(TopModal());
    return editor && editor->PickerHost() && editor->PickerHost()->Picker().isVisible();
}

void Ready() {
    std::printf("ready\n");
    std::fflush(stdout);
}

Scenario Then(Scenario s, std::function<bool()> when, std::function<void()> act) {
    s.push_back({std::move(when), std::move(act)});
    return s;
}

// Each scenario ends with the window or question that the end finds open.
Scenario Ending(Scenario s, std::function<bool()> when) {
    return Then(std::move(s), std::move(when), Ready);
}

Scenario Start(std::function<void()> act) {
    return {{Idle, std::move(act)}};
}

// The colours window, with a custom name changed there (through the custom-name dialog,
// confirmed with OK) that the end must not apply.
Scenario ColorsWithARename() {
    Scenario s = Start([] { W().EditColorsAndNames(); });
    s = Then(s, Shown("frmColors"), [] {
        auto& colors = Top<frmColors>();
        colors.HighlightColorRow(6);  // an event type, below the classes
        colors.ButtonName_Click();
    });
    return Then(s, Shown("frmColorsName"), [] {
        auto& name = Top<frmColorsName>();
        name.TextBoxCustomName()->setText(kTyped);
        name.ButtonOK_Click();
    });
}

// The colours window with the row of the first colour-list entry that `match` accepts
// selected, and its "Change Default Name" pressed.
Scenario ColorsRename(std::function<bool(const frmColors&, int)> match) {
    Scenario s = Start([] { W().EditColorsAndNames(); });
    return Then(s, Shown("frmColors"), [match] {
        auto& colors = Top<frmColors>();
        for (int i = 0; i < colors.ColorListCount(); ++i)
            if (match(colors, i)) {
                colors.HighlightColorRow(i + 1);
                break;
            }
        colors.ButtonName_Click();
    });
}

// An editor's button, pressed once the editor is on top.
template <typename T>
Scenario Press(Scenario s, const char* editor, void (T::*button)()) {
    return Then(std::move(s), Shown(editor), [button] { (Top<T>().*button)(); });
}

Scenario TaskEditorTyped() {
    Scenario s = Start([] { W().Pending.EditTask(1); });
    return Then(s, Shown("FrmTask"), [] { Top<FrmTask>().TextBoxDescription->setText(kTyped); });
}

Scenario EventEditorTyped() {
    Scenario s = Start([] { W().Pending.EditEvent(1); });
    return Then(s, Shown("frmEvent"), [] { Top<frmEvent>().TextBoxEvent->setText(kTyped); });
}

// The daily series: its question answered "edit the series", then its recurrence dialog.
Scenario RecurrenceDialog() {
    Scenario s = Start([] { W().Pending.EditEvent(3); });
    s = Then(s, Asking("recurring event"), [] { PressButton(QMessageBox::Yes); });
    return Then(s, Shown("frmEvent"), [] { Top<frmEvent>().ButtonOpenRecur_Click(); });
}

// The term editor with its name typed over and a class renamed in its class panel, up to
// the question that confirms the rename.
Scenario TermClassRenamed() {
    Scenario s = Start([] { W().School->SelectOrEditTerm(); });
    s = Then(s, Shown("frmSelectCourseSchedule"),
             [] { Top<frmSelectCourseSchedule>().ButtonEdit_Click(); });
    return Then(s, Shown("frmCourseSchedule"), [] {
        auto& term = Top<frmCourseSchedule>();
        term.TextBoxTermName->setText(kTyped);
        term.ComboBoxClassList->setCurrentIndex(0);
        term.ButtonEditClass_Click();
        term.TextBoxClassName->setText(kTyped);
        term.ButtonOKClass_Click();
    });
}

// The rename confirmed: the editor counts as changed, nothing is stored yet.
Scenario TermEditorTyped() {
    return Then(TermClassRenamed(), Asking("You have changed the name of this class"),
                [] { PressButton(QMessageBox::Yes); });
}

Scenario AssignmentEditorTyped() {
    Scenario s = Start([] {
        W().SetHomeworkMode();
        W().Pending.EditAssignment(1);
    });
    return Then(s, Shown("frmAssignment"),
                [] { Top<frmAssignment>().TextBoxDescription->setText(kTyped); });
}

Scenario ExportSaveDialog() {
    return Start([] {
        W().SetHomeworkMode();
        emit W().Menu(QStringLiteral("MenuExportListAS"))->triggered();
    });
}

std::map<QString, Scenario> Scenarios() {
    std::map<QString, Scenario> s;
    s["main-window"] = Ending({}, Idle);
    s["tray-popup-menu"] = Ending(Start([] {
                                      W().BuildTrayPopup();
                                      W().ShowPopupMenu(W().SubMenu(QStringLiteral("mnuPopup")));
                                  }),
                                  [] { return QApplication::activePopupWidget() != nullptr; });
    s["grid-popup-menu"] = Ending(Start([] {
                                      W().SetHomeworkMode();
                                      W().BuildHomeworkViewPopup();
                                      W().ShowPopupMenu(W().SubMenu(QStringLiteral("mnuPopup")));
                                  }),
                                  [] { return QApplication::activePopupWidget() != nullptr; });

    // The colours-and-names window and everything it opens.
    s["colors"] = Ending(ColorsWithARename(), Shown("frmColors"));
    s["colors-text-color"] = Ending(Then(ColorsWithARename(), Shown("frmColors"),
                                         [] { Top<frmColors>().ButtonTextColor_Click(); }),
                                    Shown("QColorDialog"));
    s["colors-custom-name-typed"] =
        Ending(Then(Then(ColorsWithARename(), Shown("frmColors"),
                         [] { Top<frmColors>().ButtonName_Click(); }),
                    Shown("frmColorsName"),
                    [] { Top<frmColorsName>().TextBoxCustomName()->setText(kTyped + kTyped); }),
               Shown("frmColorsName"));
    s["colors-custom-name-cancel-question"] = Ending(
        Then(Then(Then(ColorsWithARename(), Shown("frmColors"),
                       [] { Top<frmColors>().ButtonName_Click(); }),
                  Shown("frmColorsName"),
                  [] { Top<frmColorsName>().TextBoxCustomName()->setText(kTyped + kTyped); }),
             Shown("frmColorsName"), [] { Top<frmColorsName>().ButtonCancel_Click(); }),
        Asking("Cancel this change?"));
    s["colors-restore-question"] = Ending(Then(ColorsWithARename(), Shown("frmColors"),
                                               [] { Top<frmColors>().ButtonRestore_Click(); }),
                                          Asking("restore the default colors"));
    s["colors-cancel-question"] = Ending(Then(ColorsWithARename(), Shown("frmColors"),
                                              [] { Top<frmColors>().ButtonCancel_Click(); }),
                                         Asking("Cancel all changes?"));
    // The two notices that refuse a rename: a class's name and "Study Time".
    s["colors-class-name-notice"] =
        Ending(ColorsRename([](const frmColors& c, int i) {
                   return c.ColorListCategory.at(i) == QLatin1String("Class");
               }),
               Asking("To change a class name"));
    s["colors-study-time-notice"] =
        Ending(ColorsRename([](const frmColors& c, int i) {
                   return c.ColorListName.at(i) == QLatin1String("Study Time");
               }),
               Asking("'Study Time' is a special event name"));
    // The popup reminders window, the alert window, the About box and the tip of the day.
    s["reminders"] = Ending(Start([] { W().Pending.ShowRemindersWindow(); }),
                            [] { return W().RemindersWindow->isVisible(); });
    s["reminders-remove-all-question"] = Ending(Start([] {
                                                    reminders::frmReminders& list =
                                                        *W().RemindersWindow;
                                                    list.TimerReminders_Timer();
                                                    list.ButtonRemoveAll_Click();
                                                }),
                                                Asking("Remove all reminders"));
    // The popup reminders window plays the notification sound: the sound module beside
    // the program is loaded then, and the sound may still play as the program ends.
    s["reminders-popup-sound"] =
        Ending(Start([] { W().RemindersWindow->ShowPopupReminderWindow(); }), [] {
            return W().RemindersWindow->isVisible() &&
                   QLibrary(platform::SoundModuleBesideProgram()).isLoaded();
        });
    s["alert"] = Ending(Start([] { W().Pending.ButtonAlert_Click(0); }), Shown("frmAlert"));
    s["about"] = Ending(Start([] { W().MenuAbout_Click(); }), Shown("frmAbout"));
    s["tip-of-the-day"] = Ending(Start([] { W().MenuShowTips_Click(); }), Shown("frmTip"));
    s["help-message"] = Ending(Start([] { W().OpenHelpFile(); }), Asking("TarrowquillHelp.chm"));

    // The task editor.
    s["task-editor"] = Ending(TaskEditorTyped(), Shown("FrmTask"));
    s["task-cancel-question"] =
        Ending(Press(TaskEditorTyped(), "FrmTask", &FrmTask::ButtonCancel_Click),
               Asking("Cancel all changes to this Task?"));
    s["task-delete-question"] =
        Ending(Press(TaskEditorTyped(), "FrmTask", &FrmTask::ButtonDelete_Click),
               Asking("Are you sure you want to Delete this Task?"));
    s["task-date-picker"] = Ending(Then(TaskEditorTyped(), Shown("FrmTask"),
                                        [] { Top<FrmTask>().PickerHost()->OpenDateField(0); }),
                                   PickerOpen);

    // The event editor and its recurrence dialog.
    s["event-editor"] = Ending(EventEditorTyped(), Shown("frmEvent"));
    s["event-cancel-question"] =
        Ending(Press(EventEditorTyped(), "frmEvent", &frmEvent::ButtonCancel_Click),
               Asking("Cancel all changes to this Event?"));
    s["event-delete-question"] =
        Ending(Press(EventEditorTyped(), "frmEvent", &frmEvent::ButtonDelete_Click),
               Asking("Are you sure you want to Delete this Event?"));
    s["event-series-question"] =
        Ending(Start([] { W().Pending.EditEvent(3); }), Asking("recurring event"));
    s["recurrence"] = Ending(Then(RecurrenceDialog(), Shown("frmRecurrence"),
                                  [] { Top<frmRecurrence>().RadioRepeatMonthly->click(); }),
                             Shown("frmRecurrence"));
    s["recurrence-cancel-question"] =
        Ending(Then(Then(RecurrenceDialog(), Shown("frmRecurrence"),
                         [] { Top<frmRecurrence>().RadioRepeatMonthly->click(); }),
                    Shown("frmRecurrence"), [] { Top<frmRecurrence>().ButtonCancel_Click(); }),
               Asking("Cancel all changes?"));
    s["recurrence-date-picker"] = Ending(
        Then(Then(RecurrenceDialog(), Shown("frmRecurrence"),
                  [] { Top<frmRecurrence>().CheckboxRepeatEndDate->click(); }),
             Shown("frmRecurrence"), [] { Top<frmRecurrence>().PickerHost()->OpenDateField(0); }),
        PickerOpen);

    // Terms, assignments and grades.
    s["term-choice"] =
        Ending(Start([] { W().School->SelectOrEditTerm(); }), Shown("frmSelectCourseSchedule"));
    s["term-editor"] = Ending(TermEditorTyped(), Shown("frmCourseSchedule"));
    s["term-class-rename-question"] =
        Ending(TermClassRenamed(), Asking("You have changed the name of this class"));
    s["term-cancel-question"] = Ending(
        Press(TermEditorTyped(), "frmCourseSchedule", &frmCourseSchedule::ButtonCancel_Click),
        Asking("Cancel changes to this Term's Class Schedule?"));
    s["term-delete-question"] = Ending(Then(TermEditorTyped(), Shown("frmCourseSchedule"),
                                            [] { Top<frmCourseSchedule>().ButtonDelete_Click(); }),
                                       Asking("Delete this Term?"));
    // The second question, after a Yes to the first: a Yes here would delete the term.
    s["term-delete-second-question"] =
        Ending(Then(Then(TermEditorTyped(), Shown("frmCourseSchedule"),
                         [] { Top<frmCourseSchedule>().ButtonDelete_Click(); }),
                    Asking("Delete this Term?"), [] { PressButton(QMessageBox::Yes); }),
               Asking("This action cannot be undone"));
    // OK with no name: the notice over the editor, while OK's checks are under way.
    s["term-ok-notice"] = Ending(Then(TermEditorTyped(), Shown("frmCourseSchedule"),
                                      [] {
                                          auto& term = Top<frmCourseSchedule>();
                                          term.TextBoxTermName->clear();
                                          term.ButtonOK_Click();
                                      }),
                                 Asking("Enter a name for the Term."));
    // A class of the term to be deleted, after a Yes to the first question.
    s["term-class-delete-question"] =
        Ending(Then(Then(TermEditorTyped(), Shown("frmCourseSchedule"),
                         [] {
                             auto& term = Top<frmCourseSchedule>();
                             term.ComboBoxClassList->setCurrentIndex(1);
                             term.ButtonEditClass_Click();
                             term.ButtonDeleteClass_Click();
                         }),
                    Asking("Delete this class?"), [] { PressButton(QMessageBox::Yes); }),
               Asking("Are you sure you want to Delete"));
    s["assignment-editor"] = Ending(AssignmentEditorTyped(), Shown("frmAssignment"));
    s["assignment-cancel-question"] =
        Ending(Press(AssignmentEditorTyped(), "frmAssignment", &frmAssignment::ButtonCancel_Click),
               Asking("Cancel all changes to this assignment?"));
    s["assignment-delete-question"] =
        Ending(Then(AssignmentEditorTyped(), Shown("frmAssignment"),
                    [] { Top<frmAssignment>().ButtonDelete_Click(); }),
               Asking("Are you sure you want to Delete this assignment?"));
    s["gpa"] = Ending(Start([] { W().School->ShowGPAWindow(); }), Shown("frmGPA"));

    // The export and print dialogs.
    s["export-save-dialog"] = Ending(ExportSaveDialog(), Shown("QFileDialog"));
    // The replace question over an earlier export: a Yes would overwrite it.
    s["export-replace-question"] = Ending(
        Then(Start([] {
                 QFile earlier(W().store.DocumentPath + QStringLiteral("/Homework List.html"));
                 if (earlier.open(QIODevice::WriteOnly)) earlier.write("<html>earlier</html>\n");
                 earlier.close();
                 W().SetHomeworkMode();
                 emit W().Menu(QStringLiteral("MenuExportListAS"))->triggered();
             }),
             Shown("QFileDialog"), [] { static_cast<QDialog&>(Top<QFileDialog>()).accept(); }),
        Asking("already exists"));
    s["print-dialog"] =
        Ending(Start([] { emit W().Menu(QStringLiteral("MenuPrintScreen"))->triggered(); }),
               Shown("QPrintDialog"));
    return s;
}

// Runs the scenario's steps as the program becomes ready for each.
class Player : public QObject {
public:
    explicit Player(Scenario steps) : steps_(std::move(steps)) {
        auto* poll = new QTimer(this);
        poll->setInterval(20);
        connect(poll, &QTimer::timeout, this, [this] { Poll(); });
        poll->start();
    }

private:
    void Poll() {
        // The tip of the day would come up over the first step; it has a scenario of its
        // own.
        if (frmMain* main = MainWindow()) main->Timer(QStringLiteral("TimerTip"))->stop();
        if (next_ >= steps_.size() || !steps_[next_].when()) return;
        // Played from a timer of its own: a step that opens a modal dialog blocks in that
        // dialog's loop, in which this poll goes on.
        QTimer::singleShot(0, this, steps_[next_].act);
        ++next_;
        // What a test that finds the scenario stuck prints.
        QWidget* top = TopModal();
        std::fprintf(stderr, "step %zu of %zu played over %s\n", next_, steps_.size(),
                     top ? qPrintable(top->objectName() + QLatin1Char(' ') +
                                      QString::fromLatin1(top->metaObject()->className()))
                         : "the main window");
    }

    Scenario steps_;
    std::size_t next_ = 0;
};

// Plays the session's end when the test asks for it on the standard input: "commit" is
// the session manager's request to save, "quit" its order to end.
class SessionEnd : public QObject {
public:
    explicit SessionEnd(QApplication& app) : notifier_(STDIN_FILENO, QSocketNotifier::Read) {
        connect(&notifier_, &QSocketNotifier::activated, this, [this, &app] {
            char buffer[64];
            const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
            if (n <= 0) {
                notifier_.setEnabled(false);
                return;
            }
            line_.append(buffer, qsizetype(n));
            qsizetype end;
            while ((end = line_.indexOf('\n')) >= 0) {
                const QByteArray command = line_.left(end).trimmed();
                line_.remove(0, end + 1);
                if (command == "commit") {
                    if (auto* manager = app.findChild<QSessionManager*>())
                        emit app.commitDataRequest(*manager);
                    else
                        std::fprintf(stderr, "no session manager\n");
                } else if (command == "quit") {
                    QCoreApplication::quit();
                }
            }
        });
    }

private:
    QSocketNotifier notifier_;
    QByteArray line_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && QByteArray(argv[1]) == "--list") {
        for (const auto& [name, steps] : Scenarios())
            std::printf("%s\n", qPrintable(name));
        return 0;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarrowquill"));
    platform::InstallWidgetMessageHandler();
    platform::InstallFontSubstitutes();
    platform::InstallProgramStyle();
    platform::InstallSoundEffectPlayer();
    if (qEnvironmentVariableIsSet("TQ_SAMPLE_DATA") && !WriteSampleData()) return 2;
    const std::map<QString, Scenario> scenarios = Scenarios();
    const auto scenario = scenarios.find(qEnvironmentVariable("TQ_SCENARIO"));
    if (scenario == scenarios.end()) return 2;
    ActivationWatch::Instance();
    Player player(scenario->second);
    SessionEnd sessionEnd(app);
    return Main(app, {}, platform::InstanceKey::ForCurrentUser(QStringLiteral("Tarrowquill")));
}
