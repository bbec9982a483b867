#include "planner/TaskCommands.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "planner/FrmTask.h"
#include "planner/PlannerHost.h"
#include "planner/TextEntry.h"
#include "platform/Clock.h"
#include "store/StoredDates.h"
#include "store/StoredText.h"

namespace {

QString Flag(bool on) {
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

// A date field of the editor as "yyyy/mm/dd"; `otherwise` when it does not read.
QString StoredForm(const QString& text, const QString& otherwise) {
    const QDate d = ReadDateText(text);
    return d.isValid() ? FormatStoredDate(d) : otherwise;
}

}  // namespace

RecordValues TaskValuesFromEditor(const FrmTask& e) {
    const QString today = FormatStoredDate(platform::Today());
    const bool dated = e.CheckBoxDeadline->isChecked();
    return {{&Store::TaskDesc, e.TextBoxDescription->text()},
            {&Store::TaskDateExists, Flag(dated)},
            {&Store::TaskDate, dated ? StoredForm(e.TaskDateText, today) : today},
            {&Store::TaskType, e.TypeText},
            {&Store::TaskPriority, e.ComboPriority->currentText()},
            {&Store::TaskPercentComplete, e.ComboPercentComplete->currentText()},
            {&Store::TaskDone, Flag(e.CheckBoxDone->isChecked())},
            {&Store::TaskReminder, Flag(e.CheckboxReminder->isChecked())},
            {&Store::TaskReminderDate, StoredForm(e.ReminderDate, e.ReminderDate)},
            {&Store::TaskReminderTime, e.ComboReminderTime->currentText()},
            {&Store::TaskReminderAlarm, e.ReminderAlarm},
            {&Store::TaskReminderList, e.ReminderList},
            {&Store::TaskNotes, StoredLineBreaks(e.TextBoxNotes->toPlainText())}};
}

void NewTask(FrmTask& editor, EditorOwner& owner, PlannerHost& host) {
    editor.Mode = QStringLiteral("New");
    const EditorOutcome outcome = editor.ShowEditor(host.firstShowTask());
    if (outcome == EditorOutcome::Nothing) return;
    StoreEditorOutcome(host.store(), Kind::Task, outcome, 0, TaskValuesFromEditor(editor), owner);
}

void EditTask(FrmTask& editor, EditorOwner& owner, PlannerHost& host, int position) {
    Store& s = host.store();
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
    const EditorOutcome outcome = editor.ShowEditor(host.firstShowTask());
    if (outcome == EditorOutcome::Nothing) return;
    StoreEditorOutcome(s, Kind::Task, outcome, position, TaskValuesFromEditor(editor), owner);
}
