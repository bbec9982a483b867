#include "platform/SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// The link is a Unix-domain stream socket driven with the system calls themselves: the
// program then needs no network module (and none of the libraries that module loads at
// start-up) for a line of text between two of its own processes.

namespace platform {

namespace {
// A command is one line; anything longer than this is cut off rather than buffered.
constexpr qsizetype kMaxCommandBytes = 1024;
const QByteArray kAccepted = QByteArrayLiteral("accepted\n");
const QByteArray kRefused = QByteArrayLiteral("refused\n");
// While busy, a connection that sends no command within this time is given up.
constexpr int kCommandWaitMs = 1000;
constexpr int kBacklog = 50;

// Closes the descriptor it holds when it goes.
struct UniqueFd {
    int fd = -1;
    explicit UniqueFd(int f = -1) : fd(f) {}
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    ~UniqueFd() { reset(); }
    void reset(int f = -1) {
        if (fd >= 0) ::close(fd);
        fd = f;
    }
    int release() { return std::exchange(fd, -1); }
};

bool AddressOf(const QByteArray& path, sockaddr_un& address) {
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || size_t(path.size()) >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    return true;
}

int NewSocket() {
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
}

// Opens a listening socket at path for the user alone. It is bound in a private (0700)
// folder made beside path, limited to the user, and only then renamed into place, so the
// name never shows a socket that others may open or one that is not yet listening.
int ListenAt(const QString& path) {
    const QByteArray target = QFile::encodeName(path);
    QByteArray folder =
        QFile::encodeName(QFileInfo(path).absolutePath()) + QByteArrayLiteral("/.tq-XXXXXX");
    if (!::mkdtemp(folder.data())) return -1;
    const QByteArray bound = folder + QByteArrayLiteral("/s");
    UniqueFd fd(NewSocket());
    sockaddr_un address;
    sockaddr_un unused;
    bool ok = fd.fd >= 0 && AddressOf(bound, address) && AddressOf(target, unused) &&
              ::bind(fd.fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ok = ok && ::chmod(bound.constData(), S_IRUSR | S_IWUSR) == 0 &&
         ::listen(fd.fd, kBacklog) == 0 && ::rename(bound.constData(), target.constData()) == 0;
    ::unlink(bound.constData());
    ::rmdir(folder.constData());
    return ok ? fd.release() : -1;
}

void RemoveSocketFile(const QString& path) {
    ::unlink(QFile::encodeName(path).constData());
}

// Sends all of data within the deadline; false when the peer went away or time ran out.
// A peer that went away never raises SIGPIPE.
bool SendAll(int fd, const QByteArray& data, const QDeadlineTimer& deadline) {
    qsizetype sent = 0;
    while (sent < data.size()) {
        const ssize_t n = ::send(fd, data.constData() + sent, size_t(data.size() - sent),
                                 MSG_NOSIGNAL);
        if (n > 0) {
            sent += n;
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return false;
        pollfd p{fd, POLLOUT, 0};
        const int ready = ::poll(&p, 1, int(deadline.remainingTime()));
        if (ready == 0 || (ready < 0 && errno != EINTR)) return false;
    }
    return true;
}

enum class CommandState { Pending, Complete, Closed };

// Reads what the peer has sent so far into buffer, never more than one command's worth.
// Complete once a line ended or the limit is reached; Closed when the peer went away
// without completing one.
CommandState ReadCommand(int fd, QByteArray& buffer) {
    bool closed = false;
    while (buffer.size() < kMaxCommandBytes && !buffer.contains('\n')) {
        char chunk[kMaxCommandBytes];
        const ssize_t n = ::recv(fd, chunk, size_t(kMaxCommandBytes - buffer.size()), 0);
        if (n > 0) {
            buffer.append(chunk, n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        closed = n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
        break;
    }
    if (buffer.contains('\n') || buffer.size() >= kMaxCommandBytes) return CommandState::Complete;
    return closed ? CommandState::Closed : CommandState::Pending;
}

QString CommandLine(const QByteArray& buffer) {
    const qsizetype end = buffer.indexOf('\n');
    return QString::fromUtf8(buffer.left(end >= 0 ? end : kMaxCommandBytes));
}

}  // namespace

struct SingleInstance::Connection {
    int fd = -1;
    QSocketNotifier* notifier = nullptr;
    QByteArray buffer;
};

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
}

SingleInstance::~SingleInstance() {
    EndBusy();
    CloseServer();
    while (!connections_.empty()) DropConnection(connections_.begin()->first);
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
    CloseServer();
    // Holding the lock, no other instance listens: a socket file left behind by a killed
    // process is removed.
    RemoveSocketFile(key_.serverName);
    serverFd_ = ListenAt(key_.serverName);
    if (serverFd_ < 0) return false;
    serverNotifier_ = new QSocketNotifier(serverFd_, QSocketNotifier::Read, this);
    connect(serverNotifier_, &QSocketNotifier::activated, this, &SingleInstance::OnNewConnection);
    return true;
}

void SingleInstance::CloseServer() {
    if (serverFd_ < 0) return;
    serverNotifier_->setEnabled(false);
    serverNotifier_->deleteLater();
    serverNotifier_ = nullptr;
    RemoveSocketFile(key_.serverName);
    ::close(serverFd_);
    serverFd_ = -1;
}

void SingleInstance::OnNewConnection() {
    for (;;) {
        const int fd = ::accept4(serverFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            return;
        }
        auto connection = std::make_unique<Connection>();
        connection->fd = fd;
        connection->notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        connect(connection->notifier, &QSocketNotifier::activated, this,
                [this, fd] { OnReadable(fd); });
        connections_.emplace(fd, std::move(connection));
    }
}

void SingleInstance::OnReadable(int fd) {
    const auto it = connections_.find(fd);
    if (it == connections_.end()) return;
    switch (ReadCommand(fd, it->second->buffer)) {
        case CommandState::Pending:
            return;
        case CommandState::Closed:
            DropConnection(fd);
            return;
        case CommandState::Complete:
            break;
    }
    // The connection leaves the watched set before the handler runs (it may run an event
    // loop of its own); its descriptor stays open until the answer is out.
    const QString command = CommandLine(it->second->buffer);
    it->second->notifier->setEnabled(false);
    it->second->notifier->deleteLater();
    connections_.erase(it);
    UniqueFd connection(fd);
    const bool accepted = handler_ && handler_(command);
    // The answer fits the empty send buffer of a new connection; a peer that went away
    // meanwhile is no error.
    ::send(fd, (accepted ? kAccepted : kRefused).constData(),
           size_t((accepted ? kAccepted : kRefused).size()), MSG_NOSIGNAL);
}

void SingleInstance::DropConnection(int fd) {
    const auto it = connections_.find(fd);
    if (it == connections_.end()) return;
    it->second->notifier->setEnabled(false);
    it->second->notifier->deleteLater();
    ::close(fd);
    connections_.erase(it);
}

bool SingleInstance::AnswerWhileBusy() {
    if (busy_.joinable()) return true;
    CloseServer();
    acceptedWhileBusy_ = 0;
    UniqueFd wake(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
    if (wake.fd < 0) return false;
    RemoveSocketFile(key_.serverName);
    // The link is open before the busy stretch begins.
    const int listenFd = ListenAt(key_.serverName);
    if (listenFd < 0) return false;
    busyWakeFd_ = wake.release();
    busy_ = std::thread([this, listenFd] { AnswerBusy(listenFd, busyWakeFd_); });
    return true;
}

int SingleInstance::EndBusy() {
    if (!busy_.joinable()) return 0;
    // Wakes the helper at once (also one not yet waiting), so the load's end never waits
    // on it.
    const std::uint64_t one = 1;
    while (::write(busyWakeFd_, &one, sizeof one) < 0 && errno == EINTR) {
    }
    busy_.join();
    ::close(busyWakeFd_);
    busyWakeFd_ = -1;
    return acceptedWhileBusy_;
}

void SingleInstance::AnswerBusy(int listenFd, int wakeFd) {
    // Each connection is answered as soon as its command line is in; one that sends
    // nothing is given up after a while.
    auto answer = [this](int fd) {
        const QDeadlineTimer deadline(kCommandWaitMs);
        QByteArray buffer;
        for (;;) {
            const CommandState state = ReadCommand(fd, buffer);
            if (state == CommandState::Closed) return;
            if (state == CommandState::Complete) {
                ++acceptedWhileBusy_;
                SendAll(fd, kAccepted, deadline);
                return;
            }
            pollfd p{fd, POLLIN, 0};
            const int ready = ::poll(&p, 1, int(deadline.remainingTime()));
            if (ready == 0 || (ready < 0 && errno != EINTR)) return;
        }
    };
    auto answerPending = [listenFd, &answer] {
        for (;;) {
            UniqueFd fd(::accept4(listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
            if (fd.fd < 0) {
                if (errno == EINTR || errno == ECONNABORTED) continue;
                return;
            }
            answer(fd.fd);
        }
    };
    pollfd watched[2] = {{listenFd, POLLIN, 0}, {wakeFd, POLLIN, 0}};
    for (;;) {
        const int ready = ::poll(watched, 2, -1);
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0 || watched[1].revents != 0) break;
        if (watched[0].revents != 0) answerPending();
    }
    // Whoever connected before the end is still answered; with the name gone first, no
    // one can join the queue while it is emptied.
    RemoveSocketFile(key_.serverName);
    answerPending();
    ::close(listenFd);
}

HandOffAnswer SendHandOffCommand(const QString& serverName, const QString& command, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    sockaddr_un address;
    if (!AddressOf(QFile::encodeName(serverName), address)) return HandOffAnswer::NoInstance;
    UniqueFd fd;
    for (;;) {
        fd.reset(NewSocket());
        if (fd.fd < 0) return HandOffAnswer::NoInstance;
        if (::connect(fd.fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) break;
        // The running instance may be about to open its end (or its queue is full): try
        // again until the time is up.
        fd.reset();
        if (deadline.hasExpired()) return HandOffAnswer::NoInstance;
        QThread::msleep(std::min<qint64>(100, deadline.remainingTime()));
        if (deadline.hasExpired()) return HandOffAnswer::NoInstance;
    }
    QByteArray line = command.toUtf8();
    line.replace('\n', ' ');
    line.append('\n');
    // A peer that stops reading after its limit has answered all the same: its answer is
    // read even when the rest of the line cannot be sent.
    SendAll(fd.fd, line, deadline);
    QByteArray reply;
    while (!reply.contains('\n')) {
        char chunk[64];
        const ssize_t n = ::recv(fd.fd, chunk, sizeof chunk, 0);
        if (n > 0) {
            reply.append(chunk, n);
            continue;
        }
        if (n == 0) return HandOffAnswer::NoAnswer;
        if (errno == EINTR) continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) return HandOffAnswer::NoAnswer;
        pollfd p{fd.fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, int(deadline.remainingTime()));
        if (ready == 0 || (ready < 0 && errno != EINTR)) return HandOffAnswer::NoAnswer;
    }
    return reply.startsWith(kAccepted) ? HandOffAnswer::Accepted : HandOffAnswer::Refused;
}

}  // namespace platform
