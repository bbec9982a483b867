#pragma once
// The empty announcement files that tell the U3 launcher which processes belong to the
// program: U3_HOST_EXEC_PATH, the process id in decimal and ".PID".
#include <QString>

QString AnnouncementFilePathFor(qint64 processId);

// Creates (or empties) the announcement file of a process. False, and nothing made, when
// U3_HOST_EXEC_PATH is not set or the file cannot be made.
bool CreateAnnouncementFile(qint64 processId);
