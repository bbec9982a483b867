/*
 * Gives each fuzz target a fixed setting and cheap file helpers. Init pins the locale, the clock
 * and the U3 values, and routes every message request into a process-wide list that TakeMessages
 * drains. The work folder is made once and emptied on every call. Fail prints the broken property,
 * with control characters made visible by Shown, and aborts so the run ends like a crash.
 */
#include "platform/fuzz/FuzzSupport.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Clock.h"
#include "platform/U3Env.h"

namespace fuzzsupport {

namespace {

QList<platform::MessageRequest>& Recorded() {
    // A function-local static, so the list exists before the handler first appends to it, whatever
    // the order of static initialisation.
    static QList<platform::MessageRequest> messages;
    return messages;
}

}  // namespace

QDateTime FixedNow() {
    return QDateTime(QDate(2026, 3, 10), QTime(10, 0));
}

void Init() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    platform::SetU3Env(platform::U3Env{});
    platform::SetClock([] { return FixedNow(); });
    platform::SetMessageHandler([](const platform::MessageRequest& r) {
        Recorded().append(r);
        return platform::FirstButton(r.buttons);
    });
}

QList<platform::MessageRequest> TakeMessages() {
    QList<platform::MessageRequest> out;
    // Swapping hands out the recorded requests and leaves the shared list empty for the next
    // input.
    out.swap(Recorded());
    return out;
}

QString EmptyWorkFolder() {
    // Made on the first call and kept for the whole process; QTemporaryDir removes the folder when
    // it is destroyed at normal exit.
    static std::unique_ptr<QTemporaryDir> dir;
    if (!dir) {
        dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tq-fuzz-XXXXXX"));
        if (!dir->isValid()) Fail("a work folder can be made", QDir::tempPath());
    }
    // Plain system calls: a run makes millions of these, and the toolkit's folder and file
    // classes cost several times more per call under the sanitizers.
    std::error_code error;
    // The error_code overloads do not throw: if the folder cannot be listed, the loop simply ends.
    for (const auto& entry : std::filesystem::directory_iterator(dir->path().toStdString(), error))
        std::filesystem::remove_all(entry.path(), error);
    return dir->path();
}

QStringList FileNames(const QString& folder) {
    QStringList names;
    DIR* d = opendir(QFile::encodeName(folder).constData());
    if (!d) return names;
    while (const dirent* e = readdir(d)) {
        // Some file systems leave d_type as DT_UNKNOWN, so those entries are counted as files
        // without a further check.
        if (e->d_type != DT_REG && e->d_type != DT_UNKNOWN) continue;
        names.append(QFile::decodeName(e->d_name));
    }
    closedir(d);
    // readdir returns names in the file system's own order; sorting makes the list the same from
    // run to run.
    std::sort(names.begin(), names.end());
    return names;
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    bool written = fd >= 0;
    // write may take fewer bytes than asked, so the loop resumes after what was written and stops
    // on an error or a zero return.
    for (qsizetype done = 0; written && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        written = n > 0;
        done += written ? n : 0;
    }
    if (fd >= 0) ::close(fd);
    if (!written) Fail("the fuzz input can be written to a file", path);
}

QByteArray ReadFile(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0) return {};
    QByteArray bytes;
    struct stat st {};
    // Only a regular file is read, sized from fstat; anything else yields an empty array instead
    // of a read that could block or never end.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        bytes.resize(qsizetype(st.st_size));
        qsizetype done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + done, size_t(bytes.size() - done));
            if (n <= 0) break;
            done += n;
        }
        // Cut to the bytes actually read, in case the file shrank after fstat.
        bytes.truncate(done);
    }
    ::close(fd);
    return bytes;
}

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

QString Shown(const QString& text) {
    QString out;
    // Carriage return and line feed get named escapes; other control characters and DEL become \x
    // and two lowercase hex digits, so 0x1B shows as \x1b.
    for (const QChar c : text) {
        if (c == QLatin1Char('\r'))
            out += QStringLiteral("\\r");
        else if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

void Fail(const char* property, const QString& detail) {
    std::fprintf(stderr, "\n==== broken property: %s\n", property);
    if (!detail.isEmpty()) std::fprintf(stderr, "%s\n", Shown(detail).toLocal8Bit().constData());
    std::fflush(stderr);
    std::abort();
}

}  // namespace fuzzsupport
