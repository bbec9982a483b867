// The assignment commands end to end through the assignment editor: the questions without
// a term or classes, a new assignment with its defaults, editing, deleting and cancelling,
// the editor's linked controls and normalisers, and the reminder fields.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/Colors.h"
#include "platform/LocaleFormats.h"
#include "platform/Units.h"
#include "school/tests/SchoolTestHelpers.h"

using namespace editortest;
using platform::Answer;

namespace {

// Drives the assignment commands through the real editor. The editor reference is taken from
// AssignmentEditor() when the fixture is built, so the editor's controls exist before any test
// runs.
class AssignmentCommand : public schooltest::SchoolFixture {
protected:
    frmAssignment& editor = *commands.AssignmentEditor();

    // "Spring 2026" (id 4) with Biology, a class marked deleted and Chemistry, current.
    void Term() {
        // Each class is given as its id and name joined by a colon. The second term's class 10
        // lets a test store an assignment of a class outside the current term.
        AddTerm("4", "Spring 2026", "2026/01/12", "2026/05/01",
                {"7:Biology", "8:DELETED RECORD", "9:Chemistry"});
        AddTerm("5", "Fall 2026", "2026/09/01", "2026/12/18", {"10:Art"});
        // Making the term current records selections and refreshes; these are cleared so that each
        // test sees only what its own command produces.
        commands.SelectTerm("Spring 2026");
        selections.clear();
        owner.Refreshes.clear();
    }

    // A stored assignment of Chemistry with every field set; its position.
    int StoredAssignment() {
        // AddWork appends an assignment of class 9 and returns its position. Each listed field is
        // then overwritten in place through its column pointer.
        const int p = AddWork("9", "Titration lab report");
        const std::pair<StoreColumn Store::*, const char*> fields[] = {
            {&Store::AssignmentDate, "2026/03/12"},
            {&Store::AssignmentType, "Report"},
            {&Store::AssignmentPriority, "True"},
            {&Store::AssignmentEstTime, "02 : 00"},
            {&Store::AssignmentTimeLeft, "01 : 00"},
            {&Store::AssignmentPercentComplete, "50%"},
            {&Store::AssignmentDone, "False"},
            {&Store::AssignmentScore, "41"},
            {&Store::AssignmentTotal, "50"},
            {&Store::AssignmentGrade, "82%"},
            {&Store::AssignmentReminder, "True"},
            {&Store::AssignmentReminderDate, "2026/03/11"},
            {&Store::AssignmentReminderTime, "7:00 PM"},
            {&Store::AssignmentReminderAlarm, "2026/03/11 19:00:00"},
            {&Store::AssignmentReminderList, "True"},
            {&Store::AssignmentNotes, "Bring\r\ngoggles"}};
        for (const auto& [column, value] : fields)
            (store.*column).replace(p, value);
        return p;
    }

    // These read the colour a test compares: Back reads the widget's background role and Fore
    // reads its window text.
    static QColor Back(QWidget* w) { return w->palette().color(w->backgroundRole()); }
    static QColor Fore(QWidget* w) { return w->palette().color(QPalette::WindowText); }
    // Turns a stored colour number (the parameter is named bgr) into a QColor, so expectations can
    // be written as the numbers the program uses.
    static QColor Colour(long long bgr) { return platform::ColorFromNumber(bgr); }

    // Types into an editable list and presses Enter in it (press and release), as the user
    // does.
    static void TypeAndEnter(QComboBox* list, const QString& text) {
        list->setEditText(text);
        // Marks the text as typed, so that the editor treats it as the user's input and not as a
        // value set by code.
        list->lineEdit()->setModified(true);  // as typing leaves it
        // Both a press and a release are sent because a user's Enter produces both.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        QCoreApplication::sendEvent(list, &enter);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r");
        QCoreApplication::sendEvent(list, &release);
    }

    // Collects the values of every assignment column at position p, in the store's column order,
    // so that whole records can be compared.
    QStringList Record(int p) const {
        QStringList out;
        for (const StoreColumn* c : store.columns(Kind::Assignment))
            out << c->value(p);
        return out;
    }
};

}  // namespace

TEST_F(AssignmentCommand, WithoutATermItAsksAndMayOpenTheTermCommandInstead) {
    // A No answer must show no modal window at all.
    messages.Answer(Answer::No);
    commands.NewAssignment();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, "There is no Term selected. Do you want to start a new Term?");
    EXPECT_EQ(messages.last().buttons, platform::Buttons::YesNo);
    EXPECT_EQ(messages.last().icon, platform::Icon::Information);
    EXPECT_EQ(messages.last().title, "Tarrowquill");
    EXPECT_EQ(modal.shown(), 0);

    // Yes: the term choice dialog, but not the assignment editor.
    messages.Answer(Answer::Yes);
    // The action queued with modal.Then runs while the next modal window is open; here it cancels
    // the term choice dialog.
    modal.Then(AsUser([&] { commands.TermChoice()->ButtonCancel->click(); }));
    commands.NewAssignment();
    EXPECT_EQ(modal.titles(), QStringList({"Tarrowquill - Select a Term"}));

    // A term whose classes are all marked deleted has no classes.
    AddTerm("1", "Summer 2026", "2026/06/01", "2026/08/01", {"1:DELETED RECORD"});
    commands.SelectTerm("Summer 2026");
    messages.Answer(Answer::No);
    commands.NewAssignment();
    EXPECT_EQ(messages.last().text,
              "This Term has no classes. Do you want to edit the Class Schedule?");
    // Only the earlier term choice has been shown; with No, the class schedule editor stays
    // closed.
    EXPECT_EQ(modal.shown(), 1);
    EXPECT_EQ(store.count(Kind::Assignment), 0);
}

TEST_F(AssignmentCommand, ANewAssignmentStartsFromItsDefaultsAndIsAppendedSavedAndRefreshed) {
    Term();
    StoredAssignment();
    // With the counter at 6, the new record gets the id "6" and the counter moves on to 7.
    store.NextAssignmentID = 6;
    // The main window's selected date becomes both the default due date and the default reminder
    // date.
    owner.SelectedDate = QDate(2026, 3, 14);
    modal.Then(AsUser([&] {
        EXPECT_EQ(editor.windowTitle(), "Tarrowquill - New Assignment");
        EXPECT_EQ(editor.pos(), owner.window.pos() + QPoint(250, 50));
        // The label text starts with a blank before the word "Classes".
        EXPECT_EQ(editor.LabelClass->text(), " Classes Spring 2026");
        EXPECT_EQ(Entries(editor.ComboClassNameList), QStringList({"Biology", "Chemistry"}));
        // The class ids run parallel to the shown names; the class marked deleted (id 8) is left
        // out of both.
        EXPECT_EQ(editor.ClassIDList, QStringList({"7", "9"}));
        EXPECT_EQ(editor.ComboClassNameList->currentIndex(), -1);
        EXPECT_EQ(editor.TextboxDateDue->text(), "Saturday, March 14, 2026");
        // The box shows the long date while DueDateText keeps the short form.
        EXPECT_EQ(editor.DueDateText, "3/14/2026");
        EXPECT_EQ(editor.TextboxReminderDate->text(), "Saturday, March 14, 2026");
        EXPECT_EQ(editor.ComboTypeList->currentText(), "Assignment");
        EXPECT_EQ(editor.ComboEstTime->currentText(), "00 : 30");
        EXPECT_EQ(editor.ComboPercentComplete->currentText(), "0%");
        EXPECT_EQ(editor.TextBoxTimeLeft->text(), "00 : 30");
        EXPECT_EQ(Back(editor.TextBoxTimeLeft), Colour(0xE1E4FF));
        EXPECT_EQ(editor.ComboReminderTime->currentText(), "9:00 AM");
        EXPECT_FALSE(editor.CheckboxReminder->isChecked());
        EXPECT_FALSE(editor.ComboReminderTime->isEnabled());
        EXPECT_FALSE(editor.TextboxReminderDate->isEnabled());
        EXPECT_EQ(Fore(editor.LabelRemDate), Colour(0xC0C0C0));
        EXPECT_EQ(Back(editor.CheckBoxDone), Colour(0x2D52A0));
        EXPECT_EQ(Fore(editor.LabelGrade), Colour(0x808080));
        EXPECT_FALSE(editor.ButtonDelete->isEnabled());
        EXPECT_FALSE(editor.Changed);

        // OK without a class: the notice, the focus on the class list.
        editor.ButtonOK->click();
        EXPECT_TRUE(editor.isVisible());
        EXPECT_TRUE(editor.ComboClassNameList->hasFocus());
        editor.ComboClassNameList->setCurrentIndex(1);
        // setCurrentIndex alone emits no activated signal, so the signal is emitted here as a
        // user's pick would emit it.
        emit editor.ComboClassNameList->activated(1);
        editor.TextBoxDescription->setText("Periodic table test");
        TypeAndEnter(editor.ComboTypeList, "Examination!");
        // A typed type is cut to 10 characters, so "Examination!" becomes "Examinatio".
        EXPECT_EQ(editor.ComboTypeList->currentText(), "Examinatio");
        TypeAndEnter(editor.ComboEstTime, "1:00");
        // With an estimate of 01 : 00 and 25% complete, 75% of 60 minutes remains, which is 45
        // minutes.
        TypeAndEnter(editor.ComboPercentComplete, "25");
        EXPECT_EQ(editor.TextBoxTimeLeft->text(), "00 : 45");
        // The blanks around the score do not stop it reading. 45 out of 50 is 90%, which gives the
        // grade A-.
        editor.TextBoxScore->setText(" 45 ");
        editor.ValidateScore();
        editor.TextBoxTotal->setText("50");
        editor.ValidateTotal();
        EXPECT_EQ(editor.TextBoxPercentage->text(), "90%");
        EXPECT_EQ(editor.TextBoxGrade->text(), "A-");
        // The grade label turns black once a grade is shown.
        EXPECT_EQ(Fore(editor.LabelGrade), Colour(0));
        editor.CheckBoxPriority->click();
        editor.CheckboxReminder->click();
        EXPECT_TRUE(editor.ComboReminderTime->isEnabled());
        TypeAndEnter(editor.ComboReminderTime, "7:30 pm");
        // "7:30 pm" is written as "07:30 PM", and the alarm becomes the due day at 19:30.
        EXPECT_EQ(editor.ComboReminderTime->currentText(), "07:30 PM");
        EXPECT_EQ(editor.ReminderAlarm, "2026/03/14 19:30:00");
        // The notes box uses LF line breaks, while the record stores them as CR LF.
        editor.TextBoxNotes->setPlainText("Chapter 5\nand 6");
        editor.ButtonOK->click();
    }));
    commands.NewAssignment();

    // The only message is the notice from the first OK without a class.
    EXPECT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, "Select a Class for this assignment.");
    // The values follow the store's assignment column order. The reminder list field is "False"
    // for the new record.
    const QStringList expected = {"6",
                                  "9",
                                  "2026/03/14",
                                  "Periodic table test",
                                  "Examinatio",
                                  "True",
                                  "01 : 00",
                                  "00 : 45",
                                  "25%",
                                  "False",
                                  "45",
                                  "50",
                                  "90%",
                                  "True",
                                  "2026/03/14",
                                  "07:30 PM",
                                  "2026/03/14 19:30:00",
                                  "False",
                                  "Chapter 5\r\nand 6"};
    ASSERT_EQ(store.count(Kind::Assignment), 2);
    EXPECT_EQ(Record(2), expected);
    EXPECT_EQ(store.NextAssignmentID, 7);
    // Reading the saved file of term 4 back shows that the new record was written to disk, not
    // only held in memory.
    Store reloaded = Reloaded(4);
    QStringList saved;
    for (const StoreColumn* c : std::as_const(reloaded).columns(Kind::Assignment))
        saved << c->value(2);
    EXPECT_EQ(saved, expected);
    EXPECT_EQ(owner.Refreshes, QStringList({"NewRecord"}));
    // The editor's first show clears its first-show flag.
    EXPECT_FALSE(FirstShowAssignment);
}

TEST_F(AssignmentCommand, EditingShowsTheRecordAndReplacesItInPlace) {
    Term();
    AddWork("7", "First");
    const int p = StoredAssignment();
    AddWork("7", "Last");
    modal.Then(AsUser([&] {
        EXPECT_EQ(editor.windowTitle(), "Tarrowquill - Edit Assignment");
        EXPECT_TRUE(editor.ButtonDelete->isEnabled());
        EXPECT_EQ(editor.ComboClassNameList->currentText(), "Chemistry");
        EXPECT_EQ(editor.TextBoxDescription->text(), "Titration lab report");
        // The cursor sits at position 0 so that the start of a long description is what shows.
        EXPECT_EQ(editor.TextBoxDescription->cursorPosition(), 0);  // shown from its start
        EXPECT_EQ(editor.TextboxDateDue->text(), "Thursday, March 12, 2026");
        EXPECT_EQ(editor.DueDateText, "3/12/2026");
        EXPECT_EQ(editor.ReminderDate, "3/11/2026");
        EXPECT_EQ(editor.ComboTypeList->currentText(), "Report");
        EXPECT_TRUE(editor.CheckBoxPriority->isChecked());
        EXPECT_EQ(editor.ComboEstTime->currentText(), "02 : 00");
        EXPECT_EQ(editor.ComboPercentComplete->currentText(), "50%");
        EXPECT_EQ(editor.TextBoxTimeLeft->text(), "01 : 00");
        EXPECT_EQ(editor.TextBoxPercentage->text(), "82%");
        EXPECT_EQ(editor.TextBoxGrade->text(), "B-");  // recomputed, not stored
        EXPECT_TRUE(editor.CheckboxReminder->isChecked());
        EXPECT_TRUE(editor.ComboReminderTime->isEnabled());
        // The reminder time label is white while the reminder is on.
        EXPECT_EQ(Fore(editor.LabelRemTime), Colour(0xFFFFFF));
        EXPECT_EQ(editor.ComboReminderTime->currentText(), "7:00 PM");
        EXPECT_EQ(editor.ReminderAlarm, "2026/03/11 19:00:00");
        // The record's CR LF line breaks appear as plain LF in the box.
        EXPECT_EQ(editor.TextBoxNotes->toPlainText(), "Bring\ngoggles");
        EXPECT_FALSE(editor.Changed);
        editor.TextBoxDescription->setText("Titration report");
        editor.ComboClassNameList->setCurrentIndex(0);
        emit editor.ComboClassNameList->activated(0);
        // The reminder is armed again: it leaves the reminders window's list.
        editor.ButtonOK->click();
    }));
    commands.EditAssignment(p);

    // The record is replaced at its own position: the order of records and their ids stay the
    // same.
    EXPECT_EQ(store.AssignmentDesc.values(), QStringList({"First", "Titration report", "Last"}));
    EXPECT_EQ(store.AssignmentID.values(), QStringList({"1", "2", "3"}));
    EXPECT_EQ(store.AssignmentClass[p], "7");
    // Re-arming the reminder sets the reminder list field to "False", while the stored alarm stays
    // the same.
    EXPECT_EQ(store.AssignmentReminderList[p], "False");
    EXPECT_EQ(store.AssignmentReminderAlarm[p], "2026/03/11 19:00:00");
    EXPECT_EQ(store.AssignmentDate[p], "2026/03/12");
    EXPECT_EQ(store.AssignmentNotes[p], "Bring\r\ngoggles");
    EXPECT_EQ(Reloaded(4).AssignmentDesc.values(), store.AssignmentDesc.values());
    EXPECT_EQ(owner.Refreshes, QStringList({"NewRecord"}));

    // OK without a change still replaces, saves and refreshes.
    store.AssignmentsSaved = false;
    modal.Then(AsUser([&] { editor.ButtonOK->click(); }));
    // Position 3 holds the "Last" record.
    commands.EditAssignment(3);
    EXPECT_TRUE(store.AssignmentsSaved);
    EXPECT_EQ(owner.Refreshes.size(), 2);
}

// Amounts that do not read (negative, from an older or hand-edited file) open as none and
// are stored as none: no box shows a negative part.
TEST_F(AssignmentCommand, OddAmountsOpenAsNone) {
    Term();
    const int p = StoredAssignment();
    // Each of these three stored values has a leading minus sign.
    store.AssignmentEstTime.replace(p, "-02 : 00");
    store.AssignmentTimeLeft.replace(p, "-01 : 00");
    store.AssignmentPercentComplete.replace(p, "-50%");
    modal.Then(AsUser([&] {
        EXPECT_EQ(editor.ComboEstTime->currentText(), "00 : 00");
        EXPECT_EQ(editor.ComboPercentComplete->currentText(), "0%");
        EXPECT_EQ(editor.TextBoxTimeLeft->text(), "00 : 00");
        editor.ButtonOK->click();
    }));
    commands.EditAssignment(p);
    EXPECT_EQ(store.AssignmentEstTime[p], "00 : 00");
    EXPECT_EQ(store.AssignmentTimeLeft[p], "00 : 00");
    EXPECT_EQ(store.AssignmentPercentComplete[p], "0%");
}

TEST_F(AssignmentCommand, CancelStoresNothingAndDeleteRemovesTheRecord) {
    Term();
    AddWork("7", "First");
    const int p = StoredAssignment();
    AddWork("9", "Last");
    const QStringList before = Record(p);

    // Only priority toggled and a score typed: nothing counts as a change.
    modal.Then(AsUser([&] {
        editor.CheckBoxPriority->click();
        editor.TextBoxScore->setText("12");
        editor.ButtonCancel->click();
    }));
    commands.EditAssignment(p);
    // No question is asked, so neither of those two edits set Changed.
    EXPECT_EQ(messages.count(), 0);
    // A change asks; Yes throws it away.
    modal.Then(AsUser([&] {
        editor.TextBoxDescription->setText("Something else");
        messages.Answer(Answer::Yes);
        editor.ButtonCancel->click();
    }));
    commands.EditAssignment(p);
    EXPECT_EQ(messages.last().text, "Cancel all changes to this assignment?");
    EXPECT_EQ(Record(p), before);
    // The save flag was never set, and no refresh happened.
    EXPECT_FALSE(store.AssignmentsSaved);
    EXPECT_TRUE(owner.Refreshes.isEmpty());

    modal.Then(AsUser([&] {
        messages.Answer(Answer::Yes);
        editor.ButtonDelete->click();
    }));
    commands.EditAssignment(p);
    EXPECT_EQ(messages.last().text, "Are you sure you want to Delete this assignment?");
    EXPECT_EQ(store.AssignmentDesc.values(), QStringList({"First", "Last"}));
    // The remaining records keep their ids; "1" and "3" are not renumbered.
    EXPECT_EQ(store.AssignmentID.values(), QStringList({"1", "3"}));
    EXPECT_EQ(Reloaded(4).AssignmentDesc.values(), store.AssignmentDesc.values());
    EXPECT_EQ(owner.Refreshes, QStringList({"NewRecord"}));

    // A position that holds no record opens nothing.
    commands.EditAssignment(3);
    commands.EditAssignment(0);
    EXPECT_EQ(modal.shown(), 3);
}

TEST_F(AssignmentCommand, AnAssignmentOfAnotherTermsClassMustBeGivenAClass) {
    Term();
    const int p = AddWork("10", "Of another term");
    modal.Then(AsUser([&] {
        // Class 10 belongs to the other term, so no entry of the list is selected.
        EXPECT_EQ(editor.ComboClassNameList->currentIndex(), -1);
        editor.ButtonOK->click();
        EXPECT_TRUE(editor.isVisible());
        // Here only setCurrentIndex is called, with no activated signal, and OK accepts that
        // choice.
        editor.ComboClassNameList->setCurrentIndex(0);
        editor.ButtonOK->click();
    }));
    commands.EditAssignment(p);
    EXPECT_EQ(messages.last().text, "Select a Class for this assignment.");
    EXPECT_EQ(store.AssignmentClass[p], "7");
}

TEST_F(AssignmentCommand, DonePercentAndTimeLeftFollowEachOther) {
    Term();
    modal.Then(AsUser([&] {
        // Done on: 100% and nothing left.
        editor.CheckBoxDone->click();
        EXPECT_EQ(editor.ComboPercentComplete->currentText(), "100%");
        EXPECT_EQ(editor.TextBoxTimeLeft->text(), "00 : 00");
        EXPECT_EQ(Back(editor.TextBoxTimeLeft), Colour(0xF0FFF0));
        EXPECT_EQ(Back(editor.CheckBoxDone), Colour(0x8000));
        EXPECT_EQ(Back(editor.LabelDoneBG), Colour(0x8000));
        EXPECT_TRUE(editor.Changed);
        // Off again from 100%: 0%.
        editor.CheckBoxDone->click();
        EXPECT_EQ(editor.ComboPercentComplete->currentText(), "0%");
        // Back at 0%, the time left equals the default estimate of 00 : 30.
        EXPECT_EQ(editor.TextBoxTimeLeft->text(), "00 : 30");
        // A pick of the last percent checks Done; another one clears it.
        editor.ComboPercentComplete->setCurrentIndex(4);
        emit editor.ComboPercentComplete->activated(4);
        EXPECT_TRUE(editor.CheckBoxDone->isChecked());
        editor.ComboPercentComplete->setCurrentIndex(2);
        emit editor.ComboPercentComplete->activated(2);
        EXPECT_FALSE(editor.CheckBoxDone->isChecked());
        // Index 2 leaves 15 of the 30 minutes, which is half.
        EXPECT_EQ(editor.TextBoxTimeLeft->text(), "00 : 15");
        // Typed percents and estimates are normalised on Enter.
        TypeAndEnter(editor.ComboPercentComplete, "100");
        EXPECT_TRUE(editor.CheckBoxDone->isChecked());
        EXPECT_EQ(editor.TextBoxTimeLeft->text(), "00 : 00");
        TypeAndEnter(editor.ComboPercentComplete, "abc");
        EXPECT_EQ(editor.ComboPercentComplete->currentText(), "0%");
        EXPECT_FALSE(editor.CheckBoxDone->isChecked());
        // A zero estimate is raised to one minute.
        TypeAndEnter(editor.ComboEstTime, "0:0");
        EXPECT_EQ(editor.ComboEstTime->currentText(), "00 : 01");
        editor.ComboEstTime->setCurrentIndex(3);  // a pick: 01 : 00
        emit editor.ComboEstTime->activated(3);
        EXPECT_EQ(editor.TextBoxTimeLeft->text(), "01 : 00");
        // The handler is called directly. Edits were made, so it asks; the Yes queued below
        // answers that question.
        editor.ButtonCancel_Click();
    }));
    messages.Answer(Answer::Yes);
    commands.NewAssignment();

    // A record stored as done at a smaller percent keeps that percent when Done is cleared.
    const int p = AddWork("7", "Done early");
    store.AssignmentDone.replace(p, "True");
    store.AssignmentPercentComplete.replace(p, "75%");
    store.AssignmentEstTime.replace(p, "01 : 00");
    modal.Then(AsUser([&] {
        EXPECT_EQ(Back(editor.TextBoxTimeLeft), Colour(0xF0FFF0));
        editor.CheckBoxDone->click();
        EXPECT_EQ(editor.ComboPercentComplete->currentText(), "75%");
        // The stored 75% of a 60-minute estimate leaves 15 minutes.
        EXPECT_EQ(editor.TextBoxTimeLeft->text(), "00 : 15");
        editor.ButtonOK->click();
    }));
    commands.EditAssignment(p);
    // Clearing Done is stored, along with the time left worked out from 75%.
    EXPECT_EQ(store.AssignmentDone[p], "False");
    EXPECT_EQ(store.AssignmentTimeLeft[p], "00 : 15");
}

TEST_F(AssignmentCommand, ScoresAreCheckedAndTheReminderFollowsItsBox) {
    Term();
    const int p = StoredAssignment();
    modal.Then(AsUser([&] {
        // A negative score: its message naming the type, an empty box, no grade.
        editor.TextBoxScore->setText("-3");
        editor.ValidateScore();
        EXPECT_EQ(editor.TextBoxScore->text(), "");
        EXPECT_EQ(editor.TextBoxGrade->text(), "");
        EXPECT_TRUE(editor.TextBoxScore->hasFocus());
        // A total that does not read gives the second message and leaves the box empty.
        editor.TextBoxTotal->setText("many");
        editor.ValidateTotal();
        editor.TextBoxScore->setText("   ");
        editor.ValidateScore();
        // A score of blanks only is left as it is and raises no message, so only two messages
        // arrive in all.
        EXPECT_EQ(editor.TextBoxScore->text(), "   ");
        // The reminder off: its controls disabled and grey; on again: the alarm of the
        // shown day and time.
        editor.CheckboxReminder->click();
        EXPECT_FALSE(editor.TextboxReminderDate->isEnabled());
        EXPECT_EQ(Fore(editor.LabelRemDate), Colour(0xC0C0C0));
        editor.ComboReminderTime->setEditText("nonsense");
        editor.NormalizeReminderTime();
        // A reminder time that does not read falls back to 09:00 AM.
        EXPECT_EQ(editor.ComboReminderTime->currentText(), "09:00 AM");
        editor.CheckboxReminder->click();
        // Turning the reminder back on rebuilds the alarm from the shown day, 2026/03/11, and the
        // shown time.
        EXPECT_EQ(editor.ReminderAlarm, "2026/03/11 09:00:00");
        // A picked reminder date moves the alarm.
        editor.PickerHost()->OpenDateField(1);
        editor.PickerHost()->PickDate(QDate(2026, 3, 12));
        EXPECT_EQ(editor.TextboxReminderDate->text(), "Thursday, March 12, 2026");
        EXPECT_EQ(editor.ReminderAlarm, "2026/03/12 09:00:00");
        editor.ButtonOK->click();
    }));
    commands.EditAssignment(p);
    EXPECT_EQ(messages.count(), 2);
    EXPECT_EQ(messages.messages().at(0).text,
              "Enter the number score that you received on this Report.");
    EXPECT_EQ(messages.messages().at(1).text,
              "Enter the total number of points possible for this Report.");
    EXPECT_EQ(store.AssignmentScore[p], "   ");
    // The rejected total is stored empty, and so is the grade, which needs a readable total.
    EXPECT_EQ(store.AssignmentTotal[p], "");
    EXPECT_EQ(store.AssignmentGrade[p], "");
    EXPECT_EQ(store.AssignmentReminder[p], "True");
    EXPECT_EQ(store.AssignmentReminderDate[p], "2026/03/12");
    EXPECT_EQ(store.AssignmentReminderTime[p], "09:00 AM");
    EXPECT_EQ(store.AssignmentReminderAlarm[p], "2026/03/12 09:00:00");
    // The edit re-armed the reminder, so the list field is "False" again.
    EXPECT_EQ(store.AssignmentReminderList[p], "False");

    // Cleared on a listed item: the reminder off, the item stays listed.
    store.AssignmentReminderList.replace(p, "True");
    modal.Then(AsUser([&] {
        editor.CheckboxReminder->click();
        editor.ButtonOK->click();
    }));
    commands.EditAssignment(p);
    EXPECT_EQ(store.AssignmentReminder[p], "False");
    // Turning the reminder off leaves the reminder list field as it was.
    EXPECT_EQ(store.AssignmentReminderList[p], "True");
}

// The alarm is the reminder day at the typed time on the wall clock, in every zone: also
// in the hour the clocks skip or repeat.
TEST_F(AssignmentCommand, TheAlarmIsTheTypedTimeOfDayInEveryZone) {
    using namespace testsupport;
    Term();
    // Each case gives a zone, the stored reminder day, the typed time, and the alarm text that
    // must follow on that day.
    const struct {
        const char* zone;
        const char* day;
        const char* typed;
        const char* alarm;
    } cases[] = {{kZoneNewYork, "2026/03/08", "2:30 AM", "2026/03/08 02:30:00"},
                 {kZoneNewYork, "2026/11/01", "1:30 AM", "2026/11/01 01:30:00"},
                 {kZoneBerlin, "2026/03/29", "2:05 am", "2026/03/29 02:05:00"},
                 {kZoneLordHowe, "2026/10/04", "2:15 AM", "2026/10/04 02:15:00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        // The zone applies only for this case's pass through the loop.
        ScopedTimeZone tz(c.zone);
        // Each case works on a fresh stored assignment.
        const int p = StoredAssignment();
        store.AssignmentReminderDate.replace(p, c.day);
        modal.Then(AsUser([&] {
            TypeAndEnter(editor.ComboReminderTime, c.typed);
            EXPECT_EQ(editor.ReminderAlarm, c.alarm);
            editor.ButtonOK->click();
        }));
        commands.EditAssignment(p);
        EXPECT_EQ(store.AssignmentReminderAlarm[p], c.alarm);
    }
}

// A reminder time written in the locale's words reads back as the time it names: tidying
// keeps it and the alarm follows it; a time typed in those words is written in the form
// the data files keep (Japanese day-half words do not fit them: "PM").
TEST_F(AssignmentCommand, ReminderTimesReadBackInTheLocaleThatWroteThem) {
    Term();
    const struct {
        const char* locale;
        const char* stored;  // 2:00 PM as that locale's editor wrote it
        const char* typed;   // 7 PM as a user of that locale types it
        const char* shown;   // and as the editor then writes it
    } cases[] = {{"es_ES", "02:00 P.\u00a0M.", "7 p. m.", "07:00 P.\u00a0M."},
                 {"ja_JP", "02:00 \u5348\u5f8c", "\u5348\u5f8c7:00", "07:00 PM"},
                 {"de_DE", "14:00", "19:00", "07:00 PM"},
                 {"en_GB", "02:00 pm", "7 pm", "07:00 PM"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        // The locale applies only for this case, while the stored text is read back.
        testsupport::ScopedLocale locale{QLocale(QString::fromLatin1(c.locale))};
        const QString stored = QString::fromUtf8(c.stored);
        const int p = StoredAssignment();
        store.AssignmentReminderTime.replace(p, stored);
        store.AssignmentReminderAlarm.replace(p, "2026/03/11 14:00:00");
        modal.Then(AsUser([&] {
            // Typing the stored text back must read as 14:00; it is then written in the form
            // FormatMediumTimeForFiles gives.
            TypeAndEnter(editor.ComboReminderTime, stored);
            EXPECT_EQ(editor.ComboReminderTime->currentText(),
                      platform::FormatMediumTimeForFiles(QTime(14, 0)));
            EXPECT_EQ(editor.ReminderAlarm, "2026/03/11 14:00:00");
            TypeAndEnter(editor.ComboReminderTime, QString::fromUtf8(c.typed));
            EXPECT_EQ(editor.ComboReminderTime->currentText(), QString::fromUtf8(c.shown));
            // The alarm follows the newly typed time, on the stored reminder day.
            EXPECT_EQ(editor.ReminderAlarm, "2026/03/11 19:00:00");
            editor.ButtonOK->click();
        }));
        commands.EditAssignment(p);
        EXPECT_EQ(store.AssignmentReminderTime[p], QString::fromUtf8(c.shown));
        EXPECT_EQ(store.AssignmentReminderAlarm[p], "2026/03/11 19:00:00");
    }
}

TEST_F(AssignmentCommand, EnterAndLeavingNormaliseTheBoxWithTheFocus) {
    Term();
    modal.Then(AsUser([&] {
        editor.ComboEstTime->setFocus();
        editor.ComboEstTime->setEditText("2:30");
        // Moving the focus away normalises the estimate, and the time left follows it.
        editor.TextBoxDescription->setFocus();  // leaving the box
        EXPECT_EQ(editor.ComboEstTime->currentText(), "02 : 30");
        EXPECT_EQ(editor.TextBoxTimeLeft->text(), "02 : 30");
        editor.TextBoxScore->setFocus();
        editor.TextBoxScore->setText("x");
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        // Enter in the score box checks the score: "x" is cleared and the score message is shown.
        QCoreApplication::sendEvent(editor.TextBoxScore, &enter);
        EXPECT_EQ(editor.TextBoxScore->text(), "");
        EXPECT_EQ(messages.count(), 1);
        // The estimate edit counts as a change, so cancelling asks; Yes closes the editor.
        messages.Answer(Answer::Yes);
        editor.ButtonCancel_Click();
    }));
    commands.NewAssignment();
}

TEST_F(AssignmentCommand, OnlyTheUsersOwnEditsCountAsChanges) {
    Term();
    modal.Then(AsUser([&] {
        // The text of an entry typed into the type list, then Enter: no choice.
        TypeAndEnter(editor.ComboTypeList, "Test");
        EXPECT_FALSE(editor.Changed);
        // The focus left in the estimate list when the close box ends the use.
        pickertest::Press(editor.ComboEstTime);
        pickertest::Release(editor.ComboEstTime);
        editor.Changed = false;
        editor.close();
    }));
    commands.NewAssignment();
    // The close asked nothing, so nothing the user typed was left.
    EXPECT_EQ(messages.count(), 0);
    modal.Then(AsUser([&] {
        // Opened again, the first click elsewhere leaves nothing the user typed.
        pickertest::Press(editor.TextBoxDescription);
        EXPECT_FALSE(editor.Changed);
        editor.ButtonCancel->click();
    }));
    commands.NewAssignment();
    EXPECT_EQ(messages.count(), 0);

    // Picking the reminder day the box shows again moves an alarm that a snooze had moved.
    const int p = StoredAssignment();
    // A snoozed alarm 25 minutes after the stored 7:00 PM reminder time.
    store.AssignmentReminderAlarm.replace(p, "2026/03/11 19:25:00");
    modal.Then(AsUser([&] {
        editor.PickerHost()->OpenDateField(1);
        editor.PickerHost()->PickDate(QDate(2026, 3, 11));
        editor.ButtonOK->click();
    }));
    commands.EditAssignment(p);
    // Picking the same day again rebuilds the alarm from the reminder time, back to 19:00.
    EXPECT_EQ(store.AssignmentReminderAlarm[p], "2026/03/11 19:00:00");
}

TEST_F(AssignmentCommand, EachDatePickerOpensUnderItsDateBox) {
    // Twips within the editor: the bottom left corner of each date box.
    const struct {
        EditorDialog* editor;
        int target;
        QPoint twips;
    } places[] = {{&editor, 0, {2640, 675}},
                  {&editor, 1, {1440, 2235}},
                  {commands.TermEditor(), 0, {240, 1275}},
                  {commands.TermEditor(), 1, {3720, 1275}}};
    // The place is returned in pixels; multiplying by kTwipsPerPixel gives twips, which are
    // compared with the expected corner.
    for (const auto& p : places)
        EXPECT_EQ(p.editor->PickerHost()->PickerPlace(p.target) * platform::kTwipsPerPixel, p.twips)
            << p.target;
}

TEST_F(AssignmentCommand, AStoredTypeLongerThanATypedOneStaysWhole) {
    Term();
    const int p = StoredAssignment();
    // The stored type is longer than the 10 characters a typed type is cut to.
    store.AssignmentType.replace(p, "Presentation and poster");
    modal.Then(AsUser([&] {
        EXPECT_EQ(editor.ComboTypeList->currentText(), "Presentation and poster");
        // Enter in the box and leaving it tidy only a typed type.
        editor.ComboTypeList->setFocus();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        QCoreApplication::sendEvent(editor.ComboTypeList, &enter);
        editor.TextBoxDescription->setFocus();
        // Enter and losing the focus leave the stored type whole, because only a typed type is
        // cut.
        EXPECT_EQ(editor.ComboTypeList->currentText(), "Presentation and poster");
        editor.ButtonOK->click();
    }));
    commands.EditAssignment(p);
    EXPECT_EQ(store.AssignmentType[p], "Presentation and poster");
}
