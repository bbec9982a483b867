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
#include <string>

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

// The mode's name and, in the list modes, how many rows its list holds, so that a case
// whose list came out empty shows it. The Calendar mode has no list; the Study Sessions
// list is empty over every data folder (see SortArgs).
std::string ModeLabel(int mode) {
    std::string label = kModes[mode].name;
    if (mode != 1) label += " rows " + std::to_string(Window().ListRowCount);
    if (mode == 4) label += " (no file holds sessions)";
    return label;
}

// A scroll case times nothing when the list fits the grid: the bar cannot move.
bool Scrolls(benchmark::State& state, const QScrollBar& bar) {
    if (bar.maximum() - bar.minimum() >= 3) return true;
    state.SkipWithError("the list fits the grid: nothing to scroll");
    return false;
}

// A refresh after a record was saved: the calendar, the mode's grid and view, the alerts.
void BM_Refresh(benchmark::State& state) {
    EnterMode(int(state.range(0)));
    frmMain& w = Window();
    for (auto _ : state) {
        w.RefreshFor(QStringLiteral("NewRecord"));
        Settle();
    }
    state.SetLabel(ModeLabel(int(state.range(0))));
}

// One arrow step of the scroll bar, down and back up in turns.
void BM_ScrollStep(benchmark::State& state) {
    EnterMode(int(state.range(0)));
    frmMain& w = Window();
    QScrollBar* bar = w.gridScroll();
    bar->setValue(bar->minimum());
    if (!Scrolls(state, *bar)) return;
    int step = 1;
    for (auto _ : state) {
        if (bar->value() + step > bar->maximum() || bar->value() + step < bar->minimum())
            step = -step;
        bar->setValue(bar->value() + step);
        Settle();
    }
    state.SetLabel(ModeLabel(int(state.range(0))));
}

// One notch of the mouse wheel (three rows), towards the user and back in turns.
void BM_WheelNotch(benchmark::State& state) {
    EnterMode(int(state.range(0)));
    frmMain& w = Window();
    QScrollBar* bar = w.gridScroll();
    bar->setValue(bar->minimum());
    if (!Scrolls(state, *bar)) return;
    int rotation = -120;
    for (auto _ : state) {
        if (rotation < 0 && bar->value() + 3 > bar->maximum()) rotation = 120;
        if (rotation > 0 && bar->value() - 3 < bar->minimum()) rotation = -120;
        w.MouseWheel(0, rotation, 0, 0);
        Settle();
    }
    state.SetLabel(ModeLabel(int(state.range(0))));
}

// A click on a column's header that sorts the list by it, ascending (range 2 = 1) or
// descending (2); every click sorts afresh, since the list was last sorted the other way.
void BM_Sort(benchmark::State& state) {
    EnterMode(int(state.range(0)));
    frmMain& w = Window();
    const int column = int(state.range(1));
    const int direction = int(state.range(2));
    // A list of fewer than two rows is left as it is: such a sort would time nothing.
    if (w.ListRowCount < 2) {
        state.SkipWithError("the list has fewer than two rows: nothing to sort");
        return;
    }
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
    state.SetLabel(ModeLabel(int(state.range(0))));
}

// The Homework view repainted with one row's description range(0) characters long.
void BM_LongDescriptionRepaint(benchmark::State& state) {
    EnterMode(0);
    frmMain& w = Window();
    Store& s = TheProgram().store;
    // The row shown first in the Done order: an open assignment. The list is scrolled to
    // its top, where the scroll cases may have left it elsewhere, so the row is painted.
    w.SortColumn = 8;
    w.SortDirection = 1;
    w.gridScroll()->setValue(w.gridScroll()->minimum());
    w.RefreshFor(QStringLiteral("Resize"));
    Settle();
    if (w.TopRow != 1) {
        state.SkipWithError("the list's first row is not shown");
        return;
    }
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

// The sortable columns of the list modes: Homework 1-9, Tasks 1-6, Reminders 1-6. The
// Study Sessions list (columns 1-7) is left out: its rows are the store's study sessions,
// which no data file holds and nothing in the program adds, so over any data folder the
// list is empty and its sorts would time nothing. Its refresh is timed all the same, for
// the calendar, the study time figures and the alert buttons it brings up to date.
void SortArgs(benchmark::internal::Benchmark* b) {
    const struct {
        int mode;
        int columns;
    } lists[] = {{0, 9}, {2, 6}, {5, 6}};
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
