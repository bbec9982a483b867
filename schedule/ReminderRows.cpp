/*
 * Fills the Today's Reminders lists from the store for one view day. BuildReminderRows clears the
 * rows and runs the appenders in turn. The task and homework appenders walk their records in store
 * order. Each skips deleted and done records and those whose reminder day (the date less the lead
 * read by ReminderLeadDays) has not come, and counts the rest. A row is appended through
 * AppendReminderRow only when ComboList names its kind or "All", so the counts include rows the
 * filter hides. Task rows take a fixed fill by type, and homework rows the look ClassLooks gives
 * their class.
 */
#include "schedule/ReminderRows.h"

#include "platform/Units.h"
#include "schedule/Dates.h"
#include "schedule/Homework.h"
#include "schedule/MainViewPort.h"
#include "schedule/RowCommon.h"
#include "schedule/StoredAmounts.h"
#include "store/Store.h"
#include "store/StoredDates.h"

namespace {

// The colour number (blue-green-red) of a colour given as 0xRRGGBB.
constexpr long long BgrFromRgb(unsigned rgb) {
    // The red and blue bytes swap places and green stays: 0xFFDEAD gives 0xADDEFF.
    return static_cast<long long>(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
}

struct NamedFill {
    const char* type;
    long long color;
};

// Type names compare exactly, letter case included. The first matching entry gives the colour, and
// a type in no entry is white.
long long FillByType(const QString& type, std::initializer_list<NamedFill> table) {
    for (const NamedFill& entry : table)
        if (type == QLatin1String(entry.type)) return entry.color;
    return kWhiteColor;
}

constexpr long long kNavajoWhite = BgrFromRgb(0xFFDEAD);
constexpr long long kLightYellow = BgrFromRgb(0xFFFFE0);
constexpr long long kMistyRose = BgrFromRgb(0xFFE4E1);
constexpr long long kLavender = BgrFromRgb(0xE6E6FA);
constexpr long long kPaleGoldenrod = BgrFromRgb(0xEEE8AA);
constexpr long long kHoneydew = BgrFromRgb(0xF0FFF0);
constexpr long long kPaleGreen = BgrFromRgb(0x98FB98);
constexpr long long kPaleTurquoise = BgrFromRgb(0xAFEEEE);
constexpr long long kGold = BgrFromRgb(0xFFD700);
constexpr long long kLightPink = BgrFromRgb(0xFFB6C1);

// Has the reminder day (the date less the lead) come by the view day?
bool ReminderDayHasCome(const QDate& date, const QString& reminderField, const QDate& day) {
    return DayDiff(date.addDays(-ReminderLeadDays(reminderField)), day) >= 0;
}

}  // namespace

void AppendReminderRow(ReminderRows& rows, const ReminderRow& row, const QDate& day) {
    // The nine lists grow together, so one position reads the same row in each of them.
    rows.ReminderListIndex.append(row.index);
    rows.ReminderListKind.append(row.kind);
    rows.ReminderListClass.append(row.className);
    rows.ReminderListType.append(row.type);
    rows.ReminderListDesc.append(row.desc);
    rows.ReminderListDays.append(int(DayDiff(day, row.date)));
    rows.ReminderListDate.append(row.date);
    rows.ReminderListForeColor.append(row.foreColor);
    rows.ReminderListBackColor.append(row.backColor);
}

long long TaskReminderBackColor(const QString& taskType) {
    return FillByType(taskType, {{"School", kNavajoWhite},
                                 {"Class", kLightYellow},
                                 {"Home", kMistyRose},
                                 {"Personal", kLavender},
                                 {"Friends", kPaleGoldenrod},
                                 {"Family", kHoneydew},
                                 {"Recreation", kPaleGreen},
                                 {"Work", kPaleTurquoise},
                                 {"Project", kGold},
                                 {"Idea", kLightPink}});
}

long long EventReminderBackColor(const QString& eventType) {
    return FillByType(eventType, {{"Birthday", kGold},
                                  {"Class", kLightYellow},
                                  {"Holiday", kLightPink},
                                  {"School", kNavajoWhite},
                                  {"Home", kMistyRose},
                                  {"Personal", kLavender},
                                  {"Friends", kPaleGoldenrod},
                                  {"Family", kHoneydew},
                                  {"Recreation", kPaleGreen},
                                  {"Work", kPaleTurquoise}});
}

void AddTaskReminders(const Store& s, const MainViewPort& view, ReminderRows& rows,
                      const QDate& day) {
    const QString filter = view.comboListText();
    const bool listed = filter == QLatin1String("Tasks") || filter == QLatin1String("All");
    const int tasks = s.TaskID.count();
    for (int i = 1; i <= tasks; ++i) {
        // Only tasks flagged as having a date can remind; deleted and done tasks never do.
        if (!FlagReadsTrue(s.TaskDateExists.value(i)) ||
            s.TaskDesc.value(i) == DeletedRecordMarker || FlagReadsTrue(s.TaskDone.value(i)))
            continue;
        const QDate date = ParseStoredDate(s.TaskDate.value(i));
        // A task date that does not read drops the task from both the count and the rows.
        if (!date.isValid() || !ReminderDayHasCome(date, s.TaskReminder.value(i), day)) continue;
        // Counted before the filter test, so the count box shows every task due a reminder even
        // while another kind is listed.
        ++rows.TaskReminderCount;
        if (!listed) continue;
        const QString type = s.TaskType.value(i);
        // A task has no class, so the class list gets an empty entry. The text is black and the
        // fill comes from the fixed task table.
        AppendReminderRow(rows,
                          {.index = i,
                           .kind = QStringLiteral("Task"),
                           .className = QString(),
                           .type = type,
                           .desc = s.TaskDesc.value(i),
                           .date = date,
                           .foreColor = 0,
                           .backColor = TaskReminderBackColor(type)},
                          day);
    }
}

void AddHomeworkReminders(const Store& s, const MainViewPort& view, ReminderRows& rows,
                          const QDate& day) {
    const QString filter = view.comboListText();
    const bool listed = filter == QLatin1String("Homework") || filter == QLatin1String("All");
    const int assignments = s.AssignmentID.count();
    // Built once before the loop and asked once for each counted assignment.
    const ClassLooks classLook(s);
    for (int i = 1; i <= assignments; ++i) {
        // Assignments have no date-exists flag; one whose date does not read is skipped by the
        // next test instead.
        if (s.AssignmentDesc.value(i) == DeletedRecordMarker ||
            FlagReadsTrue(s.AssignmentDone.value(i)))
            continue;
        const QDate date = ParseStoredDate(s.AssignmentDate.value(i));
        if (!date.isValid() || !ReminderDayHasCome(date, s.AssignmentReminder.value(i), day))
            continue;
        ++rows.HomeworkReminderCount;
        if (!listed) continue;
        // A class missing from the store still gives the row one entry in every list.
        const RowLook cls = classLook(s.AssignmentClass.value(i));
        AppendReminderRow(rows,
                          {.index = i,
                           .kind = QStringLiteral("Homework"),
                           .className = cls.name,
                           .type = s.AssignmentType.value(i),
                           .desc = s.AssignmentDesc.value(i),
                           .date = date,
                           .foreColor = cls.foreColor,
                           .backColor = cls.backColor},
                          day);
    }
}

void BuildReminderRows(const Store& s, MainViewPort& view, ReminderRows& rows, const QDate& day) {
    // Starts from empty lists and zero counts; without this, the rows of an earlier build would
    // stay in front of the new ones.
    rows = ReminderRows();
    // These calls fix the row order: tasks, then homework, then events.
    AddTaskReminders(s, view, rows, day);
    AddHomeworkReminders(s, view, rows, day);
    AddEventReminders(s, view, rows, day);

    // A non-zero count gets the red tint as its fill, and a zero count white.
    const auto countBack = [](int count) {
        return count != 0 ? platform::ColorTextValue(TintRed) : kWhiteColor;
    };
    view.setTextBox(QStringLiteral("TextboxAssignments"),
                    QString::number(rows.HomeworkReminderCount),
                    countBack(rows.HomeworkReminderCount));
    view.setTextBox(QStringLiteral("TextBoxTasks"), QString::number(rows.TaskReminderCount),
                    countBack(rows.TaskReminderCount));
    // The events box keeps a white fill whatever its count.
    view.setTextBox(QStringLiteral("TextBoxEvents"), QString::number(rows.EventReminderCount),
                    kWhiteColor);
}
