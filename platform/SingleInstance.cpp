#include "platform/SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <future>

namespace platform {

namespace {
// A command is one line; anything longer than this is cut off rather than buffered.
constexpr qint64 kMaxCommandBytes = 1024;
const QByteArray kAccepted = QByteArrayLiteral("accepted\n");
const QByteArray kRefused = QByteArrayLiteral("refused\n");
}  // namespace

InstanceKey InstanceKey::InFolder(const QString& folder, const QString& appName) {
    const QString base = QDir(folder).filePath(appName.toLower());
    return InstanceKey{base + QStringLiteral(".lock"), base + QStringLiteral(".transfer-control")};
}

InstanceKey InstanceKey::ForCurrentUser(const QString& appName) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    return InFolder(folder, appName);
}

SingleInstance::SingleInstance(InstanceKey key, QObject* parent)
    : QObject(parent), key_(std::move(key)), lock_(key_.lockPath) {
    // Only a dead owner makes a lock stale; a long-running instance keeps it.
    lock_.setStaleLockTime(0);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::OnNewConnection);
}

SingleInstance::~SingleInstance() {
    EndBusy();
    server_.close();
    lock_.unlock();
}

bool SingleInstance::TryLock() {
    if (lock_.tryLock(0)) return true;
    // A lock that cannot be made at all (a read-only runtime folder) does not show that
    // another instance runs: start rather than refuse.
    return lock_.error() != QLockFile::LockFailedError;
}

bool SingleInstance::Listen(CommandHandler handler) {
    handler_ = std::move(handler);
    // Holding the lock, no other instance listens: a socket file left behind by a killed
    // process is removed.
    QLocalServer::removeServer(key_.serverName);
    return server_.listen(key_.serverName);
}

bool SingleInstance::AnswerWhileBusy() {
    if (busy_) return true;
    server_.close();
    acceptedWhileBusy_ = 0;
    std::promise<bool> listening;
    std::future<bool> started = listening.get_future();
    busy_.reset(QThread::create([this, &listening] {
        QLocalServer server;
        server.setSocketOptions(QLocalServer::UserAccessOption);
        QLocalServer::removeServer(key_.serverName);
        const bool ok = server.listen(key_.serverName);
        listening.set_value(ok);
        if (ok) AnswerBusy(server);
    }));
    busy_->start();
    // The link is open before the busy stretch begins.
    if (started.get()) return true;
    busy_->wait();
    busy_.reset();
    return false;
}

int SingleInstance::EndBusy() {
    if (!busy_) return 0;
    // Ends the helper's event loop at once (also one not yet entered), so the load's end
    // never waits on it.
    busy_->quit();
    busy_->wait();
    busy_.reset();
    return acceptedWhileBusy_;
}

void SingleInstance::AnswerBusy(QLocalServer& server) {
    // The helper thread waits in an event loop of its own for connections; each is answered
    // with blocking calls as soon as its command line is in, and one that sends nothing is
    // given up after a while.
    constexpr int kDisconnectWaitMs = 50;
    constexpr int kCommandWaitMs = 1000;
    auto answer = [this](QLocalSocket* socket) {
        QDeadlineTimer deadline(kCommandWaitMs);
        while (!socket->canReadLine() && socket->bytesAvailable() < kMaxCommandBytes &&
               socket->state() == QLocalSocket::ConnectedState && !deadline.hasExpired())
            socket->waitForReadyRead(int(deadline.remainingTime()));
        if (socket->canReadLine() || socket->bytesAvailable() >= kMaxCommandBytes) {
            socket->readLine(kMaxCommandBytes + 1);
            ++acceptedWhileBusy_;
            socket->write(kAccepted);
            socket->waitForBytesWritten(kCommandWaitMs);
        }
        socket->disconnectFromServer();
        if (socket->state() != QLocalSocket::UnconnectedState)
            socket->waitForDisconnected(kDisconnectWaitMs);
        delete socket;
    };
    auto answerPending = [&server, &answer] {
        bool any = false;
        while (QLocalSocket* socket = server.nextPendingConnection()) {
            answer(socket);
            any = true;
        }
        return any;
    };
    QObject::connect(&server, &QLocalServer::newConnection, &server, answerPending);
    // Returns at once where EndBusy came first.
    QEventLoop loop;
    loop.exec();
    // Whoever connected before the end is still answered; closing the server would drop
    // them.
    do server.waitForNewConnection(0);
    while (answerPending());
    server.close();
}

void SingleInstance::OnNewConnection() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->property("answered").toBool()) return;
            if (!socket->canReadLine() && socket->bytesAvailable() < kMaxCommandBytes) return;
            QByteArray line = socket->readLine(kMaxCommandBytes + 1);
            if (line.endsWith('\n')) line.chop(1);
            socket->setProperty("answered", true);
            const bool accepted = handler_ && handler_(QString::fromUtf8(line));
            socket->write(accepted ? kAccepted : kRefused);
            socket->flush();
            socket->disconnectFromServer();
        });
    }
}

HandOffAnswer SendHandOffCommand(const QString& serverName, const QString& command, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    for (;;) {
        socket.connectToServer(serverName);
        if (socket.waitForConnected(int(deadline.remainingTime()))) break;
        socket.abort();
        // The running instance may be about to open its end: try again until the time is up.
        if (deadline.hasExpired()) return HandOffAnswer::NoInstance;
        QThread::msleep(std::min<qint64>(100, deadline.remainingTime()));
        if (deadline.hasExpired()) return HandOffAnswer::NoInstance;
    }
    QByteArray line = command.toUtf8();
    line.replace('\n', ' ');
    line.append('\n');
    socket.write(line);
    if (!socket.waitForBytesWritten(int(deadline.remainingTime()))) return HandOffAnswer::NoAnswer;
    QByteArray reply;
    while (!reply.contains('\n')) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(int(deadline.remainingTime())))
            return HandOffAnswer::NoAnswer;
        reply += socket.readAll();
    }
    return reply.startsWith(kAccepted) ? HandOffAnswer::Accepted : HandOffAnswer::Refused;
}

}  // namespace platform
