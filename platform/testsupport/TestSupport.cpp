#include "platform/testsupport/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <ctime>

namespace testsupport {

QDateTime DefaultNow() {
    return QDateTime(QDate(2026, 3, 10), QTime(9, 30, 0));
}

MessageRecorder::MessageRecorder() {
    previous_ = platform::SetMessageHandler([this](const platform::MessageRequest& r) {
        messages_.push_back(r);
        if (!answers_.empty()) {
            const platform::Answer a = answers_.front();
            answers_.pop_front();
            return a;
        }
        return platform::FirstButton(r.buttons);
    });
}

MessageRecorder::~MessageRecorder() {
    platform::SetMessageHandler(std::move(previous_));
}

ModalScript::ModalScript() {
    previous_ = platform::SetModalHandler([this](QDialog& d) {
        ++shown_;
        titles_ << d.windowTitle();
        if (steps_.empty()) {
            ADD_FAILURE() << "unscripted modal dialog: " << d.windowTitle().toStdString();
            return int(QDialog::Rejected);
        }
        Step step = std::move(steps_.front());
        steps_.pop_front();
        return step(d);
    });
}

ModalScript::~ModalScript() {
    platform::SetModalHandler(std::move(previous_));
}

ShellRecorder::ShellRecorder() {
    previous_ = platform::SetShellHandler([this](const platform::ShellRequest& r) {
        requests_.push_back(r);
        return result;
    });
}

ShellRecorder::~ShellRecorder() {
    platform::SetShellHandler(std::move(previous_));
}

QStringList ShellRecorder::targets() const {
    QStringList out;
    for (const platform::ShellRequest& r : requests_)
        out << r.target;
    return out;
}

FixedClock::FixedClock(const QDateTime& now) : now_(std::make_shared<QDateTime>(now)) {
    auto shared = now_;
    previous_ = platform::SetClock([shared] { return *shared; });
}

FixedClock::~FixedClock() {
    platform::SetClock(std::move(previous_));
}

ScopedTimeZone::ScopedTimeZone(const char* zone)
    : previous_(qgetenv("TZ")), had_(qEnvironmentVariableIsSet("TZ")) {
    qputenv("TZ", zone);
    ::tzset();
}

ScopedTimeZone::~ScopedTimeZone() {
    if (had_)
        qputenv("TZ", previous_);
    else
        qunsetenv("TZ");
    ::tzset();
}

ScopedLocale::ScopedLocale(const QLocale& locale) {
    QLocale::setDefault(locale);
}

ScopedLocale::~ScopedLocale() {
    QLocale::setDefault(previous_);
}

TempDrive::TempDrive() : previous_(platform::U3()) {
    const QString root = dir_.path();
    env_.devicePath = root;
    env_.deviceDocumentPath = root + QStringLiteral("/Documents");
    env_.deviceExecPath = root + QStringLiteral("/System/Apps/Tarrowquill/Exec");
    env_.hostExecPath = root + QStringLiteral("/Host/Exec");
    QDir().mkpath(env_.deviceDocumentPath);
    QDir().mkpath(env_.deviceExecPath);
    QDir().mkpath(env_.hostExecPath);
    platform::SetU3Env(env_);
}

TempDrive::~TempDrive() {
    platform::SetU3Env(previous_);
}

QString TempDrive::dataPath() const {
    return env_.deviceDocumentPath + QStringLiteral("/Tarrowquill/Data");
}
QString TempDrive::backupPath() const {
    return dataPath() + QStringLiteral("/Backup");
}

QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return f.write(bytes) == bytes.size();
}

}  // namespace testsupport
