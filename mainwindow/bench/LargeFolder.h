#pragma once
// The large data folder the speed benchmarks run on, as a student keeps it after years of
// use: 10 terms of 6 classes and 500 assignments each, 5,000 tasks and 5,000 events with
// class meetings, study time, recurring series and busy days around the benchmarks' day.
// It is written with the program's own writers, so the benchmarks read it back with the
// program's own readers.
#include <QDateTime>
#include <QString>

namespace bench {

// The moment the benchmarks pin the clock to: Tuesday 10 March 2026, 09:30, inside the
// last (current) term.
QDateTime BenchNow();

// The name of the current term, as Prefs.ini names it.
QString CurrentTermName();

// Writes terms.xml, classes.xml, the ten assignments_<id>.xml files, tasks.xml, events.xml
// and a Prefs.ini that selects the last term into the data folder (which must exist).
// False when a file could not be written.
bool WriteLargeFolder(const QString& dataPath);

}  // namespace bench
