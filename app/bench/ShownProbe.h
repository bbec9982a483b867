#pragma once
// Ends the process at once when a top-level widget of the given object name has been
// shown and painted for the first time, so a script can time a start up to its first
// shown window from outside. Before it ends it writes one line on its standard output:
// "shown", the moment (CLOCK_MONOTONIC, nanoseconds) and the main thread's time on the
// processor and waiting for it (nanoseconds, from /proc/thread-self/schedstat).
#include <QString>

namespace bench {

void ExitWhenShown(const QString& objectName);

}  // namespace bench
