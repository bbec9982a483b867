#pragma once
// The data files the start reads first (terms, classes, tasks and events), read and parsed
// ahead of the load on a thread of their own, while the program sets up its windows. The
// thread runs only while the processor would otherwise wait (for the window system, mostly),
// so it never holds up the windows.
//
// The load still reads every file itself, with its own errors and messages; where what it
// read is byte for byte what was parsed ahead, it takes the parsed columns instead of
// parsing the text again. A file the load reaches before the thread does is parsed by the
// load as before.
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
    // Reads the given files of a folder (tests).
    DataPrefetch(const QString& dataPath, const std::vector<Kind>& kinds);
    // Stops after the file being parsed, waits for the thread and drops what is left.
    ~DataPrefetch();
    DataPrefetch(const DataPrefetch&) = delete;
    DataPrefetch& operator=(const DataPrefetch&) = delete;

    // Waits until the thread has been through every file it reads (tests).
    void wait();
    // How many files the load has taken from this prefetch.
    int taken() const;

private:
    friend bool TakePrefetchedParse(Store&, Kind, const QString&, const QByteArray&, int&);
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
    bool take(Store& store, Kind kind, const QString& path, const QByteArray& bytes, int& counter);
    void stop();

    mutable std::mutex mutex_;
    std::condition_variable done_;
    std::vector<File> files_;
    bool stopping_ = false;
    bool through_ = false;  // the thread has been through every file
    int taken_ = 0;
    std::thread thread_;
};

// Where the load has read a data file of a kind: when a running prefetch parsed exactly
// these bytes of that path, moves its columns into the store's (which must be empty) and
// its next free id into counter, and returns true. Otherwise returns false, changes
// nothing, and the caller parses the bytes itself.
bool TakePrefetchedParse(Store& store, Kind kind, const QString& path, const QByteArray& bytes,
                         int& counter);

// The load has read what it reads at the start: the running prefetch stops after the file it
// is parsing and drops what the load did not take.
void EndDataPrefetch();
