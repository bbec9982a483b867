#pragma once
// The data files the start reads first (terms, classes, tasks and events), read and parsed
// ahead of the load on a thread of their own, while the program sets up its windows. The
// thread runs only while the processor would otherwise wait (for the window system, mostly),
// so it never holds up the windows.
//
// The load still opens every file itself, with its own errors and messages. Where the file
// is still the very file the thread read (the same file, size and times, and last changed
// well before the thread read it, so that no change since can have left its times as they
// were), the load takes the parsed columns; otherwise it reads the file as before and takes
// them only where what it read is byte for byte what was parsed ahead. A file the load
// reaches before the thread does is read and parsed by the load as before.
#include <QByteArray>
#include <QString>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/Files.h"
#include "store/Store.h"

namespace platform {
struct U3Env;
}

class DataPrefetch {
public:
    // Starts reading the files of the data folder the environment names; with no usable
    // document folder in it, reads nothing.
    explicit DataPrefetch(const platform::U3Env& env);
    // Reads the given files of a folder; a file's stamp is trusted where it was last changed
    // longer than `settledNs` before the thread opened it (tests).
    DataPrefetch(const QString& dataPath, const std::vector<Kind>& kinds, qint64 settledNs);
    // Stops after the file being parsed, waits for the thread and drops what is left.
    ~DataPrefetch();
    DataPrefetch(const DataPrefetch&) = delete;
    DataPrefetch& operator=(const DataPrefetch&) = delete;

    // Waits until the thread has been through every file it reads (tests).
    void wait();
    // How many files the load has taken from this prefetch, and how many of them it took
    // without reading the file again.
    int taken() const;
    int takenUnread() const;

private:
    friend bool TakePrefetchedParse(Store&, Kind, const QString&, int&, const QByteArray*);
    friend void EndDataPrefetch();

    enum class State { Waiting, Parsing, Parsed, Claimed };
    struct File {
        Kind kind;
        QString path;
        State state = State::Waiting;
        bool parsed = false;
        std::unique_ptr<platform::WholeFile> text;
        std::unique_ptr<Store> columns;
        int counter = 1;
    };

    void start(const QString& dataPath, const std::vector<Kind>& kinds);
    void run();
    bool take(Store& store, Kind kind, const QString& path, int& counter, const QByteArray* bytes);
    void stop();

    mutable std::mutex mutex_;
    std::condition_variable done_;
    std::vector<File> files_;
    // How long before the read a file's last change must lie for its stamp to be trusted:
    // longer than any file system's time resolution (two seconds on FAT drives).
    qint64 settledNs_ = 3'000'000'000;
    bool stopping_ = false;
    bool through_ = false;  // the thread has been through every file
    int taken_ = 0, takenUnread_ = 0;
    std::thread thread_;
};

// Where the load reads a data file of a kind. Without bytes: when a running prefetch parsed
// that path and the file is still the file it read (its stamp, taken through the test
// hook's open and read), moves the parsed columns into the store's (which must be empty)
// and the next free id into counter, and returns true. With the bytes the load has read
// itself: the same where the prefetch parsed exactly those bytes. Otherwise returns false,
// changes nothing, and the caller reads or parses the file itself.
bool TakePrefetchedParse(Store& store, Kind kind, const QString& path, int& counter,
                         const QByteArray* bytes = nullptr);

// The load has read what it reads at the start: the running prefetch stops after the file it
// is parsing and drops what the load did not take.
void EndDataPrefetch();
