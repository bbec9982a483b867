/*
 * The task editor's dialog: the constructor lays out its controls in twips and connects their
 * handlers, OnLoad fills the fixed lists once, and each activation rebuilds the type list and
 * fills the controls from the exchange fields (FillNew or FillEdit) with filling_ set. The
 * handlers mark Changed, couple the done box to the percent list through the Updating flag, show
 * the deadline and reminder states by colour, and keep ReminderAlarm in step with the reminder
 * date and time. RunOKChecks writes the chosen type back into TypeText; the commands read the
 * rest.
 */
#include "planner/FrmTask.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "calendar/DatePickerHost.h"
#include "schedule/TypeTableInit.h"
#include "planner/EditorLooks.h"
#include "planner/PlannerHost.h"
#include "planner/TextEntry.h"
#include "platform/Gui.h"
#include "platform/LocaleFormats.h"
#include "schedule/ReminderForms.h"
#include "schedule/RowCommon.h"
#include "schedule/StoredAmounts.h"
#include "school/AssignmentRules.h"
#include "school/EditorInput.h"
#include "school/EditorStore.h"
#include "store/StoredDates.h"
#include "store/StoredText.h"

namespace {

// Grey for the deadline's date text while the deadline box is off.
const QColor kDimText(128, 128, 128);
// The two fill colours of the done box and the band behind it, passed through Bgr before use: the
// first when done, the second when not.
const long long kDoneColour = 0x8000;
const long long kNotDoneColour = 0x2D52A0;

}  // namespace

FrmTask::FrmTask(EditorOwner& owner, PlannerHost& host)
    : EditorDialog(owner, {QStringLiteral("Tarrowquill - New Task"),
                           QStringLiteral("Tarrowquill - Edit Task"), TaskEditorQuestions()}),
      host_(host) {
    setObjectName(QStringLiteral("FrmTask"));
    SetEditorFont(this);
    // Every size and place below is in twips, inside this 5760 by 5280 client area.
    SetClientSizeTwips(5760, 5280);

    // Description and deadline.
    CreateLabel(this, QStringLiteral("LabelDescription"), QStringLiteral("Description"), 120, 120,
                2400, 240);
    TextBoxDescription = new QLineEdit(this);
    TextBoxDescription->setObjectName(QStringLiteral("TextBoxDescription"));
    TextBoxDescription->setGeometry(platform::TwipsRect(120, 360, 2400, 315));
    AcceptStoredTextOnly(TextBoxDescription, Kind::Task, "desc", 100);
    // Only the box shows; LabelDeadline beside it carries the caption in its state's colour.
    CheckBoxDeadline = CreateCheckBox(this, QStringLiteral("CheckBoxDeadline"),
                                      QStringLiteral("Date"), 2640, 105, 240, 270);
    LabelDeadline = CreateLabel(this, QStringLiteral("LabelDeadline"), QStringLiteral("Date"), 2925,
                                120, 1500, 240);
    const DateBox taskDate = CreateDateBox(this, QStringLiteral("TextboxTaskDate"),
                                           QStringLiteral("picButtonTaskDate"), 2640, 360);
    TextboxTaskDate = taskDate.box;
    picButtonTaskDate = taskDate.button;
    DateField deadline = ShortDateField(taskDate, TaskDateText);
    // The picker opens on the date held in TaskDateText, not on the long-form text the box shows.
    deadline.openOn = [this] { return ReadDateText(TaskDateText); };
    // Picking a deadline date stores its short form, shows its long form, and switches the
    // deadline on, so a picked date never stays dimmed.
    deadline.write = [this](const QDate& d) {
        TaskDateText = platform::FormatShortDate(d);
        TextboxTaskDate->setText(platform::FormatLongDate(d));
        CheckBoxDeadline->setChecked(true);
        ShowDeadline(true);
    };
    AddDateField(deadline);

    // Type, priority, percent complete and done.
    CreateLabel(this, QStringLiteral("LabelType"), QStringLiteral("Type"), 120, 840, 1800, 240);
    ComboType = CreateChoiceList(this, QStringLiteral("ComboType"));
    ComboType->setGeometry(platform::TwipsRect(120, 1080, 1800, 315));
    CreateLabel(this, QStringLiteral("LabelPriority"), QStringLiteral("Priority"), 2040, 840, 1320,
                240);
    ComboPriority = CreateEditableCombo(this, QStringLiteral("ComboPriority"));
    ComboPriority->setGeometry(platform::TwipsRect(2040, 1080, 1320, 315));
    AcceptStoredTextOnly(ComboPriority->lineEdit(), Kind::Task, "priority");
    CreateLabel(this, QStringLiteral("LabelPercentComplete"), QStringLiteral("% Complete"), 3480,
                840, 1080, 240);
    ComboPercentComplete = CreateEditableCombo(this, QStringLiteral("ComboPercentComplete"));
    ComboPercentComplete->setGeometry(platform::TwipsRect(3480, 1080, 1080, 315));
    AcceptStoredTextOnly(ComboPercentComplete->lineEdit(), Kind::Task, "percent_complete");
    LabelDoneBG = CreateLabel(this, QStringLiteral("LabelDoneBG"), QString(), 4680, 1050, 960, 375);
    CheckBoxDone = CreateCheckBox(this, QStringLiteral("CheckBoxDone"), QStringLiteral("Done"),
                                  4800, 1110, 780);

    const ReminderPanel panel = CreateReminderPanel(this, QRect(120, 1560, 5520, 900), 270, 1950);
    LabelRemBG2 = panel.frame;
    LabelRemBG1 = panel.band;
    CheckboxReminder = panel.box;
    LabelRemDate = CreateLabel(this, QStringLiteral("LabelRemDate"),
                               QStringLiteral("Reminder Date"), 1440, 1680, 2400, 240);
    const DateBox remDate = CreateDateBox(this, QStringLiteral("TextboxReminderDate"),
                                          QStringLiteral("PicButtonReminderDate"), 1440, 1920);
    TextboxReminderDate = remDate.box;
    PicButtonReminderDate = remDate.button;
    DateField reminderDate = ShortDateField(remDate, ReminderDate);
    // Unlike the deadline, no write is set here, so picking a reminder date does not switch the
    // reminder on.
    reminderDate.openOn = [this] { return ReadDateText(ReminderDate); };
    AddDateField(reminderDate);
    LabelRemTime = CreateLabel(this, QStringLiteral("LabelRemTime"),
                               QStringLiteral("Reminder Time"), 4440, 1680, 1140, 240);
    ComboReminderTime = CreateEditableCombo(this, QStringLiteral("ComboReminderTime"));
    ComboReminderTime->setGeometry(platform::TwipsRect(4440, 1920, 1140, 315));
    AcceptStoredTextOnly(ComboReminderTime->lineEdit(), Kind::Task, "reminder_time");

    // Notes and the buttons.
    CreateLabel(this, QStringLiteral("LabelNotes"), QStringLiteral("Notes"), 120, 2580, 1800, 240);
    // The notes box is made with no size and placed only after its text rule is attached.
    TextBoxNotes = AddNotesBox(this, "TextBoxNotes", 0, 0, 0, 0);
    AcceptStoredTextOnly(TextBoxNotes, Kind::Task, "notes", 20000);
    TextBoxNotes->setGeometry(platform::TwipsRect(120, 2820, 5520, 1800));
    ButtonOK->setGeometry(platform::TwipsRect(2100, 4770, 1110, 375));
    ButtonCancel->setGeometry(platform::TwipsRect(3315, 4770, 1110, 375));
    ButtonDelete->setGeometry(platform::TwipsRect(4530, 4770, 1110, 375));
    picHelp->move(platform::TwipsRect(5370, 60, 0, 0).topLeft());

    // Handlers.
    connect(TextBoxDescription, &QLineEdit::textChanged, this, [this] { Changed = true; });
    connect(TextBoxNotes, &QPlainTextEdit::textChanged, this, [this] { Changed = true; });
    connect(ComboType, &QComboBox::activated, this, [this] { Changed = true; });
    OnPick(ComboPriority, [this] { Changed = true; });
    // A picked percentage runs the done coupling; a picked priority only marks the record changed.
    OnPick(ComboPercentComplete, [this] { ComboPercentComplete_Click(); });
    connect(CheckBoxDone, &QCheckBox::toggled, this, &FrmTask::CheckBoxDone_Click);
    connect(CheckBoxDeadline, &QCheckBox::toggled, this, &FrmTask::CheckBoxDeadline_Click);
    connect(CheckboxReminder, &QCheckBox::toggled, this, &FrmTask::CheckboxReminder_Click);
    connect(TextboxReminderDate, &QLineEdit::textChanged, this,
            &FrmTask::TextboxReminderDate_Change);
    // The three boxes tidy typed text whenever the focus enters or leaves them.
    OnEnterOrLeave(ComboPercentComplete, [this] { NormalizeTaskPercent(); });
    OnEnterOrLeave(ComboPriority, [this] { NormalizeTaskPriority(); });
    OnEnterOrLeave(ComboReminderTime, [this] { NormalizeReminderTime(); });
}

// ---- Loading and activation ----

void FrmTask::OnLoad() {
    // Held while the lists are filled, so the done and percent handlers return at once if the
    // filling fires them.
    Updating = true;
    ComboReminderTime->addItems(ReminderTimeItems());
    ComboReminderTime->setCurrentIndex(kDefaultReminderTimeItem);
    ComboPercentComplete->addItems(PercentItems());
    ComboPercentComplete->setCurrentIndex(0);
    ComboPriority->addItems({"None", "Low", "Medium", "High"});
    SetHelpIds({{ButtonCancel, 601},
                {ButtonDelete, 602},
                {ButtonOK, 603},
                {CheckBoxDeadline, 604},
                {CheckBoxDone, 605},
                {CheckboxReminder, 606},
                {ComboPercentComplete, 607},
                {ComboPriority, 608},
                {ComboReminderTime, 609},
                {ComboType, 610},
                {PicButtonReminderDate, 611},
                {TextBoxDescription, 612},
                {TextBoxNotes, 613},
                {TextboxReminderDate, 614},
                {TextboxTaskDate, 615},
                {picButtonTaskDate, 616},
                {picHelp, 617}});
    Updating = false;
}

void FrmTask::Form_Activate() {
    // Updating starts true, so the done and percent coupling stays off until the first activation.
    Updating = false;
    // The focus moves first, so a box it leaves tidies its old text before the filling.
    TextBoxDescription->setFocus();
    // With filling_ set, the normalisers and ComputeAlarm do nothing while the controls are
    // filled.
    filling_ = true;
    BuildTypeList();
    ApplyMode();
    filling_ = false;
    // Comes after the filling, so that flags set by the filling's handlers are cleared by it.
    ClearFlags();
    ResetDatePicker();
}

void FrmTask::BuildTypeList() {
    // Rebuilt on each activation: "None" is always entry 0, then each type of category "Task" in
    // table order; for rows Homework (Task), Exam (Event), Reading (Task) the list is None,
    // Homework, Reading.
    ComboType->clear();
    AddTypeEntry(ComboType, QStringLiteral("None"), QStringLiteral("None"));
    const TypeTable& types = host_.typeTable();
    for (int i = 0; i < types.count(); ++i)
        if (types.TypeCategory.at(i) == QLatin1String("Task"))
            AddTypeEntry(ComboType, TypeDisplayName(types, i), types.TypeName.at(i));
}

void FrmTask::FillNew() {
    const QDate selected = Owner().selectedDate();
    TextBoxDescription->clear();
    TextBoxNotes->setPlainText(QString());
    CheckBoxDone->setChecked(false);
    ShowDone(false);
    ComboPriority->setCurrentIndex(0);
    ComboType->setCurrentIndex(0);
    ComboReminderTime->setCurrentIndex(kDefaultReminderTimeItem);
    ComboPercentComplete->setCurrentIndex(0);

    // A new task's deadline is the day selected in the owner and starts switched on.
    TaskDateText = platform::FormatShortDate(selected);
    TextboxTaskDate->setText(platform::FormatLongDate(selected));
    CheckBoxDeadline->setChecked(true);
    ShowDeadline(true);

    // The reminder date also starts on the selected day, but the reminder is off and kept off the
    // reminders list.
    ReminderDate = platform::FormatShortDate(selected);
    TextboxReminderDate->setText(platform::FormatLongDate(selected));
    CheckboxReminder->setChecked(false);
    ReminderList = QStringLiteral("False");
    ShowReminder(false);
    // A new task's alarm reads as a moment even without a reminder.
    ReminderAlarm = ItemAlarmText(ReminderDate, ComboReminderTime->currentText());
}

void FrmTask::FillEdit() {
    const QDate selected = Owner().selectedDate();
    TextBoxDescription->setText(Description);
    // A long name shows from its start, as the user wrote it, not scrolled to its end.
    TextBoxDescription->setCursorPosition(0);
    TextBoxNotes->setPlainText(EditorLineBreaks(Notes));
    // The done box before the percent text: its coupling must not overwrite the percent.
    const bool done = FlagReadsTrue(Done);
    CheckBoxDone->setChecked(done);
    ShowDone(done);
    SetComboText(ComboPriority, Priority);

    // The type's own entry (of a type named twice, the later); a type no longer in the
    // table shows nothing and is kept by OK.
    storedTypeEntry_ =
        TypeText == QLatin1String("None") ? 0 : LastEntryStoring(ComboType, TypeText);
    ComboType->setCurrentIndex(storedTypeEntry_);
    // A stored percentage that does not read shows, and is kept, as none.
    SetComboText(ComboPercentComplete, ShownPercentAmount(PercentComplete));

    // A deadline text that does not read falls back to the selected day, and that day is written
    // back, so OK saves a readable date; a readable one keeps its stored form.
    const QDate deadline = DateTextOr(TaskDateText, selected);
    if (!ReadDateText(TaskDateText).isValid()) TaskDateText = platform::FormatShortDate(deadline);
    TextboxTaskDate->setText(platform::FormatLongDate(deadline));
    const bool dated = FlagReadsTrue(DateExists);
    CheckBoxDeadline->setChecked(dated);
    ShowDeadline(dated);

    const bool reminder = FlagReadsTrue(Reminder);
    CheckboxReminder->setChecked(reminder);
    const QDate remDate = DateTextOr(ReminderDate, selected);
    // The reminder date, unlike the deadline, is always held in the short form while the editor is
    // open.
    ReminderDate = platform::FormatShortDate(remDate);
    TextboxReminderDate->setText(platform::FormatLongDate(remDate));
    SetComboText(ComboReminderTime, ReminderTime);
    ShowReminder(reminder);
    // The alarm handed over stays until the user changes the reminder; one that does not
    // read as a moment is made from the record's own reminder day and time.
    if (!ReadMoment(ReminderAlarm).isValid()) {
        ReminderAlarm = ItemAlarmText(ReminderDate, ReminderTime);
        // If the record's own time gives no moment either, the default reminder time item is used.
        if (ReminderAlarm.isEmpty())
            ReminderAlarm =
                ItemAlarmText(ReminderDate, ReminderTimeItems().at(kDefaultReminderTimeItem));
    }
}

// ---- OK ----

bool FrmTask::RunOKChecks() {
    // The chosen entry's type, by its place in the list. No entry chosen (a type no longer
    // in the table), or the stored type's own entry still chosen: the stored type stays.
    const int entry = ComboType->currentIndex();
    // Example: in Edit mode with the stored entry 3 still chosen, TypeText stays as stored;
    // picking entry 2 replaces it with entry 2's stored type; entry -1 leaves it alone.
    if (entry >= 0 && !(Mode == QLatin1String("Edit") && entry == storedTypeEntry_))
        TypeText = StoredTypeOf(ComboType, entry);
    // An armed reminder leaves the reminders window's list until it falls due.
    if (CheckboxReminder->isChecked()) ReminderList = QStringLiteral("False");
    // None of the checks here can block OK; the task is kept, not deleted.
    Deleted = false;
    return true;
}

// ---- States shown by colour ----

void FrmTask::ShowDone(bool done) {
    // The same fill goes on the box and its band, so the two read as one coloured patch.
    const QColor fill = Bgr(done ? kDoneColour : kNotDoneColour);
    SetFillColour(CheckBoxDone, fill);
    SetFillColour(LabelDoneBG, fill);
}

void FrmTask::ShowDeadline(bool on) {
    // A deadline that is off only dims its date; the box and picker stay usable, unlike the
    // reminder's controls.
    SetEditTextColour(TextboxTaskDate, on ? QColor(Qt::black) : kDimText);
    SetTextColour(LabelDeadline, StateCaptionColour(on));
    LabelDeadline->setText(QStringLiteral("Date"));
}

void FrmTask::ShowReminder(bool on) {
    // With the reminder off, its date box, picker button and time list cannot be used at all.
    for (QWidget* w : {static_cast<QWidget*>(TextboxReminderDate), PicButtonReminderDate,
                       static_cast<QWidget*>(ComboReminderTime)})
        w->setEnabled(on);
    const QColor colour = StateCaptionColour(on);
    SetTextColour(LabelRemDate, colour);
    SetTextColour(LabelRemTime, colour);
    // Only the panel's frame takes the state colour; its band keeps its own fill.
    SetFillColour(LabelRemBG2, colour);
}

// ---- Done and percent ----

void FrmTask::CheckBoxDone_Click() {
    // Set by SetDoneFromPercent while it moves the box, so this handler does not push a value back
    // into the percent list.
    if (Updating) return;
    Updating = true;
    const bool done = CheckBoxDone->isChecked();
    ShowDone(done);
    // The last percent item counts as complete. Ticking done selects it; unticking while it is
    // shown goes back to entry 0, and a shown 50% stays.
    const int last = ComboPercentComplete->count() - 1;
    if (done)
        ComboPercentComplete->setCurrentIndex(last);
    else if (ComboPercentComplete->currentText() == ComboPercentComplete->itemText(last))
        ComboPercentComplete->setCurrentIndex(0);
    Updating = false;
    Changed = true;
}

void FrmTask::SetDoneFromPercent(bool done) {
    // Held while the box is set, so CheckBoxDone_Click returns and leaves the percent list as the
    // user chose it.
    Updating = true;
    CheckBoxDone->setChecked(done);
    ShowDone(done);
    Updating = false;
    Changed = true;
}

void FrmTask::ComboPercentComplete_Click() {
    if (Updating) return;
    // Only the last item marks the task done; any other item clears done.
    SetDoneFromPercent(ComboPercentComplete->currentIndex() == ComboPercentComplete->count() - 1);
}

void FrmTask::NormalizeTaskPercent() {
    if (filling_) return;
    // The typed text is tidied first, then done follows whether it now reads exactly "100%".
    SetComboText(ComboPercentComplete, NormalizePercentText(ComboPercentComplete->currentText()));
    SetDoneFromPercent(ComboPercentComplete->currentText() == QLatin1String("100%"));
}

void FrmTask::NormalizeTaskPriority() {
    // Only a typed priority is cut: a longer stored one stays whole unless the user edits it.
    if (filling_ || !ComboPriority->lineEdit()->isModified()) return;
    const QString text = ComboPriority->currentText();
    // Example: a typed "Very urgent!" of 12 characters is cut to "Very urgen".
    if (text.size() > 10) SetComboText(ComboPriority, text.left(10));
}

// ---- Deadline and reminder ----

void FrmTask::CheckBoxDeadline_Click() {
    Changed = true;
    ShowDeadline(CheckBoxDeadline->isChecked());
}

void FrmTask::CheckboxReminder_Click() {
    const bool on = CheckboxReminder->isChecked();
    ShowReminder(on);
    // Switching the reminder off leaves the last alarm as it was; switching it on recomputes it.
    if (on) ComputeAlarm();
    Changed = true;
}

void FrmTask::TextboxReminderDate_Change() {
    // Reads the ReminderDate field, not the box's long-form text.
    ComputeAlarm();
    Changed = true;
}

void FrmTask::NormalizeReminderTime() {
    if (filling_) return;
    // The tidied time, not the typed one, is what the alarm is built from.
    SetComboText(ComboReminderTime, NormalizeTimeOfDayText(ComboReminderTime->currentText()));
    ComputeAlarm();
    Changed = true;
}

void FrmTask::ComputeAlarm() {
    // During filling the alarm handed over by the command is kept as it stands.
    if (filling_) return;
    const QString alarm = ItemAlarmText(ReminderDate, ComboReminderTime->currentText());
    // A date and time that give no moment leave the previous alarm in place.
    if (!alarm.isEmpty()) ReminderAlarm = alarm;
}
