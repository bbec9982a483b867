#pragma once
// Ends the process at once when a top-level widget of the given object name has been
// shown and painted for the first time, so a script can time a start up to its first
// shown window from outside.
#include <QString>

namespace bench {

void ExitWhenShown(const QString& objectName);

}  // namespace bench
