// Throughput of the data files: a large data folder (10 terms of 500 assignments, 5,000
// tasks, 5,000 events, notes of several lines) saved and loaded through the real writers
// and readers, and the text alone formatted and parsed in memory. Reported in bytes per
// second of file text.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "store/DataFileText.h"
#include "store/DataFiles.h"
#include "store/KindTable.h"
#include "store/Store.h"

namespace {

// The 500 assignment rows are appended only once. SaveAll writes them under each of the 10 term
// ids, so every term's assignment file holds the same rows.
constexpr int kTerms = 10;
constexpr int kAssignmentsPerTerm = 500;
constexpr int kTasks = 5000;
constexpr int kEvents = 5000;

// Three lines joined by CR LF, with an ampersand and angle brackets in the text. The record number
// is inserted as %1.
QString Notes(int i) {
    return QStringLiteral(
               "Notes for record %1: bring the workbook and the calculator.\r\n"
               "  Second line with an indented reminder & a <tag> or two.\r\n"
               "Third line: chapters 4 to 6, questions 1-20 odd.")
        .arg(i);
}

// Values go to the kind's columns in order. QStringList::value gives the empty text past the
// list's end, so a short list leaves the remaining columns empty.
void Append(Store& s, Kind kind, const QStringList& values) {
    const std::vector<StoreColumn*> columns = s.columns(kind);
    for (size_t i = 0; i < columns.size(); ++i)
        columns[i]->append(values.value(qsizetype(i)));
}

// The folder with its files, and a store holding the records of the current term.
struct BigFolder {
    QTemporaryDir dir;
    Store store;
    // The total size of the files in the data folder after the first save. Each benchmark scales
    // its bytes per second from this total.
    qint64 bytes = 0;

    BigFolder() {
        store.DataPath = dir.path();
        store.BackupPath = dir.path() + QStringLiteral("/Backup");
        // The backup folder is made before any save runs.
        QDir().mkpath(store.BackupPath);
        Store& s = store;
        for (int t = 1; t <= kTerms; ++t) {
            Append(s, Kind::Term,
                   {QString::number(t), QStringLiteral("Term %1").arg(t),
                    QStringLiteral("2025/09/01"), QStringLiteral("2025/12/19")});
            for (int c = 1; c <= 6; ++c)
                Append(s, Kind::Class,
                       {QString::number(t * 10 + c), QString::number(t),
                        QStringLiteral("Class %1").arg(c), QStringLiteral("3"), QStringLiteral("0"),
                        QStringLiteral("16777215"), Notes(c)});
        }
        // Every assignment row names class id "11", the first class of term 1.
        for (int a = 1; a <= kAssignmentsPerTerm; ++a)
            Append(s, Kind::Assignment,
                   {QString::number(a), QStringLiteral("11"), QStringLiteral("2025/10/03"),
                    QStringLiteral("Read chapter %1 and answer the questions").arg(a),
                    QStringLiteral("Reading"), QStringLiteral("False"), QStringLiteral("01 : 30"),
                    QStringLiteral("00 : 45"), QStringLiteral("50%"), QStringLiteral("False"),
                    QString(), QString(), QString(), QStringLiteral("True"),
                    QStringLiteral("2025/10/02"), QStringLiteral("09:00 AM"),
                    QStringLiteral("2025/10/02 09:00:00"), QStringLiteral("False"), Notes(a)});
        for (int i = 1; i <= kTasks; ++i)
            Append(s, Kind::Task,
                   {QString::number(i), QStringLiteral("2026/03/10"),
                    QStringLiteral("Task number %1").arg(i), QStringLiteral("True"),
                    QStringLiteral("None"), QStringLiteral("High"), QStringLiteral("0%"),
                    QStringLiteral("False"), QStringLiteral("False"), QStringLiteral("2026/03/10"),
                    QStringLiteral("09:00 AM"), QStringLiteral("2026/03/10 09:00:00"),
                    QStringLiteral("False"), Notes(i)});
        for (int i = 1; i <= kEvents; ++i)
            Append(s, Kind::Event,
                   {QString::number(i),
                    QStringLiteral("2026/03/10"),
                    QStringLiteral("9:00 AM"),
                    QStringLiteral("1 Hour"),
                    QStringLiteral("Event %1").arg(i),
                    QStringLiteral("None"),
                    QStringLiteral("Day"),
                    QString(),
                    QString(),
                    QStringLiteral("False"),
                    QStringLiteral("First"),
                    QStringLiteral("Day"),
                    QStringLiteral("TFTFTFF"),
                    QStringLiteral("False"),
                    QStringLiteral("2026/06/10"),
                    QStringLiteral("True"),
                    QStringLiteral("30 Minutes"),
                    QStringLiteral("2026/03/10 08:30:00"),
                    QStringLiteral("False"),
                    QStringLiteral("2026/03/10"),
                    QStringLiteral("2026/03/11"),
                    QStringLiteral("2026/03/11 08:30:00"),
                    Notes(i)});
        SaveAll(s);
        // Only the files directly in the data folder are counted. The Backup subfolder is not
        // listed by QDir::Files, so its files never add to bytes.
        for (const QFileInfo& f : QDir(dir.path()).entryInfoList(QDir::Files))
            bytes += f.size();
    }

    // Each SaveAssignments call writes the assignment columns for the current term id. The loop
    // therefore writes one file per term and leaves CurrentTermID at kTerms.
    static void SaveAll(Store& s) {
        SaveTermsAndClasses(s);
        for (int t = 1; t <= kTerms; ++t) {
            s.CurrentTermID = t;
            SaveAssignments(s);
        }
        SaveTasks(s);
        SaveEvents(s);
    }

    static void LoadAll(Store& s) {
        LoadTermsAndClasses(s);
        LoadTasks(s);
        LoadEvents(s);
        for (int t = 1; t <= kTerms; ++t) {
            // Emptied before each term's load, so every load starts from empty assignment columns.
            s.emptyKind(Kind::Assignment);
            s.CurrentTermID = t;
            LoadAssignments(s);
        }
    }
};

BigFolder& Folder() {
    // Built on first use and shared by every benchmark. Building and the first save therefore
    // happen outside all timed loops.
    static BigFolder folder;
    return folder;
}

void BM_SaveDataFolder(benchmark::State& state) {
    BigFolder& f = Folder();
    for (auto _ : state)
        BigFolder::SaveAll(f.store);
    // Each iteration is counted as the whole folder's size, measured once in the constructor.
    state.SetBytesProcessed(state.iterations() * f.bytes);
}

void BM_LoadDataFolder(benchmark::State& state) {
    BigFolder& f = Folder();
    for (auto _ : state) {
        // A new store for each iteration, so every load starts from empty columns. Only DataPath
        // is set on it.
        Store s;
        s.DataPath = f.store.DataPath;
        BigFolder::LoadAll(s);
        // Reading a count keeps the loaded store from being optimized away.
        benchmark::DoNotOptimize(s.EventNotes.count());
    }
    state.SetBytesProcessed(state.iterations() * f.bytes);
}

void BM_FormatText(benchmark::State& state) {
    const Store& s = Folder().store;
    // Counts the text actually formatted. Only the event file's text is formatted, not the whole
    // folder.
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray text = FormatDataText(s, Kind::Event);
        bytes += text.size();
        benchmark::DoNotOptimize(text.constData());
    }
    state.SetBytesProcessed(bytes);
}

void BM_ParseText(benchmark::State& state) {
    // Formatted once, outside the timed loop, so only parsing is measured. Each iteration parses
    // into a new store with the counter starting again at 1.
    const QByteArray text = FormatDataText(Folder().store, Kind::Event);
    for (auto _ : state) {
        Store s;
        int counter = 1;
        benchmark::DoNotOptimize(ParseDataText(s, Kind::Event, text, counter));
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}

}  // namespace

BENCHMARK(BM_SaveDataFolder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadDataFolder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormatText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseText)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
