/*
 * Implements the new-task and edit-task commands. EditTask copies the task's stored columns into
 * the editor's fields. Both commands then show the editor and pass its outcome to
 * StoreEditorOutcome. With the outcome go the columns read back by TaskValuesFromEditor and the
 * task's position, which is 0 for a new task. A Nothing outcome returns before anything is stored.
 */
#include "planner/TaskCommands.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "planner/FrmTask.h"
#include "planner/PlannerHost.h"
#include "platform/Clock.h"
#include "store/StoredDates.h"
#include "store/StoredText.h"

namespace {}  // namespace

RecordValues TaskValuesFromEditor(const FrmTask& e) {
    // Today's stored date is the date kept when the deadline box is clear, and it is also passed
    // to StoredDateText alongside the task's date text.
    const QString today = FormatStoredDate(platform::Today());
    const bool dated = e.CheckBoxDeadline->isChecked();
    // The task date, type, reminder date, alarm and list come from the editor's fields rather than
    // its widgets, so they are whatever EditTask set or the editor left there.
    return {{&Store::TaskDesc, e.TextBoxDescription->text()},
            {&Store::TaskDateExists, FlagText(dated)},
            {&Store::TaskDate, dated ? StoredDateText(e.TaskDateText, today) : today},
            {&Store::TaskType, e.TypeText},
            {&Store::TaskPriority, e.ComboPriority->currentText()},
            {&Store::TaskPercentComplete, e.ComboPercentComplete->currentText()},
            {&Store::TaskDone, FlagText(e.CheckBoxDone->isChecked())},
            {&Store::TaskReminder, FlagText(e.CheckboxReminder->isChecked())},
            {&Store::TaskReminderDate, StoredDateText(e.ReminderDate, e.ReminderDate)},
            {&Store::TaskReminderTime, e.ComboReminderTime->currentText()},
            {&Store::TaskReminderAlarm, e.ReminderAlarm},
            {&Store::TaskReminderList, e.ReminderList},
            {&Store::TaskNotes, StoredLineBreaks(e.TextBoxNotes->toPlainText())}};
}

void NewTask(FrmTask& editor, EditorOwner& owner, PlannerHost& host) {
    editor.Mode = QStringLiteral("New");
    const EditorOutcome outcome = editor.ShowEditor(host.firstShowTask());
    // Nothing is the cancelled case: the store and the main window stay untouched.
    if (outcome == EditorOutcome::Nothing) return;
    // Position 0 marks a new record for StoreEditorOutcome.
    StoreEditorOutcome(host.store(), Kind::Task, outcome, 0, TaskValuesFromEditor(editor), owner);
}

void EditTask(FrmTask& editor, EditorOwner& owner, PlannerHost& host, int position) {
    Store& s = host.store();
    // Positions count from 1; an out-of-range position returns before Mode or any field changes,
    // so the editor keeps its previous contents.
    if (position < 1 || position > s.count(Kind::Task)) return;
    editor.Mode = QStringLiteral("Edit");
    editor.Description = s.TaskDesc[position];
    editor.DateExists = s.TaskDateExists[position];
    editor.TaskDateText = s.TaskDate[position];
    editor.TypeText = s.TaskType[position];
    editor.Priority = s.TaskPriority[position];
    editor.PercentComplete = s.TaskPercentComplete[position];
    editor.Done = s.TaskDone[position];
    editor.Notes = s.TaskNotes[position];
    editor.Reminder = s.TaskReminder[position];
    editor.ReminderDate = s.TaskReminderDate[position];
    editor.ReminderTime = s.TaskReminderTime[position];
    editor.ReminderAlarm = s.TaskReminderAlarm[position];
    editor.ReminderList = s.TaskReminderList[position];
    // Every field is set before ShowEditor so the editor can fill its controls from them.
    const EditorOutcome outcome = editor.ShowEditor(host.firstShowTask());
    if (outcome == EditorOutcome::Nothing) return;
    StoreEditorOutcome(s, Kind::Task, outcome, position, TaskValuesFromEditor(editor), owner);
}
