#pragma once
// Ends the process at once when a top-level widget of the given object name has been
// shown and painted for the first time, so a script can time a start up to its first
// shown window from outside. Before it ends it writes one line on its standard output:
// "shown", the moment (CLOCK_MONOTONIC, nanoseconds) and the main thread's time on the
// processor and waiting for it (nanoseconds, from /proc/thread-self/schedstat).
#include <QString>

class QWidget;

namespace bench {

void ExitWhenShown(const QString& objectName);

// For the windows a start is held against: gives the window the object name and the main
// window's size, has the process end once it is shown and painted, and shows it.
void ShowUntilPainted(QWidget& window, const QString& objectName);

}  // namespace bench
