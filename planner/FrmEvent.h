#pragma once
// The event editor frmEvent: an event's date, type (none, study time, a class of the
// current term or an event type of the type table), name, start time and length, its
// reminder with the lead before the start, its notes and, through the Change button and
// the recurrence dialog, its recurrence.
//
// NewEvent and EditEvent (planner/EventCommands.h) fill the exchange fields, set Mode and
// show it; afterwards they read the flags, the exchange fields, the controls and the
// recurrence dialog. The activation that follows the recurrence dialog is skipped, so the
// user's input survives any number of visits to it.
#include <QDate>

#include "school/EditorDialog.h"

class PlannerHost;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class frmRecurrence;

class frmEvent : public EditorDialog {
    Q_OBJECT
public:
    // The recurrence dialog, created before this editor, becomes its child window.
    frmEvent(EditorOwner& owner, PlannerHost& host, frmRecurrence& recurrence);

    // ---- Exchange fields ----
    QString EventDateText;
    QString StartTime;
    QString Duration;
    QString Description;
    QString TypeText;
    QString Reminder;
    QString ReminderTime;
    QString ReminderAlarm;
    QString ReminderList;
    QString ReminderCurrentDay;
    QString ReminderNextDay;
    QString ReminderNextAlarm;
    QString Recurrence;
    QString Exceptions;
    QString ParentID;
    QString SameDate;
    QString RepeatNumber;
    QString RepeatDay;
    QString RepeatDaily;
    QString EndFlag;
    QString EndDateText;
    QString MonthlyRepeatNumber;
    QString MonthlyRepeatDay;
    QString YearlyRepeatNumber;
    QString YearlyRepeatDay;
    QString Notes;
    QDate EventDateValue;
    QDate EndDateValue;

    // The separator line of the type list: 30 dashes.
    QString TypeListSeparator;

    // ---- Controls ----
    QLineEdit* TextboxEventStartDate;
    QWidget* picButtonEventStartDate;
    QLabel* LabelDate;
    QComboBox* ComboType;
    QLineEdit* TextBoxEvent;
    QComboBox* ComboStartTime;
    QComboBox* ComboDuration;
    QCheckBox* CheckboxReminder;
    QComboBox* ComboReminderTime;
    QLabel* LabelRemTime;
    QLabel* LabelRemBG1;
    QLabel* LabelRemBG2;
    QPlainTextEdit* TextBoxNotes;
    QFrame* PicRecurring;
    QLabel* LabelRecur;
    QLabel* LabelRecurStatus;
    QPushButton* ButtonOpenRecur;

    frmRecurrence& RecurrenceDialog() const { return recurrence_; }

    // ---- Handlers ----
    void Form_Activate() override;
    void ComputeEventReminder();
    void CheckboxReminder_Click();
    void ComboType_Click();
    void NormalizeEventStartTime();
    void NormalizeEventDuration();
    void NormalizeEventReminderTime();
    void CheckEventPastMidnight();

    // ---- The recurrence hand-off ----
    // No recurrence, and the recurrence dialog prepared with the defaults of EventDateValue.
    void ResetEventRecurrence();
    // The stored recurrence fields into the recurrence dialog and the status label.
    void LoadEventRecurrence();
    // The Change button.
    void ButtonOpenRecur_Click();
    // A pick in the date picker: the new date, the recurrence reset.
    void PickEventDate(const QDate& date);

protected:
    void OnLoad() override;
    void FillNew() override;
    void FillEdit() override;
    bool RunOKChecks() override;

private:
    void BuildTypeList();
    void ShowReminderState(bool on);
    void ShowRecurringPanel(bool recurring);
    // The nth-weekday choice and the monthly and yearly captions for EventDateValue.
    void ComputeRepeatChoices();
    // Resolves the chosen type entry into TypeText.
    void ResolveType();

    PlannerHost& host_;
    frmRecurrence& recurrence_;
    // Set by the Change button: the activation that follows the recurrence dialog does
    // nothing but clear it.
    bool SkipActivate = false;
    // While the activation fills the controls, the boxes' normalisers stay quiet.
    bool filling_ = false;
    // The type list's entry of the stored type, chosen when the record was filled in.
    int storedTypeEntry_ = -1;
    // The event recurred when the date picker's pick began.
    bool pickedWhileRecurring_ = false;
};
