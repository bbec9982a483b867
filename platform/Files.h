#pragma once
// The file system as the program uses it: every file the program opens, writes, syncs,
// closes, renames, copies or removes, and every folder it creates, goes through the
// functions below, so that one hook can make any single call fail the way a full disk, a
// failing drive or a read-only drive would. Beside them, small path helpers.
#include <QByteArray>
#include <QString>
#include <functional>

namespace platform {

// What "make this folder the current folder" checks on this platform: the path names an
// existing folder that may be entered. Paths are then joined to it rather than changing
// the process's current folder.
bool CanEnterFolder(const QString& path);

// Joins a folder and a bare file name with the platform's separator.
QString JoinPath(const QString& folder, const QString& name);

// The text up to, not including, its first NUL character; the whole text when it has none.
QString TrimAtNull(const QString& text);

// The special folders the program asks for, by their Windows numbers.
constexpr int kFolderAppData = 26;     // the user's application-data folder
constexpr int kFolderAltStartup = 29;  // the folder of programs started at log-in
// The folder's path for the current user, or the empty text when it is unknown or does
// not exist. The flags are accepted for the callers' sake and not used.
QString GetSpecialFolderPath(int folder, int flags = 0);
// The special folder's path as GetSpecialFolderPath gives it, the folder first made when
// it does not exist yet (a desktop that has never started a program at log-in has no
// autostart folder); the empty text when it is unknown or cannot be made.
QString MakeSpecialFolder(int folder);

// ---- File operations ----

// The kinds of call the fault hook can fail. Sync also covers the sync of a folder.
enum class FileOp { Open, Read, Write, Flush, Sync, Close, Rename, Copy, Remove, MakeFolder };

// A file written from the start: bytes are collected in a buffer and handed to the system
// once the buffer is large or on flush(), like a buffered stream. After a failed call every
// later call but close() fails with the same error. The destructor closes a file still open
// and drops what was not flushed.
class OutputFile {
public:
    OutputFile() = default;
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Creates the file, or empties it when it exists. With mustBeNew, a file of that name
    // that exists already is a failure (EEXIST) and is left alone. Opening a closed file
    // object starts afresh: an earlier failure is forgotten.
    bool open(const QString& path, bool mustBeNew = false);
    bool write(const QByteArray& bytes);
    // Hands every buffered byte to the system.
    bool flush();
    // Makes what was flushed last across a power loss (fsync).
    bool sync();
    // Closes the file; what is still buffered is written first. The file is closed even
    // when this reports a failure.
    bool close();

    bool isOpen() const { return fd_ >= 0; }
    const QString& path() const { return path_; }
    // The errno of the first failure; 0 while nothing failed.
    int error() const { return error_; }

private:
    bool fail(int error);
    bool writeOut(const char* data, qsizetype size);

    QString path_;
    int fd_ = -1;
    QByteArray buffer_;
    int error_ = 0;
};

// Reads a whole regular file into bytes of its own, once. False, with the errno in *error
// when given, when it cannot be opened or read, or when it is no regular file (a folder,
// EISDIR; a pipe, a device or a socket, EINVAL): such a file is never waited on or read on
// without end. bytes then holds nothing.
bool ReadWholeFile(const QString& path, QByteArray& bytes, int* error = nullptr);

// Renames a file in one step. With replace, a file at `to` is replaced by it; without, a
// file or folder at `to` makes the rename fail (EEXIST) and stay undone.
bool RenameFile(const QString& from, const QString& to, bool replace, int* error = nullptr);

// Copies a file to a new file `to` (a file already there is a failure, EEXIST), synced to
// the disk, with the source's permissions. A failed copy removes what it made of `to` as
// far as it can; a caller that must not leave a partial copy removes `to` itself as well.
bool CopyFile(const QString& from, const QString& to, int* error = nullptr);

// Removes a file (not a folder). A missing file is a failure with ENOENT.
bool RemoveFile(const QString& path, int* error = nullptr);

// Creates one folder; its parent must exist.
bool MakeFolder(const QString& path, int* error = nullptr);

// Makes the names in a folder (a file renamed or created in it) last across a power loss.
bool SyncFolder(const QString& path, int* error = nullptr);

// Puts bytes in place as the whole new content of a file: they are written to a new
// temporary file beside it, flushed, synced and closed, and then renamed over the file in
// one step, so the file is always either the old one or the new one. A file that exists
// keeps its permissions. On failure the temporary file is removed and the old file is
// left as it was.
bool ReplaceFile(const QString& path, const QByteArray& bytes, int* error = nullptr);

// The system's text for an errno, as Qt's file classes give it ("No space left on device").
QString FileErrorText(int error);

// The test hook: called before every file operation above with its kind and path; a
// non-zero result makes that call fail with it as errno. A failed write or flush first hands
// half of its bytes to the file, and a failed copy leaves half a copy, as a disk that fills
// up would; a failed close still closes. Returns the hook it replaces (an empty function
// for none). Tests only: with no hook, every call runs as it is.
using FileFaultHook = std::function<int(FileOp op, const QString& path)>;
FileFaultHook SetFileFaultHook(FileFaultHook hook);

// ---- Helpers ----

// The application's help file, set when the data folders are set up.
void SetApplicationHelpFile(const QString& path);
QString ApplicationHelpFile();

}  // namespace platform
