/*
 * Makes up a document of 20,000 history steps and 2,000 tiles and turns it into text, which both
 * benchmarks then read. The text is built on the first call that asks for it and kept until the
 * process ends, so the two figures stand for the same input.
 */
#include "core/utils/XMLUtil.h"

#include <benchmark/benchmark.h>

// Reading a long lesson's document: the scan of its limits alone, and the whole reading into a tree.

namespace velmora {
namespace {

constexpr int TILES = 2000;
constexpr int STEPS = 20000;

XML field(const char* name, double value)
{
    return {name, std::to_string(value)};
}

XML tile(int id)
{
    // Thirty tiles to a row: tile 65 gets gridX 5 and gridY 2, hence x 185 and y 74.
    return {"_" + std::to_string(id) + "elementsArray",
            "",
            {field("x", 37.0 * (id % 30)),
             field("y", 37.0 * (id / 30)),
             field("gridX", id % 30),
             field("gridY", id / 30),
             {"beingDeleted", "false"},
             field("ID", id),
             {"multiSelected", "false"},
             field("elementColour", 16711680),
             field("rectEllipsePercent", 0),
             {"hasParent", "true"},
             field("childIndex", id)}};
}

/// A step that moves one tile, as the states of a saved history hold it.
XML move(int step)
{
    // The steps go round the tiles, ten times in all. Step 2001 moves tile 1, to x 601 and gridX
    // 6.
    const int id = step % TILES;
    return {"_" + std::to_string(step) + "stateArray",
            "",
            {field("undoToIndex", step - 1),
             {"description", "___CDATAmove"},
             field("stageWidth", 1280),
             field("stageHeight", 800),
             field("moveTopMargin", 81),
             {"settings"},
             {"objectCollectionsArray",
              "",
              {{"diff_" + std::to_string(id), "", {field("x", step % 700), field("gridX", step % 19)}}}},
             {"cashDrawerShown", "true"},
             {"objectsAlteredArray", "", {{"_0objectsAlteredArray", "", {field("ID", id)}}}},
             {"propertiesAlteredArray", "", {{"_0", "x"}, {"_1", "y"}}}}};
}

const std::string& longLesson()
{
    static const std::string text = [] {
        XML document{"Pavito", "", {{"version", "___CDATA2.0.2"}, {"stateArray"}, {"elementsArray"}}};
        // Children 1 and 2 are the state and element arrays by their place in the list above; a
        // child put in before them would shift both indices.
        for (int step = 0; step < STEPS; ++step)
            document.children[1].appendChild(move(step));
        for (int id = 0; id < TILES; ++id)
            document.children[2].appendChild(tile(id));
        return document.toXMLString();
    }();
    return text;
}

void scanALongLesson(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(XMLUtil::isWithinLimits(longLesson()));
    state.counters["MB"] = static_cast<double>(longLesson().size()) / (1 << 20);
}
BENCHMARK(scanALongLesson)->Unit(benchmark::kMillisecond);

void readALongLesson(benchmark::State& state)
{
    // The text is copied afresh for each parse, so the copy is part of the time.
    for (auto _ : state)
        benchmark::DoNotOptimize(XML::parse(std::string(longLesson()), XMLUtil::documentLimits()));
}
BENCHMARK(readALongLesson)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora
