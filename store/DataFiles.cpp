#include "store/DataFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "platform/Files.h"
#include "platform/Messages.h"
#include "store/DataFileText.h"
#include "store/DataFolders.h"
#include "store/KindTable.h"
#include "store/Store.h"

namespace {

const QString kTmp = QStringLiteral(".tmp");
const QString kWriting = QStringLiteral("writing");
const QString kReading = QStringLiteral("reading");

// Writes the whole file (created, or emptied when it exists), flushes it, syncs it to the
// disk and closes it. The file is closed on every path. A file whose writing failed holds
// only part of the text: it is removed, so that on a full disk it does not keep the space
// the other files need.
bool WriteWholeFile(const QString& path, const QByteArray& bytes) {
    platform::OutputFile file;
    if (!file.open(path)) return false;
    const bool written = file.write(bytes) && file.flush() && file.sync();
    if (file.close() && written) return true;
    platform::RemoveFile(path);
    return false;
}

// Renames from over to in one step, replacing what was there; then syncs the folder so
// the new name lasts across a power loss. The file is in place once the rename is done,
// so a failed folder sync is not a failed save.
bool RenameOver(const QString& from, const QString& to) {
    if (!platform::RenameFile(from, to, true)) return false;
    platform::SyncFolder(QFileInfo(to).absolutePath());
    return true;
}

// Puts a new file in place through its temporary twin, so a reader never sees half of it.
bool CreateWholeFile(const QString& path, const QByteArray& bytes) {
    const QString tmpPath = path + kTmp;
    return WriteWholeFile(tmpPath, bytes) && RenameOver(tmpPath, path);
}

// The refusal of a save whose file could not be read in this run: told once per file
// group; nothing on disk is touched and the saved flag stays as the read error left it.
bool SaveRefused(Store& store, const QStringList& group) {
    QString unreadable;
    for (const QString& name : group)
        if (store.UnreadableFiles.contains(name)) {
            unreadable = name;
            break;
        }
    if (unreadable.isEmpty()) return false;
    bool told = false;
    for (const QString& name : group)
        told = told || store.UnreadableFilesTold.contains(name);
    if (!told) {
        platform::MsgBox(
            QStringLiteral("Changes cannot be saved to the file: ") + unreadable +
                QStringLiteral("\r\n\r\nThe file could not be read, and saving now would "
                               "overwrite what was not read. Exit Tarrowquill, repair the "
                               "file or restore it from a backup, and restart Tarrowquill."),
            platform::Buttons::OK, platform::Icon::Exclamation,
            QStringLiteral("Tarrowquill - File Read Error"));
        for (const QString& name : group)
            store.UnreadableFilesTold.insert(name);
    }
    return true;
}

void MarkUnreadable(Store& store, const QStringList& group) {
    for (const QString& name : group)
        store.UnreadableFiles.insert(name);
}

// One file being saved: the complete new text is written to name.tmp first.
struct PendingSave {
    Kind kind;
    QString name;
};

// Writes the new text of one kind to its temporary file, then flushes, syncs and closes
// it. On failure shows the file error with the temporary name (which clears the flag).
bool WriteTemporary(Store& store, const PendingSave& save) {
    const QString tmpName = save.name + kTmp;
    const QByteArray text = FormatDataText(store, save.kind);
    if (!WriteWholeFile(platform::JoinPath(store.DataPath, tmpName), text)) {
        ShowFileError(store, tmpName, kWriting);
        return false;
    }
    return true;
}

// Renames the temporary file over the data file in one step; only then the file counts
// as saved.
bool ReplaceWithTemporary(Store& store, const PendingSave& save) {
    const QString tmpName = save.name + kTmp;
    const QString tmpPath = platform::JoinPath(store.DataPath, tmpName);
    const QString path = platform::JoinPath(store.DataPath, save.name);
    if (!RenameOver(tmpPath, path)) {
        ShowFileError(store, tmpName, kWriting);
        return false;
    }
    store.savedFlag(save.kind) = true;
    if (save.kind == Kind::Assignment) store.AssignmentTermsSaved.insert(store.CurrentTermID);
    return true;
}

// The first file of a group as it was before the group's save, kept beside it as
// name.old until the group is in place, so that the file can go back when a later file of
// the group cannot be replaced.
struct KeptFile {
    QString path;     // the data file
    QString oldPath;  // its copy
    bool existed = false;
    bool savedFlag = false;  // the kind's saved flag before the save
};

// Copies the data file to name.old (a missing file is kept as missing). On failure shows
// the file error with name.old and "writing".
bool KeepFile(Store& store, const PendingSave& save, KeptFile& kept) {
    const QString oldName = save.name + QStringLiteral(".old");
    kept.path = platform::JoinPath(store.DataPath, save.name);
    kept.oldPath = platform::JoinPath(store.DataPath, oldName);
    kept.existed = QFileInfo::exists(kept.path);
    kept.savedFlag = store.savedFlag(save.kind);
    if (QFileInfo::exists(kept.oldPath)) platform::RemoveFile(kept.oldPath);
    if (!kept.existed || platform::CopyFile(kept.path, kept.oldPath)) return true;
    platform::RemoveFile(kept.oldPath);
    ShowFileError(store, oldName, kWriting);
    return false;
}

// Puts the kept file back in place of the new one (or removes the new one when there was
// none before), with the kind's saved flag as it was. When that fails too, the new file
// and the copy both stay.
void RestoreKeptFile(Store& store, Kind kind, const KeptFile& kept) {
    const bool restored =
        kept.existed ? RenameOver(kept.oldPath, kept.path) : platform::RemoveFile(kept.path);
    if (restored) store.savedFlag(kind) = kept.savedFlag;
}

// Saves the given kinds together: every temporary file is complete before any data file
// is replaced, so a failure while writing leaves every file of the group as it was. The
// files are then replaced one after the other; should a later one fail to go in place,
// the first goes back to its copy, so the files on disk never pair a new terms.xml with
// an old classes.xml (whose classes of a new term would then be lost at the next start).
// No file of a group is replaced unless that copy could be made.
void SaveGroup(Store& store, std::initializer_list<Kind> kinds) {
    QList<PendingSave> saves;
    QStringList names;
    for (Kind k : kinds) {
        saves.append({k, KindTableFor(k).fileName(store)});
        names.append(saves.back().name);
    }
    if (SaveRefused(store, names)) return;
    if (!EnterDataFolder(store)) return;
    for (const PendingSave& s : saves)
        if (!WriteTemporary(store, s)) return;
    const bool pair = saves.size() > 1;
    KeptFile kept;
    if (pair && !KeepFile(store, saves.front(), kept)) return;
    for (qsizetype i = 0; i < saves.size(); ++i) {
        if (ReplaceWithTemporary(store, saves[i])) continue;
        if (i > 0)
            RestoreKeptFile(store, saves.front().kind, kept);
        else if (kept.existed)
            platform::RemoveFile(kept.oldPath);
        return;
    }
    if (pair && kept.existed) platform::RemoveFile(kept.oldPath);
}

// Reads one data file into the kind's columns; a missing file is created empty first.
// Any failure shows the file error with "reading" and locks the group's saves.
bool ReadOneFile(Store& store, Kind kind, const QStringList& group) {
    const KindTable& table = KindTableFor(kind);
    const QString name = table.fileName(store);
    const QString path = platform::JoinPath(store.DataPath, name);
    const auto fail = [&] {
        ShowFileError(store, name, kReading);
        MarkUnreadable(store, group);
        return false;
    };
    int classCounter = 1;  // class ids are checked like the others but keep no counter
    int& counter = table.counter ? store.*table.counter : classCounter;
    if (!QFileInfo::exists(path)) {
        // After an import that could not save, the file stays missing so that the next
        // start imports again; it reads as the empty file.
        if (store.ImportToRetry) return ParseDataText(store, kind, EmptyDataText(kind), counter);
        if (!CreateWholeFile(path, EmptyDataText(kind))) return fail();
    }

    // Read once into a buffer of its own, and only a regular file: a folder, a pipe or a
    // device in the file's place is a read error, not something to wait on or read forever.
    QByteArray bytes;
    if (!platform::ReadWholeFile(path, bytes)) return fail();
    return ParseDataText(store, kind, bytes, counter) || fail();
}

// A reader whose folder cannot be entered leaves its columns empty: saving them would
// wipe the file, so the group's saves are refused for the rest of the run as well.
bool EnterForReading(Store& store, const QStringList& group) {
    if (EnterDataFolder(store)) return true;
    MarkUnreadable(store, group);
    return false;
}

// A new term must never take the id of a term whose assignment file is still in the data
// folder, or it would inherit that deleted term's homework.
void RaiseTermCounterAboveAssignmentFiles(Store& store) {
    static const QRegularExpression pattern(QStringLiteral("^assignments_(\\d{1,5})\\.xml$"));
    const QStringList names = QDir(store.DataPath)
                                  .entryList({QStringLiteral("assignments_*.xml")},
                                             QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        const QRegularExpressionMatch m = pattern.match(name);
        if (!m.hasMatch()) continue;
        const int id = m.captured(1).toInt();
        if (id >= store.NextTermID && id < 32767) store.NextTermID = id + 1;
    }
}

QStringList TermsAndClassesGroup() {
    return {QStringLiteral("terms.xml"), QStringLiteral("classes.xml")};
}

void LoadSingle(Store& store, Kind kind) {
    const QStringList group{KindTableFor(kind).fileName(store)};
    if (!EnterForReading(store, group)) return;
    ReadOneFile(store, kind, group);
}

}  // namespace

void SaveTermsAndClasses(Store& store) {
    SaveGroup(store, {Kind::Term, Kind::Class});
}
void SaveAssignments(Store& store) {
    SaveGroup(store, {Kind::Assignment});
}
void SaveTasks(Store& store) {
    SaveGroup(store, {Kind::Task});
}
void SaveEvents(Store& store) {
    SaveGroup(store, {Kind::Event});
}

void LoadTermsAndClasses(Store& store) {
    const QStringList group = TermsAndClassesGroup();
    if (!EnterForReading(store, group)) return;
    const bool termsRead = ReadOneFile(store, Kind::Term, group);
    RaiseTermCounterAboveAssignmentFiles(store);
    if (termsRead) ReadOneFile(store, Kind::Class, group);
}

void LoadTasks(Store& store) {
    LoadSingle(store, Kind::Task);
}
void LoadEvents(Store& store) {
    LoadSingle(store, Kind::Event);
}
void LoadAssignments(Store& store) {
    LoadSingle(store, Kind::Assignment);
}
