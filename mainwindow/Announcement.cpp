#include "mainwindow/Announcement.h"

#include <QFile>

#include "platform/Files.h"
#include "platform/U3Env.h"

QString AnnouncementFilePathFor(qint64 processId) {
    return platform::JoinPath(platform::U3().hostExecPath,
                              QString::number(processId) + QStringLiteral(".PID"));
}

bool CreateAnnouncementFile(qint64 processId) {
    if (platform::U3().hostExecPath.isEmpty()) return false;
    QFile file(AnnouncementFilePathFor(processId));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    file.close();
    return true;
}
