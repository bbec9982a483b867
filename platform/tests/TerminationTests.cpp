#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <csignal>

#include "platform/Termination.h"

namespace {

// Runs the event loop until `done` or two seconds have passed.
template <typename F>
bool WaitFor(F done) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

}  // namespace

TEST(TerminationSignals, EachSignalArrivesOnTheEventLoopAndTheHandlersGoBack) {
    struct sigaction before = {};
    sigaction(SIGTERM, nullptr, &before);
    {
        platform::TerminationSignals termination;
        ASSERT_TRUE(termination.installed());
        // A second object at the same time installs nothing.
        platform::TerminationSignals second;
        EXPECT_FALSE(second.installed());

        QList<int> received;
        QObject::connect(&termination, &platform::TerminationSignals::received,
                         [&received](int s) { received << s; });
        ::raise(SIGTERM);
        ::raise(SIGHUP);
        // The handler only queues the request: nothing has happened yet.
        EXPECT_TRUE(received.isEmpty());
        EXPECT_TRUE(WaitFor([&] { return received.size() == 2; }));
        EXPECT_EQ(received, QList<int>({SIGTERM, SIGHUP}));
    }
    struct sigaction after = {};
    sigaction(SIGTERM, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
}
