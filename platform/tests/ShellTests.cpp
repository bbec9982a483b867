// Opening a document with the desktop's opener: its process id, and the failure it reports
// when it ends with an error.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "platform/Shell.h"

namespace {

// An "xdg-open" that ends with the given status, first on the search path while it lives;
// the desktop's own opener is used instead of the tests' seam.
class FakeOpener {
public:
    explicit FakeOpener(int status) : path_(qgetenv("PATH")) {
        QFile script(dir_.path() + "/xdg-open");
        script.open(QIODevice::WriteOnly);
        // It keeps the arguments it was given, one a line.
        script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/arguments\"\nexit " +
                     QByteArray::number(status) + "\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
        qputenv("PATH", dir_.path().toUtf8() + ":" + path_);
        previous_ = platform::SetShellHandler({});
    }
    ~FakeOpener() {
        platform::SetShellHandler(std::move(previous_));
        qputenv("PATH", path_);
    }

    // What the opener was last started with; empty before it ends.
    QByteArray Arguments() const {
        QFile f(dir_.path() + "/arguments");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void ClearArguments() const { QFile::remove(dir_.path() + "/arguments"); }

private:
    QTemporaryDir dir_;
    QByteArray path_;
    platform::ShellHandler previous_;
};

// Lets the event loop run until the flag is set or the time has passed.
void WaitFor(const bool& flag, int ms) {
    QElapsedTimer waited;
    waited.start();
    while (!flag && waited.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

}  // namespace

TEST(Shell, ADocumentsOpenerGivesItsProcessAndReportsAFailingEnd) {
    for (const int status : {0, 3}) {
        SCOPED_TRACE(status);
        FakeOpener opener(status);
        bool failed = false;
        const platform::ShellResult r =
            platform::OpenDocument("/nowhere/Help File.chm", [&failed] { failed = true; });
        EXPECT_TRUE(r.started);
        EXPECT_GT(r.processId, 0);
        // An opener that ends well reports nothing however long one waits.
        WaitFor(failed, status == 0 ? 300 : 2000);
        EXPECT_EQ(failed, status != 0);
    }
}

TEST(Shell, TheOpenerIsGivenTheDocumentsAbsolutePath) {
    FakeOpener opener(0);
    // Names that an opener would read as an option or an address are made paths.
    for (const QString name : {"-help.html", "mailto:someone.html"}) {
        SCOPED_TRACE(name.toStdString());
        bool failed = false;
        ASSERT_TRUE(platform::OpenDocument(name, [&failed] { failed = true; }).started);
        QElapsedTimer waited;
        waited.start();
        while (opener.Arguments().isEmpty() && waited.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_EQ(opener.Arguments(), QDir::current().absoluteFilePath(name).toUtf8() + "\n");
        WaitFor(failed, 300);  // the opener's end, which reports nothing
        EXPECT_FALSE(failed);
        opener.ClearArguments();
    }
}
