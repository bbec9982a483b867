#pragma once
// Requests to end the program that arrive as signals of the operating system: SIGTERM
// (the session ending, a task manager, `kill`), SIGHUP (the terminal or session going
// away) and SIGINT (Ctrl+C in the terminal that started the program). The signal handler
// only writes the signal's number into a pipe; the event loop reads it and emits
// `received`, so the program ends through its ordinary unload on its one thread.
#include <QObject>
#include <csignal>

class QSocketNotifier;

namespace platform {

class TerminationSignals : public QObject {
    Q_OBJECT
public:
    // Installs the handlers. One object at a time: a second one installs nothing and
    // never emits.
    explicit TerminationSignals(QObject* parent = nullptr);
    // Puts the handlers back that were in place before.
    ~TerminationSignals() override;

    // False when the handlers could not be installed.
    bool installed() const { return installed_; }
    // While not listening, requests wait in the pipe (the handlers stay installed); they
    // are delivered once listening starts again. Listening from construction.
    void setListening(bool listening);

signals:
    void received(int signalNumber);

private:
    void ReadPending();

    bool installed_ = false;
    int fds_[2] = {-1, -1};
    QSocketNotifier* notifier_ = nullptr;
    struct sigaction previous_[3] = {};
};

}  // namespace platform
