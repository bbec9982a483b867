#include "platform/Files.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QStringList>
#include <algorithm>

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
    if (path.isEmpty()) return QString();
    // Each missing level from the top down, one folder at a time.
    QStringList missing;
    for (QString level = QDir::cleanPath(path); !QFileInfo::exists(level);
         level = QFileInfo(level).path()) {
        missing.prepend(level);
        if (QFileInfo(level).path() == level) break;
    }
    for (const QString& level : missing)
        if (!MakeFolder(level)) return QString();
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

// ---- File operations ----

namespace platform {

namespace {

FileFaultHook& FaultHook() {
    static FileFaultHook hook;
    return hook;
}

// 0 when the call may run as it is; otherwise the errno a test wants it to fail with.
int Injected(FileOp op, const QString& path) {
    const FileFaultHook& hook = FaultHook();
    return hook ? hook(op, path) : 0;
}

QByteArray Native(const QString& path) {
    return QFile::encodeName(path);
}

bool Failed(int code, int* error) {
    if (error) *error = code;
    return false;
}

// Writes all bytes, going on after a short write; false with errno set on failure.
bool WriteAll(int fd, const char* data, qsizetype size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

int OpenRetrying(const QByteArray& path, int flags, mode_t mode = 0) {
    int fd;
    do {
        fd = ::open(path.constData(), flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// What is buffered before it is handed to the system.
constexpr qsizetype kBufferSize = 64 * 1024;

}  // namespace

FileFaultHook SetFileFaultHook(FileFaultHook hook) {
    FileFaultHook previous = std::move(FaultHook());
    FaultHook() = std::move(hook);
    return previous;
}

QString FileErrorText(int error) {
    return qt_error_string(error);
}

OutputFile::~OutputFile() {
    if (fd_ >= 0) ::close(fd_);
}

bool OutputFile::fail(int error) {
    if (error_ == 0) error_ = error;
    return false;
}

bool OutputFile::writeOut(const char* data, qsizetype size) {
    return WriteAll(fd_, data, size) || fail(errno);
}

bool OutputFile::open(const QString& path, bool mustBeNew) {
    if (fd_ >= 0) return fail(EBUSY);
    // A closed file starts afresh.
    path_ = path;
    buffer_.clear();
    error_ = 0;
    if (const int e = Injected(FileOp::Open, path)) return fail(e);
    const int flags = O_WRONLY | O_CREAT | (mustBeNew ? O_EXCL : O_TRUNC);
    fd_ = OpenRetrying(Native(path), flags, 0666);
    return fd_ >= 0 || fail(errno);
}

bool OutputFile::write(const QByteArray& bytes) {
    if (fd_ < 0 || error_) return fail(error_ ? error_ : EBADF);
    if (const int e = Injected(FileOp::Write, path_)) {
        buffer_ += bytes;
        WriteAll(fd_, buffer_.constData(), buffer_.size() / 2);
        buffer_.clear();
        return fail(e);
    }
    buffer_ += bytes;
    if (buffer_.size() < kBufferSize) return true;
    const bool ok = writeOut(buffer_.constData(), buffer_.size());
    buffer_.clear();
    return ok;
}

bool OutputFile::flush() {
    if (fd_ < 0 || error_) return fail(error_ ? error_ : EBADF);
    if (const int e = Injected(FileOp::Flush, path_)) {
        WriteAll(fd_, buffer_.constData(), buffer_.size() / 2);
        buffer_.clear();
        return fail(e);
    }
    const bool ok = writeOut(buffer_.constData(), buffer_.size());
    buffer_.clear();
    return ok;
}

bool OutputFile::sync() {
    if (fd_ < 0 || error_) return fail(error_ ? error_ : EBADF);
    if (const int e = Injected(FileOp::Sync, path_)) return fail(e);
    return ::fsync(fd_) == 0 || fail(errno);
}

bool OutputFile::close() {
    if (fd_ < 0) return fail(EBADF);
    bool ok = error_ == 0;
    if (ok && !buffer_.isEmpty()) ok = writeOut(buffer_.constData(), buffer_.size());
    buffer_.clear();
    const int injected = Injected(FileOp::Close, path_);
    // The descriptor is released whatever close reports, so it is never closed twice.
    const bool closed = ::close(fd_) == 0;
    const int closeError = errno;
    fd_ = -1;
    if (injected) return fail(injected);
    if (!closed && closeError != EINTR) return fail(closeError);
    return ok;
}

namespace {

// Reads an open regular file to its end into bytes, starting from a buffer of its size so
// its memory is touched once; a file that grows meanwhile still reads to its end. Anything
// but a regular file is refused before a byte is read. Closes fd.
bool ReadOpenFile(int fd, QByteArray& bytes, int* error) {
    struct stat st {};
    int refused = 0;
    if (::fstat(fd, &st) != 0)
        refused = errno;
    else if (!S_ISREG(st.st_mode))
        refused = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    if (refused != 0) {
        ::close(fd);
        return Failed(refused, error);
    }
    bytes.resize(qsizetype(st.st_size) + 1);
    qsizetype size = 0;
    for (;;) {
        if (size == bytes.size()) bytes.resize(std::max<qsizetype>(2 * size, 64 * 1024));
        const ssize_t n = ::read(fd, bytes.data() + size, size_t(bytes.size() - size));
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const int e = errno;
            ::close(fd);
            bytes.clear();
            return Failed(e, error);
        }
        size += n;
    }
    ::close(fd);
    bytes.truncate(size);
    return true;
}

// Opens a file for reading through the seam: an injected open or read fault, or the
// system's own refusal, gives -1 with the error; otherwise the open descriptor. The open
// never waits: a pipe with no writer would hold it for good (the flag means nothing to a
// regular file's reads).
int OpenForReading(const QString& path, int* error) {
    int code = Injected(FileOp::Open, path);
    int fd = -1;
    if (code == 0) {
        fd = OpenRetrying(Native(path), O_RDONLY | O_NONBLOCK | O_NOCTTY);
        if (fd < 0) code = errno;
    }
    if (code == 0) {
        code = Injected(FileOp::Read, path);
        if (code != 0) ::close(fd);
    }
    if (code == 0) return fd;
    Failed(code, error);
    return -1;
}

}  // namespace

bool ReadWholeFile(const QString& path, QByteArray& bytes, int* error) {
    bytes.clear();
    const int fd = OpenForReading(path, error);
    if (fd < 0) return false;
    return ReadOpenFile(fd, bytes, error);
}

bool RenameFile(const QString& from, const QString& to, bool replace, int* error) {
    if (const int e = Injected(FileOp::Rename, from)) return Failed(e, error);
    struct stat st {};
    if (!replace && ::lstat(Native(to).constData(), &st) == 0) return Failed(EEXIST, error);
    if (::rename(Native(from).constData(), Native(to).constData()) != 0)
        return Failed(errno, error);
    return true;
}

bool CopyFile(const QString& from, const QString& to, int* error) {
    const int injected = Injected(FileOp::Copy, from);
    const int in = OpenRetrying(Native(from), O_RDONLY);
    if (in < 0) return Failed(injected ? injected : errno, error);
    struct stat st {};
    const mode_t mode = ::fstat(in, &st) == 0 ? (st.st_mode & 07777) : 0666;
    const int out = OpenRetrying(Native(to), O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (out < 0) {
        const int e = errno;
        ::close(in);
        return Failed(injected ? injected : e, error);
    }
    QByteArray bytes;
    char chunk[64 * 1024];
    int e = 0;
    for (;;) {
        const ssize_t n = ::read(in, chunk, sizeof chunk);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            e = errno;
            break;
        }
        if (injected) {
            bytes.append(chunk, n);
        } else if (!WriteAll(out, chunk, n)) {
            e = errno;
            break;
        }
    }
    if (injected) {
        // Half a copy, as a disk that filled up part of the way leaves it.
        WriteAll(out, bytes.constData(), bytes.size() / 2);
        ::close(out);
        ::close(in);
        return Failed(injected, error);
    }
    if (!e && ::fchmod(out, mode) != 0) e = errno;
    if (!e && ::fsync(out) != 0) e = errno;
    if (::close(out) != 0 && !e && errno != EINTR) e = errno;
    ::close(in);
    if (e) {
        ::unlink(Native(to).constData());
        return Failed(e, error);
    }
    return true;
}

bool RemoveFile(const QString& path, int* error) {
    if (const int e = Injected(FileOp::Remove, path)) return Failed(e, error);
    struct stat st {};
    if (::lstat(Native(path).constData(), &st) == 0 && S_ISDIR(st.st_mode))
        return Failed(EISDIR, error);
    return ::unlink(Native(path).constData()) == 0 || Failed(errno, error);
}

bool MakeFolder(const QString& path, int* error) {
    if (const int e = Injected(FileOp::MakeFolder, path)) return Failed(e, error);
    return ::mkdir(Native(path).constData(), 0777) == 0 || Failed(errno, error);
}

bool SyncFolder(const QString& path, int* error) {
    if (const int e = Injected(FileOp::Sync, path)) return Failed(e, error);
    const int fd = OpenRetrying(Native(path), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return Failed(errno, error);
    const bool ok = ::fsync(fd) == 0;
    const int e = errno;
    ::close(fd);
    return ok || Failed(e, error);
}

bool ReplaceFile(const QString& path, const QByteArray& bytes, int* error) {
    // A name of its own beside the file, so no file of the user's is ever overwritten.
    OutputFile file;
    QString tmpPath;
    for (int attempt = 0;; ++attempt) {
        tmpPath = path + QStringLiteral(".") +
                  QString::number(QRandomGenerator::global()->bounded(0x1000000), 16)
                      .rightJustified(6, QLatin1Char('0'));
        if (file.open(tmpPath, true)) break;
        if (file.error() != EEXIST || attempt == 100) return Failed(file.error(), error);
    }
    // The file keeps its permissions; a new one gets the usual ones.
    struct stat st {};
    if (::stat(Native(path).constData(), &st) == 0)
        ::chmod(Native(tmpPath).constData(), st.st_mode & 07777);
    const bool written = file.write(bytes) && file.flush() && file.sync();
    const bool closed = file.close();
    int e = file.error();
    if (written && closed && RenameFile(tmpPath, path, true, &e)) {
        // The new name lasts once the folder is synced; the file is in place either way.
        SyncFolder(QFileInfo(path).absolutePath());
        return true;
    }
    RemoveFile(tmpPath);
    return Failed(e ? e : EIO, error);
}

}  // namespace platform
