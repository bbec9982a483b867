#include "store/Backups.h"

#include <QFileInfo>
#include <algorithm>

#include "platform/Files.h"
#include "store/KindTable.h"
#include "store/Store.h"

namespace {

// Rotates one data file X.xml into X_backup1.xml to X_backup3.xml, newest first. Every
// failure is silent; the older backups are shifted only once a full copy of the data
// file stands in the backup folder, so a failed copy never costs a backup. A rename never
// replaces a backup: when one step fails, the later ones fail too and no backup but the
// oldest, which was to go anyway, is lost; the copy is then removed again, so the folder
// holds only numbered backups.
void RotateFile(const Store& store, const QString& name) {
    const QString base = name.chopped(4);  // without ".xml"
    const auto backup = [&](const QString& file) {
        return platform::JoinPath(store.BackupPath, file);
    };
    const QString source = platform::JoinPath(store.DataPath, name);
    const QString copy = backup(name);
    const QString b1 = backup(base + QStringLiteral("_backup1.xml"));
    const QString b2 = backup(base + QStringLiteral("_backup2.xml"));
    const QString b3 = backup(base + QStringLiteral("_backup3.xml"));

    platform::RemoveFile(copy);
    const bool copied =
        platform::CopyFile(source, copy) && QFileInfo(copy).size() == QFileInfo(source).size();
    if (!copied) {
        platform::RemoveFile(copy);
        return;
    }
    platform::RemoveFile(b3);
    platform::RenameFile(b2, b3, false);
    platform::RenameFile(b1, b2, false);
    if (!platform::RenameFile(copy, b1, false)) platform::RemoveFile(copy);
}

}  // namespace

bool RotateBackups(Store& store) {
    if (!platform::CanEnterFolder(store.BackupPath)) return false;
    if (store.TermsSaved) RotateFile(store, KindTableFor(Kind::Term).fileName(store));
    if (store.ClassesSaved) RotateFile(store, KindTableFor(Kind::Class).fileName(store));
    // Every term whose assignments were saved in this run, not only the one current now.
    QList<int> terms = store.AssignmentTermsSaved.values();
    std::sort(terms.begin(), terms.end());
    for (int term : terms)
        RotateFile(store, KindTableFor(Kind::Assignment).fileName(term));
    if (store.TasksSaved) RotateFile(store, KindTableFor(Kind::Task).fileName(store));
    if (store.EventsSaved) RotateFile(store, KindTableFor(Kind::Event).fileName(store));
    return true;
}
