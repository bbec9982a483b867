// The event commands end to end: new events and series, a series edited whole or in one
// occurrence, deleting one occurrence or a whole series with its child events, each with
// the store and events.xml checked afterwards.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "planner/EventCommands.h"
#include "planner/FrmEvent.h"
#include "planner/FrmRecurrence.h"
#include "planner/tests/PlannerTestHelpers.h"
#include "schedule/tests/StoreFixtures.h"

using namespace plannertest;
using editortest::AsUser;
using platform::Answer;

namespace {

// Compared with the first recorded message, including its \r\n line breaks.
const QString kSeriesQuestion = QStringLiteral(
    "This is a recurring event.\r\n\r\nClick 'Yes' to edit the series. Click 'No' to edit this "
    "specific event.");

// e() and r() dereference the windows' pointers unchecked, relying on the windows being loaded for
// each test.
class EventCommandsTest : public PlannerTest {
protected:
    frmEvent& e() { return *windows.Event(); }
    frmRecurrence& r() { return *windows.Recurrence(); }

    // Events with ids 1 to n in the order given; ids go on from NextEventID.
    int Add(const QString& desc, const QString& recurrence = QStringLiteral("None"),
            const QString& parent = QString()) {
        fixtures::EventSpec spec;
        spec.date = "2024/05/03";  // a Friday
        spec.desc = desc;
        spec.recurrence = recurrence;
        spec.daily = "FFFFTFF";
        // The returned position is also the new id, so three Adds give ids 1 to 3 and NextEventID
        // 4.
        const int k = fixtures::AddEvent(owner.Data, spec);
        // The parent is set after adding; an empty parent marks a top-level event.
        owner.Data.EventParentID.replace(k, parent);
        owner.Data.NextEventID = k + 1;
        return k;
    }
    QStringList Descs(const Store& s) const { return s.EventDesc.values(); }
    QStringList Ids(const Store& s) const { return s.EventID.values(); }
    // Runs EditEvent with the answer to the series question and the user's part in the
    // editor (none: the editor must not open).
    void Edit(int k, Answer answer, std::function<void()> actions = {}) {
        // The answer is queued before the editor opens because the series question comes first.
        messages.Answer(answer);
        Edit(k, std::move(actions));
    }
    // The same for an event that is not asked about.
    void Edit(int k, std::function<void()> actions) {
        // With no actions nothing is queued for the editor, so these calls expect it not to open.
        if (actions) modal.Then(AsUser(std::move(actions)));
        EditEvent(e(), owner, owner, k);
    }
};

}  // namespace

TEST_F(EventCommandsTest, NewOneTimeEventsAndSeriesAreAppendedWithTheNextIdAndSaved) {
    owner.Data.NextEventID = 5;
    // A new event takes the selected Wednesday as its date and as its one daily day, "FFTFFFF".
    owner.SelectedDate = QDate(2024, 5, 8);  // a Wednesday
    modal.Then(AsUser([&] {
        e().TextBoxEvent->setText("Dentist");
        e().ButtonOK->click();
    }));
    NewEvent(e(), owner, owner);
    // A daily series on Monday and Wednesday, and a monthly one on the nth weekday.
    modal.Then(AsUser([&] {
        e().TextBoxEvent->setText("Gym");
        e().ButtonOpenRecur->click();
        e().ButtonOK->click();
    }));
    modal.Then(AsUser([&] {
        r().RadioRepeatDaily->click();
        // Adds a second day to the Wednesday, giving "TFTFFFF" for the series.
        r().CheckBoxWeekday[0]->click();
        r().ButtonOK->click();
    }));
    NewEvent(e(), owner, owner);
    modal.Then(AsUser([&] {
        e().TextBoxEvent->setText("Club");
        e().ButtonOpenRecur->click();
        e().ButtonOK->click();
    }));
    modal.Then(AsUser([&] {
        r().RadioRepeatMonthly->click();
        // Chooses the nth-weekday option: EventSameDate is "False" for this series only, and the
        // 8th gives (8-1)/7 = 1, "Second" "Wednesday".
        r().RadioMonthlyUser->click();
        r().ButtonOK->click();
    }));
    NewEvent(e(), owner, owner);

    const Store file = Reloaded(LoadEvents);
    // Checks both the store in memory and the store reloaded from the file.
    for (const Store* s : {static_cast<const Store*>(&owner.Data), &file}) {
        EXPECT_EQ(Ids(*s), QStringList({"5", "6", "7"}));
        EXPECT_EQ(Descs(*s), QStringList({"Dentist", "Gym", "Club"}));
        EXPECT_EQ(s->EventDate.values(), QStringList(3, "2024/05/08"));
        EXPECT_EQ(s->EventRecurrence.values(), QStringList({"None", "Day", "Month"}));
        EXPECT_EQ(s->EventRepeatDaily.values(), QStringList({"FFTFFFF", "TFTFFFF", "FFTFFFF"}));
        EXPECT_EQ(s->EventSameDate.values(), QStringList({"True", "True", "False"}));
        EXPECT_EQ(s->EventRepeatNumber.values(), QStringList(3, "Second"));
        EXPECT_EQ(s->EventRepeatDay.values(), QStringList(3, "Wednesday"));
        EXPECT_EQ(s->EventEnd.values(), QStringList(3, "False"));
        EXPECT_EQ(s->EventEndDate.values(), QStringList(3, "2024/05/08"));
        EXPECT_EQ(s->EventExceptions.values(), QStringList(3, ""));
        EXPECT_EQ(s->EventParentID.values(), QStringList(3, ""));
    }
    // Three events numbered from 5 leave the next id at 8.
    EXPECT_EQ(owner.Data.NextEventID, 8);
    EXPECT_EQ(owner.Refreshes, QStringList(3, "NewRecord"));
}

TEST_F(EventCommandsTest, AOneTimeEventOpensWithoutTheQuestionAndKeepsItsIdAndPosition) {
    Add("Before");
    const int k = Add("Lunch");
    Add("After");
    // The series caption is set, yet a one-time event still shows "Date".
    owner.EventDateCaption = "Start Date of the Series";
    modal.Then(AsUser([&] {
        EXPECT_EQ(e().windowTitle(), "Tarrowquill - Edit Event");
        EXPECT_EQ(e().LabelDate->text(), "Date");
        EXPECT_EQ(e().TextboxEventStartDate->text(), "Friday, May 3, 2024");
        EXPECT_TRUE(e().ButtonDelete->isEnabled());
        e().TextBoxEvent->setText("Long lunch");
        e().ButtonOK->click();
    }));
    EditEvent(e(), owner, owner, k);
    // A one-time event is never asked the series question.
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(Descs(owner.Data), QStringList({"Before", "Long lunch", "After"}));
    EXPECT_EQ(Ids(owner.Data), QStringList({"1", "2", "3"}));
    EXPECT_EQ(Descs(Reloaded(LoadEvents)), QStringList({"Before", "Long lunch", "After"}));
}

TEST_F(EventCommandsTest, CancelInTheQuestionOrTheEditorChangesNothing) {
    const int k = Add("Series", "Day");
    // Cancel at the question returns before the editor is shown.
    Edit(k, Answer::Cancel);
    EXPECT_EQ(modal.shown(), 0);
    // Yes and No each open the editor; Cancel after a change asks for confirmation, answered Yes.
    for (Answer answer : {Answer::Yes, Answer::No})
        Edit(k, answer, [&] {
            e().TextBoxEvent->setText("Changed");
            messages.Answer(Answer::Yes);
            e().ButtonCancel->click();
        });
    // Five messages: the first question, then a question and a cancel confirmation for each of the
    // two runs; index 2 is the first confirmation.
    EXPECT_EQ(messages.count(), 5);
    EXPECT_EQ(messages.messages().at(0).text, kSeriesQuestion);
    EXPECT_EQ(messages.messages().at(0).buttons, platform::Buttons::YesNoCancel);
    EXPECT_EQ(messages.messages().at(2).text, "Cancel all changes to this Event?");
    EXPECT_EQ(Descs(owner.Data), QStringList({"Series"}));
    // Nothing was written to the file.
    EXPECT_FALSE(owner.Data.EventsSaved);
    EXPECT_TRUE(owner.Refreshes.isEmpty());
}

TEST_F(EventCommandsTest, OneOccurrenceBecomesAChildAndTheSelectedDayAnException) {
    const int k = Add("Series", "Day");
    // An existing exception; the new one is appended after a space.
    owner.Data.EventExceptions.replace(k, "2024/05/03");
    owner.Data.EventReminderAlarm.replace(k, "2024/05/03 08:30:00");
    Add("Other");
    // The selected day is the occurrence being edited.
    owner.SelectedDate = QDate(2024, 5, 10);
    Edit(k, Answer::No, [&] {
        EXPECT_EQ(e().LabelDate->text(), "Date");
        EXPECT_EQ(e().TextboxEventStartDate->text(), "Friday, May 10, 2024");
        EXPECT_EQ(e().LabelRecurStatus->text(), "No");
        e().TextBoxEvent->setText("Moved occurrence");
        // Moved to another day: the exception is still the selected day.
        e().PickerHost()->PickDate(QDate(2024, 5, 12));
        e().ButtonOK->click();
    });
    const Store file = Reloaded(LoadEvents);
    for (const Store* s : {static_cast<const Store*>(&owner.Data), &file}) {
        // The detached occurrence is appended at the end and gets id 3.
        EXPECT_EQ(Ids(*s), QStringList({"1", "2", "3"}));
        EXPECT_EQ(Descs(*s), QStringList({"Series", "Other", "Moved occurrence"}));
        EXPECT_EQ(s->EventExceptions[1], "2024/05/03 2024/05/10");
        EXPECT_EQ(s->EventRecurrence[1], "Day");
        // The series' own alarm stays as it was.
        EXPECT_EQ(s->EventReminderAlarm[1], "2024/05/03 08:30:00");
        EXPECT_EQ(s->EventDate[3], "2024/05/12");
        EXPECT_EQ(s->EventRecurrence[3], "None");
        EXPECT_EQ(s->EventExceptions[3], "");
        EXPECT_EQ(s->EventParentID[3], "1");
    }
    // Only the child took an id.
    EXPECT_EQ(owner.Data.NextEventID, 4);

    // Editing the child asks nothing, keeps its parent; deleting it keeps the exception.
    messages.clear();
    // The child has a parent, so no question is asked.
    Edit(3, [&] {
        EXPECT_EQ(e().LabelDate->text(), "Date");
        e().TextBoxEvent->setText("Child");
        e().ButtonOK->click();
    });
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(owner.Data.EventParentID[3], "1");
    EXPECT_EQ(owner.Data.EventDesc[3], "Child");
    // The delete confirmation is answered Yes; removing the child leaves the parent's exceptions
    // as they were.
    Edit(3, [&] {
        messages.Answer(Answer::Yes);
        e().ButtonDelete->click();
    });
    EXPECT_EQ(messages.last().text, "Are you sure you want to Delete this Event?");
    EXPECT_EQ(Descs(owner.Data), QStringList({"Series", "Other"}));
    EXPECT_EQ(Reloaded(LoadEvents).EventExceptions[1], "2024/05/03 2024/05/10");
}

TEST_F(EventCommandsTest, DeletingOneOccurrenceOnlyAddsTheException) {
    // A monthly series where only the 3 June occurrence is deleted.
    const int k = Add("Series", "Month");
    owner.SelectedDate = QDate(2024, 6, 3);
    Edit(k, Answer::No, [&] {
        messages.Answer(Answer::Yes);
        e().ButtonDelete->click();
    });
    // No record is added or removed and no id is taken: only the exception changes.
    EXPECT_EQ(owner.Data.count(Kind::Event), 1);
    EXPECT_EQ(owner.Data.EventExceptions[1], "2024/06/03");
    EXPECT_EQ(owner.Data.NextEventID, 2);
    EXPECT_EQ(Reloaded(LoadEvents).EventExceptions[1], "2024/06/03");
    EXPECT_EQ(owner.Refreshes, QStringList({"NewRecord"}));
}

TEST_F(EventCommandsTest, DeletingASeriesRemovesItsChildrenWhereverTheyStand) {
    Add("First");
    // Parent "4" is the series added fourth; "40" matches no event and must stay.
    Add("Child before", "None", "4");
    Add("Unrelated child", "None", "40");
    const int series = Add("Series", "Year");
    Add("Child after", "None", "4");
    Add("Last");
    Edit(series, Answer::Yes, [&] {
        // Editing the whole series labels the date as the series start.
        EXPECT_EQ(e().LabelDate->text(), "Start Date of the Series");
        messages.Answer(Answer::Yes);
        e().ButtonDelete->click();
    });
    const QStringList left({"First", "Unrelated child", "Last"});
    EXPECT_EQ(Descs(owner.Data), left);
    EXPECT_EQ(Descs(Reloaded(LoadEvents)), left);
    // A record without an id has no children: the events without a parent all stay.
    EXPECT_EQ(RemoveChildEvents(owner.Data, QString()), 0);
    EXPECT_EQ(Descs(owner.Data), left);
}

TEST_F(EventCommandsTest, NewDaysForASeriesWithExceptionsDropTheExceptionsAndTheChildren) {
    const int series = Add("Series", "Day");
    owner.Data.EventExceptions.replace(series, "2024/05/10 2024/05/17");
    Add("Child", "None", "1");
    Add("Other");
    // Without new days the exceptions and the child stay.
    Edit(series, Answer::Yes, [&] {
        e().TextBoxEvent->setText("Series renamed");
        e().ButtonOK->click();
    });
    EXPECT_EQ(Descs(owner.Data), QStringList({"Series renamed", "Child", "Other"}));
    EXPECT_EQ(owner.Data.EventExceptions[1], "2024/05/10 2024/05/17");

    messages.Answer(Answer::Yes);  // the whole series
    modal.Then(AsUser([&] {
        // Queued before ButtonOpenRecur so the question about losing the exceptions is answered
        // Yes.
        messages.Answer(Answer::Yes);  // lose the exceptions
        e().ButtonOpenRecur->click();
        EXPECT_TRUE(owner.ClearEventExceptions);
        e().ButtonOK->click();
    }));
    modal.Then(AsUser([&] {
        // Adds day 0 to the stored pattern, changing "FFFFTFF" to "TFFFTFF".
        r().CheckBoxWeekday[0]->click();
        r().ButtonOK->click();
    }));
    EditEvent(e(), owner, owner, series);
    // New days dropped the child together with the exceptions.
    EXPECT_EQ(Descs(owner.Data), QStringList({"Series renamed", "Other"}));
    EXPECT_EQ(owner.Data.EventExceptions[1], "");
    EXPECT_EQ(owner.Data.EventRepeatDaily[1], "TFFFTFF");
    EXPECT_EQ(Reloaded(LoadEvents).EventExceptions.values(), QStringList({"", ""}));
}

TEST_F(EventCommandsTest, StoredTextsLongerThanTheTypingLimitsOpenAndStayWhole) {
    // The description and notes are longer than the editors' typing limits, so this checks that
    // stored texts open and save uncut.
    const int k = Add(QString(150, 'e'));
    const QString notes = QString(25000, 'n') + "\r\nlast";
    owner.Data.EventNotes.replace(k, notes);
    modal.Then(AsUser([&] {
        EXPECT_EQ(e().TextBoxEvent->text(), QString(150, 'e'));
        // 25000 characters plus "\r\nlast" are 25006 characters; the editor shows 25005 because
        // \r\n becomes one line break.
        EXPECT_EQ(e().TextBoxNotes->toPlainText().size(), 25005);
        e().ButtonOK->click();
    }));
    EditEvent(e(), owner, owner, k);
    for (const Store& s : {owner.Data, Reloaded(LoadEvents)}) {
        EXPECT_EQ(s.EventDesc[k], QString(150, 'e'));
        // The stored notes come back with their \r\n, equal to the original.
        EXPECT_EQ(s.EventNotes[k], notes);
    }
}
