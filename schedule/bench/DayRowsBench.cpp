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

const QDate kFirstDay(2026, 1, 1);

QString Stored(const QDate& d) {
    return d.toString(QStringLiteral("yyyy/MM/dd"));
}

// A year's data: classes of the current term, events of every recurrence (one-time, daily
// on weekday patterns, monthly on the same date and by ordinal rules, yearly), class and
// study events among them, with exceptions and end dates; assignments and tasks due
// across the year.
struct YearData {
    Store store;
    FakeMainView view;

    YearData() {
        store.CurrentTermID = 1;
        for (int c = 1; c <= 40; ++c) {
            const QByteArray id = QByteArray::number(c);
            AddClass(store, {id.constData(), "1", "Class", "0", "16777215"});
        }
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
        for (int i = 0; i < 5000; ++i) {
            const QByteArray date = Stored(kFirstDay.addDays((i * 7) % 365)).toUtf8();
            const QByteArray exceptions = (Stored(kFirstDay.addDays(i % 365 + 14)) + ' ' +
                                           Stored(kFirstDay.addDays(i % 365 + 28)))
                                              .toUtf8();
            const QByteArray classType = "TermID1-ClassID" + QByteArray::number(i % 40 + 1);
            const QByteArray time = QByteArray::number(i % 12 + 1) + ":" + (i % 2 ? "30" : "00") +
                                    (i % 3 ? " AM" : " PM");
            AddEvent(store, {.date = date.constData(),
                             .recurrence = recurrences[i % 4],
                             .daily = patterns[i % 4],
                             .sameDate = i % 3 ? "True" : "False",
                             .number = numbers[i % 5],
                             .day = days[i % 2],
                             .end = i % 5 ? "False" : "True",
                             .endDate = "2026/09/30",
                             .exceptions = i % 4 == 1 ? exceptions.constData() : "",
                             .type = i % 5 == 4 ? classType.constData() : types[i % 4],
                             .time = time.constData(),
                             .duration = durations[i % 4]});
        }
        for (int i = 0; i < 2000; ++i) {
            const QByteArray date = Stored(kFirstDay.addDays((i * 3) % 365)).toUtf8();
            const QByteArray classId = QByteArray::number(i % 40 + 1);
            AddAssignment(store, {date.constData(), "Homework", i % 3 ? "False" : "True",
                                  classId.constData(), "01 : 30"});
        }
        for (int i = 0; i < 1000; ++i) {
            const QByteArray date = Stored(kFirstDay.addDays((i * 5) % 365)).toUtf8();
            AddTask(store, {date.constData(), i % 4 ? "True" : "False", i % 2 ? "Chore" : "None",
                            i % 3 ? "False" : "True"});
        }
    }
};

const YearData& Data() {
    static const YearData data;
    return data;
}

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
    BuildDayTaskRows(d.store, view, rows, day);
}

template <void (*BuildDay)(const YearData&, FakeMainView&, ViewRows&, const QDate&)>
void BM_YearOfDays(benchmark::State& state) {
    const YearData& d = Data();
    FakeMainView view = d.view;
    ViewRows rows;
    double rowsBuilt = 0;
    for (auto _ : state) {
        for (int i = 0; i < 365; ++i) {
            BuildDay(d, view, rows, kFirstDay.addDays(i));
            rowsBuilt += rows.EventList.size() + rows.HomeworkList.size() + rows.TaskList.size();
        }
    }
    state.counters["rowsPerDay"] = rowsBuilt / (365.0 * state.iterations());
    state.SetItemsProcessed(state.iterations() * 365);
}

void EveryView(const YearData& d, FakeMainView& view, ViewRows& rows, const QDate& day) {
    EventsDay(d, view, rows, day);
    HomeworkDay(d, view, rows, day);
    TasksDay(d, view, rows, day);
}

}  // namespace

BENCHMARK(BM_YearOfDays<EveryView>)->Name("EveryViewForAYear")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YearOfDays<EventsDay>)->Name("EventsViewForAYear")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YearOfDays<HomeworkDay>)->Name("HomeworkViewForAYear")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YearOfDays<TasksDay>)->Name("TasksViewForAYear")->Unit(benchmark::kMillisecond);
