#pragma once

#include <functional>
#include <memory>

class QSocketNotifier;

namespace velmora {

/// Turns the signals that end a session (terminate, hang-up, interrupt) into a call on the event loop, so that the
/// program can finish a file it was told to write instead of dying half-way. A second signal ends the program at
/// once, as the system's own action would have. One at a time, for as long as it lives.
class SessionEndSignals {
public:
    explicit SessionEndSignals(std::function<void()> sessionEnds);
    ~SessionEndSignals();
    SessionEndSignals(const SessionEndSignals&) = delete;
    SessionEndSignals& operator=(const SessionEndSignals&) = delete;

private:
    void drain();

    std::function<void()> sessionEnds_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace velmora
