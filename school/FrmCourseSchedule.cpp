/*
 * The term editor: a term's name, start date and end date, plus a panel for adding, editing and
 * deleting the term's classes, which are held in the EditorClass* lists until the term is saved.
 * Add Class or Edit Class opens the panel, and SetPanelOpen locks the term's buttons and the class
 * list while it is open. OK Class runs ValidateClassEdit and then CommitClassEdit, Delete removes
 * the class, and every path ends in RefreshClassPanel, which closes the panel and rebuilds the
 * list. ClassListMap, rebuilt by FillClassList, turns a row in the list into an index in the
 * editor lists, because deleted classes keep their slots but are not listed.
 */
#include "school/FrmCourseSchedule.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/Clock.h"
#include "platform/LocaleFormats.h"
#include "schedule/StoredAmounts.h"
#include "school/EditorInput.h"
#include "school/EditorLayout.h"
#include "store/Store.h"
#include "store/StoredText.h"

namespace {

// A class whose name equals this marker keeps its slot in the editor lists but is left out of the
// class list.
const QString kDeletedRecord = QStringLiteral("DELETED RECORD");

QString LongDateOf(const QString& shortDate) {
    return platform::FormatLongDate(platform::ParseShortDate(shortDate));
}

}  // namespace

frmCourseSchedule::frmCourseSchedule(EditorOwner& owner)
    : EditorDialog(owner, {QStringLiteral("Tarrowquill - New Term"),
                           QStringLiteral("Tarrowquill - Edit Term"), CourseScheduleQuestions()}) {
    SetClientSizeTwips(6960, 6000);
    SetEditorFont(this);

    // The term.
    AddLabel(this, "Term Name", 16, 8, 200);
    TextBoxTermName = AddTextBox(this, "TextBoxTermName", 16, 24, 290);
    AcceptStoredTextOnly(TextBoxTermName, Kind::Term, "name", 50);
    AddLabel(this, "Start Date", 16, 48, 150);
    AddLabel(this, "End Date", 248, 48, 150);
    const DateBox start = CreateDateBox(this, "TextboxTermStart", "picButtonStart", 240, 960);
    const DateBox end = CreateDateBox(this, "TextboxTermEnd", "picButtonEnd", 3720, 960);
    TextboxTermStart = start.box;
    TextboxTermEnd = end.box;
    picButtonStart = start.button;
    picButtonEnd = end.button;
    // Each date field is tied to its short-date string, and RunOKChecks parses those strings, not
    // the long dates shown in the boxes.
    AddDateField(ShortDateField(start, TermStartText));
    AddDateField(ShortDateField(end, TermEndText));

    // The class schedule.
    auto* heading = AddLabel(this, "Class Schedule", 16, 100, 200);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    AddWrappedLabel(this,
                    "Click the 'Add Class' button to enter a new class, or select a class from "
                    "the Class List to edit or delete it.",
                    16, 118, 425, 30);
    AddLabel(this, "Class List", 16, 152, 200);
    ComboBoxClassList = AddList(this, "ComboBoxClassList", 16, 168, 250);
    ButtonAddClass = AddButton(this, "ButtonAddClass", "Add Class", 276, 167, 80);
    ButtonEditClass = AddButton(this, "ButtonEditClass", "Edit Class", 364, 167, 80);

    // The class panel.
    AddLabel(this, "Class Name", 16, 204, 150);
    TextBoxClassName = AddTextBox(this, "TextBoxClassName", 16, 220, 200);
    AcceptStoredTextOnly(TextBoxClassName, Kind::Class, "name", 50);
    AddLabel(this, "Credits", 224, 204, 60);
    TextBoxCredits = AddTextBox(this, "TextBoxCredits", 224, 220, 40);
    AcceptStoredTextOnly(TextBoxCredits, Kind::Class, "credits", 3);
    AddWrappedLabel(this,
                    "The Credits value is used in calculating your GPA. You can leave it blank "
                    "if all your classes have the same number of credits.",
                    274, 200, 170, 58);
    AddLabel(this, "Notes", 16, 248, 150);
    TextBoxNotes = AddNotesBox(this, "TextBoxNotes", 16, 264, 340, 72);
    AcceptStoredTextOnly(TextBoxNotes, Kind::Class, "notes", 500);
    ButtonOKClass = AddButton(this, "ButtonOKClass", "OK", 364, 264, 80);
    ButtonCancelClass = AddButton(this, "ButtonCancelClass", "Cancel", 364, 288, 80);
    ButtonDeleteClass = AddButton(this, "ButtonDeleteClass", "Delete", 364, 312, 80);

    // The term's buttons.
    ButtonOK->setGeometry(172, 356, 88, 26);
    ButtonCancel->setGeometry(264, 356, 88, 26);
    ButtonDelete->setGeometry(356, 356, 88, 26);
    // Its Delete asks questions of its own (ConfirmDelete), not the base's one.
    ButtonDelete->show();
    picHelp->move(424, 6);

    connect(ButtonAddClass, &QPushButton::clicked, this, &frmCourseSchedule::ButtonAddClass_Click);
    connect(ButtonEditClass, &QPushButton::clicked, this,
            &frmCourseSchedule::ButtonEditClass_Click);
    connect(ButtonOKClass, &QPushButton::clicked, this, &frmCourseSchedule::ButtonOKClass_Click);
    connect(ButtonCancelClass, &QPushButton::clicked, this,
            &frmCourseSchedule::ButtonCancelClass_Click);
    connect(ButtonDeleteClass, &QPushButton::clicked, this,
            &frmCourseSchedule::ButtonDeleteClass_Click);
    // Clicking Credits marks the term changed, and Enter or leaving the box checks the number.
    OnClick(TextBoxCredits, [this] { Changed = true; });
    OnEnterOrLeave(TextBoxCredits, [this] { ValidateCredits(); });
}

void frmCourseSchedule::OnLoad() {
    SetHelpIds({{ButtonAddClass, 301},
                {ButtonCancel, 302},
                {ButtonCancelClass, 303},
                {ButtonDelete, 304},
                {ButtonDeleteClass, 305},
                {ButtonEditClass, 306},
                {ButtonOK, 307},
                {ButtonOKClass, 308},
                {ComboBoxClassList, 309},
                {TextBoxClassName, 310},
                {TextBoxCredits, 311},
                {TextBoxNotes, 312},
                {TextBoxTermName, 313},
                {TextboxTermEnd, 314},
                {TextboxTermStart, 315},
                {picHelp, 316},
                {picButtonEnd, 317},
                {picButtonStart, 318}});
}

// ---- Activation ----

void frmCourseSchedule::Form_Activate() {
    // The flags are cleared after ApplyMode, so activation always begins with CloseForm false and,
    // in New or Edit, Changed false.
    ApplyMode();
    ClearFlags();
    TextBoxTermName->setFocus();
    ResetDatePicker();
}

void frmCourseSchedule::FillNew() {
    TermNameText.clear();
    TermStartText.clear();
    TermEndText.clear();
    const QDate today = platform::Today();
    // The new term starts today and ends 70 days later. For example, a start of March 1 gives an
    // end of May 10. The strings keep the short form and the boxes show the long form.
    TextBoxTermName->setText(SeasonTermName(today));
    TermStartText = platform::FormatShortDate(today);
    TextboxTermStart->setText(platform::FormatLongDate(today));
    TermEndText = platform::FormatShortDate(today.addDays(70));
    TextboxTermEnd->setText(platform::FormatLongDate(today.addDays(70)));
    RefreshClassPanel();
}

void frmCourseSchedule::FillEdit() {
    TextBoxTermName->setText(TermNameText);
    TextboxTermStart->setText(LongDateOf(TermStartText));
    TextboxTermEnd->setText(LongDateOf(TermEndText));
    RefreshClassPanel();
}

// In New and Edit, Changed starts false and Cancelled starts true. Deleted is reset only in Edit,
// and any other mode clears only CloseForm.
void frmCourseSchedule::ClearFlags() {
    const bool isNew = Mode == QLatin1String("New");
    const bool isEdit = Mode == QLatin1String("Edit");
    if (isNew || isEdit) {
        Changed = false;
        Cancelled = true;
    }
    if (isEdit) Deleted = false;
    CloseForm = false;
}

// ---- The term's OK, Cancel and Delete ----

bool frmCourseSchedule::RunOKChecks() {
    // Three checks run in order: the dates, then the name, then the duplicate test, and only the
    // first failure is reported. A start and end on the same day give daysTo 0, which is refused
    // like an invalid date.
    const QDate start = platform::ParseShortDate(TermStartText);
    const QDate end = platform::ParseShortDate(TermEndText);
    // The name as it will be stored, without trailing blanks, so that a blank at its end
    // cannot make a second term of an existing name.
    const QString name = TrimTrailingBlanks(TextBoxTermName->text());
    bool duplicate = false;
    // Names are compared exactly and case-sensitively. In Edit, a match with PreviousTermName is
    // the term's own name and is not counted as a duplicate.
    for (const QString& existing : AllTermNames)
        if (existing == name && !(Mode == QLatin1String("Edit") && existing == PreviousTermName))
            duplicate = true;
    if (!start.isValid() || !end.isValid() || start.daysTo(end) < 1) {
        ShowEditorNotice(
            QStringLiteral("The Term End Date must be later then the Term Start Date."));
        return false;
    }
    if (TrimBlanks(name).isEmpty()) {
        ShowEditorNotice(QStringLiteral("Enter a name for the Term."));
        return false;
    }
    if (duplicate) {
        ShowEditorNotice(QStringLiteral("There is already a Term with this name."));
        return false;
    }
    return true;
}

void frmCourseSchedule::ConfirmCancel() {
    // The question is asked only if something changed. Answering no leaves CloseForm false, so the
    // editor stays open.
    if (Changed && !AskEditorQuestion(Texts().questions.cancelOther)) return;
    CloseForm = true;
}

bool frmCourseSchedule::ConfirmDelete() {
    // The && means the second question is asked only after a yes to the first, and both must be
    // yes.
    return AskEditorQuestion(QStringLiteral("Delete this Term? All assignments for classes in "
                                            "this Class Schedule will also be deleted.")) &&
           AskEditorQuestion(QStringLiteral("Are you sure? This action cannot be undone!"));
}

// ---- The class panel ----

void frmCourseSchedule::SetClassFieldsEnabled(bool enabled) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{TextBoxClassName, TextBoxCredits, TextBoxNotes})
        w->setEnabled(enabled);
}

// While the panel is open, the term's buttons, Add Class and the list are disabled. Delete Class
// works only for an existing class, the term's Delete only in Edit, and Edit Class only when the
// list has rows.
void frmCourseSchedule::SetPanelOpen(bool open, bool existingClass) {
    SetClassFieldsEnabled(open);
    ButtonOK->setEnabled(!open);
    ButtonCancel->setEnabled(!open);
    ButtonDelete->setEnabled(!open && Mode == QLatin1String("Edit"));
    ButtonOKClass->setEnabled(open);
    ButtonCancelClass->setEnabled(open);
    ButtonDeleteClass->setEnabled(open && existingClass);
    ButtonAddClass->setEnabled(!open);
    ComboBoxClassList->setEnabled(!open);
    ButtonEditClass->setEnabled(!open && ComboBoxClassList->count() > 0);
}

// This closes the panel and sets the new-class default colours. Clearing OldClassName makes a
// later delete do nothing until Edit Class loads a class. ClassMode is left as it is, because
// FillClassList reads it to choose the selected row.
void frmCourseSchedule::RefreshClassPanel() {
    TextBoxClassName->clear();
    TextBoxCredits->clear();
    TextBoxNotes->clear();
    SetBackColor(TextBoxClassName, kWhiteColor);
    SetForeColor(TextBoxClassName, kBlackColor);
    PanelClassBackColor = QString::fromLatin1(kNewClassBackColor);
    PanelClassForeColor = QString::fromLatin1(kNewClassForeColor);
    OldClassName.clear();
    FillClassList();
    SetPanelOpen(false, false);
    ButtonAddClass->setFocus();
}

void frmCourseSchedule::FillClassList() {
    // The selected row is read before the list is cleared. For example, names A, DELETED RECORD
    // and B give the rows A and B and the map [0, 2].
    const int remembered = ComboBoxClassList->currentIndex();
    ComboBoxClassList->clear();
    ClassListMap.clear();
    for (int k = 0; k < ClassCount(); ++k) {
        if (EditorClassNames.at(k) == kDeletedRecord) continue;
        ComboBoxClassList->addItem(EditorClassNames.at(k));
        ClassListMap << k;
    }
    const int count = ComboBoxClassList->count();
    int select = -1;
    // After Add the last row is selected, since the new class was appended. After Edit the same
    // row is kept, or the last row if the list got shorter. Otherwise the first row is selected,
    // and an empty list selects nothing (-1).
    if (count > 0) {
        if (ClassMode == QLatin1String("Add"))
            select = count - 1;
        else if (ClassMode == QLatin1String("Edit"))
            select = remembered >= count ? count - 1 : remembered;
        else
            select = 0;
    }
    ComboBoxClassList->setCurrentIndex(select);
}

void frmCourseSchedule::ButtonAddClass_Click() {
    // A class id the files could not hold is refused before the panel opens.
    if (EditorNextClassID > kMaxRecordId) {
        ShowIdLimitMessage();
        return;
    }
    SetPanelOpen(true, false);
    TextBoxClassName->setFocus();
    // The new class takes the next id and the slot after the last class. EditorNextClassID
    // advances only when the class is committed, so a cancelled add uses up no id.
    PanelClassID = EditorNextClassID;
    PanelClassIndex = ClassCount();
    OldClassName.clear();
    ClassMode = QStringLiteral("Add");
}

void frmCourseSchedule::ButtonEditClass_Click() {
    const int entry = ComboBoxClassList->currentIndex();
    // Without a valid selection the click does nothing and the panel stays closed.
    if (entry < 0 || entry >= ClassListMap.size()) return;
    SetPanelOpen(true, true);
    TextBoxClassName->setFocus();
    ClassMode = QStringLiteral("Edit");
    PanelClassIndex = ClassListMap.at(entry);
    int id = 0;
    // The id in the list is stored as text and is read into id, which starts at 0.
    ReadInt16(EditorClassIDs.value(PanelClassIndex), id);
    PanelClassID = id;
    // The name as loaded is kept for the rename question, for restoring the box and for deletion.
    OldClassName = EditorClassNames.value(PanelClassIndex);
    LoadClassIntoPanel();
}

void frmCourseSchedule::LoadClassIntoPanel() {
    const int k = PanelClassIndex;
    TextBoxClassName->setText(EditorClassNames.value(k));
    TextBoxCredits->setText(EditorClassCredits.value(k));
    // Notes are turned from their stored line breaks into editor ones. CommitClassEdit turns them
    // back.
    TextBoxNotes->setPlainText(EditorLineBreaks(EditorClassNotes.value(k)));
    SetBackColor(TextBoxClassName, kWhiteColor);
    SetForeColor(TextBoxClassName, kBlackColor);
    PanelClassForeColor = EditorClassForeColors.value(k);
    PanelClassBackColor = EditorClassBackColors.value(k);
}

// ClassInvalid is set by ValidateClassEdit. A valid edit is committed, the panel is closed and the
// term is marked changed.
void frmCourseSchedule::ButtonOKClass_Click() {
    ValidateClassEdit();
    if (ClassInvalid) return;
    CommitClassEdit();
    RefreshClassPanel();
    Changed = true;
}

void frmCourseSchedule::ValidateClassEdit() {
    // The edit stays invalid unless a branch below accepts it.
    ClassInvalid = true;
    const QString typed = TextBoxClassName->text();
    // Mode (the term's mode), not ClassMode, is tested here. The raw text is compared, so adding
    // only a trailing blank still counts as a rename.
    const bool renamed =
        Mode == QLatin1String("Edit") && !OldClassName.isEmpty() && OldClassName != typed;
    const QString key = TrimBlanks(typed);
    bool duplicate = false;
    // The class in the panel itself is no duplicate of its own name.
    for (int k = 0; k < ClassCount(); ++k)
        if (k != PanelClassIndex &&
            TrimBlanks(EditorClassNames.at(k)).compare(key, Qt::CaseInsensitive) == 0)
            duplicate = true;
    if (key.isEmpty()) {
        ShowEditorNotice(QStringLiteral("Enter a name for this class."));
    } else if (duplicate) {
        ShowEditorNotice(QStringLiteral("There is already a class with this name."));
        // When adding a class, OldClassName is empty, so this clears the box.
        TextBoxClassName->setText(OldClassName);
    } else if (renamed) {
        const QString question = QStringLiteral(
                                     "You have changed the name of this class. If you have created "
                                     "assignments for '") +
                                 OldClassName + QStringLiteral("', they will now be for '") +
                                 typed +
                                 QStringLiteral("'.\r\n\r\nClick 'Yes' to rename this class.");
        // A no leaves the edit invalid and puts the old name back.
        if (AskEditorQuestion(question))
            ClassInvalid = false;
        else
            TextBoxClassName->setText(OldClassName);
    } else {
        ClassInvalid = false;
    }
}

void frmCourseSchedule::CommitClassEdit() {
    const QString name = TextBoxClassName->text();
    const QString credits = TextBoxCredits->text();
    // Notes go back to their stored line breaks before being kept.
    const QString notes = StoredLineBreaks(TextBoxNotes->toPlainText());
    // Add appends the class with its id and advances the next id. Edit writes over its slot, and
    // an out-of-range slot is skipped without a message.
    if (ClassMode == QLatin1String("Add")) {
        AppendClass(QString::number(PanelClassID), name, credits, PanelClassForeColor,
                    PanelClassBackColor, notes);
        ++EditorNextClassID;
        return;
    }
    const int k = PanelClassIndex;
    if (k < 0 || k >= ClassCount()) return;
    EditorClassNames[k] = name;
    EditorClassCredits[k] = credits;
    EditorClassNotes[k] = notes;
    EditorClassForeColors[k] = PanelClassForeColor;
    EditorClassBackColors[k] = PanelClassBackColor;
}

void frmCourseSchedule::ButtonDeleteClass_Click() {
    if (!AskEditorQuestion(QStringLiteral("Delete this class?"))) return;
    // The second question, which names the class and warns about its assignments, is asked only
    // when the term is being edited.
    if (Mode == QLatin1String("Edit")) {
        const QString name = EditorClassNames.value(PanelClassIndex);
        if (!AskEditorQuestion(QStringLiteral("Are you sure you want to Delete '") + name +
                               QStringLiteral("'? If you have assignments for '") + name +
                               QStringLiteral("', they will also be Deleted.")))
            return;
    }
    RemoveClassFromEditor();
    RefreshClassPanel();
}

void frmCourseSchedule::RemoveClassFromEditor() {
    // After Add Class, OldClassName is empty, so nothing is removed.
    if (OldClassName.isEmpty()) return;
    RemoveClass(PanelClassIndex);
}

void frmCourseSchedule::ButtonCancelClass_Click() {
    RefreshClassPanel();
}

void frmCourseSchedule::ValidateCredits() {
    const QString t = TrimBlanks(TextBoxCredits->text());
    // A blank Credits box is allowed and left as it is.
    if (t.isEmpty()) return;
    // The rule the GPA reads credits by: a number of at least 0.
    if (ReadNumberAmount(t)) {
        // A valid number is written back trimmed. Anything else clears the box, shows the notice
        // and returns the focus to it.
        TextBoxCredits->setText(t);
        return;
    }
    TextBoxCredits->clear();
    ShowEditorNotice(
        QStringLiteral("Enter the number of credits you will receive for this class. "
                       "The number is used in calculating your total GPA."));
    TextBoxCredits->setFocus();
}
