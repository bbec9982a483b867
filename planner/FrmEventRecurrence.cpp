// The recurrence hand-off between the event editor and the recurrence dialog: the
// defaults for a date, a stored recurrence put into the dialog, the date picker's reset,
// and the Change button that opens the dialog and copies the chosen mode back.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "planner/FrmEvent.h"
#include "planner/FrmRecurrence.h"
#include "planner/PlannerHost.h"
#include "planner/RecurrenceTexts.h"
#include "platform/Activation.h"
#include "platform/LocaleFormats.h"
#include "platform/Messages.h"
#include "schedule/RowCommon.h"
#include "store/StoredDates.h"

namespace {

// Maps the stored recurrence code to the status label's text. Any code other than "Day", "Month"
// or "Year" shows as "No", including "None", an empty code and an unknown one.
QString StatusOf(const QString& recurrence) {
    if (recurrence == QLatin1String("Day")) return QStringLiteral("Daily");
    if (recurrence == QLatin1String("Month")) return QStringLiteral("Monthly");
    if (recurrence == QLatin1String("Year")) return QStringLiteral("Yearly");
    return QStringLiteral("No");
}

}  // namespace

// The monthly and yearly nth-weekday fields take the same number and day from NthWeekdayOf, so
// both options describe the same weekday of EventDateValue. All four captions are rewritten on
// each call, so they follow the current date. It runs last in ResetEventRecurrence and
// LoadEventRecurrence, after the options have been chosen.
void frmEvent::ComputeRepeatChoices() {
    const NthWeekday choice = NthWeekdayOf(EventDateValue);
    MonthlyRepeatNumber = YearlyRepeatNumber = choice.number;
    MonthlyRepeatDay = YearlyRepeatDay = choice.day;
    frmRecurrence& r = recurrence_;
    r.RadioMonthlyThisDate->setText(MonthlyThisDateCaption(EventDateValue));
    r.RadioMonthlyUser->setText(MonthlyNthCaption(choice));
    r.RadioYearlyThisDate->setText(YearlyThisDateCaption(EventDateValue));
    r.RadioYearlyUser->setText(YearlyNthCaption(choice, EventDateValue));
}

// Sets the exchange fields and the dialog together so that they agree: no recurrence, no end date,
// an end date equal to the event date, only the event's own weekday ticked, and the "this date"
// options. EventDateValue must already hold the new date, because every default here is taken from
// it.
void frmEvent::ResetEventRecurrence() {
    LabelRecurStatus->setText(QStringLiteral("No"));
    ShowRecurringPanel(false);
    Recurrence = QStringLiteral("None");
    SameDate = QStringLiteral("False");
    RepeatNumber = QStringLiteral("First");
    RepeatDay = QStringLiteral("Day");
    RepeatDaily = QStringLiteral("FFFFFFF");
    EndFlag = QStringLiteral("False");
    EndDateText = platform::FormatShortDate(EventDateValue);
    EndDateValue = EventDateValue;

    frmRecurrence& r = recurrence_;
    r.ChooseMode(r.RadioRepeatNone);
    r.SetEndFlag(false);
    r.ShowEndDate(EndDateValue);
    r.EndDate = EndDateValue;
    // dayOfWeek runs from 1 for Monday to 7 for Sunday, so subtracting 1 gives the dialog's
    // Monday-first box index. A Wednesday gives 2, so only box 2 stays ticked.
    const int own = EventDateValue.dayOfWeek() - 1;  // Monday first
    for (int i = 0; i < 7; ++i)
        r.SetWeekday(i, i == own);
    r.ChooseOption(r.RadioMonthlyThisDate);
    r.ChooseOption(r.RadioYearlyThisDate);
    ComputeRepeatChoices();
}

void frmEvent::LoadEventRecurrence() {
    frmRecurrence& r = recurrence_;
    LabelRecurStatus->setText(StatusOf(Recurrence));
    r.ChooseMode(Recurrence == QLatin1String("Day")     ? r.RadioRepeatDaily
                 : Recurrence == QLatin1String("Month") ? r.RadioRepeatMonthly
                 : Recurrence == QLatin1String("Year")  ? r.RadioRepeatYearly
                                                        : r.RadioRepeatNone);
    ShowRecurringPanel(Recurrence != QLatin1String("None"));

    // A stored end date that does not read gives the event date.
    EndDateValue = ReadDateText(EndDateText);
    if (!EndDateValue.isValid()) EndDateValue = EventDateValue;
    r.EndDate = EndDateValue;
    r.ShowEndDate(EndDateValue);
    r.SetEndFlag(FlagReadsTrue(EndFlag));

    // RepeatDaily holds one character per weekday, Monday first, and only "T" ticks a box.
    // "FFTFFFF" ticks Wednesday alone. A text that is too short leaves the missing days unticked,
    // although SetWeekday re-ticks the event's own weekday.
    for (int i = 0; i < 7; ++i)
        r.SetWeekday(i, RepeatDaily.mid(i, 1) == QLatin1String("T"));

    // The single SameDate flag drives both the monthly and the yearly options, so they always load
    // in step. A flag that reads true picks "this date"; anything else picks the nth-weekday
    // choice.
    const bool sameDate = FlagReadsTrue(SameDate);
    r.ChooseOption(sameDate ? r.RadioMonthlyThisDate : r.RadioMonthlyUser);
    r.ChooseOption(sameDate ? r.RadioYearlyThisDate : r.RadioYearlyUser);
    ComputeRepeatChoices();
}

void frmEvent::PickEventDate(const QDate& date) {
    // The recurring state has to be read before ResetEventRecurrence sets Recurrence to "None".
    // The picker's afterHide handler uses that state to show its notice.
    pickedWhileRecurring_ = Recurrence != QLatin1String("None");
    if (pickedWhileRecurring_) host_.clearEventExceptions() = true;
    // The date is stored before the reset, because the reset derives the end date, the weekday and
    // the captions from EventDateValue.
    EventDateValue = date;
    TextboxEventStartDate->setText(platform::FormatLongDate(date));
    ResetEventRecurrence();
}

void frmEvent::ButtonOpenRecur_Click() {
    if (!ParentID.isEmpty()) {
        ShowEditorNotice(
            QStringLiteral("This event is an exception in a series of recurring "
                           "events. It cannot be changed to a new recurring "
                           "event."));
        return;
    }
    // Any answer other than Yes, including No and Cancel, returns without opening the dialog.
    if (!Exceptions.isEmpty() &&
        platform::MsgBox(QStringLiteral("There are exceptions to this recurring event. If you "
                                        "make changes to the days on which this event recurs, "
                                        "the exceptions will be lost.\r\n\r\nClick 'Yes' to "
                                        "continue."),
                         platform::Buttons::YesNoCancel, platform::Icon::Information,
                         QStringLiteral("Tarrowquill")) != platform::Answer::Yes)
        return;

    frmRecurrence& r = recurrence_;
    // While this flag is set, the editor's Form_Activate only clears it. Without it, returning
    // from the dialog would refill the controls and lose the user's input.
    SkipActivate = true;
    r.SetFirstShowPlace(this, 375, 1875);
    r.ShowEditor(host_.firstShowRecurrence());
    // The activation that the return to this editor brings is the one to skip; it is
    // taken here, so an activation the window system reports later finds this editor
    // already active and does not fill it again.
    platform::ActivationTracker::Instance().NoteActivated(this);
    // Cleared again in case no activation used it up.
    SkipActivate = false;

    // Exceptions are dropped only when there were some, the dialog ended without Cancel, and a
    // mode, option or weekday changed. End-date changes alone do not set DaysChanged, so they keep
    // the exceptions.
    if (!Exceptions.isEmpty() && !r.Cancelled && r.DaysChanged) host_.clearEventExceptions() = true;
    // The mode is read even after Cancel. ConfirmCancel restores the state saved at activation, so
    // a cancelled visit gives back the mode it started with.
    QRadioButton* mode = r.ChosenMode();
    Recurrence = mode == r.RadioRepeatDaily     ? QStringLiteral("Day")
                 : mode == r.RadioRepeatMonthly ? QStringLiteral("Month")
                 : mode == r.RadioRepeatYearly  ? QStringLiteral("Year")
                                                : QStringLiteral("None");
    LabelRecurStatus->setText(StatusOf(Recurrence));
    const bool recurring = Recurrence != QLatin1String("None");
    ShowRecurringPanel(recurring);
    LabelDate->setText(recurring ? QStringLiteral("Start Date of the Series")
                                 : QStringLiteral("Date"));
    // This is set whatever the dialog's outcome, so even a cancelled visit marks the event as
    // changed.
    Changed = true;
}
