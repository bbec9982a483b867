// The program as main.cpp starts it, with a script that plays the user's part after the
// load: it opens the windows, dialogs and questions that the scenario named by the
// environment variable TQ_SCENARIO lists, one inside the other, each through the command
// or button a user would take, then writes "ready" on its standard output and waits. The
// test that started it then ends the program from outside. With TQ_SAMPLE_DATA set, the
// sample data set is written into the drive's data folder before the start; `--list`
// writes the scenarios' names instead.
//
// Every text the script types is "Half typed", so the test can look for it in what the
// program wrote at its end.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QRadioButton>
#include <QTimer>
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

// The dialog on top is the named window (object name) or of the named class.
std::function<bool()> Shown(const char* name) {
    return [name] {
        QWidget* top = TopModal();
        return top && (top->objectName() == QLatin1String(name) || top->inherits(name));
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

// The editors' date pickers: the picker of the editor on top is open.
bool PickerOpen() {
    auto* editor = qobject_cast<EditorDialog*>(TopModal());
    return editor && editor->PickerHost() && editor->PickerHost()->Picker().PickerOpen;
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

Scenario TaskEditorTyped() {
    Scenario s = Start([] { W().Pending.EditTask(1); });
    return Then(s, Shown("FrmTask"),
                [] { Top<FrmTask>().TextBoxDescription->setText(kTyped); });
}

Scenario EventEditorTyped() {
    Scenario s = Start([] { W().Pending.EditEvent(1); });
    return Then(s, Shown("frmEvent"),
                [] { Top<frmEvent>().TextBoxEvent->setText(kTyped); });
}

// The daily series: its question answered "edit the series", then its recurrence dialog.
Scenario RecurrenceDialog() {
    Scenario s = Start([] { W().Pending.EditEvent(3); });
    s = Then(s, Asking("recurring event"), [] { PressButton(QMessageBox::Yes); });
    return Then(s, Shown("frmEvent"), [] { Top<frmEvent>().ButtonOpenRecur_Click(); });
}

Scenario TermEditorTyped() {
    Scenario s = Start([] { W().School->SelectOrEditTerm(); });
    s = Then(s, Shown("frmSelectCourseSchedule"),
             [] { Top<frmSelectCourseSchedule>().ButtonEdit_Click(); });
    return Then(s, Shown("frmCourseSchedule"),
                [] { Top<frmCourseSchedule>().TextBoxTermName->setText(kTyped); });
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
    s["grid-popup-menu"] = Ending(Start([] {
                                      W().SetHomeworkMode();
                                      W().BuildHomeworkViewPopup();
                                      W().ShowPopupMenu(W().SubMenu(QStringLiteral("mnuPopup")));
                                  }),
                                  [] { return QApplication::activePopupWidget() != nullptr; });

    // The colours-and-names window and everything it opens.
    s["colors"] = Ending(ColorsWithARename(), Shown("frmColors"));
    s["colors-text-color"] = Ending(
        Then(ColorsWithARename(), Shown("frmColors"),
             [] { Top<frmColors>().ButtonTextColor_Click(); }),
        Shown("QColorDialog"));
    s["colors-custom-name-typed"] =
        Ending(Then(Then(ColorsWithARename(), Shown("frmColors"),
                         [] { Top<frmColors>().ButtonName_Click(); }),
                    Shown("frmColorsName"),
                    [] { Top<frmColorsName>().TextBoxCustomName()->setText(kTyped + kTyped); }),
               Shown("frmColorsName"));
    s["colors-custom-name-cancel-question"] =
        Ending(Then(Then(Then(ColorsWithARename(), Shown("frmColors"),
                              [] { Top<frmColors>().ButtonName_Click(); }),
                         Shown("frmColorsName"),
                         [] {
                             Top<frmColorsName>().TextBoxCustomName()->setText(kTyped + kTyped);
                         }),
                    Shown("frmColorsName"), [] { Top<frmColorsName>().ButtonCancel_Click(); }),
               Asking("Cancel this change?"));
    s["colors-restore-question"] = Ending(Then(ColorsWithARename(), Shown("frmColors"),
                                               [] { Top<frmColors>().ButtonRestore_Click(); }),
                                          Asking("restore the default colors"));
    s["colors-cancel-question"] = Ending(Then(ColorsWithARename(), Shown("frmColors"),
                                              [] { Top<frmColors>().ButtonCancel_Click(); }),
                                         Asking("Cancel all changes?"));
    // The popup reminders window, the alert window, the About box and the tip of the day.
    s["reminders"] = Ending(Start([] { W().Pending.ShowRemindersWindow(); }),
                            [] { return W().RemindersWindow->isVisible(); });
    s["reminders-remove-all-question"] =
        Ending(Start([] {
                   reminders::frmReminders& list = *W().RemindersWindow;
                   list.TimerReminders_Timer();
                   list.ButtonRemoveAll_Click();
               }),
               Asking("Remove all reminders"));
    s["alert"] = Ending(Start([] { W().Pending.ButtonAlert_Click(0); }), Shown("frmAlert"));
    s["about"] = Ending(Start([] { W().MenuAbout_Click(); }), Shown("frmAbout"));
    s["tip-of-the-day"] = Ending(Start([] { W().MenuShowTips_Click(); }), Shown("frmTip"));
    s["help-message"] = Ending(Start([] { W().OpenHelpFile(); }), Asking("TarrowquillHelp.chm"));

    // The task editor.
    s["task-editor"] = Ending(TaskEditorTyped(), Shown("FrmTask"));
    s["task-cancel-question"] =
        Ending(Then(TaskEditorTyped(), Shown("FrmTask"), [] { Top<FrmTask>().ButtonCancel_Click(); }),
               [] { return qobject_cast<QMessageBox*>(TopModal()) != nullptr; });
    s["task-date-picker"] = Ending(Then(TaskEditorTyped(), Shown("FrmTask"),
                                        [] { Top<FrmTask>().PickerHost()->OpenDateField(0); }),
                                   PickerOpen);

    // The event editor and its recurrence dialog.
    s["event-editor"] = Ending(EventEditorTyped(), Shown("frmEvent"));
    s["event-series-question"] =
        Ending(Start([] { W().Pending.EditEvent(3); }), Asking("recurring event"));
    s["recurrence"] = Ending(Then(RecurrenceDialog(), Shown("frmRecurrence"),
                                  [] { Top<frmRecurrence>().RadioRepeatMonthly->click(); }),
                             Shown("frmRecurrence"));
    s["recurrence-cancel-question"] =
        Ending(Then(Then(RecurrenceDialog(), Shown("frmRecurrence"),
                         [] { Top<frmRecurrence>().RadioRepeatMonthly->click(); }),
                    Shown("frmRecurrence"), [] { Top<frmRecurrence>().ButtonCancel_Click(); }),
               [] { return qobject_cast<QMessageBox*>(TopModal()) != nullptr; });
    s["recurrence-date-picker"] =
        Ending(Then(Then(RecurrenceDialog(), Shown("frmRecurrence"),
                         [] { Top<frmRecurrence>().CheckboxRepeatEndDate->click(); }),
                    Shown("frmRecurrence"),
                    [] { Top<frmRecurrence>().PickerHost()->OpenDateField(0); }),
               PickerOpen);

    // Terms, assignments and grades.
    s["term-choice"] = Ending(Start([] { W().School->SelectOrEditTerm(); }),
                              Shown("frmSelectCourseSchedule"));
    s["term-editor"] = Ending(TermEditorTyped(), Shown("frmCourseSchedule"));
    s["term-delete-question"] = Ending(Then(TermEditorTyped(), Shown("frmCourseSchedule"),
                                            [] { Top<frmCourseSchedule>().ButtonDelete_Click(); }),
                                       Asking("Delete this Term?"));
    s["assignment-editor"] = Ending(AssignmentEditorTyped(), Shown("frmAssignment"));
    s["assignment-delete-question"] =
        Ending(Then(AssignmentEditorTyped(), Shown("frmAssignment"),
                    [] { Top<frmAssignment>().ButtonDelete_Click(); }),
               [] { return qobject_cast<QMessageBox*>(TopModal()) != nullptr; });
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
    platform::InstallSoundEffectPlayer();
    if (qEnvironmentVariableIsSet("TQ_SAMPLE_DATA") && !WriteSampleData()) return 2;
    const std::map<QString, Scenario> scenarios = Scenarios();
    const auto scenario = scenarios.find(qEnvironmentVariable("TQ_SCENARIO"));
    if (scenario == scenarios.end()) return 2;
    Player player(scenario->second);
    return Main(app, {}, platform::InstanceKey::ForCurrentUser(QStringLiteral("Tarrowquill")));
}
