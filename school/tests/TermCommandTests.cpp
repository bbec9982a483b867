// The term command end to end: the term choice dialog, the term and class-schedule editor,
// and what reaches the store, the data files and the main window.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "school/EditorInput.h"
#include "school/tests/SchoolTestHelpers.h"
#include "store/StoredText.h"

using namespace editortest;
using platform::Answer;

namespace {

// Fixture for the term command: it holds the term choice dialog and the term editor as references,
// plus helpers that build terms with classes and work, drive the class panel, and collect the
// messages shown.
class TermCommand : public schooltest::SchoolFixture {
protected:
    // Bound once when the fixture is built, so the queued modal steps below all reach this same
    // dialog object through its widgets.
    frmSelectCourseSchedule& choice = *commands.TermChoice();
    frmCourseSchedule& editor = *commands.TermEditor();

    // Two terms, the older with one class, the newer (current) with three and work for each;
    // its assignment file is on disk.
    void TwoTerms() {
        // Class lists are given as "id:name"; the terms are stored Spring (id 2) then Fall (id 1),
        // not in id order, which the choice list order and the edit test's "moved last" check
        // depend on.
        AddTerm("2", "Spring 2026", "2026/01/12", "2026/05/01",
                {"11:Biology", "12:Chemistry", "13:Physics"});
        AddTerm("1", "Fall 2025", "2025/09/01", "2025/12/19", {"10:Art"});
        // Making id 1 current before adding Sketchbook sends that work into Fall's assignment
        // file; the later test that switches to Fall expects to read exactly that one record back.
        store.CurrentTermID = 1;
        AddWork("10", "Sketchbook");
        SaveAssignments(store);
        commands.SelectTerm("Spring 2026");
        // Class 12 appears twice, so Chemistry gets two pieces of work and the term holds four in
        // all; the cancel test counts four and the edit test expects "Work for 12" twice after
        // Physics goes.
        for (const char* cls : {"11", "12", "12", "13"})
            AddWork(cls, QStringLiteral("Work for %1").arg(QLatin1String(cls)));
        SaveAssignments(store);
        // Clearing the saved flag, the selections and the refreshes leaves only what the command
        // under test does visible to the checks.
        store.AssignmentsSaved = false;
        selections.clear();
        owner.Refreshes.clear();
    }

    // Adds a class through the panel.
    void AddClassInPanel(const QString& name, const QString& credits = QString(),
                         const QString& notes = QString()) {
        // Add opens an empty panel; the fields are filled and OK commits it, so empty credits and
        // notes are stored as empty strings, as the first test shows.
        editor.ButtonAddClass->click();
        editor.TextBoxClassName->setText(name);
        editor.TextBoxCredits->setText(credits);
        editor.TextBoxNotes->setPlainText(notes);
        editor.ButtonOKClass->click();
    }

    // The combo entry must be chosen before Edit, because Edit loads the panel from the class
    // currently selected in the list.
    void OpenClass(int entry) {
        editor.ComboBoxClassList->setCurrentIndex(entry);
        editor.ButtonEditClass->click();
    }

    // Keeps the message texts in the order they were shown, so a test can compare a whole run of
    // questions and refusals at once.
    QStringList Texts() const {
        QStringList out;
        for (const platform::MessageRequest& m : messages.messages())
            out << m.text;
        return out;
    }
};

}  // namespace

// The store starts with no terms, so the choice list is empty and only New is usable; the new
// term's classes get ids 1 and 2 and the term gets id 1.
TEST_F(TermCommand, ANewTermWithItsClassesIsStoredSavedAndMadeCurrent) {
    // Each queued step answers one modal dialog that SelectOrEditTerm opens: the first step
    // answers the choice dialog, the second answers the editor.
    modal.Then(AsUser([&] {
        EXPECT_EQ(choice.windowTitle(), "Tarrowquill - Select a Term");
        EXPECT_EQ(choice.pos(), owner.window.pos() + QPoint(250, 50));
        EXPECT_EQ(choice.ComboTermList->count(), 0);
        EXPECT_FALSE(choice.ButtonActive->isEnabled());
        EXPECT_FALSE(choice.ButtonEdit->isEnabled());
        choice.ButtonNew->click();
    }));
    modal.Then(AsUser([&] {
        EXPECT_EQ(editor.windowTitle(), "Tarrowquill - New Term");
        EXPECT_EQ(editor.pos(), owner.window.pos() + QPoint(250, 50));
        EXPECT_EQ(editor.TextBoxTermName->text(), "Spring 2026");
        EXPECT_EQ(editor.TextboxTermStart->text(), "Tuesday, March 10, 2026");
        EXPECT_EQ(editor.TextboxTermEnd->text(), "Tuesday, May 19, 2026");
        EXPECT_EQ(editor.TermEndText, "5/19/2026");
        EXPECT_FALSE(editor.ButtonDelete->isEnabled());
        EXPECT_FALSE(editor.ButtonEditClass->isEnabled());
        EXPECT_FALSE(editor.TextBoxClassName->isEnabled());
        // Cancelled starts true and is cleared only by a successful OK, so closing the editor any
        // other way counts as a cancel.
        EXPECT_TRUE(editor.Cancelled);
        EXPECT_FALSE(editor.Changed);
        AddClassInPanel("Biology", "4", "Lab on\nFridays");
        EXPECT_TRUE(editor.Changed);
        // The trailing blank stays in the combo entry but not in the store, which holds
        // "Chemistry"; the term name's two trailing blanks are likewise dropped.
        AddClassInPanel("Chemistry ");
        EXPECT_EQ(Entries(editor.ComboBoxClassList), QStringList({"Biology", "Chemistry "}));
        EXPECT_EQ(editor.ComboBoxClassList->currentIndex(), 1);  // an Add selects the last
        EXPECT_EQ(editor.EditorClassIDs, QStringList({"1", "2"}));
        editor.TextBoxTermName->setText("Spring 2026  ");
        editor.ButtonOK->click();
        EXPECT_FALSE(editor.Cancelled);
    }));
    // Runs the whole command; the queued steps run inside it while its dialogs are open.
    commands.SelectOrEditTerm();

    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(store.NextTermID, 2);
    // The in-memory store and a copy read back from the data files must agree, which shows the new
    // term and its classes were written to disk as well.
    for (const Store& s : {store, Reloaded()}) {
        EXPECT_EQ(s.TermID.values(), QStringList({"1"}));
        EXPECT_EQ(s.TermName.values(), QStringList({"Spring 2026"}));
        EXPECT_EQ(s.TermStart.values(), QStringList({"2026/03/10"}));
        EXPECT_EQ(s.TermEnd.values(), QStringList({"2026/05/19"}));
        EXPECT_EQ(s.ClassID.values(), QStringList({"1", "2"}));
        EXPECT_EQ(s.ClassTerm.values(), QStringList({"1", "1"}));
        EXPECT_EQ(s.ClassName.values(), QStringList({"Biology", "Chemistry"}));
        EXPECT_EQ(s.ClassCredits.values(), QStringList({"4", ""}));
        // The line break typed in the notes box as "\n" is held as "\r\n" both in memory and in
        // the file.
        EXPECT_EQ(s.ClassNotes.values(), QStringList({"Lab on\r\nFridays", ""}));
        EXPECT_EQ(s.ClassForeColor.values(), QStringList({"0", "0"}));
        EXPECT_EQ(s.ClassBackColor.values(), QStringList({"16777215", "16777215"}));
    }
    // Selected again: its (new, empty) assignment file read, the labels and the refresh.
    EXPECT_EQ(store.CurrentTermName, "Spring 2026");
    EXPECT_EQ(store.CurrentTermID, 1);
    // The new term's assignment file is named by its term id and exists even though the term has
    // no work yet.
    EXPECT_TRUE(QFile::exists(drive.dataPath() + "/assignments_1.xml"));
    EXPECT_EQ(selections, QStringList({"Spring 2026"}));
    EXPECT_EQ(owner.Refreshes, QStringList({"NewTerm"}));
    EXPECT_FALSE(FirstShowSelectCourseSchedule);
    EXPECT_FALSE(FirstShowCourseSchedule);
}

// Depends on TwoTerms storing Spring (id 2) before Fall (id 1).
TEST_F(TermCommand, ChangeTheTermListsNewestFirstAndLoadsTheChosenTermsWork) {
    TwoTerms();
    modal.Then(AsUser([&] {
        // The choice list reverses the stored order, so Fall (stored last) comes first;
        // SelectTermIDs holds each entry's term id at the same index.
        EXPECT_EQ(Entries(choice.ComboTermList), QStringList({"Fall 2025", "Spring 2026"}));
        EXPECT_EQ(choice.SelectTermIDs, QList<int>({1, 2}));
        EXPECT_EQ(choice.ComboTermList->currentText(), "Spring 2026");
        EXPECT_TRUE(choice.ButtonActive->isEnabled());
        EXPECT_TRUE(choice.ButtonEdit->isEnabled());
        // Entry 0 is Fall 2025, so making it active loads Fall's assignment file, which holds only
        // Sketchbook.
        choice.ComboTermList->setCurrentIndex(0);
        choice.ButtonActive->click();
    }));
    commands.SelectOrEditTerm();
    EXPECT_EQ(store.CurrentTermName, "Fall 2025");
    EXPECT_EQ(store.AssignmentDesc.values(), QStringList({"Sketchbook"}));
    EXPECT_EQ(selections, QStringList({"Fall 2025"}));

    // Cancel and the close box change nothing and ask nothing; the list keeps its order
    // with the current term chosen.
    modal.Then(AsUser([&] {
        EXPECT_EQ(choice.ComboTermList->currentText(), "Fall 2025");
        EXPECT_EQ(choice.ComboTermList->currentIndex(), 0);
        // Moving the selection before Cancel shows that Cancel discards the choice: the current
        // term stays Fall 2025.
        choice.ComboTermList->setCurrentIndex(1);
        choice.ButtonCancel->click();
    }));
    commands.SelectOrEditTerm();
    modal.Then(AsUser([&] {
        // A close event sent straight to the dialog stands for the title-bar close box; the dialog
        // turns it into a cancel instead of accepting it.
        QCloseEvent close;
        QCoreApplication::sendEvent(&choice, &close);
        EXPECT_FALSE(close.isAccepted());
        EXPECT_TRUE(choice.Cancelled);
    }));
    commands.SelectOrEditTerm();
    EXPECT_EQ(messages.count(), 0);
    // Neither the Cancel nor the close-box run selected a term again, so only the first selection
    // is recorded.
    EXPECT_EQ(selections.size(), 1);
    EXPECT_EQ(store.CurrentTermName, "Fall 2025");

    // With no current term no entry is chosen; "Change the Term" then takes the newest.
    store.CurrentTermName.clear();
    modal.Then(AsUser([&] {
        EXPECT_EQ(choice.ComboTermList->currentIndex(), -1);
        choice.ButtonActive->click();
    }));
    commands.SelectOrEditTerm();
    // With no entry chosen, Active takes entry 0, the first in the reversed list, which here is
    // Fall 2025.
    EXPECT_EQ(store.CurrentTermName, "Fall 2025");
}

// Two terms of one name (an older folder's): the entry chosen is the term made current,
// and the list shows the current term's own entry.
TEST_F(TermCommand, ChangeTheTermTakesTheChosenEntryOfTwoOfOneName) {
    // Ids 1, 2 and 3 are stored in that order, so the reversed list reads Spring (3), Fall (2),
    // Fall (1).
    AddTerm("1", "Fall 2025", "2025/09/01", "2025/12/19", {"10:Art"});
    AddTerm("2", "Fall 2025", "2025/09/02", "2025/12/20", {"11:Drama"});
    AddTerm("3", "Spring 2026", "2026/01/12", "2026/05/01", {"12:Biology"});
    commands.SelectTerm("Spring 2026");
    // Entry 1 is the newer "Fall 2025" (id 2), entry 2 the older (id 1).
    for (const int entry : {2, 1, 2}) {
        // The lambda captures entry by reference; that works because the step runs inside
        // SelectOrEditTerm within the same loop pass.
        modal.Then(AsUser([&] {
            EXPECT_EQ(Entries(choice.ComboTermList),
                      QStringList({"Spring 2026", "Fall 2025", "Fall 2025"}));
            choice.ComboTermList->setCurrentIndex(entry);
            choice.ButtonActive->click();
        }));
        commands.SelectOrEditTerm();
        // Entry 2 is the older term, so 3 - 2 gives id 1; entry 1 gives id 2.
        EXPECT_EQ(store.CurrentTermID, 3 - entry) << entry;
        // The two terms differ only in start date, so the date confirms which record was made
        // current.
        EXPECT_EQ(store.CurrentTermStart, entry == 2 ? QDate(2025, 9, 1) : QDate(2025, 9, 2));
        // The assignment editor offers that term's classes only.
        commands.LoadCurrentTermClassLists();
        EXPECT_EQ(commands.CurrentTermClassNames,
                  QStringList({entry == 2 ? "Art" : "Drama"}));
        modal.Then(AsUser([&] {
            // Reopening the list selects the current term's own entry by index, not the first
            // entry that carries its name.
            EXPECT_EQ(choice.ComboTermList->currentIndex(), entry);
            choice.ButtonCancel->click();
        }));
        commands.SelectOrEditTerm();
    }
}

// Edit opens the current term, Spring 2026 (id 2), with its classes 11, 12 and 13.
TEST_F(TermCommand, EditingRenamesAndDeletesClassesMovesTheTermLastAndDropsTheirWork) {
    TwoTerms();
    modal.Then(AsUser([&] { choice.ButtonEdit->click(); }));
    modal.Then(AsUser([&] {
        EXPECT_EQ(editor.windowTitle(), "Tarrowquill - Edit Term");
        EXPECT_EQ(editor.TextBoxTermName->text(), "Spring 2026");
        EXPECT_EQ(editor.TextboxTermStart->text(), "Monday, January 12, 2026");
        EXPECT_TRUE(editor.ButtonDelete->isEnabled());
        EXPECT_FALSE(editor.ButtonDelete->isHidden());
        // AllTermNames follows the stored order, Spring then Fall, and includes the term being
        // edited; the name check at OK therefore has to skip PreviousTermName.
        EXPECT_EQ(editor.AllTermNames, QStringList({"Spring 2026", "Fall 2025"}));
        EXPECT_EQ(editor.PreviousTermName, "Spring 2026");
        // The next class id is one above the highest stored class id: 13 + 1 = 14.
        EXPECT_EQ(editor.EditorNextClassID, 14);
        EXPECT_EQ(Entries(editor.ComboBoxClassList),
                  QStringList({"Biology", "Chemistry", "Physics"}));
        EXPECT_EQ(editor.ComboBoxClassList->currentIndex(), 0);  // the panel not used yet

        // Rename: the question names the old and the new name; No restores the old one.
        OpenClass(1);
        EXPECT_TRUE(editor.ButtonDeleteClass->isEnabled());
        // The term's OK stays disabled while the class panel is open, so a half-edited class
        // cannot be stored with the term.
        EXPECT_FALSE(editor.ButtonOK->isEnabled());
        editor.TextBoxClassName->setText("Organic Chemistry");
        messages.Answer(Answer::No);
        editor.ButtonOKClass->click();
        EXPECT_EQ(editor.TextBoxClassName->text(), "Chemistry");
        EXPECT_TRUE(editor.ButtonOKClass->isEnabled());  // the panel stays open
        editor.TextBoxClassName->setText("Organic Chemistry");
        messages.Answer(Answer::Yes);
        editor.ButtonOKClass->click();
        EXPECT_EQ(editor.ComboBoxClassList->currentIndex(), 1);  // an Edit keeps its place
        // A rename keeps the class id 12, which is why Chemistry's work carries over under the new
        // name.
        EXPECT_EQ(editor.EditorClassIDs, QStringList({"11", "12", "13"}));

        // Delete asks twice in an existing term.
        OpenClass(2);
        messages.Answer(Answer::Yes);
        messages.Answer(Answer::Yes);
        editor.ButtonDeleteClass->click();
        EXPECT_EQ(Entries(editor.ComboBoxClassList), QStringList({"Biology", "Organic Chemistry"}));
        EXPECT_EQ(editor.ComboBoxClassList->currentIndex(), 1);  // past the end: the last
        // Confirming the term is what writes the rename and the deletion to the store and the
        // files.
        editor.ButtonOK->click();
    }));
    commands.SelectOrEditTerm();

    // The rename question appears twice, once for the No and once for the Yes, followed by the two
    // questions that deleting a class in an existing term asks.
    EXPECT_EQ(Texts(),
              QStringList({"You have changed the name of this class. If you have created "
                           "assignments for 'Chemistry', they will now be for 'Organic "
                           "Chemistry'.\r\n\r\nClick 'Yes' to rename this class.",
                           "You have changed the name of this class. If you have created "
                           "assignments for 'Chemistry', they will now be for 'Organic "
                           "Chemistry'.\r\n\r\nClick 'Yes' to rename this class.",
                           "Delete this class?",
                           "Are you sure you want to Delete 'Physics'? If you have assignments "
                           "for 'Physics', they will also be Deleted."}));
    for (const Store& s : {store, Reloaded(2)}) {
        // The edited term is written after the others, so Spring now follows Fall and its classes
        // follow Art.
        EXPECT_EQ(s.TermName.values(), QStringList({"Fall 2025", "Spring 2026"}));
        EXPECT_EQ(s.TermID.values(), QStringList({"1", "2"}));
        EXPECT_EQ(s.TermStart.values(), QStringList({"2025/09/01", "2026/01/12"}));
        EXPECT_EQ(s.ClassName.values(), QStringList({"Art", "Biology", "Organic Chemistry"}));
        EXPECT_EQ(s.ClassID.values(), QStringList({"10", "11", "12"}));
    }
    // Physics's work left memory and the file; the rest stays with its class ids.
    EXPECT_EQ(store.AssignmentDesc.values(),
              QStringList({"Work for 11", "Work for 12", "Work for 12"}));
    // The read-back file matches memory, so the assignment file was rewritten without Physics's
    // work.
    EXPECT_EQ(Reloaded(2).AssignmentDesc.values(), store.AssignmentDesc.values());
    EXPECT_EQ(store.CurrentTermName, "Spring 2026");
    EXPECT_EQ(selections, QStringList({"Spring 2026"}));

    // Confirming the term with its classes unchanged writes no assignment file.
    store.AssignmentsSaved = false;
    modal.Then(AsUser([&] { choice.ButtonEdit->click(); }));
    modal.Then(AsUser([&] { editor.ButtonOK->click(); }));
    commands.SelectOrEditTerm();
    EXPECT_FALSE(store.AssignmentsSaved);
    EXPECT_EQ(store.AssignmentDesc.count(), 3);
}

TEST_F(TermCommand, DeletingTheCurrentTermMakesTheNewestRemainingCurrentAndKeepsItsFile) {
    TwoTerms();
    modal.Then(AsUser([&] { choice.ButtonEdit->click(); }));
    modal.Then(AsUser([&] {
        // A No to the second question stops the deletion: the editor stays open and Deleted stays
        // false.
        messages.Answer(Answer::Yes);
        messages.Answer(Answer::No);
        editor.ButtonDelete->click();
        EXPECT_TRUE(editor.isVisible());
        EXPECT_FALSE(editor.Deleted);
        messages.Answer(Answer::Yes);
        messages.Answer(Answer::Yes);
        editor.ButtonDelete->click();
    }));
    commands.SelectOrEditTerm();
    // The first two texts come from the refused attempt and are skipped here.
    EXPECT_EQ(Texts().mid(2), QStringList({"Delete this Term? All assignments for classes in this "
                                           "Class Schedule will also be deleted.",
                                           "Are you sure? This action cannot be undone!"}));
    for (const Store& s : {store, Reloaded()}) {
        EXPECT_EQ(s.TermName.values(), QStringList({"Fall 2025"}));
        EXPECT_EQ(s.ClassName.values(), QStringList({"Art"}));
    }
    EXPECT_EQ(store.CurrentTermName, "Fall 2025");
    // The remaining term becomes current and its own file is read, so only Sketchbook is in
    // memory.
    EXPECT_EQ(store.AssignmentDesc.values(), QStringList({"Sketchbook"}));
    // Deleting the term keeps its assignment file on disk.
    EXPECT_TRUE(QFile::exists(drive.dataPath() + "/assignments_2.xml"));

    // The only term deleted: no term; a new term may take its name again.
    messages.clear();
    modal.Then(AsUser([&] { choice.ButtonEdit->click(); }));
    modal.Then(AsUser([&] {
        messages.Answer(Answer::Yes);
        messages.Answer(Answer::Yes);
        editor.ButtonDelete->click();
    }));
    commands.SelectOrEditTerm();
    // With no term left, the current name is empty and the current id is 0.
    EXPECT_TRUE(store.CurrentTermName.isEmpty());
    EXPECT_EQ(store.CurrentTermID, 0);
    modal.Then(AsUser([&] { choice.ButtonNew->click(); }));
    modal.Then(AsUser([&] {
        // The deleted terms' names are gone, so "Fall 2025" can be used again.
        EXPECT_TRUE(editor.AllTermNames.isEmpty());
        editor.TextBoxTermName->setText("Fall 2025");
        editor.ButtonOK->click();
    }));
    commands.SelectOrEditTerm();
    EXPECT_EQ(store.TermName.values(), QStringList({"Fall 2025"}));
    // The new term gets id 3 and not 1 or 2, so term ids are not reused after a deletion.
    EXPECT_EQ(store.TermID.values(), QStringList({"3"}));
}

TEST_F(TermCommand, TheTermsDatesAndNameAreCheckedAtOk) {
    TwoTerms();
    modal.Then(AsUser([&] { choice.ButtonNew->click(); }));
    modal.Then(AsUser([&] {
        // PickerTarget says which date box a pick fills: 0 is the start and 1 is the end, as the
        // checks after each pick show.
        DatePickerHost& picker = *editor.PickerHost();
        // A pick for a field, as a click on a day of the picker opened on it makes it.
        auto pick = [&picker](int field, const QDate& day) {
            picker.PickerTarget = field;
            picker.PickDate(day);
        };
        // An end equal to the start counts as too early, so the OK that follows is refused; the
        // next pick (start 20, end 10) is refused the same way.
        pick(1, QDate(2026, 3, 10));  // the end on the start day
        EXPECT_EQ(editor.TextboxTermEnd->text(), "Tuesday, March 10, 2026");
        editor.ButtonOK->click();
        pick(0, QDate(2026, 3, 20));  // the start after the end
        editor.ButtonOK->click();
        // An end of March 21 after a start of March 20 gives the first valid range, so only the
        // name is checked from here on.
        pick(1, QDate(2026, 3, 21));
        // A blank name, an existing name, and an existing name with a trailing blank are each
        // refused; the blank is trimmed before the duplicate check.
        const char* refused[] = {"   ", "Fall 2025", "Fall 2025 "};
        for (const char* name : refused) {
            editor.TextBoxTermName->setText(name);
            editor.ButtonOK->click();
        }
        EXPECT_TRUE(editor.isVisible());
        // A refused name stays in the box and the editor stays open, so the user can correct it.
        EXPECT_EQ(editor.TextBoxTermName->text(), "Fall 2025 ");
        editor.TextBoxTermName->setText("fall 2025");  // another letter case is another name
        editor.ButtonOK->click();
    }));
    commands.SelectOrEditTerm();
    EXPECT_EQ(Texts(),
              QStringList({"The Term End Date must be later then the Term Start Date.",
                           "The Term End Date must be later then the Term Start Date.",
                           "Enter a name for the Term.", "There is already a Term with this name.",
                           "There is already a Term with this name."}));
    // Every refusal is an information box with only an OK button and the program's title.
    for (const platform::MessageRequest& m : messages.messages()) {
        EXPECT_EQ(m.buttons, platform::Buttons::OK);
        EXPECT_EQ(m.icon, platform::Icon::Information);
        EXPECT_EQ(m.title, "Tarrowquill");
    }
    EXPECT_EQ(store.TermName.values().last(), "fall 2025");
    EXPECT_EQ(store.TermStart.values().last(), "2026/03/20");
    EXPECT_EQ(store.TermEnd.values().last(), "2026/03/21");
    // The new term gets id 3 after ids 1 and 2 and is stored last.
    EXPECT_EQ(store.TermID.values().last(), "3");

    // In mode "Edit" another term's name is refused, the term's own accepted.
    messages.clear();
    modal.Then(AsUser([&] { choice.ButtonEdit->click(); }));
    // Edit opens "fall 2025", the term just made current.
    modal.Then(AsUser([&] {
        editor.TextBoxTermName->setText("Spring 2026");
        editor.ButtonOK->click();
        EXPECT_TRUE(editor.isVisible());
        editor.TextBoxTermName->setText("fall 2025");
        editor.ButtonOK->click();
    }));
    commands.SelectOrEditTerm();
    EXPECT_EQ(Texts(), QStringList({"There is already a Term with this name."}));
}

TEST_F(TermCommand, TheClassPanelChecksNamesAndCredits) {
    TwoTerms();
    modal.Then(AsUser([&] { choice.ButtonEdit->click(); }));
    modal.Then(AsUser([&] {
        editor.ButtonAddClass->click();
        // While the panel is open, the class list, Delete and the term's Cancel are disabled, so
        // the panel is left only through its own buttons.
        EXPECT_FALSE(editor.ButtonDeleteClass->isEnabled());
        EXPECT_FALSE(editor.ButtonCancel->isEnabled());
        EXPECT_FALSE(editor.ComboBoxClassList->isEnabled());
        editor.TextBoxClassName->setText("  ");
        editor.ButtonOKClass->click();
        // Another letter case or surrounding blanks make a duplicate; the box empties.
        editor.TextBoxClassName->setText(" biology ");
        editor.ButtonOKClass->click();
        EXPECT_EQ(editor.TextBoxClassName->text(), "");
        EXPECT_TRUE(editor.TextBoxClassName->isEnabled());
        editor.TextBoxClassName->setText("Geology");

        // Each pair gives the text typed and what ValidateCredits leaves: negative or non-numeric
        // text is cleared with a message, blanks are trimmed, decimals and zero are kept, and
        // empty stays empty without a message.
        const std::pair<const char*, const char*> credits[] = {
            {"-1", ""}, {"abc", ""}, {" 2 ", "2"}, {"1.5", "1.5"}, {"0", "0"}, {"", ""}};
        for (const auto& [typed, kept] : credits) {
            editor.TextBoxCredits->setText(typed);
            editor.ValidateCredits();
            EXPECT_EQ(editor.TextBoxCredits->text(), kept) << typed;
        }
        editor.ButtonOKClass->click();
        // The new class gets 14, the value EditorNextClassID held.
        EXPECT_EQ(editor.EditorClassIDs.last(), "14");

        // A class may be stored again under its own name, without the rename question.
        OpenClass(0);
        // Storing a class under its own unchanged name asks no rename question, and the panel
        // closes, which disables its OK.
        editor.ButtonOKClass->click();
        EXPECT_FALSE(editor.ButtonOKClass->isEnabled());
        editor.ButtonOK->click();
    }));
    commands.SelectOrEditTerm();
    const QString creditsMessage =
        "Enter the number of credits you will receive for this class. The number is used in "
        "calculating your total GPA.";
    EXPECT_EQ(Texts(), QStringList({"Enter a name for this class.",
                                    "There is already a class with this name.", creditsMessage,
                                    creditsMessage}));
    EXPECT_EQ(store.ClassName.values().last(), "Geology");
    EXPECT_EQ(store.ClassID.values().last(), "14");
}

// Deleting a class does not set Changed, so Cancel closes at once and the deletion is dropped,
// leaving four classes and four pieces of work.
TEST_F(TermCommand, CancelAsksOnlyAfterAChangeAndStoresNothing) {
    TwoTerms();
    // A class deletion alone does not count as a change: Cancel closes at once and the
    // class stays.
    modal.Then(AsUser([&] { choice.ButtonEdit->click(); }));
    modal.Then(AsUser([&] {
        OpenClass(0);
        messages.Answer(Answer::Yes);
        messages.Answer(Answer::Yes);
        editor.ButtonDeleteClass->click();
        EXPECT_FALSE(editor.Changed);
        editor.ButtonCancel->click();
    }));
    commands.SelectOrEditTerm();
    // The two messages are the two delete questions; Cancel itself asked nothing.
    EXPECT_EQ(messages.count(), 2);
    EXPECT_EQ(store.ClassName.count(), 4);
    EXPECT_EQ(store.AssignmentDesc.count(), 4);

    // A click into the credits box counts; No keeps the editor, Yes closes it.
    messages.clear();
    modal.Then(AsUser([&] { choice.ButtonNew->click(); }));
    modal.Then(AsUser([&] {
        AddClassInPanel("Drama");
        // A new term's classes continue from the highest stored class id (13), not from 1.
        EXPECT_EQ(editor.EditorClassIDs, QStringList({"14"}));
        messages.Answer(Answer::No);
        editor.ButtonCancel->click();
        EXPECT_TRUE(editor.isVisible());
        messages.Answer(Answer::Yes);
        editor.ButtonCancel->click();
    }));
    commands.SelectOrEditTerm();
    EXPECT_EQ(Texts(), QStringList({"Cancel changes to this Term's Class Schedule?",
                                    "Cancel changes to this Term's Class Schedule?"}));
    EXPECT_EQ(store.TermName.count(), 2);
    EXPECT_EQ(store.NextTermID, 4);  // the cancelled new term used id 3 up
    // No term was selected, because every run was cancelled.
    EXPECT_TRUE(selections.isEmpty());

    messages.clear();
    modal.Then(AsUser([&] { choice.ButtonNew->click(); }));
    modal.Then(AsUser([&] {
        EXPECT_EQ(editor.EditorNextClassID, 14);  // counted again from the stored ids
        EXPECT_EQ(editor.ComboBoxClassList->count(), 0);
        editor.ButtonAddClass->click();
        // A click into the credits box alone sets Changed, even before anything is typed.
        pickertest::Click(editor.TextBoxCredits);
        EXPECT_TRUE(editor.Changed);
        // The close box works while the panel is open: Cancel of the whole dialog.
        messages.Answer(Answer::Yes);
        QCloseEvent close;
        // The close box still works while the panel is open: it asks the cancel question, and the
        // Yes discards the new term.
        QCoreApplication::sendEvent(&editor, &close);
        EXPECT_FALSE(close.isAccepted());
    }));
    commands.SelectOrEditTerm();
    EXPECT_EQ(Texts(), QStringList({"Cancel changes to this Term's Class Schedule?"}));
    EXPECT_EQ(store.TermName.count(), 2);
}

// While the class panel is open the term can be cancelled only by the close box: Escape,
// like the disabled Cancel button, keeps the editor and the half-typed class.
TEST_F(TermCommand, EscapeLeavesTheTermOpenWhileTheClassPanelIsOpen) {
    TwoTerms();
    modal.Then(AsUser([&] { choice.ButtonEdit->click(); }));
    modal.Then(AsUser([&] {
        editor.ButtonAddClass->click();
        editor.TextBoxClassName->setFocus();
        editor.TextBoxClassName->setText("Astro");
        // Escape sent to the name box while the panel is open neither cancels the term nor clears
        // what was typed.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(editor.TextBoxClassName, &escape);
        EXPECT_TRUE(editor.isVisible());
        EXPECT_EQ(editor.TextBoxClassName->text(), "Astro");
        // Adding Astro is a change, so the Escape that follows asks the cancel question.
        editor.ButtonOKClass->click();
        // With the panel closed Escape is Cancel again, and asks after the change.
        messages.Answer(Answer::Yes);
        QKeyEvent again(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(editor.ComboBoxClassList, &again);
    }));
    commands.SelectOrEditTerm();
    EXPECT_EQ(Texts(), QStringList({"Cancel changes to this Term's Class Schedule?"}));
    // The cancel dropped Astro, so the four classes from TwoTerms remain.
    EXPECT_EQ(store.ClassName.count(), 4);
}

// A deleted class's events still name its id: a new class takes an id above every id a
// class or a class event names, so those events do not come back under its name.
TEST_F(TermCommand, ANewClassTakesNoIdThatClassEventsStillName) {
    TwoTerms();
    // The event types name classes 14 and 20; the one with "x" has no number after ClassID and
    // "Birthday" names no class. Each event gets the next event id.
    for (const char* type : {"TermID2-ClassID14", "TermID1-ClassID20", "TermID2-ClassIDx",
                             "Birthday"})
        AppendRecordAsGiven(store, Kind::Event,
                            {{&Store::EventID, QString::number(store.EventID.count() + 1)},
                             {&Store::EventType, type}});
    modal.Then(AsUser([&] { choice.ButtonEdit->click(); }));
    modal.Then(AsUser([&] {
        // The highest class id named anywhere is 20 (from an event), above the stored 13 and the
        // event's 14, so the next id is 21.
        EXPECT_EQ(editor.EditorNextClassID, 21);
        AddClassInPanel("Astronomy");
        editor.ButtonOK->click();
    }));
    commands.SelectOrEditTerm();
    EXPECT_EQ(store.ClassID.values().last(), "21");
    EXPECT_EQ(store.ClassName.values().last(), "Astronomy");
}

// In a new term, deleting a class asks only the first question, and renaming asks nothing.
TEST_F(TermCommand, AClassOfANewTermIsDeletedAfterOneQuestion) {
    modal.Then(AsUser([&] { choice.ButtonNew->click(); }));
    modal.Then(AsUser([&] {
        AddClassInPanel("Biology");
        AddClassInPanel("Chemistry");
        // In a new term a rename asks nothing.
        OpenClass(0);
        editor.TextBoxClassName->setText("Botany");
        editor.ButtonOKClass->click();
        OpenClass(1);
        messages.Answer(Answer::Yes);
        editor.ButtonDeleteClass->click();
        EXPECT_EQ(Entries(editor.ComboBoxClassList), QStringList({"Botany"}));
        editor.ButtonOK->click();
    }));
    commands.SelectOrEditTerm();
    EXPECT_EQ(Texts(), QStringList({"Delete this class?"}));
    EXPECT_EQ(store.ClassName.values(), QStringList({"Botany"}));
    // Botany keeps the id 1 that Biology was given, since a rename keeps the id.
    EXPECT_EQ(store.ClassID.values(), QStringList({"1"}));
}

TEST_F(TermCommand, BoxesRefuseCharactersTheDataFilesCannotHold) {
    modal.Then(AsUser([&] { choice.ButtonNew->click(); }));
    modal.Then(AsUser([&] {
        editor.TextBoxTermName->setText("Term");
        editor.TextBoxTermName->setFocus();
        // The cursor is moved to the end of the text, so the typed characters are added after
        // "Term".
        editor.TextBoxTermName->end(false);
        // This character cannot be held by the data files and is refused with a message, while the
        // accented one that follows is accepted.
        QKeyEvent typed(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("\u4e2d"));
        QCoreApplication::sendEvent(editor.TextBoxTermName, &typed);
        QKeyEvent accented(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("\u00e9"));
        QCoreApplication::sendEvent(editor.TextBoxTermName, &accented);
        editor.ButtonAddClass->click();
        // Text pasted into the notes is refused as a whole when any character in it cannot be
        // held, so the box stays empty.
        editor.TextBoxNotes->insertPlainText(QString::fromUtf8("Room \u2603 12"));
        QCoreApplication::processEvents();
        EXPECT_EQ(editor.TextBoxTermName->text(), QString::fromUtf8("Term\u00e9"));
        EXPECT_EQ(editor.TextBoxNotes->toPlainText(), "");
        // The panel's Cancel closes it without adding a class, so the term is stored with no
        // classes.
        editor.ButtonCancelClass->click();
        editor.ButtonOK->click();
    }));
    commands.SelectOrEditTerm();
    EXPECT_EQ(Texts(), QStringList({CodepageRefusalText(), CodepageRefusalText()}));
    EXPECT_EQ(store.TermName.values(), QStringList({QString::fromUtf8("Term\u00e9")}));
}

TEST_F(TermCommand, StoredTextsLongerThanTheTypingLimitsOpenAndStayWhole) {
    // The term name is 65 characters and the class name 66, longer than the boxes accept when
    // typed.
    const QString term = "Term " + QString(60, 't');
    const QString name = "Class " + QString(60, 'c');
    QString notes;
    for (int line = 0; line < 20; ++line)
        notes += QString(30, QChar('a' + line)) + "\r\n";
    notes += "end";  // 660 characters
    AddTerm("1", term, "2026/01/12", "2026/05/01", {"5:" + name});
    store.ClassCredits.replace(1, "12.25");
    store.ClassNotes.replace(1, notes);
    commands.SelectTerm(term);
    modal.Then(AsUser([&] { choice.ButtonEdit->click(); }));
    modal.Then(AsUser([&] {
        EXPECT_EQ(editor.TextBoxTermName->text(), term);
        OpenClass(0);
        EXPECT_EQ(editor.TextBoxClassName->text(), name);
        EXPECT_EQ(editor.TextBoxCredits->text(), "12.25");
        // The editor shows the notes with its own line breaks; after the round trip the store
        // holds the original "\r\n" form.
        EXPECT_EQ(editor.TextBoxNotes->toPlainText(), EditorLineBreaks(notes));
        // The focus passing through the boxes touches nothing.
        for (QWidget* box :
             std::initializer_list<QWidget*>{editor.TextBoxClassName, editor.TextBoxCredits,
                                             editor.TextBoxNotes, editor.ButtonOKClass})
            box->setFocus();
        editor.ButtonOKClass->click();
        editor.ButtonOK->click();
    }));
    commands.SelectOrEditTerm();
    EXPECT_EQ(messages.count(), 0);
    // Both memory and the read-back copy keep every text whole, which shows nothing was cut to the
    // typing limits on save.
    for (const Store& s : {store, Reloaded()}) {
        EXPECT_EQ(s.TermName.values(), QStringList({term}));
        EXPECT_EQ(s.ClassName.values(), QStringList({name}));
        EXPECT_EQ(s.ClassCredits.values(), QStringList({"12.25"}));
        EXPECT_EQ(s.ClassNotes.values(), QStringList({notes}));
    }
}

TEST_F(TermCommand, ANoteWithALineEndingInItsEndTagIsSavedAndReadBackAsTyped) {
    // The note contains the notes end tag followed by a line break; the test expects it to be
    // accepted when typed and to survive the save and the reload unchanged.
    const QString note = "closing </notes>\n<b>bold</b> words\nend";
    modal.Then(AsUser([&] { choice.ButtonNew->click(); }));
    modal.Then(AsUser([&] {
        editor.ButtonAddClass->click();
        editor.TextBoxClassName->setText("Art");
        editor.TextBoxNotes->insertPlainText(note);  // as typing or pasting does
        // What the file could not give back is refused where it is typed.
        editor.TextBoxNotes->selectAll();
        // This replacement pairs the end tag and a line break with a name tag; it is refused, so
        // the note typed earlier stays.
        editor.TextBoxNotes->insertPlainText("Bring </notes>\n<name>Art</name>");
        EXPECT_EQ(editor.TextBoxNotes->toPlainText(), note);
        editor.ButtonOKClass->click();
        AddClassInPanel("Music");
        editor.ButtonOK->click();
    }));
    commands.SelectOrEditTerm();
    // Lets pending events run before the messages are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(Texts(), QStringList({StoredTextRefusalText("notes")}));
    const Store reloaded = Reloaded();
    // Art's note comes back as typed, apart from its line breaks; Music's note is empty.
    EXPECT_EQ(reloaded.ClassNotes.values(), QStringList({StoredLineBreaks(note), ""}));
    EXPECT_EQ(reloaded.ClassName.values(), QStringList({"Art", "Music"}));
}
