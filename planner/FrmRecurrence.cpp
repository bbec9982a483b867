/*
 * A recurrence dialog: four mode radios in a strip each raise one of four stacked option panels
 * (weekday boxes, monthly radios, yearly radios), and an optional end date has its own picker. The
 * event editor sets it from code through ChooseMode, ChooseOption, SetWeekday and SetEndFlag,
 * which run the same handlers as clicks do, and reads it back through ChosenMode, EndDate,
 * Cancelled and DaysChanged. Each activation clears the flags and takes a snapshot of the
 * controls, and Cancel after a change restores that snapshot. DaysChanged marks changes to the
 * mode, weekdays or options, never to the end date, and OK refuses an end date before the date the
 * EventDate callback gives.
 */
#include "planner/FrmRecurrence.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "calendar/DatePickerHost.h"
#include "planner/EditorLooks.h"
#include "platform/Gui.h"
#include "platform/LocaleFormats.h"

namespace {

// The frames and the mode strip: &HF0E8E2 with black text.
const long long kPanelColour = 0xF0E8E2;
// The end-date box's text colour while Set End Date is off.
const QColor kGreyText(128, 128, 128);

// A boxed frame in the panel colour with black text, placed by a rectangle given in twips.
QFrame* Panel(QWidget* parent, const QString& name, const QRect& twips) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::Box);
    frame->setGeometry(platform::TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    SetFillColour(frame, Bgr(kPanelColour));
    SetTextColour(frame, Qt::black);
    return frame;
}

// Every radio has the same height of 255 twips; only its position and width vary.
QRadioButton* Radio(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                    int width) {
    auto* radio = new QRadioButton(caption, parent);
    radio->setObjectName(name);
    radio->setGeometry(platform::TwipsRect(left, top, width, 255));
    return radio;
}

}  // namespace

frmRecurrence::frmRecurrence(EditorOwner& owner)
    : EditorDialog(owner, {QString(), QString(), RecurrenceQuestions()}) {
    setObjectName(QStringLiteral("frmRecurrence"));
    setWindowTitle(QStringLiteral("Event Recurrence"));
    SetEditorFont(this);
    SetClientSizeTwips(5655, 3480);

    // The end date.
    CheckboxRepeatEndDate = CreateCheckBox(this, QStringLiteral("CheckboxRepeatEndDate"),
                                           QStringLiteral("Set End Date"), 240, 390, 1920);
    LabelRepeatEndDate = CreateLabel(this, QStringLiteral("LabelRepeatEndDate"),
                                     QStringLiteral("No End Date"), 2640, 120, 2895, 240);
    const DateBox end = CreateDateBox(this, QStringLiteral("TextboxRepeatEndDate"),
                                      QStringLiteral("picButtonRepeatEndDate"), 2640, 360);
    TextboxRepeatEndDate = end.box;
    picButtonRepeatEndDate = end.button;
    DateField endField = DateValueField(end, EndDate);
    // A pick in the end-date picker stores the date, shows it and ticks Set End Date, so picking a
    // date also turns the end date on.
    endField.write = [this](const QDate& date) {
        EndDate = date;
        ShowEndDate(date);
        SetEndFlag(true);
    };
    AddDateField(endField);

    // The mode strip.
    QFrame* strip = Panel(this, QStringLiteral("StripRecurrence"), QRect(120, 840, 5415, 435));
    LabelRecurrence = CreateLabel(strip, QStringLiteral("LabelRecurrence"),
                                  QStringLiteral("Recurrence:"), 120, 105, 1020, 240);
    RadioRepeatNone = Radio(strip, QStringLiteral("RadioRepeatNone"), "None", 1200, 90, 900);
    RadioRepeatDaily = Radio(strip, QStringLiteral("RadioRepeatDaily"), "Daily", 2130, 90, 900);
    RadioRepeatMonthly =
        Radio(strip, QStringLiteral("RadioRepeatMonthly"), "Monthly", 3060, 90, 1050);
    RadioRepeatYearly = Radio(strip, QStringLiteral("RadioRepeatYearly"), "Yearly", 4170, 90, 990);

    // The option panels, one per mode, stacked at the same place.
    const QRect panel(120, 1380, 5415, 1380);
    FrameNone = Panel(this, QStringLiteral("FrameNone"), panel);
    FrameDaily = Panel(this, QStringLiteral("FrameDaily"), panel);
    FrameMonthly = Panel(this, QStringLiteral("FrameMonthly"), panel);
    FrameYearly = Panel(this, QStringLiteral("FrameYearly"), panel);
    static const char* const days[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                       "Friday", "Saturday", "Sunday"};
    for (int i = 0; i < 7; ++i) {
        const QString day = QString::fromLatin1(days[i]);
        // Four boxes fit in a row: the column is i % 4 and the row is i / 4. Friday (i = 4) starts
        // the second row at left 150, top 840, and Sunday (i = 6) lands at left 2750, top 840.
        QCheckBox* box = CreateCheckBox(FrameDaily, QStringLiteral("CheckBox") + day, day,
                                        150 + 1300 * (i % 4), 330 + 510 * (i / 4), 1260);
        CheckBoxWeekday[std::size_t(i)] = box;
        connect(box, &QCheckBox::toggled, this, [this, i] { CheckBoxWeekday_Click(i); });
    }
    // The option captions start empty; the event editor writes them for its date in
    // ComputeRepeatChoices.
    RadioMonthlyThisDate =
        Radio(FrameMonthly, QStringLiteral("RadioMonthlyThisDate"), QString(), 300, 330, 4800);
    RadioMonthlyUser =
        Radio(FrameMonthly, QStringLiteral("RadioMonthlyUser"), QString(), 300, 810, 4800);
    RadioYearlyThisDate =
        Radio(FrameYearly, QStringLiteral("RadioYearlyThisDate"), QString(), 300, 330, 4800);
    RadioYearlyUser =
        Radio(FrameYearly, QStringLiteral("RadioYearlyUser"), QString(), 300, 810, 4800);

    ButtonOK->setGeometry(platform::TwipsRect(2895, 2940, 1200, 375));
    ButtonCancel->setGeometry(platform::TwipsRect(4215, 2940, 1200, 375));
    picHelp->move(platform::TwipsRect(180, 3030, 0, 0).topLeft());

    // clicked fires only on a user click and not on setChecked. This is why ChooseMode and
    // ChooseOption call the handlers themselves.
    for (QRadioButton* radio :
         {RadioRepeatNone, RadioRepeatDaily, RadioRepeatMonthly, RadioRepeatYearly})
        connect(radio, &QRadioButton::clicked, this, [this, radio] { ModeRadio_Click(radio); });
    for (QRadioButton* radio :
         {RadioMonthlyThisDate, RadioMonthlyUser, RadioYearlyThisDate, RadioYearlyUser})
        connect(radio, &QRadioButton::clicked, this, &frmRecurrence::OptionRadio_Click);
    connect(CheckboxRepeatEndDate, &QCheckBox::toggled, this,
            &frmRecurrence::CheckboxRepeatEndDate_Click);

    // This initial state also sets Changed and DaysChanged, and Form_Activate clears both before
    // the user sees the dialog.
    ChooseMode(RadioRepeatNone);
    ChooseOption(RadioMonthlyThisDate);
    ChooseOption(RadioYearlyThisDate);
    SetEndFlag(false);
}

void frmRecurrence::OnLoad() {
    SetHelpIds({{ButtonCancel, 701},
                {ButtonOK, 702},
                {CheckBoxWeekday[4], 703},
                {CheckBoxWeekday[0], 704},
                {CheckBoxWeekday[5], 705},
                {CheckBoxWeekday[6], 706},
                {CheckBoxWeekday[3], 707},
                {CheckBoxWeekday[1], 708},
                {CheckBoxWeekday[2], 709},
                {CheckboxRepeatEndDate, 710},
                {RadioMonthlyThisDate, 711},
                {RadioMonthlyUser, 712},
                {RadioRepeatDaily, 713},
                {RadioRepeatMonthly, 714},
                {RadioRepeatNone, 715},
                {RadioRepeatYearly, 716},
                {RadioYearlyThisDate, 717},
                {RadioYearlyUser, 718},
                {TextboxRepeatEndDate, 719},
                {picButtonRepeatEndDate, 720},
                {picHelp, 721}});
}

// ---- Setting controls from code ----

void frmRecurrence::ChooseMode(QRadioButton* radio) {
    // setChecked does not emit clicked, so the handler is called directly, and a choice made from
    // code counts as a change just like a click.
    radio->setChecked(true);
    ModeRadio_Click(radio);
}

void frmRecurrence::ChooseOption(QRadioButton* radio) {
    radio->setChecked(true);
    OptionRadio_Click();
}

void frmRecurrence::SetWeekday(int mondayFirst, bool checked) {
    QCheckBox* box = CheckBoxWeekday.at(std::size_t(mondayFirst));
    {
        // With signals blocked, toggled cannot run the handler, so it runs exactly once, below. It
        // then re-ticks the event's own weekday if that was cleared.
        const QSignalBlocker quiet(box);
        box->setChecked(checked);
    }
    CheckBoxWeekday_Click(mondayFirst);
}

void frmRecurrence::SetEndFlag(bool checked) {
    {
        // The same pattern as SetWeekday: the handler runs once, whatever the previous state of
        // the box.
        const QSignalBlocker quiet(CheckboxRepeatEndDate);
        CheckboxRepeatEndDate->setChecked(checked);
    }
    CheckboxRepeatEndDate_Click();
}

void frmRecurrence::ShowEndDate(const QDate& date) {
    TextboxRepeatEndDate->setText(platform::FormatLongDate(date));
}

QRadioButton* frmRecurrence::ChosenMode() const {
    // Daily, Monthly and Yearly are checked in that order. If none is checked, the mode counts as
    // None.
    for (QRadioButton* radio : {RadioRepeatDaily, RadioRepeatMonthly, RadioRepeatYearly})
        if (radio->isChecked()) return radio;
    return RadioRepeatNone;
}

// ---- Handlers ----

void frmRecurrence::ApplyModeRow(QRadioButton* radio) {
    // Only the chosen mode's controls are enabled. A radio outside the three repeat modes counts
    // as None and raises FrameNone.
    const bool daily = radio == RadioRepeatDaily;
    const bool monthly = radio == RadioRepeatMonthly;
    const bool yearly = radio == RadioRepeatYearly;
    for (QCheckBox* box : CheckBoxWeekday)
        box->setEnabled(daily);
    RadioMonthlyThisDate->setEnabled(monthly);
    RadioMonthlyUser->setEnabled(monthly);
    RadioYearlyThisDate->setEnabled(yearly);
    RadioYearlyUser->setEnabled(yearly);
    QFrame* front = daily ? FrameDaily : monthly ? FrameMonthly : yearly ? FrameYearly : FrameNone;
    front->raise();
    // RecurrenceMode mirrors the shown mode so that RunOKChecks can test it without reading the
    // radios.
    RecurrenceMode = daily     ? QStringLiteral("Day")
                     : monthly ? QStringLiteral("Month")
                     : yearly  ? QStringLiteral("Year")
                               : QStringLiteral("None");
}

void frmRecurrence::ModeRadio_Click(QRadioButton* radio) {
    ApplyModeRow(radio);
    Changed = true;
    // DaysChanged is set even when the same mode is chosen again.
    DaysChanged = true;
}

void frmRecurrence::CheckBoxWeekday_Click(int mondayFirst) {
    QCheckBox* box = CheckBoxWeekday.at(std::size_t(mondayFirst));
    // An unset EventDate callback gives an invalid date, and then no weekday is forced. For an
    // event on a Thursday (dayOfWeek 4), unticking box 3 ticks it again at once.
    const QDate eventDate = EventDate ? EventDate() : QDate();
    // The event's own weekday never leaves a daily series.
    if (!box->isChecked() && eventDate.isValid() && eventDate.dayOfWeek() == mondayFirst + 1)
        box->setChecked(true);
    Changed = true;
    DaysChanged = true;
}

void frmRecurrence::OptionRadio_Click() {
    Changed = true;
    DaysChanged = true;
}

void frmRecurrence::CheckboxRepeatEndDate_Click() {
    const bool on = CheckboxRepeatEndDate->isChecked();
    LabelRepeatEndDate->setText(on ? QStringLiteral("End Date") : QStringLiteral("No End Date"));
    SetEditTextColour(TextboxRepeatEndDate, on ? QColor(Qt::black) : kGreyText);
    // No DaysChanged here: turning the end date on or off never clears the event's exceptions.
    Changed = true;
}

void frmRecurrence::ClearFlags() {
    EditorDialog::ClearFlags();
    DaysChanged = false;
}

// Flags are cleared before the snapshot, so the setup the editor ran from code before showing the
// dialog does not count as the user's change.
void frmRecurrence::Form_Activate() {
    ClearFlags();
    ResetDatePicker();
    SaveRecurrenceState();
}

void frmRecurrence::SaveRecurrenceState() {
    QRadioButton* mode = ChosenMode();
    SavedMode = mode == RadioRepeatDaily     ? QStringLiteral("Day")
                : mode == RadioRepeatMonthly ? QStringLiteral("Month")
                : mode == RadioRepeatYearly  ? QStringLiteral("Year")
                                             : QStringLiteral("None");
    SavedEndFlag = CheckboxRepeatEndDate->isChecked();
    // The shown end-date text is saved as well as EndDate, so a restore puts back exactly what was
    // displayed.
    SavedEndDateText = TextboxRepeatEndDate->text();
    SavedEndDate = EndDate;
    SavedMonthlyThisDate = RadioMonthlyThisDate->isChecked();
    SavedYearlyThisDate = RadioYearlyThisDate->isChecked();
    for (std::size_t i = 0; i < 7; ++i)
        SavedWeekdays[i] = CheckBoxWeekday[i]->isChecked();
}

// Restoring goes through the same setters as clicks, so Changed and DaysChanged come back true.
// The editor ignores them because ConfirmCancel then sets Cancelled. The weekdays are restored
// last, and SetWeekday re-ticks the event's own weekday.
void frmRecurrence::RestoreRecurrenceState() {
    ChooseMode(SavedMode == QLatin1String("Day")     ? RadioRepeatDaily
               : SavedMode == QLatin1String("Month") ? RadioRepeatMonthly
               : SavedMode == QLatin1String("Year")  ? RadioRepeatYearly
                                                     : RadioRepeatNone);
    SetEndFlag(SavedEndFlag);
    TextboxRepeatEndDate->setText(SavedEndDateText);
    EndDate = SavedEndDate;
    ChooseOption(SavedMonthlyThisDate ? RadioMonthlyThisDate : RadioMonthlyUser);
    ChooseOption(SavedYearlyThisDate ? RadioYearlyThisDate : RadioYearlyUser);
    for (int i = 0; i < 7; ++i)
        SetWeekday(i, SavedWeekdays[std::size_t(i)]);
}

bool frmRecurrence::RunOKChecks() {
    const QDate eventDate = EventDate ? EventDate() : QDate();
    // daysTo(eventDate) > 0 means the end date is earlier. An end on the 3rd with the event on the
    // 5th gives 2 and is refused, while the same day gives 0 and passes. The check is skipped
    // without a recurrence, with the end date off, or when either date is invalid.
    if (RecurrenceMode != QLatin1String("None") && CheckboxRepeatEndDate->isChecked() &&
        eventDate.isValid() && EndDate.isValid() && EndDate.daysTo(eventDate) > 0) {
        ShowEditorNotice(QStringLiteral("The End Date is before the Event Date."));
        return false;
    }
    return true;
}

void frmRecurrence::ConfirmCancel() {
    // An unchanged dialog cancels without asking. If the user declines the question, it returns
    // with Cancelled and CloseForm left unset.
    if (Changed) {
        if (!AskEditorQuestion(Texts().questions.cancelOther)) return;
        RestoreRecurrenceState();
    }
    Cancelled = true;
    CloseForm = true;
}
