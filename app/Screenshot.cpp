// Builds the main window on the U3 drive that the environment names, after writing a small
// sample data set there (a term with three classes and their assignments, tasks, and
// events around today, one recurring and two overlapping), runs its load, shows it and
// saves pictures of the splash window, the main window in each visible mode (and the
// hidden Today's Reminders mode), its status bar, its four menus, the notification-area
// icon's menu, a grid popup, the colours-and-names window with its custom-name dialog, the
// tip window, the About box, the running stopwatch, the popup reminders window with the
// reminders that fell due, the alert window, the term choice dialog, the term and
// class-schedule editor, the assignment editor (with its date picker open), the grade
// point average window, the task editor, the event editor and its recurrence dialog as PNG
// files into the folder given as the argument (build/screenshots when none is given).
// Then it runs the export commands over the templates in the drive's program folder,
// saving pictures of the save and print dialogs and the exported HTML pages into the same
// folder (opened by no program), and last the message that Help gives without a help file.
// Other messages are written to standard error instead of being shown, so nothing waits.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QRadioButton>
#include <QTimer>
#include <deque>
#include <functional>

#include "app/SampleData.h"
#include "mainwindow/FrmColors.h"
#include "mainwindow/FrmMain.h"
#include "mainwindow/FrmSplash.h"
#include "planner/FrmEvent.h"
#include "planner/FrmRecurrence.h"
#include "planner/FrmTask.h"
#include "platform/Activation.h"
#include "platform/Clock.h"
#include "platform/Gui.h"
#include "platform/Messages.h"
#include "platform/Shell.h"
#include "reminders/FrmAlert.h"
#include "reminders/FrmReminders.h"
#include "school/SchoolCommands.h"
#include "store/Store.h"

namespace {

void Settle(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Shows a modal dialog without its own event loop and lets it become the active window,
// past the date picker's reopen guard, before it is pictured.
void ShowForPicture(QDialog& d) {
    d.show();
    Settle(200);
    if (platform::ActivationTracker::Instance().current() != &d)
        platform::ActivationTracker::Instance().NoteActivated(&d);
    Settle(200);
}

bool Save(QWidget* w, const QString& path) {
    const bool ok = w->grab().save(path);
    std::fprintf(stderr, "%s %s\n", ok ? "saved" : "could not save", qPrintable(path));
    return ok;
}

// Every modal dialog is shown without its own event loop, activated, pictured under its
// object name and hidden again; the colours window first opens its custom-name dialog over
// a renamable row.
bool SaveSecondaryWindows(frmMain& window, const QString& out) {
    bool ok = true;
    platform::SetModalHandler([&](QDialog& d) {
        d.show();
        platform::ActivationTracker::Instance().NoteActivated(&d);
        Settle(300);
        ok &= Save(&d, out + QStringLiteral("/%1.png").arg(d.objectName()));
        if (auto* colors = qobject_cast<frmColors*>(&d)) {
            colors->HighlightColorRow(6);  // an event type, after the classes
            colors->ButtonName_Click();
            colors->ButtonOK_Click();
        }
        d.hide();
        Settle(50);
        return int(QDialog::Rejected);
    });
    window.EditColorsAndNames();
    window.ShowTipsAtStartup = QStringLiteral("Yes");
    window.ShowTipOfTheDay();
    window.MenuAbout_Click();
    platform::SetModalHandler({});

    // The stopwatch an hour, two minutes and five seconds after its Start.
    const QDateTime start = platform::Now();
    window.ButtonStart_Click();
    platform::SetClock([start] { return start.addSecs(3725); });
    window.Timer1_Timer();
    Settle(100);
    ok &= Save(window.Control(QStringLiteral("PictureBoxTimer")),
               out + QStringLiteral("/stopwatch.png"));
    window.ButtonStart_Click();
    platform::SetClock({});
    return ok;
}

// Pictures of the task editor, the event editor and the recurrence dialog, each opened by
// its command over the sample data: the task "Buy lab goggles", the daily series "Morning
// run" edited as a whole, and its recurrence dialog, daily and then monthly. Each is left
// with Cancel (its questions answered Yes, as unshown messages are).
bool SavePlannerDialogs(frmMain& window, const QString& out) {
    bool ok = true;
    const platform::ModalHandler previous = platform::SetModalHandler([&](QDialog& d) {
        ShowForPicture(d);
        if (auto* task = qobject_cast<FrmTask*>(&d)) {
            ok &= Save(task, out + QStringLiteral("/editor-task.png"));
            task->ButtonCancel_Click();
        } else if (auto* event = qobject_cast<frmEvent*>(&d)) {
            ok &= Save(event, out + QStringLiteral("/editor-event.png"));
            event->ButtonOpenRecur_Click();
            event->ButtonCancel_Click();
        } else if (auto* recurrence = qobject_cast<frmRecurrence*>(&d)) {
            ok &= Save(recurrence, out + QStringLiteral("/dialog-recurrence.png"));
            recurrence->RadioRepeatMonthly->click();
            recurrence->RadioMonthlyUser->click();
            Settle(100);
            ok &= Save(recurrence, out + QStringLiteral("/dialog-recurrence-monthly.png"));
            recurrence->ButtonCancel_Click();
        }
        d.hide();
        return 0;
    });
    // A percentage, a reminder time and notes, as a user would have given them (the run's
    // reminder is in the sample data).
    Store& s = window.store;
    s.TaskPercentComplete.replace(1, QStringLiteral("50%"));
    s.TaskReminderTime.replace(1, QStringLiteral("4:00 PM"));
    s.TaskNotes.replace(1, QStringLiteral("Safety goggles for the titration lab."));
    s.EventNotes.replace(3, QStringLiteral("Round the park twice."));
    window.Pending.EditTask(1);
    window.Pending.EditEvent(3);
    platform::SetModalHandler(previous);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarrowquill"));
    platform::InstallFontSubstitutes();
    platform::InstallProgramStyle();
    const QString out =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("build/screenshots");
    QDir().mkpath(out);
    bool ok = true;

    {
        frmSplash splash;
        splash.show();
        Settle(200);
        ok &= Save(&splash, out + QStringLiteral("/splash.png"));
    }

    if (!WriteSampleData()) {
        std::fprintf(stderr, "could not write the sample data\n");
        return 1;
    }
    Store store;
    frmMain window(store);
    if (window.Form_Load() != frmMain::LoadResult::Loaded) return 1;
    // The tip of the day is pictured below, when the tool asks for it.
    window.Timer(QStringLiteral("TimerTip"))->stop();
    window.show();
    Settle(400);
    ok &= Save(&window, out + QStringLiteral("/main-calendar.png"));
    ok &= Save(window.Control(QStringLiteral("picStatusBar")),
               out + QStringLiteral("/status-bar.png"));

    for (const char* name : {"mnuFile", "MenuEdit", "MenuOptions", "MenuHelp"}) {
        QMenu* menu = window.SubMenu(QString::fromLatin1(name));
        window.menuBar()->setActiveAction(menu->menuAction());
        Settle(200);
        ok &= Save(menu, out + QStringLiteral("/menu-%1.png").arg(QLatin1String(name)));
        menu->hide();
        Settle(50);
    }
    // The notification-area icon's menu, as a right click on the icon opens it.
    window.BuildTrayPopup();
    QMenu* tray = window.SubMenu(QStringLiteral("mnuPopup"));
    tray->popup(window.mapToGlobal(QPoint(400, 300)));
    Settle(200);
    ok &= Save(tray, out + QStringLiteral("/menu-tray.png"));
    tray->hide();

    // The other visible modes, each with the calendar panel beside its part of the window.
    const struct {
        const char* file;
        void (frmMain::*set)();
    } modes[] = {{"main-homework", &frmMain::SetHomeworkMode},
                 {"main-tasks", &frmMain::SetTaskMode},
                 {"main-events", &frmMain::SetEventMode},
                 {"main-reminders", &frmMain::SetRemindersMode}};
    for (const auto& m : modes) {
        (window.*m.set)();
        Settle(200);
        ok &= Save(&window, out + QStringLiteral("/%1.png").arg(QLatin1String(m.file)));
    }

    // The month view's homework popup for today, as a click on its icon opens it.
    window.SetCalendarMode();
    window.BuildCalendarHomeworkPopup();
    QMenu* popup = window.SubMenu(QStringLiteral("mnuPopup"));
    popup->popup(window.mapToGlobal(QPoint(400, 300)));
    Settle(200);
    ok &= Save(popup, out + QStringLiteral("/menu-calendar-homework.png"));
    popup->hide();

    ok &= SaveSecondaryWindows(window, out);

    // The reminders window as its check pops it up, sorted by kind, with a row selected.
    reminders::frmReminders& list = *window.RemindersWindow;
    list.TimerReminders_Timer();
    Settle(200);
    list.picColHeader_Click(1);
    list.picGrid_MouseDown(1, 0, 1500, 315 + 22 * 15 + 150);
    list.picGrid_MouseUp(1, 0, 1500, 315 + 22 * 15 + 150);
    Settle(200);
    ok &= Save(&list, out + QStringLiteral("/reminders.png"));

    // The alert window with the study-time alert.
    reminders::frmAlert alert(&window);
    alert.ShowAlert(0, {.due = QStringLiteral("tomorrow"),
                        .amount = QStringLiteral("1 hour and 30 minutes"),
                        .when = QStringLiteral("today")});
    alert.show();
    Settle(200);
    ok &= Save(&alert, out + QStringLiteral("/alert.png"));

    // The term, assignment and GPA windows, each opened by its command over the sample
    // data: every modal show is pictured by the next step, which then closes it.
    std::deque<std::function<void(QDialog&)>> steps;
    platform::SetModalHandler([&](QDialog& d) {
        ShowForPicture(d);
        if (!steps.empty()) {
            const auto step = std::move(steps.front());
            steps.pop_front();
            step(d);
        }
        d.hide();
        return 0;
    });
    auto picture = [&](QWidget* w, const char* file) {
        Settle(150);
        ok &= Save(w, out + QLatin1Char('/') + QLatin1String(file));
    };
    SchoolCommands& school = *window.School;
    steps.push_back([&](QDialog& d) {
        picture(&d, "dialog-select-term.png");
        school.TermChoice()->ButtonEdit_Click();
    });
    steps.push_back([&](QDialog& d) {
        frmCourseSchedule& term = *school.TermEditor();
        picture(&d, "dialog-term-schedule.png");
        term.ComboBoxClassList->setCurrentIndex(2);
        term.ButtonEditClass_Click();
        term.TextBoxNotes->setPlainText(QStringLiteral("Room 114, Mr. Adeyemi"));
        picture(&d, "dialog-term-class-panel.png");
        term.ButtonCancelClass_Click();
        term.PickerHost()->OpenDateField(1);
        picture(&d, "dialog-term-date-picker.png");
        term.ButtonCancel_Click();
    });
    school.SelectOrEditTerm();

    window.SetHomeworkMode();
    steps.push_back([&](QDialog& d) {
        picture(&d, "dialog-assignment.png");
        school.AssignmentEditor()->PickerHost()->OpenDateField(0);
        picture(&d, "editor-date-picker.png");
        school.AssignmentEditor()->ButtonCancel_Click();
    });
    school.EditAssignment(1);
    steps.push_back([&](QDialog& d) {
        picture(&d, "dialog-assignment-new.png");
        school.AssignmentEditor()->ButtonCancel_Click();
    });
    school.NewAssignment();
    steps.push_back([&](QDialog& d) {
        frmGPA& gpa = *school.GPAWindow();
        picture(&d, "dialog-gpa-total.png");
        gpa.ComboClassNameList->setCurrentIndex(2);
        gpa.ComboClassNameList_Click();
        gpa.CheckBoxChroma->click();
        picture(&d, "dialog-gpa-class.png");
        gpa.ButtonOK_Click();
    });
    school.ShowGPAWindow();

    ok &= SavePlannerDialogs(window, out);

    // The exports: each save dialog is pictured once, then answered with a file in the
    // output folder; the print dialog is pictured and cancelled.
    platform::SetShellHandler([](const platform::ShellRequest&) {
        return platform::ShellResult{true, 0};
    });
    QString exportFile;
    bool savePictured = false;
    platform::SetModalHandler([&](QDialog& d) {
        d.show();
        Settle(300);
        if (auto* save = qobject_cast<QFileDialog*>(&d)) {
            if (!savePictured) ok &= Save(&d, out + QStringLiteral("/dialog-export-save.png"));
            savePictured = true;
            save->selectFile(exportFile);
            d.hide();
            return int(QDialog::Accepted);
        }
        ok &= Save(&d, out + QStringLiteral("/dialog-print.png"));
        d.hide();
        return int(QDialog::Rejected);
    });
    const struct {
        const char* entry;
        const char* file;
    } exportsToRun[] = {{"MenuExportCalendarAS", "export-homework-calendar.html"},
                        {"MenuExportCalendarTA", "export-task-calendar.html"},
                        {"MenuExportCalendarEV", "export-event-calendar.html"},
                        {"MenuExportListAS", "export-homework-list.html"},
                        {"MenuExportListTA", "export-task-list.html"}};
    window.SetHomeworkMode();
    for (const auto& e : exportsToRun) {
        if (QLatin1String(e.entry) == QLatin1String("MenuExportListTA")) window.SetTaskMode();
        exportFile = out + QLatin1Char('/') + QLatin1String(e.file);
        emit window.Menu(QString::fromLatin1(e.entry))->triggered();
        std::fprintf(stderr, "%s %s\n", QFile::exists(exportFile) ? "exported" : "did not export",
                     qPrintable(exportFile));
    }
    emit window.Menu(QStringLiteral("MenuPrintScreen"))->triggered();
    platform::SetModalHandler({});

    // The message of Help > Help on a drive without the help file, as a What's-This click
    // on a control shows it too: built as a shown message is, pictured and answered.
    platform::SetMessageHandler([&](const platform::MessageRequest& r) {
        const std::unique_ptr<QMessageBox> box = platform::MakeMessageBox(r, &window);
        box->show();
        Settle(300);
        ok &= Save(box.get(), out + QStringLiteral("/message-help.png"));
        box->hide();
        return platform::FirstButton(r.buttons);
    });
    window.OpenHelpFile();
    platform::SetMessageHandler({});
    return ok ? 0 : 1;
}
