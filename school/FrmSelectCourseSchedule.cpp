/*
 * Lays out the term choice dialog and turns its three buttons into flags that the caller reads
 * after the dialog hides. Form_Activate resets the flags on every show. Each button then sets one
 * flag through Choose, which also sets CloseForm and hides the window. Once ShowEditor returns,
 * the caller reads StartNewTerm, ChangeTerm and the base's Cancelled.
 */
#include "school/FrmSelectCourseSchedule.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "school/EditorLayout.h"

frmSelectCourseSchedule::frmSelectCourseSchedule(EditorOwner& owner)
    : EditorDialog(owner, {QString(), QString(), SelectCourseScheduleQuestions()}) {
    SetClientSizeTwips(7200, 4140);
    SetEditorFont(this);
    AddLabel(this, "Term Name", 16, 14, 200);
    ComboTermList = AddList(this, "ComboTermList", 16, 32, 260);

    // The Choice entries hold references to the member pointers, so each AddButton result lands in
    // ButtonActive, ButtonEdit or ButtonNew.
    struct Choice {
        QPushButton*& button;
        const char* name;
        const char* caption;
        const char* hint;
        int top;
    } choices[] = {
        {ButtonActive, "ButtonActive", "Change the Term",
         "Use this feature to see the assignments and class schedule from a previous term.", 72},
        {ButtonEdit, "ButtonEdit", "Edit this Term's Classes",
         "Click this button to make changes to your current class schedule.", 148},
        {ButtonNew, "ButtonNew", "Start a New Term with New Classes",
         "When a new term starts, click this button to start again with a new class schedule.",
         204},
    };
    for (const Choice& c : choices) {
        c.button = AddButton(this, c.name, c.caption, 16, c.top, 206, 26);
        AddWrappedLabel(this, c.hint, 236, c.top - 2, 236, 34);
    }
    // The note sits between the first two choices and refers to "Change the Term".
    QLabel* note = AddLabel(this, "Note: You can always change it back.", 236, 110, 236);
    QFont italic = note->font();
    italic.setItalic(true);
    note->setFont(italic);

    // The dialog has no OK: pressing one of the three choice buttons is what closes it without
    // Cancelled.
    ButtonOK->hide();
    ButtonCancel->setGeometry(382, 236 + 10, 90, 26);
    picHelp->move(452, 8);
    connect(ButtonActive, &QPushButton::clicked, this,
            &frmSelectCourseSchedule::ButtonActive_Click);
    connect(ButtonEdit, &QPushButton::clicked, this, &frmSelectCourseSchedule::ButtonEdit_Click);
    connect(ButtonNew, &QPushButton::clicked, this, &frmSelectCourseSchedule::ButtonNew_Click);
}

void frmSelectCourseSchedule::OnLoad() {
    setWindowTitle(QStringLiteral("Tarrowquill - Select a Term"));
    SetHelpIds({{ButtonActive, 401},
                {ButtonCancel, 402},
                {ButtonEdit, 403},
                {ButtonNew, 404},
                {ComboTermList, 405},
                {picHelp, 406}});
}

// The window is reused, so these resets matter: without them a flag left from the last choice
// would be read again after a later show.
void frmSelectCourseSchedule::Form_Activate() {
    CloseForm = true;
    Cancelled = false;
    StartNewTerm = false;
    ChangeTerm = false;
}

void frmSelectCourseSchedule::Choose(bool* flag, bool value) {
    // A null flag would only close the window; each handler here passes one.
    if (flag) *flag = value;
    CloseForm = true;
    HideForm();
}

void frmSelectCourseSchedule::ButtonActive_Click() {
    Choose(&ChangeTerm, true);
}

void frmSelectCourseSchedule::ButtonEdit_Click() {
    // Edit is the case where neither flag is set. StartNewTerm is written false here, and
    // ChangeTerm is still false from Form_Activate.
    Choose(&StartNewTerm, false);
}

void frmSelectCourseSchedule::ButtonNew_Click() {
    // Only StartNewTerm is set; ChangeTerm stays false, so the caller goes on to edit a new term.
    Choose(&StartNewTerm, true);
}
