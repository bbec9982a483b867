/*
 * Runs the assignment editor: builds its controls, fills them with defaults for a new record
 * (FillNew) or from the record's fields (FillEdit), keeps related controls in step while the user
 * edits, and turns them into column values with AssignmentValues. The Updating flag is raised
 * while code changes controls, so handlers that check it do nothing; Changed is set by every edit
 * handler. Done, % complete and time left move together: ticking Done selects the last percent
 * item and picking that item ticks Done, and both recolour and recompute the time left. The grade
 * follows score and total, and the reminder's alarm text follows its date and time.
 */
#include "school/FrmAssignment.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/Colors.h"
#include "platform/LocaleFormats.h"
#include "schedule/ReminderForms.h"
#include "schedule/StoredAmounts.h"
#include "school/AssignmentRules.h"
#include "school/EditorInput.h"
#include "school/EditorLayout.h"
#include "store/Store.h"
#include "store/StoredDates.h"
#include "store/StoredText.h"

namespace {

constexpr long long kDoneOnColor = 0x8000;      // green 128
constexpr long long kDoneOffColor = 0x2D52A0;   // red 160, green 82, blue 45
constexpr long long kNothingLeft = 0xF0FFF0;    // the time-left box when done
constexpr long long kTimeLeftColor = 0xE1E4FF;  // and while time is left
constexpr long long kScorePanelColor = 0xF0F0F0;

}  // namespace

frmAssignment::frmAssignment(EditorOwner& owner, const Store& store)
    : EditorDialog(owner,
                   {QStringLiteral("Tarrowquill - New Assignment"),
                    QStringLiteral("Tarrowquill - Edit Assignment"), AssignmentEditorQuestions()}),
      store_(store) {
    SetClientSizeTwips(7800, 5850);
    SetEditorFont(this);

    // Class, due date, type.
    LabelClass = AddLabel(this, " Classes ", 8, 8, 165);
    ComboClassNameList = AddList(this, "ComboClassNameList", 8, 24, 160, false);
    AddLabel(this, "Due Date", 176, 8, 150);
    const DateBox due = CreateDateBox(this, "TextboxDateDue", "picButtonDateDue", 2640, 360);
    TextboxDateDue = due.box;
    picButtonDateDue = due.button;
    AddLabel(this, "Type", 378, 8, 100);
    ComboTypeList = AddList(this, "ComboTypeList", 378, 24, 130, true);

    // Description and priority.
    AddLabel(this, "Description", 8, 52, 150);
    TextBoxDescription = AddTextBox(this, "TextBoxDescription", 8, 68, 361);
    CheckBoxPriority = AddCheck(this, "CheckBoxPriority", "High Priority", 378, 68, 130);

    // Reminder.
    LabelRemBG2 = AddLabel(this, "", 4, 102, 369);
    // The empty label grows into a frame around the reminder controls; SetReminderControls colours
    // its border.
    LabelRemBG2->resize(369, 56);
    CheckboxReminder = AddCheck(this, "CheckboxReminder", "Reminder", 12, 128, 80);
    LabelRemDate = AddLabel(this, "Reminder Date", 96, 110, 150);
    const DateBox reminder =
        CreateDateBox(this, "TextboxReminderDate", "PicButtonReminderDate", 1440, 1920);
    TextboxReminderDate = reminder.box;
    PicButtonReminderDate = reminder.button;
    LabelRemTime = AddLabel(this, "Reminder Time", 294, 110, 78);
    ComboReminderTime = AddList(this, "ComboReminderTime", 294, 128, 74, true);

    // Progress.
    AddLabel(this, "Estimated Time", 8, 166, 90);
    ComboEstTime = AddList(this, "ComboEstTime", 8, 182, 84, true);
    AddLabel(this, "% Complete", 100, 166, 75);
    ComboPercentComplete = AddList(this, "ComboPercentComplete", 100, 182, 70, true);
    LabelDoneBG = AddLabel(this, "", 178, 180, 94);
    // An empty label behind the Done check, coloured with it by SetDoneColours so the two read as
    // one block.
    LabelDoneBG->resize(94, 26);
    CheckBoxDone = AddCheck(this, "CheckBoxDone", "Done", 186, 182, 80);
    AddLabel(this, "Time Left", 280, 166, 88);
    TextBoxTimeLeft = AddTextBox(this, "TextBoxTimeLeft", 280, 182, 88);
    // Time left is only ever computed (UpdateTimeLeft), never typed.
    TextBoxTimeLeft->setReadOnly(true);

    // Score, total and grade, on a light panel.
    auto* scorePanel = AddLabel(this, "", 4, 210, 369);
    scorePanel->resize(369, 48);
    // Created before the score controls, so as the earlier sibling it sits beneath them.
    SetBackColor(scorePanel, kScorePanelColor);
    for (auto [caption, left] : {std::pair{"Final Score", 8}, std::pair{"Total Possible", 100}})
        SetForeColor(AddLabel(this, caption, left, 214, 90), kBlackColor);
    LabelPercent = AddLabel(this, "Percent", 196, 214, 76);
    LabelGrade = AddLabel(this, "Grade", 280, 214, 88);
    TextBoxScore = AddTextBox(this, "TextBoxScore", 8, 230, 84);
    TextBoxTotal = AddTextBox(this, "TextBoxTotal", 100, 230, 84);
    TextBoxPercentage = AddTextBox(this, "TextBoxPercentage", 196, 230, 76);
    TextBoxGrade = AddTextBox(this, "TextBoxGrade", 280, 230, 88);
    // Percent and grade come from UpdateGrade and the two dates from their pickers, so none of
    // these is typed.
    for (QLineEdit* shown : {TextBoxPercentage, TextBoxGrade, TextboxDateDue, TextboxReminderDate})
        shown->setReadOnly(true);

    // Notes and buttons.
    AddLabel(this, "Notes", 8, 264, 150);
    TextBoxNotes = AddNotesBox(this, "TextBoxNotes", 8, 280, 361, 100);
    ButtonOK->setGeometry(400, 290, 108, 26);
    ButtonCancel->setGeometry(400, 322, 108, 26);
    ButtonDelete->setGeometry(400, 354, 108, 26);
    picHelp->move(488, 4);

    // Editable lists are limited through their line edits; each tag is the field's tag in the
    // assignments file, and no length limit is given, so nothing is cut for length.
    const std::pair<QLineEdit*, const char*> typed[] = {
        {TextBoxDescription, "desc"},
        {ComboTypeList->lineEdit(), "type"},
        {TextBoxScore, "score"},
        {TextBoxTotal, "total"},
        {ComboEstTime->lineEdit(), "est_time"},
        {ComboPercentComplete->lineEdit(), "percent_complete"},
        {ComboReminderTime->lineEdit(), "remindertime"}};
    for (const auto& [box, tag] : typed)
        AcceptStoredTextOnly(box, Kind::Assignment, tag);
    AcceptStoredTextOnly(TextBoxNotes, Kind::Assignment, "notes");

    // The date pickers: the due date, and the reminder date (whose box's change handler
    // recomputes the alarm).
    AddDateField(ShortDateField(due, DueDateText));
    AddDateField(ShortDateField(reminder, ReminderDate));

    // Edit handlers.
    auto changed = [this] { Changed = true; };
    // activated fires only for the user's picks, so selecting a class from code does not mark the
    // record changed.
    connect(ComboClassNameList, &QComboBox::activated, this, changed);
    OnPick(ComboTypeList, changed);
    OnEnterOrLeave(ComboTypeList, [this] { NormalizeType(); });
    OnPick(ComboEstTime, [this] { ComboEstTime_Click(); });
    OnEnterOrLeave(ComboEstTime, [this] { NormalizeEstTime(); });
    OnPick(ComboPercentComplete, [this] { ComboPercentComplete_Click(); });
    OnEnterOrLeave(ComboPercentComplete, [this] { NormalizePercent(); });
    connect(CheckBoxDone, &QCheckBox::clicked, this, [this] { CheckBoxDone_Click(); });
    connect(TextBoxDescription, &QLineEdit::textChanged, this, changed);
    connect(TextBoxNotes, &QPlainTextEdit::textChanged, this, changed);
    connect(TextboxDateDue, &QLineEdit::textChanged, this, changed);
    // Score and total count as edited when clicked, and are checked on Enter or on leaving the
    // box.
    OnClick(TextBoxScore, changed);
    OnEnterOrLeave(TextBoxScore, [this] { ValidateScore(); });
    OnClick(TextBoxTotal, changed);
    OnEnterOrLeave(TextBoxTotal, [this] { ValidateTotal(); });
    connect(CheckboxReminder, &QCheckBox::clicked, this, [this] { CheckboxReminder_Click(); });
    // The box is read-only, so its text changes only through the picker or from code, and each
    // change recomputes the alarm.
    connect(TextboxReminderDate, &QLineEdit::textChanged, this,
            [this] { TextboxReminderDate_Change(); });
    OnEnterOrLeave(ComboReminderTime, [this] { NormalizeReminderTime(); });
}

void frmAssignment::OnLoad() {
    // Raised while the lists are filled, so handlers that check Updating do nothing.
    Updating = true;
    ComboReminderTime->addItems(ReminderTimeItems());
    ComboReminderTime->setCurrentIndex(kDefaultReminderTimeItem);
    ComboTypeList->addItems(AssignmentTypeItems());
    ComboPercentComplete->addItems(PercentItems());
    ComboPercentComplete->setCurrentIndex(0);
    ComboEstTime->addItems(EstTimeItems());
    // FillNew later sets index 1 for a new record, and FillEdit sets the record's own text.
    ComboEstTime->setCurrentIndex(5);
    // One What's-This id for each control, 201 to 223.
    SetHelpIds({{ButtonCancel, 201},       {ButtonDelete, 202},     {ButtonOK, 203},
                {CheckBoxDone, 204},       {CheckBoxPriority, 205}, {CheckboxReminder, 206},
                {ComboClassNameList, 207}, {ComboEstTime, 208},     {ComboPercentComplete, 209},
                {ComboReminderTime, 210},  {ComboTypeList, 211},    {PicButtonReminderDate, 212},
                {TextBoxDescription, 213}, {TextBoxGrade, 214},     {TextBoxNotes, 215},
                {TextBoxPercentage, 216},  {TextBoxScore, 217},     {TextBoxTimeLeft, 218},
                {TextBoxTotal, 219},       {TextboxDateDue, 220},   {TextboxReminderDate, 221},
                {picButtonDateDue, 222},   {picHelp, 223}});
    Updating = false;
}

// ---- Activation ----

void frmAssignment::FillClassList() {
    // Refilled on each fill with no class selected; only a pick or FillEdit finding the record's
    // class selects one, and RunOKChecks refuses the OK until one is chosen.
    ComboClassNameList->clear();
    ComboClassNameList->addItems(ClassNameList);
    ComboClassNameList->setCurrentIndex(-1);
}

void frmAssignment::Form_Activate() {
    // Each use starts in the description, the box the user types in: the first control of
    // the window's focus chain is its OK button, where typed keys would be lost and a
    // blank would press OK.
    TextBoxDescription->setFocus();
    EditorDialog::Form_Activate();
}

void frmAssignment::FillNew() {
    Updating = false;
    LabelClass->setText(QStringLiteral(" Classes ") + store_.CurrentTermName);
    TextBoxDescription->clear();
    TextBoxNotes->clear();
    CheckBoxDone->setChecked(false);
    SetDoneColours(false);
    ComboTypeList->setEditText(AssignmentTypeItems().first());
    CheckBoxPriority->setChecked(false);
    // Set as edit text rather than by index, so the box shows the default item's text even after a
    // record with a typed time.
    ComboReminderTime->setEditText(ReminderTimeItems().at(kDefaultReminderTimeItem));
    for (QLineEdit* box : {TextBoxScore, TextBoxTotal, TextBoxPercentage, TextBoxGrade})
        box->clear();
    SetForeColor(LabelPercent, kGrey128);
    SetForeColor(LabelGrade, kGrey128);
    ComboEstTime->setCurrentIndex(1);  // "00 : 30"
    ComboPercentComplete->setCurrentIndex(0);
    SetBackColor(TextBoxTimeLeft, kTimeLeftColor);
    // With 0 percent done, the time left shown equals the estimate.
    TextBoxTimeLeft->setText(ComboEstTime->currentText());
    FillClassList();
    // Both dates start on the day selected in the main window: written long in the boxes and kept
    // short in DueDateText and ReminderDate.
    const QDate day = Owner().selectedDate();
    TextboxDateDue->setText(platform::FormatLongDate(day));
    DueDateText = platform::FormatShortDate(day);
    ReminderDate = DueDateText;
    TextboxReminderDate->setText(platform::FormatLongDate(day));
    CheckboxReminder->setChecked(false);
    ReminderList = QStringLiteral("False");
    // Disables and greys the reminder controls to match the unticked box.
    SetReminderControls(false);
    // The alarm of the day and time shown, so that it never holds a previous record's.
    ReminderAlarm = ItemAlarmText(ReminderDate, ComboReminderTime->currentText());
}

void frmAssignment::FillEdit() {
    Updating = false;
    // Kept before the boxes are filled: setting the reminder date box's text runs
    // TextboxReminderDate_Change, which overwrites ReminderAlarm.
    const QString storedAlarm = ReminderAlarm;
    LabelClass->setText(QStringLiteral(" Classes ") + store_.CurrentTermName);
    TextBoxDescription->setText(Description);
    // A long description shows from its start, not scrolled to its end.
    TextBoxDescription->setCursorPosition(0);
    TextBoxNotes->setPlainText(EditorLineBreaks(Notes));
    TextBoxScore->setText(Score);
    TextBoxTotal->setText(Total);
    // The stored grade field holds the percentage text (AssignmentValues writes this box to the
    // grade column); UpdateGrade then recomputes it from score and total.
    TextBoxPercentage->setText(Grade);
    UpdateGrade();
    ComboTypeList->setEditText(TypeText);
    // Only the exact text "True" ticks the box; any other stored text leaves it unticked.
    CheckBoxPriority->setChecked(Priority == QLatin1String("True"));
    // Stored amounts that do not read show, and are kept, as none.
    ComboEstTime->setEditText(ShownClockAmount(EstTime));
    const bool done = Done == QLatin1String("True");
    CheckBoxDone->setChecked(done);
    SetDoneColours(done);
    SetBackColor(TextBoxTimeLeft, done ? kNothingLeft : kTimeLeftColor);
    ComboPercentComplete->setEditText(ShownPercentAmount(PercentComplete));
    TextBoxTimeLeft->setText(ShownClockAmount(TimeLeft));
    FillClassList();
    if (!ClassNameList.isEmpty())
        ComboClassNameList->setCurrentIndex(ComboClassNameList->findText(ClassNameText));
    // A stored due date that does not read falls back to the selected day; the reminder date falls
    // back to the due date.
    const QDate due = DateTextOr(DueDateText, Owner().selectedDate());
    TextboxDateDue->setText(platform::FormatLongDate(due));
    DueDateText = platform::FormatShortDate(due);
    const QDate remind = DateTextOr(ReminderDate, due);
    ReminderDate = platform::FormatShortDate(remind);
    TextboxReminderDate->setText(platform::FormatLongDate(remind));
    const bool reminderOn = Reminder == QLatin1String("True");
    CheckboxReminder->setChecked(reminderOn);
    // The stored reminder time is shown as it is, not normalised until the user presses Enter in
    // the box or leaves it.
    ComboReminderTime->setEditText(ReminderTime);
    SetReminderControls(reminderOn);
    // The record keeps its stored alarm until the user changes the reminder; one that does
    // not read as a moment is made from the reminder's day and time.
    ReminderAlarm = ReadMoment(storedAlarm).isValid()
                        ? storedAlarm
                        : ItemAlarmText(ReminderDate, ComboReminderTime->currentText());
}

// ---- Progress ----

void frmAssignment::SetDoneColours(bool done) {
    const long long colour = done ? kDoneOnColor : kDoneOffColor;
    SetBackColor(CheckBoxDone, colour);
    SetBackColor(LabelDoneBG, colour);
}

void frmAssignment::CheckBoxDone_Click() {
    // Returns while another handler is changing the controls.
    if (Updating) return;
    Updating = true;
    const bool done = CheckBoxDone->isChecked();
    SetDoneColours(done);
    const int last = ComboPercentComplete->count() - 1;
    // Ticking Done selects the last item; unticking moves back to the first item only when the
    // last one shows, so 50% stays 50% when Done is unticked.
    if (done)
        ComboPercentComplete->setCurrentIndex(last);
    else if (ComboPercentComplete->currentText() == ComboPercentComplete->itemText(last))
        ComboPercentComplete->setCurrentIndex(0);
    UpdateTimeLeft();
    Updating = false;
    Changed = true;
}

void frmAssignment::ComboPercentComplete_Click() {
    if (Updating) return;
    Updating = true;
    // Done follows whether the pick is the list's last item.
    const bool last = ComboPercentComplete->currentIndex() == ComboPercentComplete->count() - 1;
    CheckBoxDone->setChecked(last);
    SetDoneColours(last);
    UpdateTimeLeft();
    Updating = false;
    Changed = true;
}

void frmAssignment::NormalizePercent() {
    const QString t = NormalizePercentText(ComboPercentComplete->currentText());
    Updating = true;
    ComboPercentComplete->setEditText(t);
    // Done is ticked only when the normalised text is exactly "100%".
    const bool done = t == QLatin1String("100%");
    CheckBoxDone->setChecked(done);
    SetDoneColours(done);
    UpdateTimeLeft();
    Updating = false;
    Changed = true;
}

void frmAssignment::ComboEstTime_Click() {
    UpdateTimeLeft();
    Changed = true;
}

void frmAssignment::NormalizeEstTime() {
    ComboEstTime->setEditText(NormalizeEstTimeText(ComboEstTime->currentText()));
    Updating = true;
    UpdateTimeLeft();
    Updating = false;
    Changed = true;
}

void frmAssignment::NormalizeType() {
    // Only a typed type is cut: a longer stored one stays whole unless the user edits it.
    if (!ComboTypeList->lineEdit()->isModified()) return;
    const QString t = ComboTypeList->currentText();
    const QString cut = NormalizeTypeText(t);
    // Written back only when the cut changed it.
    if (cut != t) ComboTypeList->setEditText(cut);
}

void frmAssignment::UpdateTimeLeft() {
    const bool done = CheckBoxDone->isChecked();
    const QString percent = ComboPercentComplete->currentText();
    // The box shows "nothing left" when Done is ticked or the percent reads exactly "100%", even
    // if Done is not ticked.
    const bool nothingLeft = done || percent == QLatin1String("100%");
    SetBackColor(TextBoxTimeLeft, nothingLeft ? kNothingLeft : kTimeLeftColor);
    TextBoxTimeLeft->setText(TimeLeftText(MinutesLeft(ComboEstTime->currentText(), percent, done)));
}

// ---- Score, total and grade ----

void frmAssignment::ValidatePoints(QLineEdit* box, const char* message) {
    const QString s = TrimBlanks(box->text());
    // An empty box, or one holding only blanks, is left blank without a notice.
    if (!s.isEmpty()) {
        if (AcceptablePoints(s)) {
            // The trimmed text is written back.
            box->setText(s);
        } else {
            box->clear();
            // The notice ends with the current type, so with the type Test it ends "this Test.",
            // and focus returns to the cleared box.
            ShowEditorNotice(QString::fromLatin1(message) + ComboTypeList->currentText() +
                             QLatin1Char('.'));
            box->setFocus();
        }
    }
    // Recomputed in every case, so a cleared or blank box also clears or greys the grade.
    UpdateGrade();
}

void frmAssignment::ValidateScore() {
    ValidatePoints(TextBoxScore, "Enter the number score that you received on this ");
}

void frmAssignment::ValidateTotal() {
    ValidatePoints(TextBoxTotal, "Enter the total number of points possible for this ");
}

void frmAssignment::UpdateGrade() {
    const AssignmentGrade g = GradeOf(TextBoxScore->text(), TextBoxTotal->text());
    TextBoxPercentage->setText(g.percent);
    TextBoxGrade->setText(g.letter);
    // When GradeOf has nothing to show, the Percent and Grade captions are greyed.
    SetForeColor(LabelPercent, g.shown ? kBlackColor : kGrey128);
    SetForeColor(LabelGrade, g.shown ? kBlackColor : kGrey128);
}

// ---- Reminder ----

void frmAssignment::SetReminderControls(bool on) {
    // The casts give the braced list a single element type.
    for (QWidget* w : {static_cast<QWidget*>(TextboxReminderDate), PicButtonReminderDate,
                       static_cast<QWidget*>(ComboReminderTime)})
        w->setEnabled(on);
    const long long colour = on ? kWhiteColor : kGrey192;
    SetForeColor(LabelRemDate, colour);
    SetForeColor(LabelRemTime, colour);
    LabelRemBG2->setStyleSheet(
        QStringLiteral("border: 1px solid %1;").arg(platform::ColorFromNumber(colour).name()));
}

void frmAssignment::RecomputeAlarm() {
    const QString alarm = ItemAlarmText(ReminderDate, ComboReminderTime->currentText());
    // A day or time that does not read gives the empty text, and the previous alarm is kept.
    if (!alarm.isEmpty()) ReminderAlarm = alarm;
}

void frmAssignment::CheckboxReminder_Click() {
    const bool on = CheckboxReminder->isChecked();
    SetReminderControls(on);
    // Only turning the reminder on recomputes the alarm; turning it off leaves the alarm as it
    // was.
    if (on) RecomputeAlarm();
    Changed = true;
}

void frmAssignment::TextboxReminderDate_Change() {
    RecomputeAlarm();
    Changed = true;
}

void frmAssignment::NormalizeReminderTime() {
    ComboReminderTime->setEditText(NormalizeTimeOfDayText(ComboReminderTime->currentText()));
    RecomputeAlarm();
    Changed = true;
}

// ---- OK ----

bool frmAssignment::RunOKChecks() {
    // Armed again: the assignment leaves the reminders window's list.
    if (CheckboxReminder->isChecked()) ReminderList = QStringLiteral("False");
    // A class must be selected; with none, focus goes to the class list and the OK does not go on.
    if (ComboClassNameList->currentIndex() >= 0) return true;
    ShowEditorNotice(QStringLiteral("Select a Class for this assignment."));
    ComboClassNameList->setFocus();
    return false;
}

RecordValues AssignmentValues(const frmAssignment& e) {
    return {
        {&Store::AssignmentClass, e.ClassIDList.value(e.ComboClassNameList->currentIndex())},
        {&Store::AssignmentDate, StoredDateText(e.DueDateText, e.DueDateText)},
        {&Store::AssignmentType, e.ComboTypeList->currentText()},
        {&Store::AssignmentPriority, FlagText(e.CheckBoxPriority->isChecked())},
        {&Store::AssignmentEstTime, e.ComboEstTime->currentText()},
        {&Store::AssignmentTimeLeft, e.TextBoxTimeLeft->text()},
        {&Store::AssignmentPercentComplete, e.ComboPercentComplete->currentText()},
        {&Store::AssignmentDesc, e.TextBoxDescription->text()},
        {&Store::AssignmentDone, FlagText(e.CheckBoxDone->isChecked())},
        {&Store::AssignmentScore, e.TextBoxScore->text()},
        {&Store::AssignmentTotal, e.TextBoxTotal->text()},
        {&Store::AssignmentGrade, e.TextBoxPercentage->text()},
        {&Store::AssignmentReminder, FlagText(e.CheckboxReminder->isChecked())},
        {&Store::AssignmentReminderDate, StoredDateText(e.ReminderDate, e.ReminderDate)},
        {&Store::AssignmentReminderTime, e.ComboReminderTime->currentText()},
        {&Store::AssignmentReminderAlarm, e.ReminderAlarm},
        {&Store::AssignmentReminderList, e.ReminderList},
        {&Store::AssignmentNotes, StoredLineBreaks(e.TextBoxNotes->toPlainText())},
    };
}
