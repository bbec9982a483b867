/*
 * Tests of the single-instance lock and of the local-socket link through which a second start
 * hands a command to the running instance and reads its answer. HandOff sends from a worker thread
 * while the test thread runs the Qt event loop, because the listener only reads and answers from
 * that loop. Connect, Send and ReadToEnd use blocking POSIX socket calls to play peers that do not
 * follow the protocol. Each test builds its key in a fresh temporary folder, so lock files and
 * socket paths never meet across tests.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QTemporaryDir>
#include <atomic>
#include <csignal>
#include <cstring>
#include <thread>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/SingleInstance.h"

using platform::HandOffAnswer;
using platform::InstanceKey;
using platform::SingleInstance;

namespace {

// Sends a command from another thread, as a second process would, while this thread
// runs the event loop that answers it.
HandOffAnswer HandOff(const QString& serverName, int timeoutMs = 2000) {
    // `done` is atomic because the worker writes it while this thread polls it; `answer` is read
    // only after join, which orders the worker's write before the read.
    std::atomic<bool> done{false};
    HandOffAnswer answer = HandOffAnswer::NoInstance;
    std::thread client([&] {
        answer =
            platform::SendHandOffCommand(serverName, QStringLiteral("Take Control"), timeoutMs);
        done = true;
    });
    // Without pumping events here the listener on this thread never reads the command, and the
    // sender would wait out its whole timeout.
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    client.join();
    return answer;
}

// A blocking connection to the link, for peers that do not behave like a second start.
int Connect(const QString& serverName) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Value-initialising zeroes `sun_path`, so the byte after the copied path is already the NUL
    // that ends it.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(serverName);
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    // On failure the socket is closed and -1 returned, so no descriptor is left open.
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

void Send(int fd, const QByteArray& data) {
    // MSG_NOSIGNAL makes a send to a peer that has gone fail with EPIPE instead of raising SIGPIPE
    // in the test process; the ASSERT returns from Send only, not from the calling test.
    ASSERT_EQ(::send(fd, data.constData(), size_t(data.size()), MSG_NOSIGNAL), data.size());
}

QByteArray ReadToEnd(int fd) {
    QByteArray all;
    char chunk[64];
    ssize_t n;
    while ((n = ::recv(fd, chunk, sizeof chunk, 0)) > 0) all.append(chunk, n);
    return all;
}

}  // namespace

TEST(SingleInstance, TheLockAdmitsOneInstance) {
    QTemporaryDir dir;
    const InstanceKey key = InstanceKey::InFolder(dir.path(), "Tarrowquill");
    SingleInstance first(key);
    EXPECT_TRUE(first.TryLock());
    SingleInstance second(key);
    // The second object with the same key is refused while the first holds the lock, even inside
    // one process.
    EXPECT_FALSE(second.TryLock());
}

TEST(SingleInstance, HandOffPassesTheCommandAndTheAnswer) {
    QTemporaryDir dir;
    const InstanceKey key = InstanceKey::InFolder(dir.path(), "Tarrowquill");
    SingleInstance running(key);
    ASSERT_TRUE(running.TryLock());
    QStringList received;
    // Captured by reference, so changing it between hand-offs changes what the listener answers.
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
    // Nothing listens at the socket path, so the answer is NoInstance, well under the bound
    // checked below.
    EXPECT_EQ(platform::SendHandOffCommand(key.serverName, "Take Control", 300),
              HandOffAnswer::NoInstance);
    EXPECT_LT(t.elapsed(), 2000);
}

TEST(SingleInstance, AListenerThatNeverAnswersTimesOut) {
    QTemporaryDir dir;
    const InstanceKey key = InstanceKey::InFolder(dir.path(), "Tarrowquill");
    QLocalServer silent;
    // A bare QLocalServer accepts the connection but never replies: the sender sees a listener and
    // times out with NoAnswer rather than NoInstance.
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
    // SIGKILL skips destructors, so the lock file is still on disk.
    ASSERT_TRUE(QFile::exists(key.lockPath));

    SingleInstance next(key);
    // The leftover lock file and socket alone do not stop a new instance from locking and
    // listening.
    EXPECT_TRUE(next.TryLock());
    EXPECT_TRUE(next.Listen([](const QString&) { return true; }));
    EXPECT_EQ(HandOff(key.serverName), HandOffAnswer::Accepted);
}

TEST(SingleInstance, TheSocketIsTheUsersAloneAndGoesWithTheServer) {
    QTemporaryDir dir;
    const InstanceKey key = InstanceKey::InFolder(dir.path(), "Tarrowquill");
    {
        SingleInstance running(key);
        ASSERT_TRUE(running.TryLock());
        ASSERT_TRUE(running.Listen([](const QString&) { return true; }));
        struct stat info {};
        ASSERT_EQ(::lstat(QFile::encodeName(key.serverName).constData(), &info), 0);
        EXPECT_TRUE(S_ISSOCK(info.st_mode));
        // Only the permission bits are compared: read and write for the owner, nothing for group
        // or others.
        EXPECT_EQ(info.st_mode & 0777, 0600u);
        // Nothing but the lock and the socket is left in the folder.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                             QDir::NoDotAndDotDot),
                  QStringList({"tarrowquill.lock", "tarrowquill.transfer-control"}));

        // Busy mode keeps the socket in place; EndBusy returns how many commands it answered (none
        // here) and removes the socket, after which Listen must work again.
        ASSERT_TRUE(running.AnswerWhileBusy());
        EXPECT_TRUE(QFileInfo::exists(key.serverName));
        EXPECT_EQ(running.EndBusy(), 0);
        EXPECT_FALSE(QFileInfo::exists(key.serverName));
        ASSERT_TRUE(running.Listen([](const QString&) { return true; }));
    }
    // Destroying `running` at the end of the block removes the socket path.
    EXPECT_FALSE(QFileInfo::exists(key.serverName));
}

TEST(SingleInstance, PeersThatMisbehaveLeaveTheLinkAnswering) {
    QTemporaryDir dir;
    const InstanceKey key = InstanceKey::InFolder(dir.path(), "Tarrowquill");
    SingleInstance running(key);
    ASSERT_TRUE(running.TryLock());
    QStringList received;
    ASSERT_TRUE(running.Listen([&](const QString& command) {
        received << command;
        return true;
    }));

    // Connects and goes at once; sends a command and goes without reading the answer
    // (which must not end this process with SIGPIPE).
    ::close(Connect(key.serverName));
    // This peer sends a command and closes without reading its answer.
    const int gone = Connect(key.serverName);
    Send(gone, "Gone\n");
    ::close(gone);
    // A command longer than a line may be is cut at its limit; the rest is not read.
    const int longer = Connect(key.serverName);
    // 3000 characters reach the handler as 1024, and the answer still comes back below.
    Send(longer, QByteArray(3000, 'x') + "\n");
    const QDeadlineTimer bound(10000);
    // Waits for the two commands, bounded at ten seconds so a lost command cannot hang the test.
    while (received.size() < 2 && !bound.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(ReadToEnd(longer), "accepted\n");
    ::close(longer);

    EXPECT_EQ(HandOff(key.serverName), HandOffAnswer::Accepted);
    // Sorting by code point gives "Gone" < "Take Control" < the lowercase x's.
    received.sort();  // the first two may be answered in either order
    EXPECT_EQ(received, QStringList({"Gone", "Take Control", QString(1024, 'x')}));
}

TEST(SingleInstance, WhileBusyEveryCommandIsAcceptedUpToTheEnd) {
    QTemporaryDir dir;
    const InstanceKey key = InstanceKey::InFolder(dir.path(), "Tarrowquill");
    SingleInstance running(key);
    ASSERT_TRUE(running.TryLock());
    ASSERT_TRUE(running.AnswerWhileBusy());

    ::close(Connect(key.serverName));  // not a command
    EXPECT_EQ(platform::SendHandOffCommand(key.serverName, QString(2000, 'x'), 2000),
              HandOffAnswer::Accepted);
    // Connected and sent before the end, answered by the end whether or not the helper
    // saw it before.
    const int late = Connect(key.serverName);
    ASSERT_GE(late, 0);
    Send(late, "Take Control\n");
    // Two: the 2000-character command and the late one; the empty connection is not counted.
    EXPECT_EQ(running.EndBusy(), 2);
    EXPECT_EQ(ReadToEnd(late), "accepted\n");
    ::close(late);
    // A second EndBusy has nothing left to answer.
    EXPECT_EQ(running.EndBusy(), 0);
}
