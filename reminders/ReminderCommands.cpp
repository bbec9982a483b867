/*
 * Carries out the reminders window's commands on the store and its rows. Each command maps the
 * selected row's kind and id to record positions through MatchingRecords, then snoozes
 * (SnoozeRecord) or takes records off the list (TakeOffList), removes the row and clamps the
 * selection. Snoozing saves each kind inside SnoozeRecord, while RemoveFromList and RemoveAll save
 * afterwards through SaveChangedKinds with flags of their own. Row lists are 0-based while
 * selection and record positions start at 1.
 */
#include "reminders/ReminderCommands.h"

#include "platform/Clock.h"
#include "platform/LocaleFormats.h"
#include "schedule/ReminderForms.h"
#include "schedule/StoredAmounts.h"
#include "store/Store.h"
#include "store/StoredDates.h"
#include "store/StoredText.h"

namespace reminders {

namespace {

const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");

// The limit of a typed snooze amount, as for an event's lead.
constexpr double kSnoozeLimit = kLargestUnitAmount;

// The id column of a kind; null for a mode that is none of the three.
const StoreColumn* IdColumn(const Store& s, const QString& mode) {
    // Kinds match the rows' mode texts exactly; any other text, including empty, gives null and so
    // no matches anywhere below.
    if (mode == QLatin1String("Task")) return &s.TaskID;
    if (mode == QLatin1String("Homework")) return &s.AssignmentID;
    if (mode == QLatin1String("Event")) return &s.EventID;
    return nullptr;
}

// Every position of the kind whose id is `id`, scanning the count taken before the scan.
QList<int> MatchingRecords(const Store& s, const QString& mode, const QString& id) {
    QList<int> found;
    const StoreColumn* ids = IdColumn(s, mode);
    if (!ids) return found;
    // Duplicated ids are all returned, in position order.
    const int count = ids->count();
    for (int p = 1; p <= count; ++p)
        if (ids->value(p) == id) found.append(p);
    return found;
}

// The five reminder fields of a task or an assignment.
struct ItemReminder {
    StoreColumn& reminder;
    StoreColumn& date;
    StoreColumn& time;
    StoreColumn& alarm;
    StoreColumn& list;
};

ItemReminder TaskReminderFields(Store& s) {
    return {s.TaskReminder, s.TaskReminderDate, s.TaskReminderTime, s.TaskReminderAlarm,
            s.TaskReminderList};
}

ItemReminder AssignmentReminderFields(Store& s) {
    return {s.AssignmentReminder, s.AssignmentReminderDate, s.AssignmentReminderTime,
            s.AssignmentReminderAlarm, s.AssignmentReminderList};
}

}  // namespace

const QStringList& SnoozeChoices() {
    static const QStringList choices = {
        "5 Minutes", "15 Minutes", "30 Minutes", "1 Hour",  "1.5 Hours", "2 Hours", "2.5 Hours",
        "3 Hours",   "3.5 Hours",  "4 Hours",    "5 Hours", "6 Hours",   "7 Hours", "8 Hours",
        "9 Hours",   "12 Hours",   "18 Hours",   "1 Day",   "2 Days",    "3 Days"};
    return choices;
}

QString NormalizeSnoozeTime(const QString& text) {
    return NormalizeAmountText(text, kSnoozeLimit, true);
}

qint64 SnoozeMinutes(const QString& snoozeText) {
    // Read as every stored amount is: a text that does not read is no snooze time.
    return UnitAmountMinutes(snoozeText);
}

int FindReminderRecord(const Store& s, const QString& mode, const QString& id) {
    const QList<int> found = MatchingRecords(s, mode, id);
    return found.isEmpty() ? 0 : found.last();
}

bool SnoozeRecord(Store& s, const QString& mode, const QString& id, const QDateTime& alarm,
                  const ReminderSavers& savers) {
    const QList<int> found = MatchingRecords(s, mode, id);
    for (int p : found) {
        // An event gets only its alarm and flags; its occurrence days are left as they are, so a
        // series' current and next days do not move.
        if (mode == QLatin1String("Event")) {
            s.EventReminder.replace(p, kTrue);
            s.EventReminderAlarm.replace(p, AlarmText(alarm));
            s.EventReminderList.replace(p, kFalse);
            savers.SaveEvents(s);
            continue;
        }
        // Any mode reaching here is "Task" or "Homework", since MatchingRecords finds nothing for
        // other modes.
        const bool task = mode == QLatin1String("Task");
        const ItemReminder f = task ? TaskReminderFields(s) : AssignmentReminderFields(s);
        f.reminder.replace(p, kTrue);
        f.date.replace(p, FormatStoredDate(alarm.date()));
        // The date and time of day are stored as their own fields besides the combined alarm text.
        f.time.replace(p, platform::FormatMediumTimeForFiles(alarm.time()));
        f.alarm.replace(p, AlarmText(alarm));
        f.list.replace(p, kFalse);
        if (task)
            savers.SaveTasks(s);
        else
            savers.SaveAssignments(s);
    }
    return !found.isEmpty();
}

bool TakeOffList(Store& s, const QString& mode, const QString& id) {
    const QList<int> found = MatchingRecords(s, mode, id);
    for (int p : found) {
        if (mode == QLatin1String("Task")) {
            s.TaskReminderList.replace(p, kFalse);
        } else if (mode == QLatin1String("Homework")) {
            s.AssignmentReminderList.replace(p, kFalse);
        } else {
            s.EventReminderList.replace(p, kFalse);
            // Only a series moves on: its current alarm and day take the stored next ones, while
            // the next fields stay as they are until a check advances them.
            if (s.EventRecurrence.value(p) != QLatin1String("None")) {
                s.EventReminderAlarm.replace(p, s.EventReminderNextAlarm.value(p));
                s.EventReminderCurrentDay.replace(p, s.EventReminderNextDay.value(p));
            }
        }
    }
    return !found.isEmpty();
}

void ClampSelection(int& selectedRow, int rowCount) {
    // The selection is only lowered: with 5 rows left and row 6 selected it becomes 5; with none
    // left it becomes 0.
    if (selectedRow > rowCount) selectedRow = rowCount;
}

void ResetTheTime(Store& s, PopupReminderRows& rows, int& selectedRow, const QString& snoozeText,
                  const QDateTime& now, const ReminderSavers& savers) {
    const int r = selectedRow;
    // Selection counts from 1; 0 or a stale position beyond the rows does nothing.
    if (r < 1 || r > rows.count()) return;
    // The alarm keeps whole minutes: the seconds of now are dropped.
    const QDateTime alarm = AddMinutes(now, SnoozeMinutes(snoozeText));
    // Rows index from 0, hence r - 1.
    SnoozeRecord(s, rows.ReminderListMode.at(r - 1), rows.ReminderListID.at(r - 1),
                 platform::WallClock(alarm.date(),
                                     QTime(alarm.time().hour(), alarm.time().minute())),
                 savers);
    // The row goes even when no record matched, such as one deleted since the check.
    rows.RemoveRow(r);
    ClampSelection(selectedRow, rows.count());
}

void RemoveFromList(Store& s, PopupReminderRows& rows, int& selectedRow,
                    const ReminderSavers& savers) {
    const int r = selectedRow;
    if (r < 1 || r > rows.count()) return;
    const QString mode = rows.ReminderListMode.at(r - 1);
    if (TakeOffList(s, mode, rows.ReminderListID.at(r - 1))) {
        // A local set of flags marks just this row's kind, so the window's own flags are not
        // cleared by this save.
        ReminderCheckFlags changed;
        changed.TasksChanged = mode == QLatin1String("Task");
        changed.AssignmentsChanged = mode == QLatin1String("Homework");
        changed.EventsChanged = mode == QLatin1String("Event");
        SaveChangedKinds(s, changed, savers);
    }
    rows.RemoveRow(r);
    ClampSelection(selectedRow, rows.count());
}

void RemoveAll(Store& s, PopupReminderRows& rows, ReminderCheckFlags& flags, int& selectedRow,
               const ReminderSavers& savers) {
    // The window's flags are rebuilt from the rows' kinds, so this save covers each kind shown.
    flags.TasksChanged = flags.AssignmentsChanged = flags.EventsChanged = false;
    // The rows stay intact through the loop, so the count is fixed until Clear below.
    for (int r = 1; r <= rows.count(); ++r) {
        const QString mode = rows.ReminderListMode.at(r - 1);
        TakeOffList(s, mode, rows.ReminderListID.at(r - 1));
        if (mode == QLatin1String("Task")) flags.TasksChanged = true;
        if (mode == QLatin1String("Homework")) flags.AssignmentsChanged = true;
        if (mode == QLatin1String("Event")) flags.EventsChanged = true;
    }
    SaveChangedKinds(s, flags, savers);
    rows.Clear();
    selectedRow = 0;
}

}  // namespace reminders
