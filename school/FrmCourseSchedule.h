#pragma once
// The term and class-schedule editor: a term's name and dates and its classes (name,
// credits, notes), on the editor's own copy of the schedule (TermEditorFields). Classes
// are added, changed and deleted in the class panel; the store changes only when the whole
// term is confirmed (OK) or deleted.
//
// Its flags differ from the other editors: activation sets Cancelled (only OK and Delete
// clear it), Deleted is reset only in mode "Edit", and Cancel asks whenever something
// changed, in every mode, leaving Cancelled as activation set it.
#include <QList>
#include <QStringList>

#include "school/EditorDialog.h"
#include "school/TermStore.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

class frmCourseSchedule : public EditorDialog, public TermEditorFields {
    Q_OBJECT
public:
    explicit frmCourseSchedule(EditorOwner& owner);

    // ---- Exchange (besides TermEditorFields and the base's Mode and flags) ----
    QStringList AllTermNames;  // the existing terms' names
    QString PreviousTermName;  // the edited term's name; empty for a new term

    // ---- Class panel state ----
    QString ClassMode;        // "Add" or "Edit": how the panel was last opened; empty at first
    QString OldClassName;     // the class opened in the panel; empty for a new one
    int PanelClassIndex = 0;  // its position in the class lists, from 0
    int PanelClassID = 0;
    QString PanelClassForeColor = QString::fromLatin1(kNewClassForeColor);
    QString PanelClassBackColor = QString::fromLatin1(kNewClassBackColor);
    bool ClassInvalid = false;
    QList<int> ClassListMap;  // per entry of ComboBoxClassList, its position in the lists

    // ---- Controls ----
    QLineEdit* TextBoxTermName = nullptr;
    QLineEdit* TextboxTermStart = nullptr;
    QLineEdit* TextboxTermEnd = nullptr;
    QWidget* picButtonStart = nullptr;
    QWidget* picButtonEnd = nullptr;
    QComboBox* ComboBoxClassList = nullptr;  // choose only
    QPushButton* ButtonAddClass = nullptr;
    QPushButton* ButtonEditClass = nullptr;
    QLineEdit* TextBoxClassName = nullptr;
    QLineEdit* TextBoxCredits = nullptr;
    QPlainTextEdit* TextBoxNotes = nullptr;
    QPushButton* ButtonOKClass = nullptr;
    QPushButton* ButtonCancelClass = nullptr;
    QPushButton* ButtonDeleteClass = nullptr;

    // ---- Handlers and routines ----
    // ConfirmCancelTerm: asks only when Changed; a Yes (or no question) closes the editor.
    void ConfirmCancel() override;
    void RefreshClassPanel();
    void FillClassList();
    void ButtonAddClass_Click();
    void ButtonEditClass_Click();
    void LoadClassIntoPanel();
    void SetClassFieldsEnabled(bool enabled);
    void ButtonOKClass_Click();
    void ValidateClassEdit();
    void CommitClassEdit();
    void ButtonDeleteClass_Click();
    void RemoveClassFromEditor();
    void ButtonCancelClass_Click();
    void ValidateCredits();

protected:
    void OnLoad() override;
    void FillNew() override;
    void FillEdit() override;
    bool RunOKChecks() override;
    bool ConfirmDelete() override;
    void ClearFlags() override;

public:
    void Form_Activate() override;

private:
    // The panel open (on a new class, or on an existing one with its Delete) or closed.
    void SetPanelOpen(bool open, bool existingClass);
};
