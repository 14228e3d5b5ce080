#include "platform/window/qt/SessionEndSignals.h"

#include <QSocketNotifier>

#include <array>
#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace velmora {

namespace {

constexpr std::array CAUGHT{SIGTERM, SIGHUP, SIGINT};

/// The pipe's ends, written by the handler and read by the event loop, and the actions the signals had before.
int pipeEnds[2] = {-1, -1};
std::array<struct sigaction, CAUGHT.size()> earlierActions{};
std::atomic<bool> signalled{false};

/// Only what may run inside a handler: a second signal takes the system's action, the first wakes the loop.
void onSignal(int number)
{
    if (signalled.exchange(true)) {
        std::signal(number, SIG_DFL);
        std::raise(number);
        return;
    }
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &byte, 1);
}

} // namespace

SessionEndSignals::SessionEndSignals(std::function<void()> sessionEnds) : sessionEnds_(std::move(sessionEnds))
{
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    signalled = false;
    notifier_ = std::make_unique<QSocketNotifier>(pipeEnds[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { drain(); });
    struct sigaction action {};
    action.sa_handler = &onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t index = 0; index < CAUGHT.size(); ++index)
        sigaction(CAUGHT[index], &action, &earlierActions[index]);
}

SessionEndSignals::~SessionEndSignals()
{
    if (!notifier_)
        return;
    for (std::size_t index = 0; index < CAUGHT.size(); ++index)
        sigaction(CAUGHT[index], &earlierActions[index], nullptr);
    notifier_.reset();
    for (int& end : pipeEnds)
        ::close(std::exchange(end, -1));
}

void SessionEndSignals::drain()
{
    char bytes[8];
    while (::read(pipeEnds[0], bytes, sizeof bytes) > 0) {
    }
    if (sessionEnds_)
        sessionEnds_();
}

} // namespace velmora
