// The main window over the large data folder: each mode's refresh, scroll step and wheel
// notch, the sort by every column in both directions, the repaint of a row whose
// description is very long, the cut of a long text to its column, and the alert update
// with a due date in the year 9999. The folder is written with the program's writers and
// read by the window's own load, on Qt's offscreen platform with the clock pinned.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLocale>
#include <QScrollBar>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "grid/Canvas.h"
#include "mainwindow/FrmMain.h"
#include "mainwindow/bench/LargeFolder.h"
#include "platform/Clock.h"
#include "platform/Gui.h"
#include "platform/Messages.h"
#include "platform/Shell.h"
#include "platform/U3Env.h"
#include "store/Store.h"
#include "views/ListPainting.h"

namespace {

// A temporary U3 drive holding the large folder, and the main window loaded from it.
struct Program {
    QTemporaryDir drive;
    Store store;
    std::unique_ptr<frmMain> window;

    Program() {
        platform::U3Env env;
        env.devicePath = drive.path();
        env.deviceDocumentPath = drive.path() + QStringLiteral("/Documents");
        env.deviceExecPath = drive.path() + QStringLiteral("/Exec");
        env.hostExecPath = drive.path() + QStringLiteral("/Host");
        for (const QString& dir : {env.deviceDocumentPath, env.deviceExecPath, env.hostExecPath})
            QDir().mkpath(dir);
        platform::SetU3Env(env);
        const QString data = env.deviceDocumentPath + QStringLiteral("/Tarrowquill/Data");
        QDir().mkpath(data);
        if (!bench::WriteLargeFolder(data))
            std::fprintf(stderr, "the large folder was not written\n");
        window = std::make_unique<frmMain>(store);
        window->Form_Load();
        window->show();
        QApplication::processEvents();
    }
};

// Made on first use and taken down before the application ends.
std::unique_ptr<Program> g_program;

Program& TheProgram() {
    if (!g_program) g_program = std::make_unique<Program>();
    return *g_program;
}

frmMain& Window() {
    return *TheProgram().window;
}

// Lets the window paint what the step changed, as the event loop does after it.
void Settle() {
    QApplication::processEvents();
}

using ModeSetter = void (frmMain::*)();

struct ModeCase {
    const char* name;
    ModeSetter set;
};

const ModeCase kModes[] = {
    {"Homework", &frmMain::SetHomeworkMode},
    {"Calendar", &frmMain::SetCalendarMode},
    {"Tasks", &frmMain::SetTaskMode},
    {"Events", &frmMain::SetEventMode},
    {"StudySessions", &frmMain::SetStudySessionMode},
    {"Reminders", &frmMain::SetRemindersMode},
};

void EnterMode(int mode) {
    frmMain& w = Window();
    (w.*kModes[mode].set)();
    Settle();
}

// A refresh after a record was saved: the calendar, the mode's grid and view, the alerts.
void BM_Refresh(benchmark::State& state) {
    EnterMode(int(state.range(0)));
    frmMain& w = Window();
    for (auto _ : state) {
        w.RefreshFor(QStringLiteral("NewRecord"));
        Settle();
    }
    state.SetLabel(kModes[state.range(0)].name);
}

// One arrow step of the scroll bar, down and back up in turns.
void BM_ScrollStep(benchmark::State& state) {
    EnterMode(int(state.range(0)));
    frmMain& w = Window();
    QScrollBar* bar = w.gridScroll();
    bar->setValue(bar->minimum());
    int step = 1;
    for (auto _ : state) {
        if (bar->value() + step > bar->maximum() || bar->value() + step < bar->minimum())
            step = -step;
        bar->setValue(bar->value() + step);
        Settle();
    }
    state.SetLabel(std::string(kModes[state.range(0)].name) + " rows " +
                   std::to_string(w.ListRowCount));
}

// One notch of the mouse wheel (three rows), towards the user and back in turns.
void BM_WheelNotch(benchmark::State& state) {
    EnterMode(int(state.range(0)));
    frmMain& w = Window();
    QScrollBar* bar = w.gridScroll();
    bar->setValue(bar->minimum());
    int rotation = -120;
    for (auto _ : state) {
        if (rotation < 0 && bar->value() + 3 > bar->maximum()) rotation = 120;
        if (rotation > 0 && bar->value() - 3 < bar->minimum()) rotation = -120;
        w.MouseWheel(0, rotation, 0, 0);
        Settle();
    }
    state.SetLabel(kModes[state.range(0)].name);
}

// A click on a column's header that sorts the list by it, ascending (range 2 = 1) or
// descending (2); every click sorts afresh, since the list was last sorted the other way.
void BM_Sort(benchmark::State& state) {
    EnterMode(int(state.range(0)));
    frmMain& w = Window();
    const int column = int(state.range(1));
    const int direction = int(state.range(2));
    for (auto _ : state) {
        state.PauseTiming();
        // The other direction first, so the timed click is a new sort.
        w.SortColumn = column;
        w.SortDirection = direction;
        w.picColHeader_Click(column);
        Settle();
        // The click on the sort column's header turns the direction round again.
        state.ResumeTiming();
        w.picColHeader_Click(column);
        Settle();
    }
    state.SetLabel(std::string(kModes[state.range(0)].name) + " rows " +
                   std::to_string(w.ListRowCount));
}

// The Homework view repainted with one row's description range(0) characters long.
void BM_LongDescriptionRepaint(benchmark::State& state) {
    EnterMode(0);
    frmMain& w = Window();
    Store& s = TheProgram().store;
    // The row shown first in the Done order: an open assignment.
    w.SortColumn = 8;
    w.SortDirection = 1;
    w.RefreshFor(QStringLiteral("Resize"));
    const int first = w.Rows.HomeworkList.value(0);
    const QString old = s.AssignmentDesc.value(first);
    QString text;
    while (text.size() < state.range(0))
        text += QStringLiteral("Read the chapter and answer every question. ");
    s.AssignmentDesc.replace(first, text.left(int(state.range(0))));
    for (auto _ : state) {
        w.RefreshFor(QStringLiteral("Resize"));
        Settle();
    }
    s.AssignmentDesc.replace(first, old);
}

// A text of range(0) characters cut to a 250-pixel column in the row font.
void BM_CutText(benchmark::State& state) {
    QImage image(400, 40, QImage::Format_RGB32);
    grid::Canvas canvas(image);
    canvas.SetFont(grid::GridFont(QStringLiteral("Arial"), 9));
    QString text;
    while (text.size() < state.range(0))
        text += QStringLiteral("Read the chapter and answer every question. ");
    text.truncate(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(views::CutText(canvas, text, 250 * 15).size());
}

// The alert buttons brought up to date with one more open assignment, due 9999/12/31,
// and ten daily "Study Time" series, over the current term's 500 assignments.
void BM_AlertUpdate(benchmark::State& state) {
    Program& p = TheProgram();
    Store& s = p.store;
    Store saved = s;
    const auto append =
        [&s](Kind kind, std::initializer_list<std::pair<StoreColumn Store::*, QString>> fields) {
            for (StoreColumn* c : s.columns(kind)) {
                QString value;
                for (const auto& f : fields)
                    if (&(s.*f.first) == c) value = f.second;
                c->append(value);
            }
        };
    append(Kind::Assignment, {{&Store::AssignmentID, QStringLiteral("999")},
                              {&Store::AssignmentClass, QStringLiteral("101")},
                              {&Store::AssignmentDate, QStringLiteral("9999/12/31")},
                              {&Store::AssignmentDesc, QStringLiteral("Far away")},
                              {&Store::AssignmentDone, QStringLiteral("False")},
                              {&Store::AssignmentTimeLeft, QStringLiteral("02 : 00")}});
    for (int i = 0; i < 10; ++i)
        append(Kind::Event, {{&Store::EventID, QString::number(9000 + i)},
                             {&Store::EventDate, QStringLiteral("2026/03/01")},
                             {&Store::EventTime, QStringLiteral("7:00 PM")},
                             {&Store::EventDuration, QStringLiteral("30 Minutes")},
                             {&Store::EventDesc, QStringLiteral("Daily study")},
                             {&Store::EventType, QStringLiteral("Study Time")},
                             {&Store::EventRecurrence, QStringLiteral("Day")},
                             {&Store::EventRepeatDaily, QStringLiteral("TTTTTTT")},
                             {&Store::EventEnd, QStringLiteral("False")}});
    frmMain& w = Window();
    for (auto _ : state)
        w.UpdateAlertButtons();
    s = saved;
}

void ModeArgs(benchmark::internal::Benchmark* b) {
    for (int m = 0; m < int(std::size(kModes)); ++m)
        b->Arg(m);
}

// The sortable columns of the list modes: Homework 1-9, Tasks 1-6, Study 1-7, Reminders 1-6.
void SortArgs(benchmark::internal::Benchmark* b) {
    const struct {
        int mode;
        int columns;
    } lists[] = {{0, 9}, {2, 6}, {4, 7}, {5, 6}};
    for (const auto& l : lists)
        for (int c = 1; c <= l.columns; ++c)
            for (int d = 1; d <= 2; ++d)
                b->Args({l.mode, c, d});
}

}  // namespace

BENCHMARK(BM_Refresh)->Apply(ModeArgs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollStep)->Arg(0)->Arg(2)->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WheelNotch)->Arg(0)->Arg(2)->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sort)->Apply(SortArgs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongDescriptionRepaint)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CutText)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AlertUpdate)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    platform::InstallFontSubstitutes();
    const QDateTime now = bench::BenchNow();
    platform::SetClock([now] { return now; });
    platform::SetMessageHandler(
        [](const platform::MessageRequest& r) { return platform::FirstButton(r.buttons); });
    platform::SetModalHandler([](QDialog&) { return 0; });
    platform::SetShellHandler(
        [](const platform::ShellRequest&) { return platform::ShellResult{}; });
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_program.reset();
    return 0;
}
