// Builds the main window on the U3 drive that the environment names, after writing a small
// sample data set there (a term with three classes and their assignments, tasks, and
// events around today, one recurring and two overlapping), runs its load, shows it and
// saves pictures of the splash window, the main window in each visible mode (and the
// hidden Today's Reminders mode), its status bar, its four menus, the notification-area
// icon's menu, a grid popup and a record editor with its date picker open as PNG files
// into the folder given as the argument (build/screenshots when none is given). Then it
// runs the export commands over the templates in the drive's program folder, saving
// pictures of the save and print dialogs and the exported HTML pages into the same folder
// (opened by no program). Messages are written to standard error instead of being shown,
// so nothing waits.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "mainwindow/FrmMain.h"
#include "mainwindow/FrmSplash.h"
#include "platform/Activation.h"
#include "platform/Clock.h"
#include "platform/Gui.h"
#include "platform/LocaleFormats.h"
#include "platform/OpenDocument.h"
#include "platform/U3Env.h"
#include "school/EditorDialog.h"
#include "store/DataFiles.h"
#include "store/DataFolders.h"
#include "store/Store.h"
#include "store/StoredDates.h"

namespace {

void Settle(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

bool Save(QWidget* w, const QString& path) {
    const bool ok = w->grab().save(path);
    std::fprintf(stderr, "%s %s\n", ok ? "saved" : "could not save", qPrintable(path));
    return ok;
}

// Appends an empty record of the kind and fills the named fields.
void AddRecord(Store& s, Kind kind,
               std::initializer_list<std::pair<StoreColumn*, QString>> fields) {
    for (StoreColumn* c : s.columns(kind))
        c->append(QString());
    const int p = s.count(kind);
    for (const auto& [column, value] : fields)
        column->replace(p, value);
}

QString Day(int days) {
    return FormatStoredDate(platform::Today().addDays(days));
}

// The sample data set, saved into the drive's data folder for the load to read.
bool WriteSampleData() {
    Store s;
    if (!SetupDataFolders(s, platform::U3())) return false;
    AddRecord(s, Kind::Term,
              {{&s.TermID, "1"},
               {&s.TermName, "Spring Term"},
               {&s.TermStart, Day(-40)},
               {&s.TermEnd, Day(60)}});
    const char* classes[][4] = {{"1", "Biology", "0", "13434828"},    // light green
                                {"2", "Chemistry", "0", "16764057"},  // light blue
                                {"3", "English Literature", "16777215", "8388736"}};
    for (const auto& c : classes)
        AddRecord(s, Kind::Class,
                  {{&s.ClassID, c[0]},
                   {&s.ClassTerm, "1"},
                   {&s.ClassName, c[1]},
                   {&s.ClassForeColor, c[2]},
                   {&s.ClassBackColor, c[3]},
                   {&s.ClassCredits, "3"}});
    s.NextTermID = 2;
    SaveTermsAndClasses(s);

    s.CurrentTermID = 1;
    struct Homework {
        const char *cls, *desc, *type, *time, *done, *priority, *reminder, *grade;
        int due;
    };
    const Homework homework[] = {
        {"1", "Cell structure worksheet", "Assignment", "00 : 45", "False", "True", "True", "", 0},
        {"2", "Titration lab report", "Report", "02 : 00", "False", "False", "False", "", 0},
        {"3", "Read chapters 4 and 5 of the novel", "Reading", "01 : 30", "True", "False", "False",
         "92%", 0},
        {"1", "", "Quiz", "00 : 30", "False", "False", "True", "", 1},
        {"2", "Periodic table test", "Test", "03 : 00", "False", "True", "False", "", 3},
        {"3", "Essay outline", "Project", "01 : 00", "True", "False", "False", "85%", -2},
    };
    int id = 1;
    for (const Homework& h : homework)
        AddRecord(s, Kind::Assignment,
                  {{&s.AssignmentID, QString::number(id++)},
                   {&s.AssignmentClass, h.cls},
                   {&s.AssignmentDate, Day(h.due)},
                   {&s.AssignmentDesc, h.desc},
                   {&s.AssignmentType, h.type},
                   {&s.AssignmentPriority, h.priority},
                   {&s.AssignmentEstTime, h.time},
                   {&s.AssignmentTimeLeft, h.time},
                   {&s.AssignmentDone, h.done},
                   {&s.AssignmentGrade, h.grade},
                   {&s.AssignmentReminder, h.reminder},
                   {&s.AssignmentPercentComplete, "0"}});
    s.NextAssignmentID = id;
    SaveAssignments(s);

    struct Task {
        const char *desc, *type, *priority, *dated, *done, *reminder;
        int day;
    };
    const Task tasks[] = {
        {"Buy lab goggles", "School", "High", "True", "False", "True", 0},
        {"Call the library", "Personal", "None", "True", "True", "False", 0},
        {"Plan the weekend trip", "Recreation", "Low", "False", "False", "False", 0},
        {"Return the borrowed calculator", "Friends", "Medium", "True", "False", "False", 2},
    };
    id = 1;
    for (const Task& t : tasks)
        AddRecord(s, Kind::Task,
                  {{&s.TaskID, QString::number(id++)},
                   {&s.TaskDate, Day(t.day)},
                   {&s.TaskDesc, t.desc},
                   {&s.TaskDateExists, t.dated},
                   {&s.TaskType, t.type},
                   {&s.TaskPriority, t.priority},
                   {&s.TaskDone, t.done},
                   {&s.TaskReminder, t.reminder},
                   {&s.TaskPercentComplete, "0"}});
    s.NextTaskID = id;
    SaveTasks(s);

    struct Event {
        const char *desc, *type, *time, *duration, *recurrence, *reminder;
        int day;
    };
    const Event events[] = {
        {"Study group", "Study Time", "9:00 AM", "2 Hours", "None", "False", 0},
        {"Dentist", "Personal", "9:30 AM", "45 Minutes", "None", "True", 0},
        {"Morning run", "Recreation", "7:00 AM", "30 Minutes", "Day", "False", -10},
        {"Sam's birthday", "Birthday", "6:00 PM", "3 Hours", "None", "True", 1},
        {"", "Work", "2:00 PM", "1.5 Hours", "None", "False", 0},
    };
    id = 1;
    for (const Event& e : events)
        AddRecord(s, Kind::Event,
                  {{&s.EventID, QString::number(id++)},
                   {&s.EventDate, Day(e.day)},
                   {&s.EventTime, e.time},
                   {&s.EventDuration, e.duration},
                   {&s.EventDesc, e.desc},
                   {&s.EventType, e.type},
                   {&s.EventRecurrence, e.recurrence},
                   {&s.EventRepeatDaily, "TTTTTTT"},
                   {&s.EventSameDate, "True"},
                   {&s.EventRepeatNumber, "First"},
                   {&s.EventRepeatDay, "Day"},
                   {&s.EventEnd, "False"},
                   {&s.EventParentID, "0"},
                   {&s.EventReminder, e.reminder}});
    s.NextEventID = id;
    SaveEvents(s);
    return s.TermsSaved && s.ClassesSaved && s.AssignmentsSaved && s.TasksSaved && s.EventsSaved;
}

// A small editor laid out as the assignment editor's top: a due date and a description.
class SampleEditor : public EditorDialog {
public:
    explicit SampleEditor(EditorOwner& owner)
        : EditorDialog(owner, {QStringLiteral("Tarrowquill - New Assignment"),
                               QStringLiteral("Tarrowquill - Edit Assignment"),
                               AssignmentEditorQuestions()}) {
        SetClientSizeTwips(6300, 4200);
        auto* label = new QLabel(QStringLiteral("Due Date"), this);
        label->setGeometry(10, 24, 160, 21);
        const DateBox due = CreateDateBox(this, "TextboxDateDue", "picButtonDateDue", 2640, 360);
        box_ = due.box;
        AddDateField(ShortDateField(due, DueDateText));
        auto* descLabel = new QLabel(QStringLiteral("Description"), this);
        descLabel->setGeometry(10, 74, 160, 21);
        auto* desc = new QLineEdit(QStringLiteral("Cell structure worksheet"), this);
        desc->setGeometry(176, 74, 193, 21);
        picHelp->move(390, 4);
        ButtonOK->setGeometry(110, 236, 90, 26);
        ButtonCancel->setGeometry(210, 236, 90, 26);
        ButtonDelete->setGeometry(310, 236, 90, 26);
    }
    QString DueDateText;

protected:
    void FillNew() override {
        const QDate due = Owner().selectedDate().addDays(2);
        DueDateText = platform::FormatShortDate(due);
        box_->setText(platform::FormatLongDate(due));
    }

private:
    QLineEdit* box_ = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarrowquill"));
    platform::InstallFontSubstitutes();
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

    // A record editor with its date picker open on the due date.
    SampleEditor editor(window.EditorHost);
    editor.Form_Load();
    editor.Mode = QStringLiteral("New");
    bool firstShow = true;
    PlaceOnFirstShow(editor, firstShow, window, 3750, 750);
    editor.show();
    Settle(200);
    if (platform::ActivationTracker::Instance().current() != &editor)
        platform::ActivationTracker::Instance().NoteActivated(&editor);
    Settle(200);  // past the picker's reopen guard
    editor.PickerHost()->OpenDateField(0);
    Settle(200);
    ok &= Save(&editor, out + QStringLiteral("/editor-date-picker.png"));
    editor.hide();

    // The exports: each save dialog is pictured once, then answered with a file in the
    // output folder; the print dialog is pictured and cancelled.
    platform::SetOpenDocumentHandler([](const QUrl&) { return true; });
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
    return ok ? 0 : 1;
}
