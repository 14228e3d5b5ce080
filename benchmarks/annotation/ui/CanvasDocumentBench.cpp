#include "annotation/ui/canvas/kyCanvas.h"
#include "annotation/ui/drawings/kyCanvas_History.h"
#include "annotation/ui/drawings/kyCanvas_Layer.h"
#include "annotation/ui/editor/kyCanvas_Editor.h"
#include "annotation/ui/panel/kyCanvas_panel.h"
#include "core/utils/XMLMapping.h"
#include "platform/testing/TestStage.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace velmora::older {
namespace {

constexpr int SEGMENTS = 20000;
constexpr int SEGMENTS_PER_LINE = 500;

/// A full screen on which a page of 20,000 segments has been written with the pen, line by line.
struct HandwrittenPage : TestStage {
    HandwrittenPage() : TestStage({.width = 1920, .height = 1080})
    {
        add<Sprite>()->addChild(layer->canvas()->editor());
        advance(1s);
        layer->toggleCanvas();
        advance(1s);
        for (int line = 0; line < SEGMENTS / SEGMENTS_PER_LINE; ++line) {
            const Point start{100, 40.0 + 24 * line};
            press(start);
            for (int segment = 1; segment <= SEGMENTS_PER_LINE; ++segment) {
                move(start + Point{3.4 * segment + 6 * std::cos(segment / 2.0), 9 * std::sin(segment / 2.0)});
                advanceFrames();
            }
            release();
            advance(100ms);
        }
        layer->toggleSelectorMode();
        advance(1s);
        paint();
    }

    /// The annotation part of a saved document, as text.
    std::string save() const
    {
        const Record document{{"annotationArray", layer->canvasHistory()->encodeAnnotationArray()}};
        return XMLMapping::obj2xml("pavito", Value::ofRecord(document)).toXMLString();
    }

    /// Reads the text back and rebuilds the drawings on an empty canvas, up to their first painting.
    void open(const std::string& document)
    {
        const std::optional<XML> parsed = XML::parse(document);
        const std::optional<Value> opened = parsed ? XMLMapping::xml2obj(*parsed) : std::nullopt;
        if (!opened)
            return;
        layer->createAnnotationsFromSave((*opened)["annotationArray"].list());
        advance(100ms);
        paint();
    }

    std::size_t segments() const
    {
        std::size_t count = 0;
        for (const auto& drawing : layer->canvas()->drawingLayerArray())
            count += drawing->drawingLayer()->pathPointsArray().size();
        return count;
    }

    Ref<kyCanvas_panel> layer = add<kyCanvas_panel>();
};

/// Both measurements share one page, which takes a while to write.
HandwrittenPage& page()
{
    static HandwrittenPage scene;
    return scene;
}

void saveHandwriting(benchmark::State& state)
{
    HandwrittenPage& scene = page();
    std::size_t length = 0;
    for (auto _ : state)
        length = scene.save().size();
    state.counters["segments"] = static_cast<double>(scene.segments());
    state.counters["MB written"] = static_cast<double>(length) / (1 << 20);
}
BENCHMARK(saveHandwriting)->Unit(benchmark::kMillisecond);

/// What the close asks of the drawings to tell whether they have changed since the save.
void digestHandwriting(benchmark::State& state)
{
    HandwrittenPage& scene = page();
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.layer->canvasHistory()->digest());
    state.counters["segments"] = static_cast<double>(scene.segments());
}
BENCHMARK(digestHandwriting)->Unit(benchmark::kMillisecond);

void loadHandwriting(benchmark::State& state)
{
    HandwrittenPage& scene = page();
    const std::string document = scene.save();
    for (auto _ : state) {
        state.PauseTiming();
        scene.layer->clearEverything();
        scene.advance(200ms);
        state.ResumeTiming();
        scene.open(document);
    }
    state.counters["segments"] = static_cast<double>(scene.segments());
}
BENCHMARK(loadHandwriting)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora::older
