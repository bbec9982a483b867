#pragma once
// The assignment editor: one homework assignment's class, due date, type, priority,
// description, estimated time, progress (percent and Done, with the time left computed
// from them), score and total (with the percentage and letter grade computed from them),
// reminder and notes. It keeps its linked controls in step while the user edits and
// normalises what is typed into its editable lists when Enter is pressed in them or the
// focus leaves them.
#include <QStringList>

#include "school/EditorDialog.h"
#include "school/EditorStore.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
struct Store;

class frmAssignment : public EditorDialog {
    Q_OBJECT
public:
    // The store gives the current term's name for the class list's caption.
    frmAssignment(EditorOwner& owner, const Store& store);

    // ---- Exchange ----
    QStringList ClassNameList;  // the current term's class names, for the class list
    QStringList ClassIDList;    // their ids, parallel
    QString ClassNameText;      // "Edit": the record's class, selected in the list
    // "Edit": the record's values; the dates come in stored ("yyyy/MM/dd") and are held in
    // the locale's short date form, which the date pickers write.
    QString DueDateText, TypeText, Priority, EstTime, TimeLeft, PercentComplete, Description, Done,
        Score, Total, Grade, Reminder, ReminderDate, ReminderTime, Notes;
    // The alarm moment "yyyy/MM/dd HH:mm:00", recomputed by the reminder's handlers; an
    // opened record keeps its stored alarm until the user changes the reminder.
    QString ReminderAlarm;
    QString ReminderList;  // "True" while the assignment stands in the reminders window

    // True while one of the linked controls' handlers changes the other.
    bool Updating = false;

    // ---- Controls ----
    QLabel* LabelClass = nullptr;
    QComboBox* ComboClassNameList = nullptr;  // choose only
    QLineEdit* TextboxDateDue = nullptr;
    QWidget* picButtonDateDue = nullptr;
    QComboBox* ComboTypeList = nullptr;
    QCheckBox* CheckBoxPriority = nullptr;
    QLineEdit* TextBoxDescription = nullptr;
    QComboBox* ComboEstTime = nullptr;
    QComboBox* ComboPercentComplete = nullptr;
    QCheckBox* CheckBoxDone = nullptr;
    QLabel* LabelDoneBG = nullptr;
    QLineEdit* TextBoxTimeLeft = nullptr;
    QLineEdit* TextBoxScore = nullptr;
    QLineEdit* TextBoxTotal = nullptr;
    QLineEdit* TextBoxPercentage = nullptr;
    QLineEdit* TextBoxGrade = nullptr;
    QLabel* LabelPercent = nullptr;
    QLabel* LabelGrade = nullptr;
    QCheckBox* CheckboxReminder = nullptr;
    QLineEdit* TextboxReminderDate = nullptr;
    QWidget* PicButtonReminderDate = nullptr;
    QComboBox* ComboReminderTime = nullptr;
    QLabel* LabelRemDate = nullptr;
    QLabel* LabelRemTime = nullptr;
    QLabel* LabelRemBG2 = nullptr;
    QPlainTextEdit* TextBoxNotes = nullptr;

    // ---- Handlers of the linked controls ----
    void CheckBoxDone_Click();
    void ComboPercentComplete_Click();
    void NormalizePercent();
    void ComboEstTime_Click();
    void NormalizeEstTime();
    void NormalizeType();
    void UpdateTimeLeft();
    void ValidateScore();
    void ValidateTotal();
    void UpdateGrade();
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
    void SetDoneColours(bool done);
    void SetReminderControls(bool on);
    void RecomputeAlarm();
    void ValidatePoints(QLineEdit* box, const char* message);
    void FillClassList();
    const Store& store_;
};

// The 18 values the editor gives an assignment record, every column but the id: what the
// assignment commands append (with the next id) or put in place of the record's values.
RecordValues AssignmentValues(const frmAssignment& editor);
