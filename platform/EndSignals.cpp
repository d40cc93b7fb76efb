/*
 * Carries SIGTERM and SIGHUP from a signal handler, where few calls are allowed, into Qt's event
 * loop: the handler writes one byte to a socket pair, and a notifier at the other end emits
 * received for each byte read.
 */
#include "platform/EndSignals.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

namespace platform {

namespace {

int g_pipe[2] = {-1, -1};  // the handler writes the signal's number; the main thread reads it

void Handle(int signalNumber) {
    // The interrupted code may be about to read errno, which write can change.
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signalNumber);
    [[maybe_unused]] const ssize_t ignored = ::write(g_pipe[1], &number, 1);
    errno = saved;
}

void Catch(int signalNumber, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signalNumber, &action, nullptr);
}

}  // namespace

EndSignals::EndSignals(QObject* parent) : QObject(parent) {
    // Non-blocking, so a full buffer cannot hang the handler and the read loop ends once empty.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_pipe) != 0) return;
    notifier_ = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        unsigned char number = 0;
        while (::read(g_pipe[0], &number, 1) == 1) emit received(number);
    });
    Catch(SIGTERM, &Handle);
    Catch(SIGHUP, &Handle);
}

EndSignals::~EndSignals() {
    if (!notifier_) return;
    // Default handling returns before the descriptors close.
    Catch(SIGTERM, SIG_DFL);
    Catch(SIGHUP, SIG_DFL);
    delete notifier_;
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}

}  // namespace platform
