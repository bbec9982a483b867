#include "platform/Files.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {

bool CanEnterFolder(const QString& path) {
    if (path.isEmpty()) return false;
    const QFileInfo info(path);
    return info.isDir() && info.isExecutable();
}

QString JoinPath(const QString& folder, const QString& name) {
    return folder + QDir::separator() + name;
}

QString TrimAtNull(const QString& text) {
    const qsizetype i = text.indexOf(QChar(u'\0'));
    return i < 0 ? text : text.left(i);
}

namespace {
// Where a special folder lies, whether or not it exists.
QString SpecialFolderLocation(int folder) {
    QString path;
    if (folder == kFolderAppData) {
        path = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    } else if (folder == kFolderAltStartup) {
        const QString config =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        if (!config.isEmpty()) path = config + QStringLiteral("/autostart");
    }
    return TrimAtNull(path);
}
}  // namespace

QString GetSpecialFolderPath(int folder, int /*flags*/) {
    const QString path = SpecialFolderLocation(folder);
    if (path.isEmpty() || !QFileInfo(path).isDir()) return QString();
    return path;
}

QString MakeSpecialFolder(int folder) {
    const QString path = SpecialFolderLocation(folder);
    if (path.isEmpty() || !QDir().mkpath(path)) return QString();
    return GetSpecialFolderPath(folder);
}

namespace {
QString& helpFile() {
    static QString f;
    return f;
}
}  // namespace

void SetApplicationHelpFile(const QString& path) {
    helpFile() = path;
}
QString ApplicationHelpFile() {
    return helpFile();
}

}  // namespace platform
