#include "platform/fuzz/FuzzSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "platform/Clock.h"
#include "platform/U3Env.h"

namespace fuzzsupport {

namespace {

QList<platform::MessageRequest>& Recorded() {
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
    out.swap(Recorded());
    return out;
}

QString EmptyWorkFolder() {
    static std::unique_ptr<QTemporaryDir> dir;
    if (!dir) {
        dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tq-fuzz-XXXXXX"));
        if (!dir->isValid()) Fail("a work folder can be made", QDir::tempPath());
    }
    QDir folder(dir->path());
    for (const QString& name :
         folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        const QString path = folder.filePath(name);
        if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink())
            QDir(path).removeRecursively();
        else
            QFile::remove(path);
    }
    return dir->path();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        Fail("the fuzz input can be written to a file", path);
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

QString Shown(const QString& text) {
    QString out;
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
