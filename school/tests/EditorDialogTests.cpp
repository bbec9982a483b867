/*
 * Tests a small assignment editor built on EditorDialog by driving whole uses of it, the way the
 * program's assignment commands do. Each test first queues the user's steps with
 * modal.Then(AsUser(...)), and those steps run while Command shows the editor. The MessageRecorder
 * answers each question in advance and records every message box. Command sets the mode, loads the
 * exchange fields from the store, shows the editor and hands the outcome to StoreEditorOutcome,
 * which appends, replaces or removes the record, saves and refreshes the owner. The last tests
 * check OutcomeOf, the question tables and an editor that has no questions.
 */
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWhatsThis>
#include <functional>
#include <string>

#include "platform/Activation.h"
#include "platform/Gui.h"
#include "platform/LocaleFormats.h"
#include "school/EditorStore.h"
#include "school/tests/EditorTestHelpers.h"
#include "store/DataFolders.h"
#include "store/StoredDates.h"

using namespace editortest;
using platform::Answer;

namespace {

// A small editor over the assignment columns: a description with an edit handler, a
// notes box without one, and the due date with its picker. OK needs a description.
class TestEditor : public EditorDialog {
public:
    // The dialog gets a title for New mode, a title for Edit mode and the assignment question
    // texts that its Cancel and Delete prompts use.
    explicit TestEditor(EditorOwner& owner)
        : EditorDialog(owner, {QStringLiteral("Tarrowquill - New Assignment"),
                               QStringLiteral("Tarrowquill - Edit Assignment"),
                               AssignmentEditorQuestions()}) {
        SetClientSizeTwips(6000, 4500);
        TextBoxDesc = new QLineEdit(this);
        TextBoxDesc->setGeometry(10, 60, 150, 22);
        // Only boxes connected this way set Changed, so only they make Cancel ask. The notes box
        // is left unconnected on purpose, which ABoxWithoutAnEditHandlerLeavesChangedFalse relies
        // on.
        connect(TextBoxDesc, &QLineEdit::textChanged, this, [this] { Changed = true; });
        TextBoxNotes = new QLineEdit(this);
        TextBoxNotes->setGeometry(10, 90, 150, 22);
        // The date box's text is connected here as well, so a date written into it by the picker
        // also marks the record changed.
        const DateBox due = CreateDateBox(this, "TextboxDateDue", "picButtonDateDue", 2640, 360);
        TextboxDateDue = due.box;
        connect(TextboxDateDue, &QLineEdit::textChanged, this, [this] { Changed = true; });
        // Ties the date box to DueDateText. A pick writes the short-format date into DueDateText,
        // as APickChangesTheRecordAndMakesCancelAsk checks.
        AddDateField(ShortDateField(due, DueDateText));
        ButtonOK->setGeometry(10, 260, 80, 26);
        ButtonCancel->setGeometry(100, 260, 80, 26);
        ButtonDelete->setGeometry(190, 260, 80, 26);
        picHelp->move(370, 4);
    }

    // Exchange fields.
    QString DescText, DueDateText;
    // Counts OnLoad calls. SetUp loads the editor once, and repeated shows must not load it again:
    // the placement test expects 1 after two uses.
    int Loads = 0;
    // Counts Form_Activate calls that reach the editor, so tests can tell whether a late or
    // repeated activation was acted on.
    int Activations = 0;

    QLineEdit* TextBoxDesc;
    QLineEdit* TextBoxNotes;
    QLineEdit* TextboxDateDue;

protected:
    void OnLoad() override {
        ++Loads;
        // Help id 201 is the value HelpPictureEntersWhatsThisMode reads back after a use.
        platform::SetHelpId(TextBoxDesc, 201);
    }
    void FillNew() override {
        TextBoxDesc->setText(QString());
        // New records start on the owner's selected date. The first test's long-date text shows
        // that this date is Tuesday, March 10, 2026.
        Fill(Owner().selectedDate());
    }
    void FillEdit() override {
        TextBoxDesc->setText(DescText);
        // DueDateText holds a short-format date that Command put there, so it is parsed back
        // before filling the box.
        Fill(platform::ParseShortDate(DueDateText));
    }
    bool RunOKChecks() override {
        // Trimming rejects a description made only of spaces. Returning false keeps the editor
        // open after the notice, with the box left as typed.
        if (TextBoxDesc->text().trimmed().isEmpty()) {
            ShowEditorNotice(QStringLiteral("Please enter a description."));
            return false;
        }
        // DescText is copied only when the check passes, so a refused OK leaves the exchange field
        // unchanged for Command to store.
        DescText = TextBoxDesc->text();
        return true;
    }

public:
    void Form_Activate() override {
        ++Activations;
        // The count is taken before the base call, so it includes every activation that reaches
        // this override.
        EditorDialog::Form_Activate();
    }

private:
    // DueDateText keeps the short format that Command converts to stored form, while the box shows
    // the long format. The box text and the exchange field therefore differ in form.
    void Fill(const QDate& due) {
        DueDateText = platform::FormatShortDate(due);
        TextboxDateDue->setText(platform::FormatLongDate(due));
    }
};

class EditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(drive.ok());
        ASSERT_TRUE(SetupDataFolders(store, drive.env()));
        store.CurrentTermID = 1;
        // Loading happens here, before any show. Later ShowEditor calls reuse the loaded editor,
        // which is why Loads stays at 1.
        editor.Form_Load();
        // These become positions 1 to 3. Position 0 is what Command uses for a new record, so
        // Command(2) edits "Essay".
        for (const char* desc : {"Lab report", "Essay", "Quiz"})
            Append(desc);
    }

    // Mirrors adding a record: the ID comes from NextAssignmentID, and every other assignment
    // column grows by an empty value so that all columns stay the same length. The new last
    // position then gets the description and a fixed stored-format date.
    void Append(const QString& desc) {
        store.AssignmentID.append(QString::number(store.NextAssignmentID++));
        for (StoreColumn* c : store.columns(Kind::Assignment))
            if (c != &store.AssignmentID) c->append(QString());
        store.AssignmentDesc.replace(store.count(Kind::Assignment), desc);
        store.AssignmentDate.replace(store.count(Kind::Assignment), "2026/03/12");
    }

    // The assignment commands as the test editor's opener: position 0 opens a new one.
    EditorOutcome Command(int position) {
        // The mode strings must match exactly. The OutcomeOf table shows that "" or "edit" yields
        // Nothing.
        editor.Mode = position == 0 ? QStringLiteral("New") : QStringLiteral("Edit");
        if (position > 0) {
            editor.DescText = store.AssignmentDesc[position];
            // The stored date, for example "2026/03/12", is turned into the short format that
            // FillEdit parses.
            editor.DueDateText =
                platform::FormatShortDate(ParseStoredDate(store.AssignmentDate[position]));
        }
        // ShowEditor clears firstShow after the first use, and later uses keep the position the
        // user left.
        const EditorOutcome outcome = editor.ShowEditor(firstShow);
        // On Nothing the store is left alone. Otherwise the description and the due date,
        // converted back to stored form, are written at the position, and the store is saved and
        // the owner refreshed.
        StoreEditorOutcome(store, Kind::Assignment, outcome, position,
                           {{&Store::AssignmentDesc, editor.DescText},
                            {&Store::AssignmentDate,
                             FormatStoredDate(platform::ParseShortDate(editor.DueDateText))}},
                           owner);
        return outcome;
    }

    QStringList Descriptions() const { return store.AssignmentDesc.values(); }

    testsupport::TempDrive drive;
    Store store;
    // The owner is declared before the editor because the editor is constructed with a reference
    // to it.
    TestEditorOwner owner;
    TestEditor editor{owner};
    bool firstShow = true;
    testsupport::ModalScript modal;
    testsupport::MessageRecorder messages;
};

}  // namespace

TEST_F(EditorTest, NewRecordIsAppendedWithTheNextFreeIdSavedAndRefreshed) {
    modal.Then(AsUser([&] {
        EXPECT_EQ(editor.windowTitle(), "Tarrowquill - New Assignment");
        EXPECT_FALSE(editor.ButtonDelete->isEnabled());
        EXPECT_EQ(editor.TextboxDateDue->text(), "Tuesday, March 10, 2026");
        // Filling the controls ran their handlers; activation cleared the flags after.
        EXPECT_FALSE(editor.Changed);
        editor.TextBoxDesc->setText("Worksheet");
        editor.ButtonOK->click();
    }));
    // The new record gets ID "4" from NextAssignmentID, which moves on to 5, and its due date is
    // stored as 2026/03/10.
    EXPECT_EQ(Command(0), EditorOutcome::Append);
    EXPECT_EQ(Descriptions(), QStringList({"Lab report", "Essay", "Quiz", "Worksheet"}));
    EXPECT_EQ(store.AssignmentID[4], "4");
    EXPECT_EQ(store.NextAssignmentID, 5);
    EXPECT_EQ(store.AssignmentDate[4], "2026/03/10");
    EXPECT_TRUE(store.AssignmentsSaved);
    EXPECT_EQ(owner.Refreshes, QStringList({"NewRecord"}));
    EXPECT_EQ(messages.count(), 0);
}

// OK in Edit mode stores even when nothing changed: the outcome is Replace, the values are the
// same, and a save and a refresh still happen.
TEST_F(EditorTest, OkInEditWithoutAChangeStillReplacesSavesAndRefreshes) {
    modal.Then(AsUser([&] {
        EXPECT_EQ(editor.windowTitle(), "Tarrowquill - Edit Assignment");
        EXPECT_TRUE(editor.ButtonDelete->isEnabled());
        EXPECT_EQ(editor.TextBoxDesc->text(), "Essay");
        editor.ButtonOK_Click();
    }));
    EXPECT_EQ(Command(2), EditorOutcome::Replace);
    EXPECT_EQ(Descriptions(), QStringList({"Lab report", "Essay", "Quiz"}));
    EXPECT_EQ(store.AssignmentID.values(), QStringList({"1", "2", "3"}));
    EXPECT_TRUE(store.AssignmentsSaved);
    EXPECT_EQ(owner.Refreshes, QStringList({"NewRecord"}));
}

TEST_F(EditorTest, CancelWithoutAChangeClosesAtOnceAndStoresNothing) {
    // Both a new record (0) and an edit (2) are covered. A message count of zero shows that no
    // question was asked.
    for (int position : {0, 2}) {
        modal.Then(AsUser([&] { editor.ButtonCancel_Click(); }));
        EXPECT_EQ(Command(position), EditorOutcome::Nothing);
        EXPECT_TRUE(editor.Cancelled);
        EXPECT_TRUE(editor.CloseForm);
    }
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(Descriptions(), QStringList({"Lab report", "Essay", "Quiz"}));
    EXPECT_FALSE(store.AssignmentsSaved);
    EXPECT_TRUE(owner.Refreshes.isEmpty());
}

TEST_F(EditorTest, CancelAfterAChangeAsksByModeAndNoKeepsEverything) {
    const struct {
        int position;
        const char* question;
    } cases[] = {{0, "Cancel this assignment?"}, {3, "Cancel all changes to this assignment?"}};
    for (const auto& c : cases) {
        // The recorder is cleared for each case, so each case must count exactly its own two
        // questions.
        messages.clear();
        modal.Then(AsUser([&] {
            editor.TextBoxDesc->setText("Changed text");
            // Each answer is queued before the click that asks. No keeps the editor open with its
            // text and flags as they were.
            messages.Answer(Answer::No);
            editor.ButtonCancel_Click();
            EXPECT_TRUE(editor.isVisible());
            EXPECT_TRUE(editor.Changed);
            EXPECT_FALSE(editor.Cancelled);
            EXPECT_FALSE(editor.CloseForm);
            EXPECT_EQ(editor.TextBoxDesc->text(), "Changed text");
            messages.Answer(Answer::Yes);
            editor.ButtonCancel_Click();
        }));
        EXPECT_EQ(Command(c.position), EditorOutcome::Nothing);
        ASSERT_EQ(messages.count(), 2);
        for (const platform::MessageRequest& m : messages.messages()) {
            EXPECT_EQ(m.text, c.question);
            EXPECT_EQ(m.buttons, platform::Buttons::YesNo);
            EXPECT_EQ(m.icon, platform::Icon::Information);
            EXPECT_EQ(m.title, "Tarrowquill");
        }
    }
    EXPECT_EQ(Descriptions(), QStringList({"Lab report", "Essay", "Quiz"}));
    EXPECT_TRUE(owner.Refreshes.isEmpty());
}

TEST_F(EditorTest, CloseBoxAndEscapeAskAsCancelAndNeverDestroyTheEditor) {
    QPointer<TestEditor> alive(&editor);
    modal.Then(AsUser([&] {
        editor.TextBoxDesc->setText("Changed text");
        messages.Answer(Answer::No);
        QCloseEvent close;
        QCoreApplication::sendEvent(&editor, &close);
        // An unaccepted close event means the close box, answered No, leaves the editor shown.
        EXPECT_FALSE(close.isAccepted());
        EXPECT_TRUE(editor.isVisible());
        messages.Answer(Answer::No);
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&editor, &escape);
        EXPECT_TRUE(editor.isVisible());
        messages.Answer(Answer::Yes);
        // Even when the close-box question is answered Yes, the query returns true, and the
        // QPointer below shows the editor object survived.
        EXPECT_TRUE(editor.Form_QueryUnload(kUnloadCloseBox));
    }));
    EXPECT_EQ(Command(1), EditorOutcome::Nothing);
    EXPECT_EQ(messages.count(), 3);
    EXPECT_EQ(messages.last().text, "Cancel all changes to this assignment?");
    ASSERT_TRUE(alive);
    // The program's own unload goes on without a question.
    EXPECT_FALSE(editor.Form_QueryUnload(kUnloadProgram));
    EXPECT_EQ(messages.count(), 3);
}

// The first Delete goes through the slot and the second through a real click. Only the Yes answer
// sets Deleted and CloseForm without setting Cancelled.
TEST_F(EditorTest, DeleteAnsweredNoStaysOpenYesRemovesTheRecord) {
    modal.Then(AsUser([&] {
        messages.Answer(Answer::No);
        editor.ButtonDelete_Click();
        EXPECT_TRUE(editor.isVisible());
        EXPECT_FALSE(editor.Deleted);
        messages.Answer(Answer::Yes);
        editor.ButtonDelete->click();
        EXPECT_TRUE(editor.Deleted);
        EXPECT_TRUE(editor.CloseForm);
        EXPECT_FALSE(editor.Cancelled);
    }));
    EXPECT_EQ(Command(2), EditorOutcome::Remove);
    ASSERT_EQ(messages.count(), 2);
    EXPECT_EQ(messages.last().text, "Are you sure you want to Delete this assignment?");
    EXPECT_EQ(Descriptions(), QStringList({"Lab report", "Quiz"}));
    // Removing position 2 leaves the other records' IDs as they were, without renumbering.
    EXPECT_EQ(store.AssignmentID.values(), QStringList({"1", "3"}));
    EXPECT_EQ(owner.Refreshes, QStringList({"NewRecord"}));
}

TEST_F(EditorTest, AFailingCheckShowsItsNoticeAndKeepsTheEditorOpen) {
    modal.Then(AsUser([&] {
        // Two spaces trim to nothing, so the check fails and the notice is the only message
        // recorded.
        editor.TextBoxDesc->setText("  ");
        editor.ButtonOK_Click();
        EXPECT_TRUE(editor.isVisible());
        EXPECT_FALSE(editor.CloseForm);
        EXPECT_EQ(editor.TextBoxDesc->text(), "  ");
        editor.TextBoxDesc->setText("Poster");
        editor.ButtonOK_Click();
    }));
    EXPECT_EQ(Command(0), EditorOutcome::Append);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, "Please enter a description.");
    EXPECT_EQ(messages.last().buttons, platform::Buttons::OK);
    EXPECT_EQ(messages.last().icon, platform::Icon::Information);
    EXPECT_EQ(messages.last().title, "Tarrowquill");
}

TEST_F(EditorTest, ABoxWithoutAnEditHandlerLeavesChangedFalse) {
    modal.Then(AsUser([&] {
        editor.TextBoxNotes->setText("typed");
        EXPECT_FALSE(editor.Changed);
        editor.ButtonCancel_Click();
    }));
    Command(1);
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(EditorTest, APickChangesTheRecordAndMakesCancelAsk) {
    modal.Then(AsUser([&] {
        // Pressing the date box opens the picker hosted by the editor. Its Tomorrow label here
        // yields March 11, 2026, which OK later stores as "2026/03/11".
        pickertest::Press(editor.TextboxDateDue);
        DatePicker& picker = editor.PickerHost()->Picker();
        ASSERT_TRUE(picker.isVisible());
        picker.LabelTomorrow_Click();
        EXPECT_TRUE(editor.Changed);
        EXPECT_EQ(editor.DueDateText, platform::FormatShortDate(QDate(2026, 3, 11)));
        // The pick set Changed, so Cancel asks. Answering No keeps the pick for OK.
        messages.Answer(Answer::No);
        editor.ButtonCancel_Click();
        ASSERT_EQ(messages.count(), 1);
        editor.ButtonOK_Click();
    }));
    EXPECT_EQ(Command(1), EditorOutcome::Replace);
    EXPECT_EQ(store.AssignmentDate[1], "2026/03/11");
}

TEST_F(EditorTest, FirstShowIsPlacedFromTheMainWindowLaterShowsWhereTheUserLeftIt) {
    modal.Then(AsUser([&] {
        // The first show is placed 250 by 50 pixels from the owner's main window.
        EXPECT_EQ(editor.pos(), owner.window.pos() + QPoint(250, 50));
        editor.move(40, 30);  // the user moves it
        // Text typed into the unconnected notes box survives Cancel without a question and shows
        // again on the next use.
        editor.TextBoxNotes->setText("kept");
        editor.ButtonCancel_Click();
    }));
    Command(1);
    EXPECT_FALSE(firstShow);
    modal.Then(AsUser([&] {
        EXPECT_EQ(editor.pos(), QPoint(40, 30));
        // What activation does not reset keeps its value from the last use.
        EXPECT_EQ(editor.TextBoxNotes->text(), "kept");
        editor.ButtonCancel_Click();
    }));
    Command(1);
    EXPECT_EQ(editor.Loads, 1);
}

TEST_F(EditorTest, ActivationSetsUpAndHidesThePicker) {
    // Starting the week on Monday makes the first day label "M".
    owner.StartDayofWeek = "Monday";
    modal.Then(AsUser([&] {
        DatePicker& picker = editor.PickerHost()->Picker();
        EXPECT_EQ(picker.Label("LabelCalDay", 0)->text(), "M");
        EXPECT_FALSE(picker.isVisible());
        EXPECT_TRUE(picker.TimerCalendar()->isActive());
        // The return from a dialog the editor opened activates it again.
        const int before = editor.Activations;
        // Activating another window and then the editor again counts as one more activation of the
        // editor.
        QWidget other;
        other.show();
        platform::ActivationTracker::Instance().NoteActivated(&other);
        platform::ActivationTracker::Instance().NoteActivated(&editor);
        EXPECT_EQ(editor.Activations, before + 1);
        editor.ButtonCancel_Click();
    }));
    Command(1);
}

// The cases share one fixture and run in order. The OK case replaces "Essay" with "Changed". The
// "Other" text typed in Cancel and close-box is discarded, so "Changed" stays. Delete then removes
// position 2.
TEST_F(EditorTest, AnActivationArrivingAfterTheEditorHidItselfFillsNothing) {
    // Each way of ending the use, on the second record; the activation that the click
    // asked for arrives after the editor hid itself.
    const struct {
        const char* end;
        std::function<void()> close;
        EditorOutcome outcome;
        QStringList descriptions;
    } cases[] = {
        {"OK",
         [&] { editor.ButtonOK->click(); },
         EditorOutcome::Replace,
         {"Lab report", "Changed", "Quiz"}},
        {"Cancel",
         [&] {
             messages.Answer(Answer::Yes);
             editor.ButtonCancel->click();
         },
         EditorOutcome::Nothing,
         {"Lab report", "Changed", "Quiz"}},
        {"close box",
         [&] {
             messages.Answer(Answer::Yes);
             editor.close();
         },
         EditorOutcome::Nothing,
         {"Lab report", "Changed", "Quiz"}},
        {"Delete",
         [&] {
             messages.Answer(Answer::Yes);
             editor.ButtonDelete->click();
         },
         EditorOutcome::Remove,
         {"Lab report", "Quiz"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.end);
        modal.Then(AsUser([&] {
            editor.TextBoxDesc->setText(c.end == std::string("OK") ? "Changed" : "Other");
            const int activations = editor.Activations;
            c.close();
            // The activation arrives after the editor hid itself. An unchanged count shows that it
            // never reached Form_Activate, so nothing was filled.
            ReportActivation(&editor);
            EXPECT_EQ(editor.Activations, activations);
        }));
        EXPECT_EQ(Command(2), c.outcome);
        EXPECT_EQ(Descriptions(), c.descriptions);
    }
}

TEST_F(EditorTest, HelpPictureEntersWhatsThisMode) {
    modal.Then(AsUser([&] {
        editor.picHelp_Click();
        EXPECT_TRUE(QWhatsThis::inWhatsThisMode());
        QWhatsThis::leaveWhatsThisMode();
        editor.ButtonCancel_Click();
    }));
    Command(1);
    EXPECT_EQ(platform::HelpId(editor.TextBoxDesc), 201);
}

// New ignores the deleted flag, and in New mode cancelled gives Nothing. In Edit mode deleted
// gives Remove even when cancelled is also set. Any other mode string gives Nothing.
TEST(EditorOutcome, FollowsModeAndFlags) {
    const struct {
        const char* mode;
        bool cancelled, deleted;
        EditorOutcome outcome;
    } cases[] = {
        {"New", true, false, EditorOutcome::Nothing},
        {"New", true, true, EditorOutcome::Nothing},
        {"New", false, false, EditorOutcome::Append},
        {"New", false, true, EditorOutcome::Append},
        {"Edit", false, false, EditorOutcome::Replace},
        {"Edit", false, true, EditorOutcome::Remove},
        {"Edit", true, true, EditorOutcome::Remove},
        {"Edit", true, false, EditorOutcome::Nothing},
        {"", false, false, EditorOutcome::Nothing},
        {"edit", false, false, EditorOutcome::Nothing},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OutcomeOf(c.mode, c.cancelled, c.deleted), c.outcome)
            << c.mode << c.cancelled << c.deleted;
}

TEST(EditorQuestionsTable, EveryEditorAsksItsOwnTexts) {
    EXPECT_EQ(TaskEditorQuestions().cancelNew, "Cancel this Task?");
    EXPECT_EQ(TaskEditorQuestions().cancelOther, "Cancel all changes to this Task?");
    EXPECT_EQ(TaskEditorQuestions().deleteQuestion, "Are you sure you want to Delete this Task?");
    EXPECT_EQ(EventEditorQuestions().cancelNew, "Cancel this Event?");
    EXPECT_EQ(EventEditorQuestions().cancelOther, "Cancel all changes to this Event?");
    EXPECT_EQ(EventEditorQuestions().deleteQuestion, "Are you sure you want to Delete this Event?");
    EXPECT_EQ(CourseScheduleQuestions().cancelNew, "Cancel changes to this Term's Class Schedule?");
    // The schedule editor asks the same text in both modes, and recurrence has no delete question.
    EXPECT_EQ(CourseScheduleQuestions().cancelOther, CourseScheduleQuestions().cancelNew);
    EXPECT_EQ(RecurrenceQuestions().cancelNew, "Cancel all changes?");
    EXPECT_TRUE(RecurrenceQuestions().deleteQuestion.isEmpty());
}

// With these questions the Delete button is hidden, and Cancel closes at once even after a change
// in New mode.
TEST(EditorWithoutQuestions, ClosesAtOnceAndHasNoDelete) {
    TestEditorOwner owner;
    EditorDialog select(owner, {QStringLiteral("Tarrowquill - Select Term"), QString(),
                                SelectCourseScheduleQuestions()});
    EXPECT_TRUE(select.ButtonDelete->isHidden());
    select.Mode = "New";
    select.Changed = true;
    select.ButtonCancel_Click();  // no question even after a change
    EXPECT_TRUE(select.Cancelled);
    EXPECT_TRUE(select.CloseForm);
}
