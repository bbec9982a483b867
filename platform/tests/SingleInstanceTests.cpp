#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QTemporaryDir>
#include <atomic>
#include <csignal>
#include <thread>

#include "platform/SingleInstance.h"

using platform::HandOffAnswer;
using platform::InstanceKey;
using platform::SingleInstance;

namespace {

// Sends a command from another thread, as a second process would, while this thread
// runs the event loop that answers it.
HandOffAnswer HandOff(const QString& serverName, int timeoutMs = 2000) {
    std::atomic<bool> done{false};
    HandOffAnswer answer = HandOffAnswer::NoInstance;
    std::thread client([&] {
        answer =
            platform::SendHandOffCommand(serverName, QStringLiteral("Take Control"), timeoutMs);
        done = true;
    });
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    client.join();
    return answer;
}

}  // namespace

TEST(SingleInstance, TheLockAdmitsOneInstance) {
    QTemporaryDir dir;
    const InstanceKey key = InstanceKey::InFolder(dir.path(), "Tarrowquill");
    SingleInstance first(key);
    EXPECT_TRUE(first.TryLock());
    SingleInstance second(key);
    EXPECT_FALSE(second.TryLock());
}

TEST(SingleInstance, HandOffPassesTheCommandAndTheAnswer) {
    QTemporaryDir dir;
    const InstanceKey key = InstanceKey::InFolder(dir.path(), "Tarrowquill");
    SingleInstance running(key);
    ASSERT_TRUE(running.TryLock());
    QStringList received;
    bool accept = true;
    ASSERT_TRUE(running.Listen([&](const QString& command) {
        received << command;
        return accept;
    }));

    EXPECT_EQ(HandOff(key.serverName), HandOffAnswer::Accepted);
    accept = false;
    EXPECT_EQ(HandOff(key.serverName), HandOffAnswer::Refused);
    EXPECT_EQ(received, QStringList({"Take Control", "Take Control"}));
}

TEST(SingleInstance, NoListenerMeansNoInstanceWithinTheTimeLimit) {
    QTemporaryDir dir;
    const InstanceKey key = InstanceKey::InFolder(dir.path(), "Tarrowquill");
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(platform::SendHandOffCommand(key.serverName, "Take Control", 300),
              HandOffAnswer::NoInstance);
    EXPECT_LT(t.elapsed(), 2000);
}

TEST(SingleInstance, AListenerThatNeverAnswersTimesOut) {
    QTemporaryDir dir;
    const InstanceKey key = InstanceKey::InFolder(dir.path(), "Tarrowquill");
    QLocalServer silent;
    ASSERT_TRUE(silent.listen(key.serverName));
    EXPECT_EQ(HandOff(key.serverName, 300), HandOffAnswer::NoAnswer);
}

TEST(SingleInstanceDeathTest, ALockAndSocketLeftByAKilledProcessAreTakenOver) {
    // Forked without exec, the child works on this test's folder.
    GTEST_FLAG_SET(death_test_style, "fast");
    QTemporaryDir dir;
    const InstanceKey key = InstanceKey::InFolder(dir.path(), "Tarrowquill");
    EXPECT_EXIT(
        {
            SingleInstance doomed(key);
            if (doomed.TryLock() && doomed.Listen([](const QString&) { return true; }))
                std::raise(SIGKILL);
            std::exit(1);
        },
        ::testing::KilledBySignal(SIGKILL), "");
    ASSERT_TRUE(QFile::exists(key.lockPath));

    SingleInstance next(key);
    EXPECT_TRUE(next.TryLock());
    EXPECT_TRUE(next.Listen([](const QString&) { return true; }));
    EXPECT_EQ(HandOff(key.serverName), HandOffAnswer::Accepted);
}
