/*
 * Keeps one stopwatch in the run's state and logs laps against it. A record starts the clock if
 * need be, may replace the watched property, traces the lap and the total, and then makes its own
 * time the start of the next lap.
 */
#include "core/utils/DebugTime.h"

#include "core/utils/StringUtil.h"
#include "platform/object/RunState.h"
#include "platform/object/Trace.h"
#include "platform/time/Scheduler.h"

namespace velmora {
namespace {

constexpr int LAP_WIDTH = 6;

double now()
{
    return std::floor(getTimer());
}

/// The debug timer of the run, and the property that it watches.
struct Stopwatch {
    double startTime = NaN;
    /// The time of the previous record.
    double elapsedTime = 0;
    // Weak, so that watching an object does not keep it alive; without it the text is traced
    // alone.
    Weak<Object> obj;
    std::string prop;
};

} // namespace

std::string DebugTime::recordCurrentTime(const std::string& label, const Ref<Object>& watched,
                                         const std::string& property)
{
    Stopwatch& watch = runState<Stopwatch>();
    // NaN marks a clock that was never started.
    if (isnan(watch.startTime))
        resetTimer();
    if (watched)
        addWatch(watched, property);

    // Read once, so that both figures and the next lap agree. With a start at 1000 and a previous
    // record at 1200, a time of 1250 gives a lap of 50 and a total of 250.
    const double time = now();
    const std::string text = "Time: " + StringUtil::zeroPad(time - watch.elapsedTime, LAP_WIDTH, " ") + " to " +
                             numberText(time - watch.startTime) + " at " + label;
    tracer(text);
    watch.elapsedTime = time;
    return text;
}

void DebugTime::addWatch(const Ref<Object>& watched, const std::string& property)
{
    runState<Stopwatch>().obj = watched;
    runState<Stopwatch>().prop = property;
}

void DebugTime::resetTimer()
{
    Stopwatch& watch = runState<Stopwatch>();
    watch.startTime = watch.elapsedTime = now();
}

void DebugTime::tracer(const std::string& text)
{
    const Stopwatch& watch = runState<Stopwatch>();
    if (watch.obj && !watch.prop.empty())
        trace(text, " ", watch.prop, ": ", watch.obj->get(watch.prop));
    else
        trace(text);
}

} // namespace velmora
