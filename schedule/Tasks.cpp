/*
 * Builds the Tasks view's row lists and the day's task totals from the store's task columns. Both
 * builders first clear all four lists of TaskRows, then walk the tasks from record 1 to the count
 * and add each row through AppendTaskRow, so the lists always stay the same length. BuildTaskRows
 * reads its range and done filters from the view's combo texts, and `day` matters only through
 * DatedOn. ShowTaskTotals reads the same columns but writes only to the view's total boxes and
 * leaves the rows alone.
 */
#include "schedule/Tasks.h"

#include "platform/Units.h"
#include "schedule/Dates.h"
#include "schedule/MainViewPort.h"
#include "schedule/RowCommon.h"
#include "store/Store.h"
#include "store/StoredDates.h"

namespace {

const QString kTrue = QStringLiteral("True");

bool IsDated(const Store& store, int i) {
    // Only the exact text "True" counts as set; "true", "False", empty or any other text all read
    // as false.
    return store.TaskDateExists.value(i) == kTrue;
}
bool IsDone(const Store& store, int i) {
    return store.TaskDone.value(i) == kTrue;
}

// A dated task whose date reads and lies on day.
bool DatedOn(const Store& store, int i, const QDate& day) {
    if (!IsDated(store, i)) return false;
    // An unreadable stored date comes back invalid, and the isValid test keeps it from ever
    // matching a day.
    const QDate date = ParseStoredDate(store.TaskDate.value(i));
    return date.isValid() && DayDiff(date, day) == 0;
}

// Clearing all four lists together keeps the rows aligned, because every builder only appends
// after this.
void ClearRows(TaskRows& rows) {
    rows.TaskList.clear();
    rows.TaskListForeColor.clear();
    rows.TaskListBackColor.clear();
    rows.TaskListTypeName.clear();
}

// Appends task i with the look of its type: the "Task" entry of the type table named by
// its TaskType, else black on white with no name (the type "None" or one no longer there).
void AppendTaskRow(const TypeTable& types, const Store& store, TaskRows& rows, int i) {
    RowLook look;
    FindTypeLook(types, QStringLiteral("Task"), store.TaskType.value(i), look);
    rows.TaskList.append(i);
    rows.TaskListForeColor.append(look.foreColor);
    rows.TaskListBackColor.append(look.backColor);
    rows.TaskListTypeName.append(look.name);
}

}  // namespace

void BuildTaskRows(const Store& store, const MainViewPort& view, TaskRows& rows, const QDate& day) {
    ClearRows(rows);
    const QString range = view.comboDateRangeText();
    const QString filter = view.comboListText();
    const TypeTable& types = view.typeTable();
    const int tasks = store.count(Kind::Task);
    for (int i = 1; i <= tasks; ++i) {
        // Deleted records keep their position in the store, so `i` still matches the record
        // number; they are skipped here rather than removed.
        if (store.TaskDesc.value(i) == DeletedRecordMarker) continue;

        // A range text that matches none of the four branches leaves this false, so the task is
        // left out.
        bool inRange = false;
        if (range == QLatin1String("Day"))
            inRange = DatedOn(store, i, day);
        else if (range == QLatin1String("All"))
            inRange = true;
        else if (range == QLatin1String("With Date"))
            inRange = IsDated(store, i);
        else if (range == QLatin1String("Without Date"))
            inRange = !IsDated(store, i);
        if (!inRange) continue;

        // The done filter runs only on tasks that are already in range.
        if (!DoneFilterPasses(filter, IsDone(store, i))) continue;

        AppendTaskRow(types, store, rows, i);
    }
}

void BuildDayTaskRows(const Store& store, const MainViewPort& view, TaskRows& rows,
                      const QDate& day) {
    ClearRows(rows);
    const TypeTable& types = view.typeTable();
    const int tasks = store.count(Kind::Task);
    // No range, done or deleted check is made here, only the date test in DatedOn.
    for (int i = 1; i <= tasks; ++i)
        if (DatedOn(store, i, day)) AppendTaskRow(types, store, rows, i);
}

void ShowTaskTotals(const Store& store, MainViewPort& view, const QDate& day) {
    int datedOnDay = 0;
    int datedDone = 0;
    int undatedOpen = 0;
    const int tasks = store.count(Kind::Task);
    for (int i = 1; i <= tasks; ++i) {
        if (IsDated(store, i)) {
            // Dated tasks due on other days are dropped, and they are not counted as undated
            // either. Undated tasks that are done are never counted.
            if (!DatedOn(store, i, day)) continue;
            ++datedOnDay;
            if (IsDone(store, i)) ++datedDone;
        } else if (!IsDone(store, i)) {
            ++undatedOpen;
        }
    }
    // The day's open tasks. For example, 5 due and 3 done gives left = 2 and a red box; 5 due and
    // 5 done gives 0 and green.
    const int left = datedOnDay - datedDone;

    const long long red = platform::ColorTextValue(TintRed);
    // The box stays white when no task is due that day at all, even though left is then 0.
    long long leftBack = kWhiteColor;
    if (left > 0)
        leftBack = red;
    else if (datedOnDay > 0)
        leftBack = platform::ColorTextValue(TintGreen);
    view.setTotalBox(TotalBox::TotalTasks, QString::number(datedOnDay), kWhiteColor);
    // The FinishedTasks box shows `left`, the count still open, and not the count done.
    view.setTotalBox(TotalBox::FinishedTasks, QString::number(left), leftBack);
    view.setTotalBox(TotalBox::UndatedTasks, QString::number(undatedOpen),
                    undatedOpen > 0 ? red : kWhiteColor);
}
