#pragma once
// One instance per user. A per-user lock file tells whether another instance runs; the
// running instance owns a per-user local socket (access for the user only) on which a
// second start sends one command text and reads whether it was accepted. This stands in
// for the Windows hand-off over DDE (application "Tarrowquill", topic "Transfer Control").
#include <QLockFile>
#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <thread>

class QSocketNotifier;

namespace platform {

struct InstanceKey {
    QString lockPath;    // the lock file
    QString serverName;  // the full path of the hand-off socket

    // Both in the user's runtime folder (private to the user).
    static InstanceKey ForCurrentUser(const QString& appName);
    // Both in a given folder (tests).
    static InstanceKey InFolder(const QString& folder, const QString& appName);
};

enum class HandOffAnswer {
    Accepted,    // the running instance took the command
    Refused,     // it refused (one of its modal dialogs is open)
    NoAnswer,    // the link opened but no answer came in time
    NoInstance,  // no running instance answered the link
};

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // Returns true to accept a command, false to refuse it.
    using CommandHandler = std::function<bool(const QString& command)>;

    explicit SingleInstance(InstanceKey key, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Takes the lock. False when another live process holds it; a lock left by a process
    // that no longer exists is taken over.
    bool TryLock();
    // Starts answering hand-offs; the handler runs on the event loop.
    bool Listen(CommandHandler handler);

    // For a stretch in which the owner's event loop cannot run (the main window's load), a
    // helper thread owns the link and accepts every command at once, so a second start is
    // not left waiting. EndBusy stops it and returns how many commands it accepted; the
    // owner acts on them once it is ready, and calls Listen to answer later ones itself.
    bool AnswerWhileBusy();
    int EndBusy();

    const InstanceKey& key() const { return key_; }

private:
    struct Connection;

    void OnNewConnection();
    void OnReadable(int fd);
    void DropConnection(int fd);
    void CloseServer();
    void AnswerBusy(int listenFd, int wakeFd);

    InstanceKey key_;
    QLockFile lock_;
    // The listening socket answered on the event loop, and its open connections by
    // descriptor.
    int serverFd_ = -1;
    QSocketNotifier* serverNotifier_ = nullptr;
    std::map<int, std::unique_ptr<Connection>> connections_;
    CommandHandler handler_;
    // The helper thread of the busy stretch and the descriptor that wakes it to end.
    std::thread busy_;
    int busyWakeFd_ = -1;
    std::atomic<int> acceptedWhileBusy_{0};
};

// Opens the link to the running instance, sends the command and waits for its answer,
// all within timeoutMs. Blocks the calling thread; needs no event loop.
HandOffAnswer SendHandOffCommand(const QString& serverName, const QString& command, int timeoutMs);

}  // namespace platform
