/*
 * Rebuilds the popup reminders list and moves reminder fields on in one pass:
 * CollectPopupReminders clears the rows, runs CollectItems for tasks then assignments, with
 * lambdas giving each kind's When day and look, then CollectEvents, and saves last. A CheckRun
 * shared by every pass holds the window's flags and whether anything fell due, and each kind's
 * changed flag is set by reference so the one save covers only touched kinds. DayWhenText and
 * EventWhenText give each row its When text and number.
 */
#include "reminders/ReminderCheck.h"

#include <optional>

#include "reminders/NextAlarm.h"
#include "schedule/Homework.h"
#include "schedule/ReminderForms.h"
#include "schedule/RowCommon.h"
#include "schedule/TypeTable.h"
#include "store/DataFiles.h"
#include "store/Store.h"
#include "store/StoredDates.h"

namespace reminders {

namespace {

const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");
const QString kNone = QStringLiteral("None");

// What the check does with one task or assignment: the fields it reads and writes, and
// where its row gets its When day and its look.
struct ItemColumns {
    // References into the store's columns and the window's changed flag, so CollectItems writes
    // straight through them; an ItemColumns must not outlive the call.
    StoreColumn& id;
    StoreColumn& desc;
    StoreColumn& reminder;
    StoreColumn& alarm;
    StoreColumn& list;
    QString mode;
    QString defaultDesc;
    bool& changed;
};

// The steps every listed item takes: the first check's popup, and a newly due item's move
// into the list.
struct CheckRun {
    ReminderCheckFlags& flags;
    bool fellDue = false;

    // Only the first check that lists anything raises the popup this way; later checks raise it
    // only through NewlyDue.
    void Listed() {
        if (!flags.FirstCheck) return;
        flags.PopupPending = true;
        flags.FirstCheck = false;
    }
    void NewlyDue(bool& kindChanged) {
        kindChanged = true;
        flags.PopupPending = true;
        fellDue = true;
    }
};

// Runs the task or assignment rule over every record of the kind and appends the rows.
void CollectItems(ItemColumns c, CheckRun& run, PopupReminderRows& rows, const QDateTime& now,
                  const std::function<std::optional<QDate>(int)>& whenDay,
                  const std::function<RowLook(int)>& look) {
    const int count = c.id.count();
    for (int p = 1; p <= count; ++p) {
        const bool armed = c.reminder.value(p) == kTrue;
        const bool due = AlarmHasPassed(ReadMoment(c.alarm.value(p)), now);
        // An item shows when already listed, or when armed and its alarm has passed; anything else
        // is skipped without a row.
        if (!(c.list.value(p) == kTrue || (armed && due))) continue;
        run.Listed();
        // Any armed item reaching here, listed or newly due, is disarmed and listed, and its kind
        // is marked changed.
        if (armed) {
            run.NewlyDue(c.changed);
            c.reminder.replace(p, kFalse);
            c.list.replace(p, kTrue);
        }
        const std::optional<QDate> day = whenDay(p);
        // No When day gives the text "No Date" with value 0, the same value as "Today".
        const WhenText when =
            day ? DayWhenText(*day, now.date()) : WhenText{QStringLiteral("No Date"), 0};
        const RowLook l = look(p);
        const QString desc = c.desc.value(p);
        rows.Append({.id = c.id.value(p),
                     .mode = c.mode,
                     .desc = desc.isEmpty() ? c.defaultDesc : desc,
                     .type = l.name,
                     .time = when.text,
                     .timeValue = when.value,
                     .foreColor = l.foreColor,
                     .backColor = l.backColor});
    }
}

// Empty descriptions fall back by kind: "Class" for a class event, "Study Time" for that type,
// else "New Event".
QString EventDesc(const Store& s, int e, bool classEvent) {
    const QString desc = s.EventDesc.value(e);
    if (!desc.isEmpty()) return desc;
    if (classEvent) return QStringLiteral("Class");
    if (s.EventType.value(e) == QLatin1String("Study Time")) return QStringLiteral("Study Time");
    return QStringLiteral("New Event");
}

void CollectEvents(Store& s, const TypeTable& types, CheckRun& run, PopupReminderRows& rows,
                   const QDateTime& now) {
    const int count = s.EventID.count();
    for (int e = 1; e <= count; ++e) {
        const bool listed = s.EventReminderList.value(e) == kTrue;
        const bool armed = s.EventReminder.value(e) == kTrue;
        const bool series = s.EventRecurrence.value(e) != kNone;
        const bool nextPassed = AlarmHasPassed(ReadMoment(s.EventReminderNextAlarm.value(e)), now);
        const bool alarmPassed = AlarmHasPassed(ReadMoment(s.EventReminderAlarm.value(e)), now);
        // An event shows when already listed, when it is an armed series whose next alarm passed,
        // or when armed with its current alarm passed.
        if (!(listed || (nextPassed && armed && series) || (armed && alarmPassed))) continue;
        const ClassEventType classType = ReadClassEventType(s.EventType.value(e));
        if (classType.isClassEvent && !IsCurrentTermClassEvent(s, classType)) continue;

        run.Listed();
        // Only events not yet listed change fields; a listed one just gets its row again.
        if (!listed) {
            run.NewlyDue(run.flags.EventsChanged);
            // AdvanceEventReminder writes the list flag itself, and clears the armed flag only
            // when the series has ended.
            if (nextPassed && series) {
                AdvanceEventReminder(s, e, now);
            } else if (series) {
                s.EventReminderList.replace(e, kTrue);
            } else {
                s.EventReminder.replace(e, kFalse);
                s.EventReminderList.replace(e, kTrue);
            }
        }
        const RowLook look = EventTypeLook(s, types, s.EventType.value(e));
        // A series shows the day of its current occurrence, which AdvanceEventReminder may just
        // have moved; a one-off event its own date.
        const QString day = series ? s.EventReminderCurrentDay.value(e) : s.EventDate.value(e);
        const WhenText when =
            EventWhenText(OccurrenceStart(ReadDateText(day), s.EventTime.value(e)), now);
        rows.Append({.id = s.EventID.value(e),
                     .mode = QStringLiteral("Event"),
                     .desc = EventDesc(s, e, classType.isClassEvent),
                     .type = look.name,
                     .time = when.text,
                     .timeValue = when.value,
                     .foreColor = look.foreColor,
                     .backColor = look.backColor});
    }
}

qint64 MinuteNumber(const QDateTime& moment) {
    const qint64 seconds = SerialSeconds(moment);
    // Floor division by 60 so negative serials land in the earlier minute: -1 gives -1, -60 gives
    // -1, -61 gives -2, matching how positive seconds truncate.
    return seconds >= 0 ? seconds / 60 : -((-seconds - 1) / 60) - 1;
}

}  // namespace

ReminderSavers ReminderSavers::StoreSavers() {
    return {::SaveTasks, ::SaveAssignments, ::SaveEvents};
}

void SaveChangedKinds(Store& store, ReminderCheckFlags& flags, const ReminderSavers& savers) {
    if (flags.TasksChanged) {
        flags.TasksChanged = false;
        savers.SaveTasks(store);
    }
    if (flags.AssignmentsChanged) {
        flags.AssignmentsChanged = false;
        savers.SaveAssignments(store);
    }
    if (flags.EventsChanged) {
        flags.EventsChanged = false;
        savers.SaveEvents(store);
    }
}

bool CollectPopupReminders(Store& s, const TypeTable& types, PopupReminderRows& rows,
                           ReminderCheckFlags& flags, const ReminderSavers& savers,
                           const QDateTime& now) {
    // Rows are rebuilt from scratch on every check, so a removed row reappears only if its record
    // is still listed or falls due again.
    rows.Clear();
    CheckRun run{flags};

    CollectItems(
        {s.TaskID, s.TaskDesc, s.TaskReminder, s.TaskReminderAlarm, s.TaskReminderList,
         QStringLiteral("Task"), QStringLiteral("New Task"), flags.TasksChanged},
        run, rows, now,
        [&s](int t) -> std::optional<QDate> {
            // A task without a deadline has no When day.
            if (s.TaskDateExists.value(t) != kTrue) return std::nullopt;
            // A date text that does not read gives an invalid date, which DayWhenText turns into
            // an empty text rather than "No Date".
            return ReadDateText(s.TaskDate.value(t));
        },
        [&s, &types](int t) {
            RowLook look;
            FindTypeLook(types, QStringLiteral("Task"), s.TaskType.value(t), look);
            return look;
        });
    CollectItems(
        {s.AssignmentID, s.AssignmentDesc, s.AssignmentReminder, s.AssignmentReminderAlarm,
         s.AssignmentReminderList, QStringLiteral("Homework"), QStringLiteral("New Assignment"),
         flags.AssignmentsChanged},
        run, rows, now,
        [&s](int a) -> std::optional<QDate> { return ReadDateText(s.AssignmentDate.value(a)); },
        [&s](int a) { return AssignmentClassLook(s, s.AssignmentClass.value(a)); });
    CollectEvents(s, types, run, rows, now);

    SaveChangedKinds(s, flags, savers);
    return run.fellDue;
}

QString ReminderCountCaption(int n) {
    return QString::number(n) +
           (n == 1 ? QStringLiteral(" Reminder") : QStringLiteral(" Reminders"));
}

WhenText DayWhenText(const QDate& day, const QDate& today) {
    if (!day.isValid()) return {};
    // Calendar days, ignoring time: today the 10th and day the 13th give n = 3, "3 Days from Now";
    // the 8th gives -2, "2 Days Ago".
    const qint64 n = today.daysTo(day);
    if (n > 1) return {QString::number(n) + QStringLiteral(" Days from Now"), n};
    if (n == 1) return {QStringLiteral("Tomorrow"), n};
    if (n == 0) return {QStringLiteral("Today"), n};
    if (n == -1) return {QStringLiteral("Yesterday"), n};
    return {QString::number(-n) + QStringLiteral(" Days Ago"), n};
}

WhenText EventWhenText(const QDateTime& start, const QDateTime& now) {
    if (!start.isValid()) return {};
    const qint64 m = MinuteNumber(start) - MinuteNumber(now);
    const qint64 d = now.date().daysTo(start.date());
    const auto text = [m](const QString& t) { return WhenText{t, m}; };
    const auto number = [](qint64 n) { return QString::number(n); };
    // Days are named only beyond 24 hours, counted as calendar days: now 23:00 and a start two
    // days later at 01:00 give m = 1560, d = 2, "2 Days from Now".
    if (m > 1440 && d > 1) return text(number(d) + QStringLiteral(" Days from Now"));
    if (m > 1440 && d == 1) return text(QStringLiteral("Tomorrow"));
    // Integer hours: m = 150 gives "2 Hours from Now"; m from 61 to 119 reads "1 Hour from Now",
    // and exactly 60 falls through to "60 Minutes from Now".
    if (m > 119) return text(number(m / 60) + QStringLiteral(" Hours from Now"));
    if (m > 60) return text(QStringLiteral("1 Hour from Now"));
    if (m > 1) return text(number(m) + QStringLiteral(" Minutes from Now"));
    if (m == 1) return text(QStringLiteral("1 Minute from Now"));
    if (m == 0) return text(QStringLiteral("Now"));
    if (-m > 1440 && -d > 1) return text(number(-d) + QStringLiteral(" Days Ago"));
    if (-m > 1440 && d == -1) return text(QStringLiteral("Yesterday"));
    if (-m > 119) return text(number(-m / 60) + QStringLiteral(" Hours Ago"));
    if (-m > 60) return text(QStringLiteral("1 Hour Ago"));
    if (-m > 1) return text(number(-m) + QStringLiteral(" Minutes Ago"));
    // Only m = -1 reaches here, since every other negative value is caught above.
    return text(QStringLiteral("1 Minute Ago"));
}

}  // namespace reminders
