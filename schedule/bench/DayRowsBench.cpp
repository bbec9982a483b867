// Building the day rows of the Events, Homework and Tasks views for every day of a year,
// over 5,000 events and 2,000 assignments (and 1,000 tasks).
#include <benchmark/benchmark.h>

#include <QDate>

#include "schedule/DayEvents.h"
#include "schedule/DaySchedule.h"
#include "schedule/Homework.h"
#include "schedule/Tasks.h"
#include "schedule/ViewRows.h"
#include "schedule/tests/FakeMainView.h"
#include "schedule/tests/StoreFixtures.h"

using namespace fixtures;

namespace {

// Every event, assignment and task date below is an offset from this day, and the benchmarks walk
// 365 days starting here.
const QDate kFirstDay(2026, 1, 1);

// A year's data: classes of the current term, events of every recurrence (one-time, daily
// on weekday patterns, monthly on the same date and by ordinal rules, yearly), class and
// study events among them, with exceptions and end dates; assignments and tasks due
// across the year.
struct YearData {
    Store store;
    FakeMainView view;

    YearData() {
        // Term 1 is current, so all 40 classes added below belong to it.
        store.CurrentTermID = 1;
        for (int c = 1; c <= 40; ++c) {
            AddClass(store, {QString::number(c), "1", "Class", "0", "16777215"});
        }
        // Each type gets its own colour pair, so rows take their looks from the table and not from
        // defaults.
        AddType(view.types, "Event", "Class", "", 1, 2);
        AddType(view.types, "Event", "Appointment", "", 3, 4);
        AddType(view.types, "Event", "Study Time", "", 5, 6);
        AddType(view.types, "Task", "Chore", "", 7, 8);
        view.setMode(Mode::Events);

        static const char* const recurrences[] = {"None", "Day", "Month", "Year"};
        static const char* const patterns[] = {"TFTFTFF", "FTFTFFF", "TTTTTFF", "FFFFFTT"};
        static const char* const numbers[] = {"First", "Second", "Third", "Fourth", "Last"};
        static const char* const days[] = {"Day", "Monday"};
        static const char* const types[] = {"Appointment", "Class", "Study Time", "None"};
        static const char* const durations[] = {"30 Minutes", "1 Hour", "1.5 Hours", "2 Hours"};
        // Each field cycles through its array by `i` modulo that array's length, so the 5,000
        // events mix every combination. The start offset (i * 7) % 365 spreads the starts over the
        // year; for example, i = 53 gives 371 % 365 = 6.
        for (int i = 0; i < 5000; ++i) {
            // Two exception days, 14 and 28 days after the offset i % 365. Only events with i % 4
            // == 1 use them.
            const QString exceptions =
                DateText(kFirstDay, i % 365 + 14) + ' ' + DateText(kFirstDay, i % 365 + 28);
            // One event in five (i % 5 == 4) refers to one of the 40 classes instead of a named
            // type.
            const QString classType = "TermID1-ClassID" + QString::number(i % 40 + 1);
            // For example, i = 3 gives "4:30 PM": hour 3 % 12 + 1 = 4, an odd i gives ":30", and i
            // % 3 == 0 gives " PM".
            const QString time =
                QString::number(i % 12 + 1) + ":" + (i % 2 ? "30" : "00") + (i % 3 ? " AM" : " PM");
            AddEvent(store, {.date = DateText(kFirstDay, (i * 7) % 365),
                             .recurrence = recurrences[i % 4],
                             .daily = patterns[i % 4],
                             .sameDate = i % 3 ? "True" : "False",
                             .number = numbers[i % 5],
                             .day = days[i % 2],
                             .end = i % 5 ? "False" : "True",
                             .endDate = "2026/09/30",
                             .exceptions = i % 4 == 1 ? exceptions : QString(),
                             .type = i % 5 == 4 ? classType : QString(types[i % 4]),
                             .time = time,
                             .duration = durations[i % 4]});
        }
        // Due offsets step by 3 days, so 2,000 assignments wrap around the year several times.
        // Every third one gets "True" in its third field.
        for (int i = 0; i < 2000; ++i) {
            AddAssignment(store,
                          {DateText(kFirstDay, (i * 3) % 365), "Homework", i % 3 ? "False" : "True",
                           QString::number(i % 40 + 1), "01 : 30"});
        }
        // Due offsets step by 5 days. Three tasks in four get "True" in the second field, the
        // types alternate between "Chore" and "None", and every third task gets "True" in the
        // fourth field.
        for (int i = 0; i < 1000; ++i) {
            AddTask(store, {DateText(kFirstDay, (i * 5) % 365), i % 4 ? "True" : "False",
                            i % 2 ? "Chore" : "None", i % 3 ? "False" : "True"});
        }
    }
};

// Built once on first use and shared by every benchmark. BM_YearOfDays calls this before its timed
// loop, so building 8,000 records is never measured.
const YearData& Data() {
    static const YearData data;
    return data;
}

// Totals run first, then the rows, and LayoutDaySchedule receives the rows that BuildDayEventRows
// has just filled.
void EventsDay(const YearData& d, FakeMainView& view, ViewRows& rows, const QDate& day) {
    ShowDayEventTotals(d.store, view, rows, day);
    BuildDayEventRows(d.store, view, rows, day);
    LayoutDaySchedule(d.store, view, rows);
}

void HomeworkDay(const YearData& d, FakeMainView& view, ViewRows& rows, const QDate& day) {
    ShowHomeworkDayTotals(d.store, view, day);
    BuildHomeworkRows(d.store, view, rows, day);
}

void TasksDay(const YearData& d, FakeMainView& view, ViewRows& rows, const QDate& day) {
    ShowTaskTotals(d.store, view, day);
    BuildTaskRows(d.store, view, rows, day);
    // This refills the same TaskList that BuildTaskRows just filled, so the count after each day
    // is the popup's rows.
    BuildDayTaskRows(d.store, view, rows, day);
}

template <void (*BuildDay)(const YearData&, FakeMainView&, ViewRows&, const QDate&)>
void BM_YearOfDays(benchmark::State& state) {
    const YearData& d = Data();
    // A mutable copy, because the builders take a non-const view while the shared data stays
    // const.
    FakeMainView view = d.view;
    // One ViewRows is reused for every day; each build replaces the lists it fills.
    ViewRows rows;
    double rowsBuilt = 0;
    for (auto _ : state) {
        for (int i = 0; i < 365; ++i) {
            BuildDay(d, view, rows, kFirstDay.addDays(i));
            // Lists that a single-view benchmark never fills stay empty and add nothing.
            rowsBuilt += rows.EventList.size() + rows.HomeworkList.size() + rows.TaskList.size();
        }
    }
    // The average rows per day over all measured days. For example, 2 iterations cover 730 days,
    // and 1,460 rows built gives 2.0.
    state.counters["rowsPerDay"] = rowsBuilt / (365.0 * state.iterations());
    // One item is one day built, 365 for each iteration.
    state.SetItemsProcessed(state.iterations() * 365);
}

// Runs the three views in turn for the same day, as switching through them would.
void EveryView(const YearData& d, FakeMainView& view, ViewRows& rows, const QDate& day) {
    EventsDay(d, view, rows, day);
    HomeworkDay(d, view, rows, day);
    TasksDay(d, view, rows, day);
}

}  // namespace

// Each registration uses the same year loop with a different day builder, and times are reported
// in milliseconds.
BENCHMARK(BM_YearOfDays<EveryView>)->Name("EveryViewForAYear")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YearOfDays<EventsDay>)->Name("EventsViewForAYear")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YearOfDays<HomeworkDay>)->Name("HomeworkViewForAYear")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YearOfDays<TasksDay>)->Name("TasksViewForAYear")->Unit(benchmark::kMillisecond);
