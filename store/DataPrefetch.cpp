/*
 * Reads and parses the start-up data files on one background thread into Store objects of its own,
 * and hands a file's columns to the load when the load asks for the same kind and path and the
 * file is shown to be unchanged. Each File entry passes from Waiting to Parsing to Parsed, or to
 * Claimed once the load takes it or reaches it first. Every state change happens under mutex_ and
 * is signalled on done_. The file-level pointer running ties TakePrefetchedParse and
 * EndDataPrefetch to the prefetch started last.
 */
#include "store/DataPrefetch.h"

#include "platform/Threads.h"
#include "store/DataFileText.h"
#include "store/DataFolders.h"
#include "store/KindTable.h"

namespace {

// The prefetch the load takes from; only the main thread sets it and reads it.
DataPrefetch* running = nullptr;

}  // namespace

DataPrefetch::DataPrefetch(const platform::U3Env& env) {
    const QString dataPath = DataFolderPath(env);
    if (!dataPath.isEmpty()) start(dataPath, {Kind::Term, Kind::Class, Kind::Task, Kind::Event});
}

DataPrefetch::DataPrefetch(const QString& dataPath, const std::vector<Kind>& kinds,
                           qint64 settledNs)
    : settledNs_(settledNs) {
    start(dataPath, kinds);
}

DataPrefetch::~DataPrefetch() {
    stop();
    if (running == this) running = nullptr;
}

void DataPrefetch::start(const QString& dataPath, const std::vector<Kind>& kinds) {
    // Paths come from a default Store, so an assignment kind here would name the file of that
    // store's CurrentTermID, not of the loaded term.
    const Store none;
    for (Kind kind : kinds) {
        File file;
        file.kind = kind;
        file.path = platform::JoinPath(dataPath, KindTableFor(kind).fileName(none));
        files_.push_back(std::move(file));
    }
    running = this;
    thread_ = std::thread([this] { run(); });
}

void DataPrefetch::wait() {
    if (thread_.joinable()) {
        platform::RunThreadNormally(thread_.native_handle());
        std::unique_lock lock(mutex_);
        done_.wait(lock, [this] { return stopping_ || through_; });
    }
}

int DataPrefetch::taken() const {
    std::lock_guard lock(mutex_);
    return taken_;
}

int DataPrefetch::takenUnread() const {
    std::lock_guard lock(mutex_);
    return takenUnread_;
}

// The thread: each file in turn that the load has not claimed meanwhile, read and parsed
// into columns of its own.
void DataPrefetch::run() {
    platform::RunThisThreadWhenIdle();
    std::unique_lock lock(mutex_);
    for (File& file : files_) {
        if (stopping_) break;
        if (file.state != State::Waiting) continue;
        file.state = State::Parsing;
        const Kind kind = file.kind;
        const QString path = file.path;
        // The lock is dropped for the read and the parse, so take can claim later entries
        // meanwhile; kind and path were copied first so the work uses nothing of the shared entry.
        lock.unlock();

        auto text = std::make_unique<platform::WholeFile>();
        auto columns = std::make_unique<Store>();
        int counter = 1;
        const bool parsed =
            text->readAhead(path) && ParseDataText(*columns, kind, text->bytes(), counter);

        lock.lock();
        // A failed read or parse keeps no text, so take returns false and the load reads the file
        // itself, with its own error messages.
        file.parsed = parsed;
        if (parsed) {
            file.text = std::move(text);
            file.columns = std::move(columns);
            file.counter = counter;
        }
        file.state = State::Parsed;
        done_.notify_all();
    }
    through_ = true;
    done_.notify_all();
}

bool DataPrefetch::take(Store& store, Kind kind, const QString& path, int& counter,
                        const QByteArray* bytes) {
    std::unique_lock lock(mutex_);
    File* file = nullptr;
    for (File& f : files_)
        if (f.kind == kind && f.path == path) file = &f;
    if (!file) return false;
    if (file->state == State::Waiting) {
        // Not begun: the load parses it itself, sooner than the thread could.
        file->state = State::Claimed;
        return false;
    }
    if (file->state == State::Parsing) {
        // The load waits for it, so it must run at the load's own pace now.
        platform::RunThreadNormally(thread_.native_handle());
        done_.wait(lock, [file] { return file->state == State::Parsed; });
    }
    if (file->state != State::Parsed || !file->text) return false;
    if (!bytes) {
        // Still the file the thread read? Otherwise the load reads it and compares the bytes.
        const platform::FileStamp& read = file->text->stamp();
        platform::FileStamp now;
        // Trusted only with equal stamps and a last change at least settledNs_ before the thread
        // opened the file: with the default 3 s, a change 2 s before the open means the load reads
        // again.
        if (!platform::ReadFileStamp(path, now) || now != read ||
            read.changedNs >= file->text->openedAtNs() - settledNs_)
            return false;
    } else if (file->text->bytes() != *bytes) {
        // A byte mismatch claims the entry for good, while a stamp mismatch above leaves it
        // Parsed, so the load's later call with the bytes it read can still match.
        file->state = State::Claimed;
        return false;
    }
    file->state = State::Claimed;
    std::unique_ptr<platform::WholeFile> text = std::move(file->text);
    std::unique_ptr<Store> parsed = std::move(file->columns);
    const int parsedCounter = file->counter;
    lock.unlock();
    text.reset();

    const std::vector<StoreColumn*> into = store.columns(kind);
    // By now the entry is Claimed and its data moved out, so a non-empty target column drops the
    // parse and the load parses the file itself.
    for (const StoreColumn* column : into)
        if (column->count() != 0) return false;
    const std::vector<StoreColumn*> from = parsed->columns(kind);
    // The swap pairs columns by index, so columns(kind) must list the same columns in the same
    // order for every Store.
    for (size_t i = 0; i < into.size(); ++i)
        std::swap(*into[i], *from[i]);
    counter = parsedCounter;
    lock.lock();
    ++taken_;
    if (!bytes) ++takenUnread_;
    return true;
}

void DataPrefetch::stop() {
    {
        std::lock_guard lock(mutex_);
        // A second call returns here, so the destructor after EndDataPrefetch does not join again.
        if (stopping_) return;
        stopping_ = true;
        for (File& file : files_) {
            file.text.reset();
            file.columns.reset();
        }
    }
    if (thread_.joinable()) {
        platform::RunThreadNormally(thread_.native_handle());
        thread_.join();
    }
    // What the thread finished after the stop was asked for.
    for (File& file : files_) {
        file.text.reset();
        file.columns.reset();
    }
}

bool TakePrefetchedParse(Store& store, Kind kind, const QString& path, int& counter,
                         const QByteArray* bytes) {
    return running && running->take(store, kind, path, counter, bytes);
}

void EndDataPrefetch() {
    if (running) running->stop();
}
