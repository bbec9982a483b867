#include "schedule/DayMarks.h"

#include "schedule/Dates.h"
#include "schedule/MainViewPort.h"
#include "schedule/Recurrence.h"
#include "schedule/ReminderRows.h"
#include "schedule/RowCommon.h"
#include "store/Store.h"
#include "store/StoredDates.h"
#include "store/StoredText.h"

namespace {

// The cell of a date, or -1 when it lies outside the 42 cells however far away it is (the
// distance is tested at its full size before it becomes an index).
int CellOf(const QDate& firstCellDate, const QDate& date) {
    if (!date.isValid()) return -1;
    const qint64 c = DayDiff(firstCellDate, date);
    return c >= 0 && c < kCalendarCells ? int(c) : -1;
}

using CellCounts = std::array<int, kCalendarCells>;

// The columns of a record kind whose items are due on a day and done or open.
struct DatedItems {
    int count;
    const StoreColumn& date;
    const StoreColumn& desc;
    const StoreColumn& done;
    const StoreColumn* dateExists;  // null: every item has a date
};

// A flag field of the marks reads true only as the exact text "True", as the Homework and
// Tasks views read it, so a day is counted the way its list shows the item.
bool IsTrue(const QString& flag) {
    return flag == QLatin1String("True");
}

// The homework and task markers: in the Calendar mode every item counts on its day as done
// or open and marks it; otherwise the list filter ("All", "Done", "Not Done") decides.
void MarkDatedItems(const MainViewPort& view, DayMarks& marks, QString& markedBackColor,
                    const QDate& firstCellDate, const DatedItems& items, CellCounts& doneCounts,
                    CellCounts& leftCounts) {
    doneCounts.fill(0);
    leftCounts.fill(0);
    const bool calendar = view.modeChecked(Mode::Calendar);
    const QString filter = view.comboListText();
    if (calendar || filter == QLatin1String("All"))
        markedBackColor = TintNeutral;
    else
        markedBackColor = filter == QLatin1String("Done") ? TintGreen : TintRed;

    for (int a = 1; a <= items.count; ++a) {
        if (items.dateExists && !IsTrue(items.dateExists->value(a))) continue;
        const int c = CellOf(firstCellDate, ParseStoredDate(items.date.value(a)));
        if (c < 0 || items.desc.value(a) == DeletedRecordMarker) continue;
        const bool done = IsTrue(items.done.value(a));
        if (calendar) {
            marks.CellMarked[c] = true;
            ++(done ? doneCounts : leftCounts)[c];
        } else if (DoneFilterPasses(filter, done)) {
            marks.CellMarked[c] = true;
        }
    }
}

}  // namespace

void MarkHomeworkDays(const Store& s, const MainViewPort& view, DayMarks& marks,
                      QString& markedBackColor, const QDate& firstCellDate) {
    MarkDatedItems(
        view, marks, markedBackColor, firstCellDate,
        {s.AssignmentID.count(), s.AssignmentDate, s.AssignmentDesc, s.AssignmentDone, nullptr},
        marks.CellHomeworkDone, marks.CellHomeworkLeft);
}

void MarkTaskDays(const Store& s, const MainViewPort& view, DayMarks& marks,
                  QString& markedBackColor, const QDate& firstCellDate) {
    MarkDatedItems(view, marks, markedBackColor, firstCellDate,
                   {s.TaskID.count(), s.TaskDate, s.TaskDesc, s.TaskDone, &s.TaskDateExists},
                   marks.CellTasksDone, marks.CellTasksLeft);
}

void MarkEventDays(const Store& s, const MainViewPort& view, DayMarks& marks,
                   QString& markedBackColor, const QDate& firstCellDate) {
    marks.CellEventCount.fill(0);
    const bool calendar = view.modeChecked(Mode::Calendar);
    const QString filter = view.comboListText();
    if (calendar || filter == QLatin1String("All"))
        markedBackColor = TintNeutral;
    else
        markedBackColor = filter == QLatin1String("Classes") ? TintTan : TintGreen;

    // Class events of the schedule mark only while their term is current and their class
    // still exists; every other event passes.
    const auto passesClassTest = [&](int k) {
        const ClassEventType type = ReadClassEventType(s.EventType.value(k));
        return !type.isClassEvent || IsCurrentTermClassEvent(s, type);
    };
    const auto hit = [&](int k, int c) {
        if (calendar) {
            marks.CellMarked[c] = true;
            ++marks.CellEventCount[c];
            return;
        }
        if (EventFilterPasses(filter, s.EventType.value(k))) marks.CellMarked[c] = true;
    };

    const int events = s.EventID.count();
    // One-time events are placed by their date; their exceptions are not consulted.
    for (int k = 1; k <= events; ++k) {
        if (s.EventRecurrence.value(k) != QLatin1String("None")) continue;
        const int c = CellOf(firstCellDate, ParseStoredDate(s.EventDate.value(k)));
        if (c >= 0 && s.EventDesc.value(k) != DeletedRecordMarker && passesClassTest(k)) hit(k, c);
    }
    // Recurring events: each of the 42 days by the recurrence rule. A series occurs on its
    // start day and otherwise only after it, up to its end: one that starts after the
    // shown weeks has no day in them, and one that ended before them at most its start.
    const QDate lastCellDate = firstCellDate.addDays(kCalendarCells - 1);
    for (int k = 1; k <= events; ++k) {
        if (s.EventRecurrence.value(k) == QLatin1String("None") ||
            s.EventDesc.value(k) == DeletedRecordMarker || !passesClassTest(k))
            continue;
        const EventSeries series = ReadEventSeries(s, k);
        if (!series.start.isValid() || series.start > lastCellDate) continue;
        if (series.end.isValid() && series.end < firstCellDate) {
            const int c = CellOf(firstCellDate, series.start);
            if (c >= 0 && SeriesOccursOn(series, series.start)) hit(k, c);
            continue;
        }
        for (int c = 0; c < kCalendarCells; ++c)
            if (SeriesOccursOn(series, firstCellDate.addDays(c))) hit(k, c);
    }
}

void MarkReminderDays(const MainViewPort& view, const ReminderRows& reminders, DayMarks& marks,
                      QString& markedBackColor, const QDate& firstCellDate) {
    marks.CellMarked.fill(false);
    const QString filter = view.comboListText();
    const bool all = filter == QLatin1String("All");
    QString kindShown;  // the one kind the filter shows
    markedBackColor = TintNeutral;
    if (filter == QLatin1String("Homework")) {
        kindShown = QStringLiteral("Homework");
        markedBackColor = TintRed;
    } else if (filter == QLatin1String("Tasks")) {
        kindShown = QStringLiteral("Task");
        markedBackColor = TintTan;
    } else if (filter == QLatin1String("Events")) {
        kindShown = QStringLiteral("Event");
        markedBackColor = TintGreen;
    }
    if (!all && kindShown.isEmpty()) return;
    const int rows = int(reminders.ReminderListIndex.size());
    for (int r = 0; r < rows; ++r) {
        const int c = CellOf(firstCellDate, reminders.ReminderListDate.value(r));
        if (c >= 0 && (all || reminders.ReminderListKind.value(r) == kindShown))
            marks.CellMarked[c] = true;
    }
}

void MarkStudySessionDays(const Store& s, DayMarks& marks, QString& markedBackColor,
                          const QDate& firstCellDate) {
    marks.CellMarked.fill(false);
    markedBackColor = TintNeutral;
    const int sessions = s.StudySessionID.count();
    for (int i = 1; i <= sessions; ++i) {
        const int c = CellOf(firstCellDate, ParseStoredDate(s.StudySessionDate.value(i)));
        int assignment = 0;
        if (c >= 0 && ReadWholeNumber16(s.StudySessionAssignment.value(i), assignment) &&
            assignment != -1)
            marks.CellMarked[c] = true;
    }
}

void MarkCalendarDays(const Store& s, const MainViewPort& view, const ReminderRows& reminders,
                      DayMarks& marks, QString& markedBackColor, const QDate& firstCellDate) {
    marks.CellMarked.fill(false);
    switch (view.currentMode()) {
        case Mode::Calendar:
            MarkEventDays(s, view, marks, markedBackColor, firstCellDate);
            MarkHomeworkDays(s, view, marks, markedBackColor, firstCellDate);
            MarkTaskDays(s, view, marks, markedBackColor, firstCellDate);
            break;
        case Mode::Homework:
            MarkHomeworkDays(s, view, marks, markedBackColor, firstCellDate);
            break;
        case Mode::Tasks:
            MarkTaskDays(s, view, marks, markedBackColor, firstCellDate);
            break;
        case Mode::Events:
            MarkEventDays(s, view, marks, markedBackColor, firstCellDate);
            break;
        case Mode::Reminders:
            MarkReminderDays(view, reminders, marks, markedBackColor, firstCellDate);
            break;
        case Mode::StudySessions:
            MarkStudySessionDays(s, marks, markedBackColor, firstCellDate);
            break;
        case Mode::None:
            break;
    }
}
