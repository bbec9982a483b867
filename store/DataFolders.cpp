#include "store/DataFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "platform/Files.h"
#include "platform/Messages.h"
#include "store/Store.h"

namespace {

const QString kCrLf2 = QStringLiteral("\r\n\r\n");

void ShowFatalDirectoryError() {
    platform::MsgBox(QStringLiteral("Error creating Tarrowquill Data Directory") + kCrLf2 +
                         QStringLiteral("Please restart Tarrowquill. If the error continues, "
                                        "please contact Tarrowquill Software."),
                     platform::Buttons::OK, platform::Icon::Exclamation,
                     QStringLiteral("Tarrowquill - Directory Error"));
}

// Creates the folder when nothing of that name exists. Only one level is created, so the
// parent must exist. Something of that name that exists, a file included, counts as present.
bool EnsureFolder(const QString& path) {
    if (QFileInfo::exists(path)) return true;
    return platform::MakeFolder(path);
}

}  // namespace

bool SetupDataFolders(Store& store, const platform::U3Env& env) {
    const QString sep = QDir::separator();
    platform::SetApplicationHelpFile(env.deviceExecPath + sep +
                                     QStringLiteral("TarrowquillHelp.chm"));

    // An unset or relative document folder would put the data at the file system's root
    // or wherever the program happened to start: refuse it like a folder that cannot be made.
    if (env.deviceDocumentPath.isEmpty() || QDir::isRelativePath(env.deviceDocumentPath)) {
        ShowFatalDirectoryError();
        return false;
    }

    store.DocumentPath = env.deviceDocumentPath + sep + QStringLiteral("Tarrowquill");
    store.DataPath = store.DocumentPath + sep + QStringLiteral("Data");
    store.BackupPath = store.DataPath + sep + QStringLiteral("Backup");

    if (!EnsureFolder(store.DocumentPath) || !EnsureFolder(store.DataPath)) {
        ShowFatalDirectoryError();
        return false;
    }
    const bool backupMade = EnsureFolder(store.BackupPath);

    if (!platform::CanEnterFolder(store.DataPath)) {
        ShowFatalDirectoryError();
        return false;
    }

    // Without a usable backup folder the program still runs, but the user is told once
    // now, since the backups would otherwise never be made without a word.
    if (!backupMade || !platform::CanEnterFolder(store.BackupPath)) ShowDirectoryError();
    return true;
}

bool EnterDataFolder(const Store& store) {
    if (platform::CanEnterFolder(store.DataPath)) return true;
    ShowDirectoryError();
    return false;
}

void ShowFileError(Store& store, const QString& fileName, const QString& verb) {
    platform::MsgBox(QStringLiteral("Error ") + verb + QStringLiteral(" the file: ") + fileName +
                         kCrLf2 +
                         QStringLiteral("Do not continue working. Exit and restart Tarrowquill. "
                                        "If the error continues, see the Help for more "
                                        "information."),
                     platform::Buttons::OK, platform::Icon::Exclamation,
                     QStringLiteral("Tarrowquill - File Read Error"));
    struct Prefix {
        const char* text;
        bool Store::*flag;
    };
    static const Prefix prefixes[] = {{"terms", &Store::TermsSaved},
                                      {"classes", &Store::ClassesSaved},
                                      {"assignments", &Store::AssignmentsSaved},
                                      {"tasks", &Store::TasksSaved},
                                      {"events", &Store::EventsSaved}};
    for (const Prefix& p : prefixes) {
        if (fileName.startsWith(QLatin1String(p.text), Qt::CaseSensitive)) {
            store.*p.flag = false;
            break;
        }
    }
    // An error on a term's assignment file keeps that file out of the backups at exit.
    static const QRegularExpression assignmentFile(
        QStringLiteral("^assignments_(-?\\d+)\\.xml(\\.tmp)?$"));
    const QRegularExpressionMatch m = assignmentFile.match(fileName);
    if (m.hasMatch()) store.AssignmentTermsSaved.remove(m.captured(1).toInt());
}

void ShowDirectoryError() {
    platform::MsgBox(QStringLiteral("Error creating or changing the File Directory.") + kCrLf2 +
                         QStringLiteral("Do not continue working. Exit and restart Tarrowquill. "
                                        "If the error continues, see the Help for more "
                                        "information."),
                     platform::Buttons::OK, platform::Icon::Exclamation,
                     QStringLiteral("Tarrowquill - Directory Error"));
}
