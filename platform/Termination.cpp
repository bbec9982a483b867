/*
 * Turns SIGTERM, SIGHUP and SIGINT into the received signal: the handler writes each signal's
 * number as one byte into a non-blocking socket pair, and a notifier on the read end drains it on
 * the event loop. A global atomic shares the write end with the handler and marks that handlers
 * are installed.
 */
#include "platform/Termination.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <atomic>
#include <cerrno>

namespace platform {

namespace {

constexpr int kSignals[3] = {SIGTERM, SIGHUP, SIGINT};

// The write end of the pipe of the object that holds the handlers, -1 when none does.
std::atomic<int> g_writeFd{-1};

extern "C" void OnTerminationSignal(int signalNumber) {
    // The write can change errno, and the interrupted code may be about to read it.
    const int saved = errno;
    const int fd = g_writeFd.load();
    if (fd >= 0) {
        const unsigned char byte = static_cast<unsigned char>(signalNumber);
        // Nothing can be done about a full pipe: the request already waiting there ends
        // the program anyway.
        [[maybe_unused]] const ssize_t n = ::write(fd, &byte, 1);
    }
    errno = saved;
}

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    if (g_writeFd.load() >= 0) return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, fds_) != 0) {
        fds_[0] = fds_[1] = -1;
        return;
    }
    notifier_ = new QSocketNotifier(fds_[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::ReadPending);
    // Set before the handlers are installed, so the first signal already finds the pipe.
    g_writeFd = fds_[1];

    struct sigaction action = {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    // Calls interrupted by these signals resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < 3; ++i)
        sigaction(kSignals[i], &action, &previous_[i]);
    installed_ = true;
}

TerminationSignals::~TerminationSignals() {
    if (!installed_) return;
    for (int i = 0; i < 3; ++i)
        sigaction(kSignals[i], &previous_[i], nullptr);
    g_writeFd = -1;
    delete notifier_;
    ::close(fds_[0]);
    ::close(fds_[1]);
}

void TerminationSignals::setListening(bool listening) {
    if (notifier_) notifier_->setEnabled(listening);
}

void TerminationSignals::ReadPending() {
    unsigned char buffer[16];
    ssize_t n = 0;
    // Loops until the non-blocking read comes up empty, so one notification delivers every waiting
    // byte.
    while ((n = ::read(fds_[0], buffer, sizeof buffer)) > 0)
        for (ssize_t i = 0; i < n; ++i)
            emit received(buffer[i]);
}

}  // namespace platform
