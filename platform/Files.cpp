#include "platform/Files.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QStringList>
#include <algorithm>
#include <vector>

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

qint64 Nanoseconds(const timespec& t) {
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// The stamp of an open file.
bool StampOfOpen(int fd, FileStamp& stamp) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return false;
    stamp.device = quint64(st.st_dev);
    stamp.inode = quint64(st.st_ino);
    stamp.size = qint64(st.st_size);
    stamp.modifiedNs = Nanoseconds(st.st_mtim);
    stamp.changedNs = Nanoseconds(st.st_ctim);
    return true;
}

// Reads an open file to its end into bytes, starting from a buffer of its size so its
// memory is touched once; a file that grows meanwhile still reads to its end. Closes fd.
bool ReadOpenFile(int fd, QByteArray& bytes, int* error) {
    struct stat st {};
    qsizetype capacity = ::fstat(fd, &st) == 0 && st.st_size > 0 ? qsizetype(st.st_size) : 0;
    bytes.resize(capacity + 1);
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

// Files from this size on are mapped rather than read.
constexpr off_t kMapFrom = 256 * 1024;

// Maps a regular file read-only with all its pages, or returns null. A page the cache
// could not fill (a read error) would end the program when touched, so such a mapping is
// given up and the file read instead, where the error is reported.
void* MapWhole(int fd, size_t& size) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < kMapFrom) return nullptr;
    size = size_t(st.st_size);
    void* map = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    if (map == MAP_FAILED) return nullptr;
    const long page = ::sysconf(_SC_PAGESIZE);
    std::vector<unsigned char> resident((size + size_t(page) - 1) / size_t(page));
    const bool whole =
        ::mincore(map, size, resident.data()) == 0 &&
        std::all_of(resident.begin(), resident.end(), [](unsigned char r) { return r & 1; });
    if (whole) return map;
    ::munmap(map, size);
    return nullptr;
}

// Opens a file for reading through the seam: an injected open or read fault, or the
// system's own refusal, gives -1 with the error; otherwise the open descriptor.
int OpenForReading(const QString& path, int* error) {
    int code = Injected(FileOp::Open, path);
    int fd = -1;
    if (code == 0) {
        fd = OpenRetrying(Native(path), O_RDONLY);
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

WholeFile::~WholeFile() {
    release();
}

void WholeFile::release() {
    bytes_.clear();
    stamp_ = FileStamp();
    openedAtNs_ = 0;
    if (map_) ::munmap(map_, mapSize_);
    map_ = nullptr;
    mapSize_ = 0;
}

bool WholeFile::read(const QString& path, int* error) {
    release();
    return readOpen(OpenForReading(path, error), error);
}

bool WholeFile::readAhead(const QString& path) {
    release();
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const int fd = OpenRetrying(Native(path), O_RDONLY);
    if (fd < 0) return false;
    if (!readOpen(fd, nullptr)) return false;
    // The stamp again, by the path: a file changed, or replaced by another, while it was
    // read is not what was read.
    FileStamp after;
    const int again = OpenRetrying(Native(path), O_RDONLY);
    const bool same = again >= 0 && StampOfOpen(again, after) && after == stamp_;
    if (again >= 0) ::close(again);
    if (!same) {
        release();
        return false;
    }
    openedAtNs_ = Nanoseconds(now);
    return true;
}

bool ReadFileStamp(const QString& path, FileStamp& stamp, int* error) {
    const int fd = OpenForReading(path, error);
    if (fd < 0) return false;
    const bool stamped = StampOfOpen(fd, stamp);
    const int e = errno;
    ::close(fd);
    return stamped || Failed(e, error);
}

bool WholeFile::readOpen(int fd, int* error) {
    if (fd < 0) return false;
    if (!StampOfOpen(fd, stamp_)) {
        const int e = errno;
        ::close(fd);
        return Failed(e, error);
    }
    if (void* map = MapWhole(fd, mapSize_)) {
        ::close(fd);
        map_ = map;
        bytes_ = QByteArray::fromRawData(static_cast<const char*>(map), qsizetype(mapSize_));
        return true;
    }
    mapSize_ = 0;
    return ReadOpenFile(fd, bytes_, error);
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
