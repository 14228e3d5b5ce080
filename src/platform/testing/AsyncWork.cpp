/*
 * Alternates between Qt's event loop, in real time, and the virtual clock until a condition holds.
 */
#include "platform/testing/AsyncWork.h"

#include "platform/system/PendingWork.h"
#include "platform/system/qt/QtApplication.h"
#include "platform/time/Scheduler.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace velmora {
namespace {

constexpr auto PATIENCE = 60s;
/// Reports are scheduled without delay, which the clock counts as this.
constexpr Milliseconds REPORT_DELAY = 1ms;

bool isReportDue()
{
    const Scheduler& scheduler = Scheduler::instance();
    const auto due = scheduler.nextDue();
    return due && *due <= scheduler.now() + REPORT_DELAY;
}

} // namespace

void waitUntil(const std::function<bool()>& condition)
{
    ensureQtApplication();
    const QDeadlineTimer deadline(PATIENCE);
    while (!condition()) {
        if (deadline.hasExpired())
            throw std::runtime_error("Gave up waiting for asynchronous work");
        QCoreApplication::processEvents();
        // The clock moves only for something due within a millisecond, so timers set further ahead
        // do not fire merely because the test waits.
        if (isReportDue())
            Scheduler::instance().advance(REPORT_DELAY);
        else
            QThread::msleep(1);
    }
}

void waitForAsyncWork()
{
    // Both halves count: work may be over while the report of it still stands in the scheduler.
    waitUntil([] { return !PendingWork::any() && !isReportDue(); });
}

} // namespace velmora
