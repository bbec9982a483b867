#pragma once
// The recurrence dialog frmRecurrence ("Event Recurrence"): how an event repeats (not at
// all, daily on chosen weekdays, monthly or yearly on the same date or the nth weekday),
// with or without an end date.
//
// It has no mode and no Delete. The event editor fills its controls from outside
// (ResetEventRecurrence, LoadEventRecurrence) and opens it with its Change button, then
// reads its mode radios, Cancelled and DaysChanged; the event commands read its other
// controls and EndDate when the event is saved. Each activation takes a snapshot of the
// controls, which a confirmed Cancel restores.
#include <QDate>
#include <array>
#include <functional>

#include "school/EditorDialog.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;

class frmRecurrence : public EditorDialog {
    Q_OBJECT
public:
    explicit frmRecurrence(EditorOwner& owner);

    // The event date the dialog checks against: the event editor's EventDateValue. The
    // event editor sets it when it is created.
    std::function<QDate()> EventDate;

    // ---- Public fields ----
    QDate EndDate;
    QString RecurrenceMode = QStringLiteral("None");  // "None", "Day", "Month", "Year"
    bool DaysChanged = false;
    // The snapshot taken at activation.
    QString SavedMode;
    bool SavedMonthlyThisDate = false;
    bool SavedYearlyThisDate = false;
    bool SavedEndFlag = false;
    QString SavedEndDateText;
    std::array<bool, 7> SavedWeekdays{};  // Monday first
    QDate SavedEndDate;

    // ---- Controls ----
    QCheckBox* CheckboxRepeatEndDate;
    QLabel* LabelRepeatEndDate;
    QLineEdit* TextboxRepeatEndDate;
    QWidget* picButtonRepeatEndDate;
    QLabel* LabelRecurrence;
    QRadioButton* RadioRepeatNone;
    QRadioButton* RadioRepeatDaily;
    QRadioButton* RadioRepeatMonthly;
    QRadioButton* RadioRepeatYearly;
    QFrame* FrameNone;
    QFrame* FrameDaily;
    QFrame* FrameMonthly;
    QFrame* FrameYearly;
    // CheckBoxMonday ... CheckBoxSunday, Monday first (the order of the stored letters).
    std::array<QCheckBox*, 7> CheckBoxWeekday{};
    QRadioButton* RadioMonthlyThisDate;
    QRadioButton* RadioMonthlyUser;
    QRadioButton* RadioYearlyThisDate;
    QRadioButton* RadioYearlyUser;

    // ---- Setting the controls from code, as the user's choice would (the handlers run) ----
    void ChooseMode(QRadioButton* radio);
    void ChooseOption(QRadioButton* radio);
    void SetWeekday(int mondayFirst, bool checked);
    void SetEndFlag(bool checked);
    // The end-date box's text (the date in "Long Date" form) and its colour.
    void ShowEndDate(const QDate& date);

    // ---- Handlers ----
    void Form_Activate() override;
    void SaveRecurrenceState();
    void RestoreRecurrenceState();
    // The mode radio's row of the mode table, then Changed and DaysChanged.
    void ModeRadio_Click(QRadioButton* radio);
    // A weekday box changed: the event date's own weekday is checked again.
    void CheckBoxWeekday_Click(int mondayFirst);
    void OptionRadio_Click();
    void CheckboxRepeatEndDate_Click();
    void ConfirmCancel() override;  // ConfirmCancelRecurrence

    // The mode radio that is chosen.
    QRadioButton* ChosenMode() const;

protected:
    void OnLoad() override;
    bool RunOKChecks() override;
    void ClearFlags() override;

private:
    void ApplyModeRow(QRadioButton* radio);
};
