#pragma once
// What every fuzz target shares: a pinned locale and clock, a message seam that records
// instead of showing, a private work folder, and the check that stops the run on a broken
// property so that libFuzzer keeps the input that broke it.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include "platform/Messages.h"

namespace fuzzsupport {

// The moment the clock is pinned to.
QDateTime FixedNow();

// Pins the locale to en_US and the clock to FixedNow(), clears the U3 variables and
// installs the recording message seam. Called from LLVMFuzzerInitialize.
void Init();

// The messages shown since the last call, oldest first.
QList<platform::MessageRequest> TakeMessages();

// A folder of this process under the temporary folder (TMPDIR), emptied on every call; it
// is removed when the process ends normally.
QString EmptyWorkFolder();

// The names of the regular files in a folder, sorted.
QStringList FileNames(const QString& folder);

void WriteFile(const QString& path, const QByteArray& bytes);
// The file's bytes; an empty array for a missing file.
QByteArray ReadFile(const QString& path);

// The processor time this process has used, in seconds. Unlike the wall clock it hardly
// grows when other work shares the machine, so a bound on it holds on a busy machine too.
double CpuSeconds();

// Reports a broken property with what was seen and ends the process the way a crash does,
// so libFuzzer saves the input.
[[noreturn]] void Fail(const char* property, const QString& detail = QString());

// A printable form of a text for a report: control characters as \r, \n or \xNN.
QString Shown(const QString& text);

}  // namespace fuzzsupport

// Checks a property of the input being run.
#define FUZZ_CHECK(condition, detail)                                \
    do {                                                             \
        if (!(condition)) ::fuzzsupport::Fail(#condition, (detail)); \
    } while (false)
