#include "mainwindow/Announcement.h"

#include "platform/Files.h"
#include "platform/U3Env.h"

QString AnnouncementFilePathFor(qint64 processId) {
    return platform::JoinPath(platform::U3().hostExecPath,
                              QString::number(processId) + QStringLiteral(".PID"));
}

bool CreateAnnouncementFile(qint64 processId) {
    if (platform::U3().hostExecPath.isEmpty()) return false;
    platform::OutputFile file;
    if (!file.open(AnnouncementFilePathFor(processId))) return false;
    // The empty file stands once it is made, whatever closing it reports, so it counts as
    // made and is deleted at exit.
    file.close();
    return true;
}
