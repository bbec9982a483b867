// The main window with the term, assignment and GPA commands: the windows its load makes,
// its entries and buttons that open them, the term lines after a term command, and the
// refreshes that follow a stored record.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "mainwindow/FrmMain.h"
#include "platform/Gui.h"
#include "platform/testsupport/TestSupport.h"
#include "schedule/tests/QtTestHelpers.h"
#include "school/SchoolCommands.h"
#include "school/tests/EditorTestHelpers.h"
#include "store/DataFiles.h"
#include "store/DataFolders.h"
#include "store/Store.h"

using editortest::AsUser;
using platform::Answer;

namespace {

// The refreshes of a call log. (The window tests' helpers clash with the editor tests'.)
QStringList Refreshes(const QStringList& log) {
    // Matching on the prefix keeps each refresh together with its argument, such as
    // "RefreshMainView(NewTerm)", in log order.
    QStringList out;
    for (const QString& call : log)
        if (call.startsWith(QLatin1String("RefreshMainView"))) out << call;
    return out;
}

class SchoolWindows : public ::testing::Test {
protected:
    // Every test starts from a finished load with an empty call log, so each test sees only the
    // calls it causes.
    SchoolWindows() {
        w.EndProgram = [] {};
        EXPECT_EQ(w.Form_Load(), frmMain::LoadResult::Loaded);
        w.CallLog.clear();
    }
    // The unload runs in the destructor body, before any member is destroyed, so the modal script
    // and the message recorder still exist while it runs.
    ~SchoolWindows() override { w.UnloadMainWindow(frmMain::kUnloadProgram); }

    // The named control must be a QLabel; the cast is not checked.
    QString Label(const char* name) {
        return static_cast<QLabel*>(w.Control(QString::fromLatin1(name)))->text();
    }

    // A term with Biology as the user sets it up through the term command.
    void SetUpTerm(const QString& term = QString(), const QString& name = "Biology") {
        // Two modal steps are queued in the order the dialogs appear: first New in the term
        // choice, then the class entry in the term editor. The single click on ButtonSelectTerm
        // plays both of them.
        frmSelectCourseSchedule& choice = *w.School->TermChoice();
        frmCourseSchedule& editor = *w.School->TermEditor();
        modal.Then(AsUser([&] { choice.ButtonNew->click(); }));
        modal.Then(AsUser([&] {
            // With an empty term the editor keeps the term name it proposes; the test below
            // expects "Spring 2026".
            if (!term.isEmpty()) editor.TextBoxTermName->setText(term);
            editor.ButtonAddClass->click();
            editor.TextBoxClassName->setText(name);
            editor.ButtonOKClass->click();
            editor.ButtonOK->click();
        }));
        static_cast<QPushButton*>(w.Control("ButtonSelectTerm"))->click();
    }

    testsupport::TempDrive drive;
    Store store;
    // The window is declared after the store because it is built on it, and it is destroyed before
    // the store.
    frmMain w{store};
    testsupport::ModalScript modal;
    testsupport::MessageRecorder messages;
};

}  // namespace

TEST_F(SchoolWindows, TheLoadMakesTheTermAndAssignmentWindowsHidden) {
    ASSERT_TRUE(w.School);
    for (EditorDialog* window : std::initializer_list<EditorDialog*>{
             w.School->AssignmentEditor(), w.School->TermChoice(), w.School->TermEditor()}) {
        ASSERT_TRUE(window);
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(window->parentWidget(), &w);
    }
    // Form_Load ran: the fixed lists, the caption, the help ids.
    EXPECT_EQ(w.School->TermChoice()->windowTitle(), "Tarrowquill - Select a Term");
    EXPECT_EQ(w.School->AssignmentEditor()->ComboReminderTime->count(), 96);
    EXPECT_EQ(platform::HelpId(w.School->TermEditor()->ButtonAddClass), 301);
    // The GPA window does not exist until the first GPA command.
    EXPECT_FALSE(w.School->GPAWindow());  // made on its first use
}

TEST_F(SchoolWindows, TheTermButtonSetsUpATermAndTheTermLinesFollow) {
    SetUpTerm();
    EXPECT_EQ(store.TermName.values(), QStringList({"Spring 2026"}));
    EXPECT_EQ(Label("LabelTerm"), "Spring 2026");
    EXPECT_EQ(Label("LabelDaysLeft"), "70 days left in the term");
    EXPECT_EQ(Refreshes(w.CallLog), QStringList({"RefreshMainView(NewTerm)"}));
    EXPECT_FALSE(w.FirstShowSelectCourseSchedule);
    EXPECT_FALSE(w.FirstShowCourseSchedule);

    // The menu entry opens the same command; a cancel changes nothing.
    w.CallLog.clear();
    // The cancel is queued before the menu entry is triggered, because the dialog runs modally
    // inside the trigger.
    modal.Then(AsUser([&] { w.School->TermChoice()->ButtonCancel->click(); }));
    w.Menu("MenuClassSchedule")->trigger();
    EXPECT_EQ(modal.titles().last(), "Tarrowquill - Select a Term");
    EXPECT_TRUE(Refreshes(w.CallLog).isEmpty());
}

TEST_F(SchoolWindows, NewAssignmentEntriesAndGridClicksRunTheAssignmentCommands) {
    // Without a term: the question, and No.
    messages.Answer(Answer::No);
    w.Menu("MenuNewAssignment")->trigger();
    EXPECT_EQ(messages.last().text, "There is no Term selected. Do you want to start a new Term?");

    SetUpTerm();
    frmAssignment& editor = *w.School->AssignmentEditor();
    modal.Then(AsUser([&] {
        EXPECT_EQ(editor.TextboxDateDue->text(), "Thursday, March 12, 2026");
        editor.ComboClassNameList->setCurrentIndex(0);
        editor.TextBoxDescription->setText("Cell worksheet");
        editor.ButtonOK->click();
    }));
    // Homework mode and the selected date are set before the small button is clicked, so the
    // editor proposes that date as the due date.
    w.SetHomeworkMode();
    w.Month.SelectedDate = QDate(2026, 3, 12);
    w.CallLog.clear();
    static_cast<QAbstractButton*>(w.Control("ButtonNewAssignmentSmall"))->click();
    EXPECT_TRUE(w.CallLog.contains("NewAssignment"));
    EXPECT_EQ(Refreshes(w.CallLog), QStringList({"RefreshMainView(NewRecord)"}));
    EXPECT_EQ(store.AssignmentDesc.values(), QStringList({"Cell worksheet"}));
    EXPECT_EQ(store.AssignmentDate.values(), QStringList({"2026/03/12"}));
    // A second store that loads from the same drive shows the record was written to the data files
    // and not only kept in memory. CurrentTermID is copied over because LoadAssignments reads the
    // current term.
    Store reloaded;
    ASSERT_TRUE(SetupDataFolders(reloaded, drive.env()));
    reloaded.CurrentTermID = store.CurrentTermID;
    LoadAssignments(reloaded);
    EXPECT_EQ(reloaded.AssignmentDesc.values(), QStringList({"Cell worksheet"}));

    // A click on the homework row opens it in the editor; Delete removes it.
    ASSERT_EQ(w.Rows.HomeworkList.size(), 1);
    modal.Then(AsUser([&] {
        EXPECT_EQ(editor.TextBoxDescription->text(), "Cell worksheet");
        messages.Answer(Answer::Yes);
        editor.ButtonDelete->click();
    }));
    w.CallLog.clear();
    // In twips, 315 + 100 falls inside the first row of the grid, which holds the single homework
    // entry.
    const double y = 315 + 100;  // the first row, in twips
    w.picGrid_MouseDown(1, 0, 1000, y);
    w.picGrid_MouseUp(1, 0, 1000, y);
    EXPECT_TRUE(w.CallLog.contains("EditAssignment(1)"));
    EXPECT_EQ(store.count(Kind::Assignment), 0);
    EXPECT_TRUE(w.CallLog.contains("RefreshMainView(NewRecord)"));
}

TEST_F(SchoolWindows, NamesThatLookLikeMarkupShowAsTypedInEveryLabel) {
    const QString term = "<b>Fall</b> & <i>co</i>";
    SetUpTerm(term, "<u>Bio</u>");
    // Every label of every window that shows the names shows them as plain text.
    auto expectPlain = [](const char* where) {
        int seen = 0;
        for (QWidget* widget : QApplication::allWidgets()) {
            auto* label = qobject_cast<QLabel*>(widget);
            if (!label || !label->text().contains(QLatin1Char('<'))) continue;
            ++seen;
            EXPECT_EQ(label->textFormat(), Qt::PlainText)
                << where << ": " << label->objectName() << " " << label->text();
        }
        return seen;
    };
    EXPECT_EQ(Label("LabelTerm"), term);
    EXPECT_GE(expectPlain("main window"), 1);
    frmAssignment& editor = *w.School->AssignmentEditor();
    modal.Then(AsUser([&] {
        EXPECT_EQ(editor.LabelClass->text(), " Classes " + term);
        // The editor shows both the term name in LabelClass and the class name, so there are at
        // least two such labels.
        EXPECT_GE(expectPlain("assignment editor"), 2);
        editor.ButtonCancel->click();
    }));
    w.Menu("MenuNewAssignment")->trigger();
    modal.Then(AsUser([&] {
        expectPlain("grade point average");
        w.School->GPAWindow()->ButtonOK->click();
    }));
    w.Menu("MenuGPA")->trigger();
}

TEST_F(SchoolWindows, TheGpaEntryShowsTheWindowBelowTheMainWindow) {
    SetUpTerm();
    w.move(100, 80);
    modal.Then(AsUser([&] {
        frmGPA& gpa = *w.School->GPAWindow();
        // The GPA window is placed at the main window's position plus (250, 150).
        EXPECT_EQ(gpa.pos(), w.pos() + QPoint(250, 150));
        EXPECT_EQ(gpa.ComboClassNameList->count(), 2);  // Total and Biology
        gpa.ButtonOK->click();
    }));
    w.Menu("MenuGPA")->trigger();
    EXPECT_FALSE(w.FirstShowGPA);
    EXPECT_EQ(modal.titles().last(), "Grade Point Average");
}

TEST_F(SchoolWindows, TheUnloadClosesAnOpenEditorAsCancelled) {
    SetUpTerm();
    frmAssignment& editor = *w.School->AssignmentEditor();
    // The unload happens inside the editor's modal run. The window must close the editor as
    // cancelled, so the half-typed assignment is never stored.
    modal.Then([&](QDialog& dialog) {
        pickertest::ShowActive(&dialog);
        editor.ComboClassNameList->setCurrentIndex(0);
        editor.TextBoxDescription->setText("Half typed");
        // The desktop session ends while the editor is open.
        w.UnloadMainWindow(frmMain::kUnloadSessionEnd);
        EXPECT_FALSE(editor.isVisible());
        return 0;
    });
    // Pending.NewAssignment opens the assignment editor as a modal dialog and returns only after
    // the scripted step.
    w.Pending.NewAssignment();
    EXPECT_EQ(store.count(Kind::Assignment), 0);
    EXPECT_TRUE(w.IsUnloaded());
}
