// Opening a document with the desktop's opener: its process id, and the failure it reports
// when it ends with an error.
#include <gtest/gtest.h>

#include <QCoreApplication>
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
        script.write("#!/bin/sh\nexit " + QByteArray::number(status) + "\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
        qputenv("PATH", dir_.path().toUtf8() + ":" + path_);
        previous_ = platform::SetShellHandler({});
    }
    ~FakeOpener() {
        platform::SetShellHandler(std::move(previous_));
        qputenv("PATH", path_);
    }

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
