#pragma once
// The task editor FrmTask: a task's name, type, priority, percent complete and done flag,
// an optional deadline, an optional reminder (date and time of day) and notes.
//
// NewTask and EditTask (planner/TaskCommands.h) fill the exchange fields, set Mode and
// show it; afterwards they read the flags, the exchange fields and the controls.
#include <QString>

#include "school/EditorDialog.h"

class PlannerHost;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

class FrmTask : public EditorDialog {
    Q_OBJECT
public:
    FrmTask(EditorOwner& owner, PlannerHost& host);

    // ---- Exchange fields ----
    QString Description;
    QString DateExists;
    QString TaskDateText;  // the stored "yyyy/mm/dd", or the short date form
    QString TypeText;
    QString Priority;
    QString PercentComplete;
    QString Done;
    QString Reminder;
    QString ReminderDate;  // the short date form while the editor is open
    QString ReminderTime;
    QString ReminderAlarm;
    QString ReminderList;
    QString Notes;

    // ---- Controls ----
    QLineEdit* TextBoxDescription;
    QComboBox* ComboType;
    QComboBox* ComboPriority;
    QComboBox* ComboPercentComplete;
    QCheckBox* CheckBoxDone;
    QLabel* LabelDoneBG;
    QCheckBox* CheckBoxDeadline;
    QLineEdit* TextboxTaskDate;
    QWidget* picButtonTaskDate;
    QLabel* LabelDeadline;
    QCheckBox* CheckboxReminder;
    QLineEdit* TextboxReminderDate;
    QWidget* PicButtonReminderDate;
    QComboBox* ComboReminderTime;
    QLabel* LabelRemDate;
    QLabel* LabelRemTime;
    QLabel* LabelRemBG1;
    QLabel* LabelRemBG2;
    QPlainTextEdit* TextBoxNotes;

    // ---- Handlers ----
    void CheckBoxDone_Click();
    void ComboPercentComplete_Click();
    void NormalizeTaskPercent();
    void NormalizeTaskPriority();
    void CheckBoxDeadline_Click();
    void CheckboxReminder_Click();
    void TextboxReminderDate_Change();
    void NormalizeReminderTime();

    void Form_Activate() override;

protected:
    void OnLoad() override;
    void FillNew() override;
    void FillEdit() override;
    bool RunOKChecks() override;

private:
    // The alarm rule: ReminderAlarm := ReminderDate at the time list's text.
    void ComputeAlarm();
    void ShowDone(bool done);
    // The done box follows the percent list (its own coupling held off); Changed.
    void SetDoneFromPercent(bool done);
    void ShowDeadline(bool on);
    void ShowReminder(bool on);
    void BuildTypeList();

    PlannerHost& host_;
    // Set while a handler of the done box or the percent list changes the other control.
    bool Updating = true;
    // While the activation fills the controls: the boxes' normalisers stay quiet and the
    // alarm handed over is kept.
    bool filling_ = false;
    // The type list's entry of the stored type, chosen when the record was filled in.
    int storedTypeEntry_ = -1;
};
