#pragma once

#include "benchmarks/support/PeakMemory.h"
#include "core/utils/XMLUtil.h"
#include "platform/xml/XML.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <string_view>

namespace velmora {

/// What reading a document is reckoned to take, from its text as an open reckons it, beside what reading takes: the
/// process's resident peak from the reading on, beyond what it held without the text. Counters: `nodes k`,
/// `held MiB` (what the reckoning says reading holds beyond the tree), `reckoned MiB`, `measured MiB` and `ratio`.
class ReadingReckoning {
public:
    static constexpr double MIB = 1024 * 1024;

    ReadingReckoning(benchmark::State& state, std::string_view text)
        : ReadingReckoning(state, XML::documentReckoningOf(text, XMLUtil::readingCosts()))
    {}

    double reckoned() const { return reckoned_; }

    /// Just before the text is read, while the process still holds it.
    void beginReading(std::size_t textBytes)
    {
        malloc_trim(0);
        forgetPeak();
        held_ = peakMegabytes() * MIB - static_cast<double>(textBytes);
    }

    /// Once the document has loaded: the counters, and the iteration's time, which is not what is measured.
    void endReading()
    {
        const double measured = peakMegabytes() * MIB - held_;
        state_.counters["reckoned MiB"] = reckoned_ / MIB;
        state_.counters["measured MiB"] = measured / MIB;
        state_.counters["ratio"] = reckoned_ / measured;
        state_.SetIterationTime(1);
    }

private:
    ReadingReckoning(benchmark::State& state, const XML::Reckoning& reckoning)
        : state_(state), reckoned_(static_cast<double>(reckoning.memory()))
    {
        state.counters["nodes k"] = static_cast<double>(reckoning.nodes) / 1000;
        state.counters["held MiB"] = static_cast<double>(reckoning.heldBytes) / MIB;
    }

    benchmark::State& state_;
    double reckoned_;
    double held_ = 0;
};

/// One run of a benchmark that gives its own time, in milliseconds.
inline void onceOnItsOwnClock(benchmark::internal::Benchmark* run)
{
    run->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
}

} // namespace velmora
