#include "apps/appKit/App_Element.h"
#include "apps/appKit/areas/App_Area.h"
#include "apps/appKit/history/App_History.h"
#include "apps/appKit/panels/App_StatusArea.h"
#include "apps/tools/corvano/drawer/Corvano_CashDrawer.h"
#include "apps/tools/corvano/drawer/Corvano_Display.h"
#include "apps/tools/corvano/drawer/Corvano_SelectionPanel.h"
#include "apps/tools/corvano/root/Corvano.h"
#include "benchmarks/support/ReadingReckoning.h"
#include "platform/testing/TestStage.h"
#include "platform/xml/XML.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <stdexcept>

// Opening a lesson whose coins were all selected when it was saved. Budget: within 1.5 times the same lesson saved
// with nothing selected, at 40,000 coins, the most a document holds. And what reading a lesson of coins is reckoned
// to take, beside what it takes.

namespace velmora {
namespace {

double processorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// The currency tool on a full-size screen, its drawer open.
struct Till : TestStage {
    Till() : TestStage({.width = 1920, .height = 1080})
    {
        make<Corvano>();
        advanceUntil([this] { return !tool()->buildingForFirstTime() && !tool()->shieldTimer().pending(); });
    }

    Ref<Corvano> tool() const { return as<Corvano>(App::appTarget()); }
};

/// The text of a lesson of `coins` coins on the workspace, as many copies of one coin dragged from the drawer, saved
/// with all of them selected or none.
std::string lessonOf(std::size_t coins, bool selected)
{
    Till till;
    const auto drawer = till.tool()->cashDrawerPanel()->currencyDisplay()->cashDrawer();
    till.drag(drawer->currencyReferenceArray().front(), Point{700, 400});
    till.advance(1s);
    XML document = till.tool()->appHistory()->buildDocument();
    const auto elements = std::ranges::find(document.children, "elementsArray", &XML::name);
    if (elements == document.children.end() || elements->children.empty())
        throw std::runtime_error("no coin was saved");
    const XML coin = elements->children.back();
    elements->children.clear();
    for (std::size_t index = 0; index < coins; ++index) {
        XML& copy = elements->appendChild(coin);
        copy.name = "_" + std::to_string(index) + "elementsArray";
        for (XML& key : copy.children) {
            if (key.name == "ID")
                key.text = std::to_string(index);
            else if (key.name == "multiSelected")
                key.text = selected ? "true" : "false";
        }
    }
    return document.toXMLString();
}

/// Processor seconds from handing the read document over to the end of the busy indicator, in a started tool.
void openLessonOfCoins(benchmark::State& state)
{
    const bool selected = state.range(1) != 0;
    const std::string text = lessonOf(static_cast<std::size_t>(state.range(0)), selected);
    const std::optional<XML> document = XML::parse(text);
    if (!document)
        throw std::runtime_error("the document does not read");
    for (auto _ : state) {
        state.PauseTiming();
        Till till;
        state.ResumeTiming();
        const double before = processorSeconds();
        till.tool()->appHistory()->checkWindowSize(*document);
        if (!till.advanceUntil([&] { return !till.tool()->statusArea()->visible() && !till.tool()->loadInProgress(); },
                               900s))
            throw std::runtime_error("the document did not load");
        state.SetIterationTime(processorSeconds() - before);
        state.counters["selected"] = till.tool()->numberItemsMultiSelected();
    }
    state.counters["file MB"] = static_cast<double>(text.size()) / 1e6;
}
BENCHMARK(openLessonOfCoins)
    ->ArgNames({"coins", "selected"})
    ->Args({10'000, 0})
    ->Args({10'000, 1})
    ->Args({40'000, 0})
    ->Args({40'000, 1})
    ->Apply(onceOnItsOwnClock);

/// Hands the text over to a started tool and lets the load end.
void open(Till& till, std::string text)
{
    // Read where it lies, as a file is read.
    const std::optional<XML> document = XML::parse(std::move(text), XML::Limits());
    if (!document)
        throw std::runtime_error("the document does not read");
    till.tool()->appHistory()->checkWindowSize(*document);
    if (!till.advanceUntil([&] { return !till.tool()->statusArea()->visible() && !till.tool()->loadInProgress(); },
                           600s))
        throw std::runtime_error("the document did not load");
}

/// A lesson of `coins` coins and `steps` steps, each raising the bottom coin and moving it when `kind` is 1, or moving
/// every coin when it is 2.
std::string lessonWithSteps(std::size_t coins, int steps, int kind)
{
    // The text first: its stage ends before the next begins.
    std::string board = lessonOf(coins, false);
    Till till;
    open(till, std::move(board));
    const Ref<DisplayObjectContainer> layer = till.tool()->workspaceTarget()->objectLayer();
    for (int step = 0; step < steps; ++step) {
        const double shift = step % 2 == 0 ? 20 : -20;
        List moved;
        if (kind == 1) {
            const Ref<App_Element> bottom = as<App_Element>(layer->getChildAt(0));
            layer->addChild(bottom);
            bottom->setX(bottom->x() + shift);
            moved.push(bottom);
        } else {
            for (int child = 0; child < layer->numChildren(); ++child) {
                const Ref<App_Element> coin = as<App_Element>(layer->getChildAt(child));
                coin->setX(coin->x() + shift);
                moved.push(coin);
            }
        }
        till.tool()->addToHistory("move", moved);
    }
    return till.tool()->appHistory()->buildDocument().toXMLString();
}

/// The reckoning of the lesson's text beside the process's resident peak from its reading on, beyond what a started
/// tool held without the text; the coins' displays, which the reckoning leaves out, count too.
void reckonACoinReading(benchmark::State& state)
{
    std::string text = lessonWithSteps(static_cast<std::size_t>(state.range(0)), static_cast<int>(state.range(1)),
                                       static_cast<int>(state.range(2)));
    ReadingReckoning reading(state, text);
    for (auto _ : state) {
        Till till;
        reading.beginReading(text.size());
        open(till, std::move(text));
        reading.endReading();
    }
}
BENCHMARK(reckonACoinReading)
    ->ArgNames({"coins", "steps", "kind"})
    ->Args({1000, 0, 2})
    ->Args({1000, 200, 1})
    ->Args({1000, 200, 2})
    ->Apply(onceOnItsOwnClock);

} // namespace
} // namespace velmora
