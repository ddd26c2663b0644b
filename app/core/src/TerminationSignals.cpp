/*
 * Turns SIGTERM, SIGHUP and SIGINT into work on the Qt event loop through a self-pipe. The handler
 * only writes one byte, and a socket notifier on the read end drains it and acts by phase. Early
 * runs the install-time action, Holding remembers that a signal came, and Delivering calls the
 * subscribed handler. install needs a QCoreApplication to exist; hold, then deliverTo, moves a
 * held signal to the handler once.
 */
#include "core/TerminationSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace terminationsignals {
namespace {

// Nothing shown returns the phase to Early once hold or deliverTo has run.
enum class Phase { Early, Holding, Delivering };

int gPipe[2] = {-1, -1};
Phase gPhase = Phase::Early;
bool gHeld = false;
std::function<void()> gEarlyAction;
std::function<void()> gHandler;

// Only write is called, as a signal handler may do, and errno is restored so the interrupted code
// sees its own value.
void onSignal(int) {
    const int saved = errno;
    const char byte = 1;
    (void)!::write(gPipe[1], &byte, 1);
    errno = saved;
}

void takeSignal() {
    char bytes[64];
    // The read end is non-blocking, so this drains every queued byte and stops; several signals
    // arriving together cause one action.
    while (::read(gPipe[0], bytes, sizeof bytes) > 0) {
    }
    switch (gPhase) {
    case Phase::Early:
        if (gEarlyAction) gEarlyAction();
        break;
    case Phase::Holding: gHeld = true; break;
    case Phase::Delivering:
        // A copy: the handler may end the subscription, and with it the stored one, while it runs.
        if (const auto handler = gHandler) handler();
        break;
    }
}

}  // namespace

void install(std::function<void()> earlyAction) {
    gEarlyAction = std::move(earlyAction);
    // A repeated install only replaces the early action; the pipe, notifier and handlers stay as
    // first set up. If pipe2 fails no handler is installed and signals keep their default effect.
    if (gPipe[0] >= 0) return;
    if (::pipe2(gPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    auto* notifier = new QSocketNotifier(gPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] { takeSignal(); });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART lets system calls interrupted by the signal resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) ::sigaction(signal, &action, nullptr);
}

void hold() { gPhase = Phase::Holding; }

void deliverTo(std::function<void()> handler) {
    gHandler = std::move(handler);
    gPhase = Phase::Delivering;
    // A signal caught while holding is delivered here, once, as soon as a handler exists.
    if (gHeld) {
        gHeld = false;
        if (const auto handler = gHandler) handler();
    }
}

}  // namespace terminationsignals
