// The recurrence dialog and its hand-off with the event editor: the texts computed from the
// event date, the dialog's rules, its snapshot and confirmed Cancel, and the Change button.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "planner/EventCommands.h"
#include "planner/FrmEvent.h"
#include "planner/FrmRecurrence.h"
#include "planner/FrmTask.h"
#include "planner/RecurrenceTexts.h"
#include "planner/tests/PlannerTestHelpers.h"
#include "platform/Units.h"
#include "schedule/tests/StoreFixtures.h"

using namespace plannertest;
using editortest::AsUser;
using editortest::ReportActivation;
using platform::Answer;

// Each case pairs a date with its captions. The cases show how the ordinal is chosen: a fifth
// occurrence is called Last, as on 29 March 2024. A fourth occurrence is still Fourth when no
// later one fits in the month, as on 23 February 2023, where 23 + 7 = 30 runs past the 28th. The
// month's final day is called Last Day rather than by its weekday.
TEST(RecurrenceTexts, TheNthWeekdayAndTheCaptionsFollowTheEventDate) {
    const struct {
        QDate date;
        const char* monthlyThis;
        const char* monthlyNth;
        const char* yearlyNth;
    } cases[] = {
        {{2024, 3, 12},
         "The 12th of every month",
         "The Second Tuesday of every month",
         "The Second Tuesday of every March"},
        {{2024, 3, 31},
         "The 31st of every month",
         "The Last Day of every month",
         "The Last Day of every March"},
        {{2024, 3, 29},
         "The 29th of every month",
         "The Last Friday of every month",
         "The Last Friday of every March"},
        {{2024, 3, 22},
         "The 22nd of every month",
         "The Fourth Friday of every month",
         "The Fourth Friday of every March"},
        {{2024, 3, 11},
         "The 11th of every month",
         "The Second Monday of every month",
         "The Second Monday of every March"},
        {{2023, 2, 23},
         "The 23rd of every month",
         "The Fourth Thursday of every month",
         "The Fourth Thursday of every February"},
        {{2023, 2, 28},
         "The 28th of every month",
         "The Last Day of every month",
         "The Last Day of every February"},
        {{2024, 3, 1},
         "The 1st of every month",
         "The First Friday of every month",
         "The First Friday of every March"},
    };
    for (const auto& c : cases) {
        // The weekday choice is worked out once and shared by the monthly and yearly captions, so
        // both name the same occurrence.
        const NthWeekday choice = NthWeekdayOf(c.date);
        EXPECT_EQ(MonthlyThisDateCaption(c.date), c.monthlyThis);
        EXPECT_EQ(MonthlyNthCaption(choice), c.monthlyNth);
        // The yearly caption also takes the date, because it names the month, where the monthly
        // caption says "every month".
        EXPECT_EQ(YearlyNthCaption(choice, c.date), c.yearlyNth);
    }
    EXPECT_EQ(YearlyThisDateCaption(QDate(2024, 3, 12)), "The 12th of every March");
    // The teens take "th" (13th), while 21 takes "st" from its last digit.
    for (const auto& [day, text] : {std::pair{2, "2nd"}, std::pair{3, "3rd"}, std::pair{13, "13th"},
                                    std::pair{21, "21st"}, std::pair{30, "30th"}})
        EXPECT_EQ(DayWithSuffix(day), text);
}

namespace {

// The dialogs run modally, so each test queues the user's steps on the modal script before opening
// the editor. Each step then runs when its dialog shows.
class RecurrenceTest : public PlannerTest {
protected:
    frmEvent& e() { return *windows.Event(); }
    frmRecurrence& r() { return *windows.Recurrence(); }
    // The boxes run Monday first, so index 0 is Monday and index 1 is Tuesday.
    QCheckBox* Day(int mondayFirst) { return r().CheckBoxWeekday[std::size_t(mondayFirst)]; }
    // The list runs in the same Monday-first order as the stored seven-letter string, so "FTFFFFF"
    // matches {false, true, false, ...}.
    QList<bool> Weekdays() {
        QList<bool> days;
        for (QCheckBox* box : r().CheckBoxWeekday)
            days << box->isChecked();
        return days;
    }
    // The recurrence dialog's parts, in the order the Change button opens it, for the next
    // editor opened.
    void ThenRecurrence(std::function<void()> actions) { recurrenceSteps_.push_back(actions); }
    // The user's part in the event editor, then the recurrence dialog's parts.
    void Script(std::function<void()> actions) {
        // The event editor opens before any recurrence dialog it starts, so its steps go first,
        // followed by the queued recurrence steps in the order the Change button opens them.
        modal.Then(AsUser(std::move(actions)));
        for (auto& step : recurrenceSteps_)
            modal.Then(AsUser(std::move(step)));
        // Emptying the queue keeps these steps from running again for a later editor in the same
        // test.
        recurrenceSteps_.clear();
    }
    // A new event on the day, with the user's part in the editor.
    void NewEventOn(const QDate& day, std::function<void()> actions) {
        // The new event takes its date from the owner's selected date, which drives every caption
        // the dialog shows.
        owner.SelectedDate = day;
        Script(std::move(actions));
        // This call blocks while the editor is shown, which is why the script is queued before it.
        NewEvent(e(), owner, owner);
    }

private:
    // Holds the recurrence steps queued by ThenRecurrence, waiting for the next call to Script.
    std::vector<std::function<void()>> recurrenceSteps_;
};

}  // namespace

TEST_F(RecurrenceTest, ANewEventOpensTheDialogWithTheDefaultsOfItsDate) {
    ThenRecurrence([&] {
        EXPECT_EQ(r().windowTitle(), "Event Recurrence");
        EXPECT_TRUE(r().RadioRepeatNone->isChecked());
        // Only the event's own weekday is ticked; 12 March 2024 is a Tuesday.
        EXPECT_EQ(Weekdays(), QList<bool>({false, true, false, false, false, false, false}));
        EXPECT_FALSE(Day(1)->isEnabled());  // "None" disables the weekday boxes
        EXPECT_EQ(r().RadioMonthlyThisDate->text(), "The 12th of every month");
        EXPECT_EQ(r().RadioMonthlyUser->text(), "The Second Tuesday of every month");
        EXPECT_EQ(r().RadioYearlyThisDate->text(), "The 12th of every March");
        EXPECT_EQ(r().RadioYearlyUser->text(), "The Second Tuesday of every March");
        EXPECT_FALSE(r().CheckboxRepeatEndDate->isChecked());
        EXPECT_EQ(r().LabelRepeatEndDate->text(), "No End Date");
        // The end date starts as the event date, even with the end-date box unticked.
        EXPECT_EQ(r().TextboxRepeatEndDate->text(), "Tuesday, March 12, 2024");
        EXPECT_EQ(r().EndDate, QDate(2024, 3, 12));
        EXPECT_FALSE(r().Changed);
        // Opened and cancelled at once: no question.
        r().ButtonCancel->click();
    });
    // The editor's steps run first. Its Change click opens the dialog, which runs the step queued
    // above, and OK then saves.
    NewEventOn(QDate(2024, 3, 12), [&] {
        e().ButtonOpenRecur->click();
        EXPECT_TRUE(e().isVisible());
        e().ButtonOK->click();
    });
    // A cancel with nothing changed needs no confirmation, so no message was shown.
    EXPECT_EQ(messages.count(), 0);
    // Placed once, relative to the event editor.
    EXPECT_FALSE(owner.FirstShowRecurrence);
    // The first event saved into the empty folder sits at index 1.
    EXPECT_EQ(owner.Data.EventRecurrence[1], "None");
    EXPECT_EQ(owner.Data.EventRepeatDaily[1], "FTFFFFF");
}

TEST_F(RecurrenceTest, TheDialogsRulesModeTableOwnWeekdayEndDateCheckAndChangedDays) {
    ThenRecurrence([&] {
        // Choosing a repeat mode counts as a change of days and enables the weekday boxes.
        r().RadioRepeatDaily->click();
        EXPECT_TRUE(r().DaysChanged);
        EXPECT_TRUE(Day(0)->isEnabled());
        EXPECT_FALSE(r().RadioMonthlyUser->isEnabled());
        // The event's own weekday (Tuesday) cannot be taken out; others can.
        Day(1)->click();
        EXPECT_TRUE(Day(1)->isChecked());
        // Two clicks on Thursday tick it and untick it again, leaving it off.
        Day(3)->click();
        Day(3)->click();
        EXPECT_FALSE(Day(3)->isChecked());
        // Monday stays ticked, which gives the saved "TTFFFFF".
        Day(0)->click();

        // Monthly disables the weekday boxes and enables only the monthly radios; the yearly
        // radios stay disabled.
        r().RadioRepeatMonthly->click();
        EXPECT_FALSE(Day(0)->isEnabled());
        EXPECT_TRUE(r().RadioMonthlyUser->isEnabled());
        EXPECT_FALSE(r().RadioYearlyUser->isEnabled());
        r().RadioRepeatNone->click();
        EXPECT_FALSE(r().RadioMonthlyUser->isEnabled());
        r().RadioRepeatDaily->click();

        // An end date a day before the event date is refused while a mode is chosen.
        r().PickerHost()->PickDate(QDate(2024, 3, 11));
        EXPECT_TRUE(r().CheckboxRepeatEndDate->isChecked());
        EXPECT_EQ(r().LabelRepeatEndDate->text(), "End Date");
        // The end-date warning is answered in advance; the dialog stays open, so the user can pick
        // again.
        messages.Answer(Answer::OK);
        r().ButtonOK->click();
        EXPECT_EQ(messages.last().text, "The End Date is before the Event Date.");
        EXPECT_TRUE(r().isVisible());
        r().PickerHost()->PickDate(QDate(2024, 3, 12));  // the same day is accepted
        r().ButtonOK->click();
    });
    NewEventOn(QDate(2024, 3, 12), [&] {
        e().ButtonOpenRecur->click();
        // The editor's status, date label and recurring-picture colour all switch once a daily
        // series is confirmed.
        EXPECT_EQ(e().LabelRecurStatus->text(), "Daily");
        EXPECT_EQ(e().LabelDate->text(), "Start Date of the Series");
        EXPECT_EQ(e().PicRecurring->palette().color(QPalette::Window), QColor(245, 245, 220));
        EXPECT_TRUE(e().Changed);
        e().ButtonOK->click();
    });
    const Store& s = owner.Data;
    EXPECT_EQ(s.EventRecurrence[1], "Day");
    EXPECT_EQ(s.EventRepeatDaily[1], "TTFFFFF");
    EXPECT_EQ(s.EventEnd[1], "True");
    EXPECT_EQ(s.EventEndDate[1], "2024/03/12");
    // The end-date warning is the only message in the whole run.
    EXPECT_EQ(messages.count(), 1);

    // The end date alone (a pick, the box) does not change the days.
    ThenRecurrence([&] {
        // This is a second new event, stored at index 2, and its dialog again opens with None.
        r().CheckboxRepeatEndDate->click();
        r().PickerHost()->PickDate(QDate(2024, 6, 1));
        // A change to the end date alone marks the dialog changed but leaves DaysChanged false.
        EXPECT_TRUE(r().Changed);
        EXPECT_FALSE(r().DaysChanged);
        // With "None" chosen the end date is not checked.
        r().ButtonOK->click();
    });
    NewEventOn(QDate(2024, 3, 12), [&] {
        e().ButtonOpenRecur->click();
        e().ButtonOK->click();
    });
}

TEST_F(RecurrenceTest, ConfirmedCancelRestoresWhatTheDialogShowedWhenItOpened) {
    ThenRecurrence([&] {
        // Several changes, then Cancel confirmed with Yes, must put back what the dialog first
        // showed.
        r().RadioRepeatMonthly->click();
        r().RadioMonthlyUser->click();
        r().PickerHost()->PickDate(QDate(2024, 9, 30));
        messages.Answer(Answer::Yes);
        r().ButtonCancel->click();
    });
    ThenRecurrence([&] {
        r().RadioRepeatYearly->click();
        // Saturday (index 5) is ticked directly, without a click, so the only record of it is the
        // box's own state.
        Day(5)->setChecked(true);
        // The close box asks the same question; No keeps everything.
        messages.Answer(Answer::No);
        // Closing asks the same question as Cancel. Answered No, it keeps the dialog open with the
        // yearly choice intact.
        r().close();
        EXPECT_TRUE(r().isVisible());
        EXPECT_TRUE(r().RadioRepeatYearly->isChecked());
        messages.Answer(Answer::Yes);
        r().close();
    });
    // The first Change click runs the Cancel step and the second runs the close step. The checks
    // in between see the restored state.
    NewEventOn(QDate(2024, 3, 12), [&] {
        e().ButtonOpenRecur->click();
        EXPECT_TRUE(r().RadioRepeatNone->isChecked());
        EXPECT_TRUE(r().RadioMonthlyThisDate->isChecked());
        EXPECT_FALSE(r().CheckboxRepeatEndDate->isChecked());
        EXPECT_EQ(r().LabelRepeatEndDate->text(), "No End Date");
        EXPECT_EQ(r().TextboxRepeatEndDate->text(), "Tuesday, March 12, 2024");
        EXPECT_EQ(r().EndDate, QDate(2024, 3, 12));
        EXPECT_EQ(e().LabelRecurStatus->text(), "No");
        e().ButtonOpenRecur->click();
        // The Saturday ticked before the confirmed close is gone; only Tuesday is left.
        EXPECT_EQ(Weekdays(), QList<bool>({false, true, false, false, false, false, false}));
        EXPECT_FALSE(owner.ClearEventExceptions);
        e().ButtonOK->click();
    });
    // Three messages: the confirmed Cancel, the close answered No, and the close answered Yes.
    ASSERT_EQ(messages.count(), 3);
    EXPECT_EQ(messages.messages().at(0).text, "Cancel all changes?");
    EXPECT_EQ(owner.Data.EventRecurrence[1], "None");
}

TEST_F(RecurrenceTest, ReturningFromTheDialogKeepsTheEditorsInputAndAStoredSeriesLoads) {
    fixtures::EventSpec spec;
    // Stored series: Monday, Wednesday and Friday, until 28 June. The "False" same-date flag
    // selects the monthly radio for the Nth weekday.
    spec.date = "2024/03/04";  // a Monday
    spec.recurrence = "Day";
    spec.daily = "TFTFTFF";
    spec.sameDate = "False";
    spec.end = "True";
    spec.endDate = "2024/06/28";
    const int k = fixtures::AddEvent(owner.Data, spec);
    ThenRecurrence([&] {
        EXPECT_TRUE(r().RadioRepeatDaily->isChecked());
        EXPECT_EQ(Weekdays(), QList<bool>({true, false, true, false, true, false, false}));
        EXPECT_TRUE(r().CheckboxRepeatEndDate->isChecked());
        EXPECT_EQ(r().TextboxRepeatEndDate->text(), "Friday, June 28, 2024");
        EXPECT_TRUE(r().RadioMonthlyUser->isChecked());
        // 4 March 2024 is the month's first Monday, so the Nth-weekday caption names the First
        // Monday.
        EXPECT_EQ(r().RadioMonthlyUser->text(), "The First Monday of every month");
        r().RadioRepeatMonthly->click();
        r().ButtonOK->click();
    });
    // Opening a stored series asks whether to edit the whole series, so this answer is queued
    // before the editor opens.
    messages.Answer(Answer::Yes);  // the whole series
    Script([&] {
        EXPECT_EQ(e().LabelDate->text(), "Start Date of the Series");
        EXPECT_EQ(e().LabelRecurStatus->text(), "Daily");
        e().TextBoxEvent->setText("Renamed");
        e().ButtonOpenRecur->click();
        // Text typed in the editor before opening the dialog survives the return from it.
        EXPECT_EQ(e().TextBoxEvent->text(), "Renamed");
        EXPECT_EQ(e().LabelRecurStatus->text(), "Monthly");
        e().ButtonOK->click();
    });
    EditEvent(e(), owner, owner, k);
    const Store& s = owner.Data;
    EXPECT_EQ(s.EventDesc[k], "Renamed");
    EXPECT_EQ(s.EventRecurrence[k], "Month");
    // Monthly with the Nth-weekday radio stores "False" together with its ordinal and weekday.
    EXPECT_EQ(s.EventSameDate[k], "False");  // the monthly radios
    EXPECT_EQ(s.EventRepeatNumber[k], "First");
    EXPECT_EQ(s.EventRepeatDay[k], "Monday");
    // The weekday string is kept unchanged though the mode is now monthly.
    EXPECT_EQ(s.EventRepeatDaily[k], "TFTFTFF");
}

TEST_F(RecurrenceTest, ActivationsArrivingAfterTheDialogsHidThemselvesLeaveWhatTheUserSaw) {
    // Each click on OK asks for its window's activation, which the window system reports
    // after the window hid itself.
    ThenRecurrence([&] {
        r().RadioRepeatDaily->click();
        r().ButtonOK->click();
        // The activation is reported after OK has already hidden the dialog.
        ReportActivation(&r());
    });
    NewEventOn(QDate(2026, 3, 10), [&] {
        e().TextBoxEvent->setText("Gym");
        e().ButtonOpenRecur->click();
        ReportActivation(&r());  // later still
        // This activation comes from the click on OK and is reported while the editor is still
        // shown.
        ReportActivation(&e());  // the click on OK, while the editor is shown
        e().ButtonOK->click();
        ReportActivation(&e());
    });
    // Reading the saved file back shows that the late activations changed neither the text nor the
    // recurrence.
    const Store file = Reloaded(LoadEvents);
    EXPECT_EQ(file.EventDesc.values(), QStringList({"Gym"}));
    EXPECT_EQ(file.EventRecurrence.values(), QStringList({"Day"}));
}

TEST_F(RecurrenceTest, ChangeIsRefusedForAChildAndWarnsAboutExceptions) {
    fixtures::EventSpec spec;
    spec.date = "2024/03/12";
    const int child = fixtures::AddEvent(owner.Data, spec);
    // A parent ID marks the event as an exception within a series, and such an event may not start
    // a new recurrence.
    owner.Data.EventParentID.replace(child, "40");
    modal.Then(AsUser([&] {
        e().ButtonOpenRecur->click();
        EXPECT_EQ(messages.last().text,
                  "This event is an exception in a series of recurring events. It cannot be "
                  "changed to a new recurring event.");
        e().ButtonOK->click();
    }));
    EditEvent(e(), owner, owner, child);
    // Only the editor was shown, because the recurrence dialog never opened for the child event.
    EXPECT_EQ(modal.shown(), 1);

    spec.recurrence = "Day";
    spec.daily = "FTFFFFF";
    // An exception date gives the series exceptions, so the Change button warns before opening the
    // dialog.
    spec.exceptions = "2024/03/19";
    const int series = fixtures::AddEvent(owner.Data, spec);
    // Each case holds the answer to the exception warning, whether the days are altered, and
    // whether the exceptions end up cleared.
    const struct {
        Answer warning;
        bool touchDays;
        bool cleared;
    } cases[] = {{Answer::No, true, false},
                 {Answer::Cancel, true, false},
                 {Answer::Yes, false, false},
                 {Answer::Yes, true, true}};
    for (const auto& c : cases) {
        messages.clear();
        messages.Answer(Answer::Yes);  // the whole series
        // Only Yes opens the dialog, so recurrence steps are queued only for Yes.
        if (c.warning == Answer::Yes)
            ThenRecurrence([&] {
                // Clicking Friday alters the days. With Yes but no change of days, the exceptions
                // are kept.
                if (c.touchDays) Day(4)->click();
                r().ButtonOK->click();
            });
        Script([&] {
            messages.Answer(c.warning);
            e().ButtonOpenRecur->click();
            EXPECT_TRUE(
                messages.last().text.startsWith("There are exceptions to this recurring "
                                                "event."));
            EXPECT_EQ(messages.last().buttons, platform::Buttons::YesNoCancel);
            EXPECT_EQ(owner.ClearEventExceptions, c.cleared);
            // A changed editor confirms its Cancel, so that confirmation is answered Yes.
            if (e().Changed) messages.Answer(Answer::Yes);
            e().ButtonCancel->click();
        });
        EditEvent(e(), owner, owner, series);
    }
}

TEST_F(RecurrenceTest, PickingANewDateEndsTheRecurrenceAndOffersTheNewDatesOptions) {
    ThenRecurrence([&] {
        // The first dialog sets a yearly series on 12 March.
        r().RadioRepeatYearly->click();
        r().ButtonOK->click();
    });
    ThenRecurrence([&] {
        EXPECT_TRUE(r().RadioRepeatNone->isChecked());
        // The later opening follows the new date, 29 March 2024, which is a Friday and that
        // month's last Friday.
        EXPECT_EQ(Weekdays(), QList<bool>({false, false, false, false, true, false, false}));
        EXPECT_EQ(r().RadioYearlyUser->text(), "The Last Friday of every March");
        r().ButtonOK->click();
    });
    NewEventOn(QDate(2024, 3, 12), [&] {
        e().ButtonOpenRecur->click();
        EXPECT_EQ(e().LabelDate->text(), "Start Date of the Series");
        messages.Answer(Answer::OK);
        // Picking a new date for a recurring event drops its recurrence, shows this notice and
        // marks the exceptions to be cleared.
        e().PickerHost()->PickDate(QDate(2024, 3, 29));
        EXPECT_EQ(messages.last().text,
                  "This event is no longer recurring. Click the Change button to set recurrences "
                  "for the new date.");
        EXPECT_TRUE(owner.ClearEventExceptions);
        EXPECT_EQ(e().LabelRecurStatus->text(), "No");
        EXPECT_EQ(e().LabelDate->text(), "Start Date of the Series");  // kept
        e().ButtonOpenRecur->click();
        e().ButtonOK->click();
    });
    EXPECT_EQ(owner.Data.EventDate[1], "2024/03/29");
    EXPECT_EQ(owner.Data.EventRecurrence[1], "None");
    // The saved weekday string, ordinal and weekday all come from the new date, even though
    // recurrence is None.
    EXPECT_EQ(owner.Data.EventRepeatDaily[1], "FFFFTFF");
    EXPECT_EQ(owner.Data.EventRepeatNumber[1], "Last");
    EXPECT_EQ(owner.Data.EventRepeatDay[1], "Friday");
}

TEST_F(RecurrenceTest, EachDatePickerOpensUnderItsDateBox) {
    // Twips within the editor: the bottom left corner of each date box.
    const struct {
        EditorDialog* editor;
        int target;
        QPoint twips;
    } places[] = {{windows.Task(), 0, {2640, 675}},
                  {windows.Task(), 1, {1440, 2235}},
                  {&e(), 0, {1920, 675}},
                  {&r(), 0, {2640, 675}}};
    // The picker place is given in pixels. Multiplying by kTwipsPerPixel lets it be compared with
    // the twip positions in the table, and the task editor has two date targets.
    for (const auto& p : places)
        EXPECT_EQ(p.editor->PickerHost()->PickerPlace(p.target) * platform::kTwipsPerPixel, p.twips)
            << p.editor->objectName().toStdString() << " " << p.target;
}
