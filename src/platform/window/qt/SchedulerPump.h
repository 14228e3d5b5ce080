#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <functional>

namespace velmora {

/// Runs the scheduler on the real clock from Qt's event loop, and sleeps while nothing is due.
class SchedulerPump {
public:
    /// `afterWork` follows each batch of calls and frames.
    explicit SchedulerPump(std::function<void()> afterWork);
    ~SchedulerPump();

private:
    void arm();
    void runDue();

    std::function<void()> afterWork_;
    QElapsedTimer clock_;
    QTimer alarm_;
};

} // namespace velmora
