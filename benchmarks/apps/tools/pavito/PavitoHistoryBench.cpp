#include "apps/appKit/App_Element.h"
#include "apps/appKit/areas/App_Area.h"
#include "apps/appKit/history/App_History.h"
#include "apps/appKit/history/documents/XMLUtilMobile.h"
#include "apps/appKit/panels/App_StatusArea.h"
#include "apps/tools/halvex/settings/Halvex_Settings.h"
#include "apps/tools/pavito/Pavito.h"
#include "apps/tools/pavito/workspace/Pavito_Workspace.h"
#include "benchmarks/support/PeakMemory.h"
#include "benchmarks/support/ReadingReckoning.h"
#include "core/ui/dialogs/AlertDialog.h"
#include "core/ui/dialogs/FileDialogBox1.h"
#include "core/utils/ArrayUtil.h"
#include "core/utils/XMLMapping.h"
#include "core/utils/XMLUtil.h"
#include "platform/events/KeyCode.h"
#include "platform/testing/TestStage.h"
#include "platform/xml/XML.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include <stdexcept>

// The history of the tile tool at a class's size. Budget: 2000 tiles and 500 steps that each move one tile add
// under 100 MB to the heap, and one step is recorded in under 5 ms. With 1000 tiles and 200 steps, a save and an
// open take under 1 s of processor time each, and at 500, 1000 and 2000 tiles they grow no faster than the file.
// Long lessons: 10,000 tiles and 10,000 one-tile moves open under 400 MB and 3 s of processor time and save from the
// button to the name dialog under 0.3 s; 25,000 tiles and 60,000 moves open under 1 GB. A lesson past the limits
// shows its name dialog within 1 s of the save command, and the process stays under 1 GB (900 MB as a goal) until
// the file is written.

namespace velmora {
namespace {

const TestStageOptions WHOLE_SCREEN{.width = 1920, .height = 1080};
constexpr int TILES = 2000;
constexpr int STEPS = 500;
constexpr int TILES_PER_BLOCK = 100;
constexpr int SAVED_STEPS = 200;

double heapMegabytes()
{
    return static_cast<double>(mallinfo2().uordblks) / (1024 * 1024);
}

/// The tile tool on a 1920 by 1080 stage, past its opening dialog, with nothing on the workspace yet.
struct EmptyTileTool : TestStage {
    EmptyTileTool() : TestStage(WHOLE_SCREEN) { startApp(); }

    /// Ends the run and starts the tool again.
    void restartApp()
    {
        restart(WHOLE_SCREEN);
        startApp();
    }

    void startApp()
    {
        app = make<Pavito>();
        advanceUntil([this] { return app->isOpeningDialogVisible(); }, 10s);
        key(KeyCode::NUMBER_1);
        advance(1500ms);
    }

    /// Tiles from the drawer in blocks of a hundred, as a class drags them in.
    void fill(int count)
    {
        app->toolSettings()->setMultiplier(TILES_PER_BLOCK);
        for (int block = 0; block < count / TILES_PER_BLOCK; ++block) {
            app->tileWorkspace()->addTileFromPosition(static_cast<unsigned>(block % 6) + 1);
            advance(50ms);
        }
        advance(200ms);
    }

    /// The tiles on the workspace; the drawer's cloners are elements too, but no step moves them.
    std::vector<Ref<App_Element>> tiles() const
    {
        std::vector<Ref<App_Element>> placed;
        for (const Ref<DisplayObject>& child : app->workspaceTarget()->objectLayer()->children()) {
            if (const Ref<App_Element> tile = as<App_Element>(child))
                placed.push_back(tile);
        }
        return placed;
    }

    Weak<Pavito> app;
};

/// The text of the document that a save of the whole history would write, in megabytes.
double documentMegabytes(EmptyTileTool& tool)
{
    return static_cast<double>(tool.app->appHistory()->buildDocument().toXMLString().size()) / (1024 * 1024);
}

/// One step that moves one tile. "MB" is what the tiles and all the steps add to the heap of the started tool;
/// "textMB" is the document that they make.
void recordATileStep(benchmark::State& state)
{
    EmptyTileTool tool;
    const double heapBefore = heapMegabytes();
    tool.fill(TILES);
    const double heapWithTiles = heapMegabytes();
    const std::vector<Ref<App_Element>> tiles = tool.tiles();
    std::size_t step = 0;
    for (auto _ : state) {
        const Ref<App_Element>& moved = tiles[step * 7 % tiles.size()];
        moved->setX(moved->x() + 1);
        tool.app->addToHistory("move", List{moved});
        ++step;
    }
    const double heapAfter = heapMegabytes();
    state.counters["MB"] = heapAfter - heapBefore;
    state.counters["stepsMB"] = heapAfter - heapWithTiles;
    state.counters["tiles"] = static_cast<double>(tiles.size());
    state.counters["entries"] = static_cast<double>(tool.app->appHistory()->historyArray().size());
    state.counters["textMB"] = documentMegabytes(tool);
}
BENCHMARK(recordATileStep)->Unit(benchmark::kMillisecond)->Iterations(STEPS);

/// The same steps as a press makes them: the tile comes to the top of the stack before it moves.
void recordARaisedTileStep(benchmark::State& state)
{
    EmptyTileTool tool;
    tool.fill(TILES);
    const double heapWithTiles = heapMegabytes();
    const std::vector<Ref<App_Element>> tiles = tool.tiles();
    std::size_t step = 0;
    for (auto _ : state) {
        const Ref<App_Element>& moved = tiles[step * 7 % tiles.size()];
        moved->parent()->addChild(moved);
        moved->setX(moved->x() + 1);
        tool.app->addToHistory("move", List{moved}, List{"x", "y", "multiSelected"});
        ++step;
    }
    state.counters["stepsMB"] = heapMegabytes() - heapWithTiles;
    state.counters["entries"] = static_cast<double>(tool.app->appHistory()->historyArray().size());
    state.counters["textMB"] = documentMegabytes(tool);
}
BENCHMARK(recordARaisedTileStep)->Unit(benchmark::kMillisecond)->Iterations(STEPS);

/// Steps that each move every tile a cell to the side and back.
void moveTheWholeBoard(EmptyTileTool& tool, int steps)
{
    const std::vector<Ref<App_Element>> placed = tool.tiles();
    for (int step = 0; step < steps; ++step) {
        const double shift = step % 2 == 0 ? 1 : -1;
        for (const Ref<App_Element>& tile : placed) {
            tile->setX(tile->x() + 25 * shift);
            tile->setGridX(tile->gridX() + shift);
        }
        tool.app->addToHistory("move", List(std::vector<Value>(placed.begin(), placed.end())));
    }
}

/// Steps that each select every tile or none, which change one key of every record.
void selectTheWholeBoard(EmptyTileTool& tool, int steps)
{
    const std::vector<Ref<App_Element>> placed = tool.tiles();
    for (int step = 0; step < steps; ++step) {
        for (const Ref<App_Element>& tile : placed)
            tile->setMultiSelected(step % 2 == 0);
        tool.app->addToHistory("marqueeSelect", List(std::vector<Value>(placed.begin(), placed.end())));
    }
}

/// Steps that each change a setting of the tool and leave the tiles as they were.
void changeASetting(EmptyTileTool& tool, int steps)
{
    for (int step = 0; step < steps; ++step)
        tool.app->toolSettings()->setMultiplier(step % 2 == 0 ? 2 : 1);
}

/// Drags that each move the bottom tile a cell to the side and back, raising it first if `raise`, as a press does.
void dragTheBottomTile(EmptyTileTool& tool, int drags, bool raise)
{
    const Ref<DisplayObjectContainer> layer = tool.app->workspaceTarget()->objectLayer();
    for (int drag = 0; drag < drags; ++drag) {
        const Ref<App_Element> bottom = as<App_Element>(layer->getChildAt(0));
        if (raise)
            layer->addChild(bottom);
        const double shift = drag % 2 == 0 ? 1 : -1;
        bottom->setX(bottom->x() + 25 * shift);
        bottom->setGridX(bottom->gridX() + shift);
        tool.app->addToHistory("move", List{bottom}, List{"x", "y", "multiSelected"});
    }
}

/// What reading a document reckons beside what reading it takes: the document of a lesson of `range(0)` tiles and
/// `range(1)` drags of the bottom tile, each raising it when `range(2)` is 1, or as many moves of the whole board when
/// it is 2, selections of the whole board when it is 3 and changes of a setting when it is 4, read and loaded into a
/// freshly started tool. Counters: `reckoned MiB`, `measured MiB` (the process's resident peak from the reading on,
/// beyond what it held without the text; the displays of the tiles, which the reckoning leaves out, count too), their
/// ratio, and what a step adds to the reckoning (`reckoned step KiB`). What a step adds to the measure is read off two
/// lessons.
void reckonAReading(benchmark::State& state)
{
    const int tiles = static_cast<int>(state.range(0));
    const int drags = static_cast<int>(state.range(1));
    const auto kind = state.range(2);
    EmptyTileTool tool;
    tool.fill(tiles);
    const auto reckonedOf = [&] {
        return static_cast<double>(
            XML::documentReckoningOf(tool.app->appHistory()->buildDocument().toXMLString(), XMLUtil::readingCosts())
                .memory());
    };
    const double reckonedBefore = reckonedOf();
    if (kind == 4)
        changeASetting(tool, drags);
    else if (kind == 3)
        selectTheWholeBoard(tool, drags);
    else if (kind == 2)
        moveTheWholeBoard(tool, drags);
    else
        dragTheBottomTile(tool, drags, kind == 1);
    std::string text = tool.app->appHistory()->buildDocument().toXMLString();
    ReadingReckoning reading(state, text);
    const std::size_t fileBytes = text.size();
    for (auto _ : state) {
        tool.restartApp();
        reading.beginReading(text.size());
        FailureCause refusal;
        const std::optional<XML> document = XML::parse(std::move(text), XML::Limits(), &refusal);
        if (!document)
            throw std::runtime_error("the document does not read");
        tool.app->appHistory()->checkWindowSize(*document);
        if (!tool.advanceUntil([&] { return !tool.app->statusArea()->visible() && !tool.app->loadInProgress(); }, 600s))
            throw std::runtime_error("the document did not load");
        reading.endReading();
        state.counters["reckoned step KiB"] = (reading.reckoned() - reckonedBefore) / drags / 1024;
        state.counters["file MB"] = static_cast<double>(fileBytes) / 1e6;
    }
}
BENCHMARK(reckonAReading)
    ->Args({1000, 400, 1})
    ->Args({1000, 200, 1})
    ->Args({1000, 400, 0})
    ->Args({1000, 1, 0})
    ->Args({1000, 200, 2})
    ->Args({1000, 200, 3})
    ->Args({1000, 4000, 0})
    ->Args({1000, 2000, 0})
    ->Args({1000, 1000, 0})
    ->Args({1000, 4000, 4})
    ->Args({1000, 2000, 4})
    ->Apply(onceOnItsOwnClock);

/// Undoing and redoing a raised move of one tile among 1,000, 10,000 and 25,000, on the clock, until the busy
/// indicator has gone.
void undoARaisedTileStep(benchmark::State& state)
{
    EmptyTileTool tool;
    tool.fill(static_cast<int>(state.range(0)));
    const std::vector<Ref<App_Element>> tiles = tool.tiles();
    for (std::size_t step = 0; step < 20; ++step) {
        const Ref<App_Element>& moved = tiles[step * 7919 % tiles.size()];
        moved->parent()->addChild(moved);
        moved->setX(moved->x() + 25);
        tool.app->addToHistory("move", List{moved}, List{"x", "y", "multiSelected"});
    }
    bool undo = true;
    for (auto _ : state) {
        if (undo)
            tool.app->appHistory()->undo();
        else
            tool.app->appHistory()->redo();
        undo = !undo;
        tool.advanceUntil([&] { return !tool.app->statusArea()->visible(); }, 5s);
        state.PauseTiming();
        tool.advance(700ms);
        state.ResumeTiming();
    }
}
BENCHMARK(undoARaisedTileStep)->Arg(1000)->Arg(10'000)->Arg(25'000)->Unit(benchmark::kMillisecond)->Iterations(10);

int tileCount(const benchmark::State& state)
{
    return static_cast<int>(state.range(0));
}

/// The tiles, each moved a few times over 200 recorded steps.
void recordSteps(EmptyTileTool& tool)
{
    const std::vector<Ref<App_Element>> tiles = tool.tiles();
    for (std::size_t step = 0; step < SAVED_STEPS; ++step) {
        const Ref<App_Element>& moved = tiles[step * 13 % tiles.size()];
        moved->setY(moved->y() + 25);
        tool.app->addToHistory("move", List{moved});
    }
}

/// Documents of 500, 1,000 and 2,000 tiles, timed in processor time over three runs.
void atThreeDocumentSizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(3);
}

/// The document text that a save writes, in processor time.
void saveTilesWithTwoHundredSteps(benchmark::State& state)
{
    EmptyTileTool tool;
    tool.fill(tileCount(state));
    recordSteps(tool);
    std::size_t length = 0;
    for (auto _ : state)
        length = tool.app->appHistory()->buildDocument().toXMLString().size();
    state.counters["kB"] = static_cast<double>(length) / 1024;
}
BENCHMARK(saveTilesWithTwoHundredSteps)->Apply(atThreeDocumentSizes);

/// Reads the text and loads it into the tool until the busy indicator has gone, within `longest` on the clock.
void openInto(EmptyTileTool& tool, const std::string& text, Milliseconds longest = 600s)
{
    const std::optional<XML> document = XML::parse(text);
    if (!document)
        throw std::runtime_error("the document does not read");
    tool.app->appHistory()->checkWindowSize(*document);
    if (!tool.advanceUntil([&] { return !tool.app->statusArea()->visible() && !tool.app->loadInProgress(); }, longest))
        throw std::runtime_error("the document did not load");
}

/// Reading that text and loading it into a freshly started tool until the busy indicator has gone, in processor time.
void openTilesWithTwoHundredSteps(benchmark::State& state)
{
    EmptyTileTool tool;
    tool.fill(tileCount(state));
    recordSteps(tool);
    const std::string text = tool.app->appHistory()->buildDocument().toXMLString();
    for (auto _ : state) {
        state.PauseTiming();
        tool.restartApp();
        state.ResumeTiming();
        openInto(tool, text, 20s);
    }
    state.counters["kB"] = static_cast<double>(text.size()) / 1024;
    state.counters["tiles"] = static_cast<double>(tool.app->workspaceTarget()->objectLayer()->numChildren());
    state.counters["entries"] = static_cast<double>(tool.app->appHistory()->historyArray().size());
}
BENCHMARK(openTilesWithTwoHundredSteps)->Apply(atThreeDocumentSizes);

double processorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// The text of a lesson of `tiles` tiles and `steps` moves, each of one tile or, with `wholeBoard`, of every tile. The
/// tool makes the tiles and one move, whose state is the pattern of the others, as a long lesson would have them.
std::string longLesson(int tiles, int steps, bool wholeBoard)
{
    EmptyTileTool tool;
    tool.fill(tiles);
    const std::vector<Ref<App_Element>> placed = tool.tiles();
    // A drag to another cell changes where the tile is drawn and which cell it is in.
    placed[0]->setX(placed[0]->x() + 25);
    placed[0]->setY(placed[0]->y() + 25);
    placed[0]->setGridX(placed[0]->gridX() + 1);
    placed[0]->setGridY(placed[0]->gridY() + 1);
    tool.app->addToHistory("move", List{placed[0]});
    const Record document = XMLMapping::xml2obj(tool.app->appHistory()->buildDocument())->record();
    const List states = document["stateArray"].list();
    const Record pattern = states[states.size() - 1].record();
    const Record moved = pattern["objectCollectionsArray"].record().begin()->value.record();
    // The lesson starts with every tile on the board.
    Value whole = states[0]["objectCollectionsArray"];
    for (std::size_t index = 1; index + 1 < states.size(); ++index)
        whole = ArrayUtil::unDiff(whole, states[index]["objectCollectionsArray"], Unchanged::Shared);
    const List elements = whole.list();
    if (elements.empty())
        throw std::runtime_error("no tiles were made");
    Record first = states[0].record().copy();
    first.set("objectCollectionsArray", elements);

    List longer{first};
    for (int step = 1; step <= steps; ++step) {
        const auto changeOf = [&] {
            Record change;
            for (const auto& [key, value] : moved)
                change.set(key, value.toNumber() + step % 7);
            return change;
        };
        Record state = pattern.copy();
        state.set("undoToIndex", step - 1);
        Record difference;
        List altered;
        const std::size_t first = static_cast<std::size_t>(step * 7919) % elements.size();
        for (std::size_t i = 0; i < (wholeBoard ? elements.size() : 1); ++i) {
            const std::size_t position = (first + i) % elements.size();
            difference.set("diff_" + std::to_string(position), changeOf());
            altered.push(Record{{"ID", elements[position]["ID"]}});
        }
        state.set("objectCollectionsArray", difference);
        state.set("objectsAlteredArray", altered);
        longer.push(state);
    }
    Record lesson = document.copy();
    lesson.set("stateArray", longer);
    lesson.set("undoRedoStepNumber", steps);
    return XMLMapping::obj2xml("Pavito", lesson).toXMLString();
}

void atTheLongLessons(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Args({10'000, 10'000, 0})
        ->Args({25'000, 5'000, 0})
        ->Args({25'000, 60'000, 0})
        ->Args({25'000, 10, 1})
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1);
}

/// Reading a long lesson into a freshly started tool: processor seconds beyond the start, and the peak of the
/// process's memory from the text's reading on ("peak MB"; "held MB" is what it held with the text before).
void openALongLesson(benchmark::State& state)
{
    const bool wholeBoard = state.range(2) != 0;
    const std::string text = longLesson(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), wholeBoard);
    EmptyTileTool tool;
    for (auto _ : state) {
        malloc_trim(0);
        forgetPeak();
        const double held = peakMegabytes();
        const double before = processorSeconds();
        openInto(tool, text);
        const double spent = processorSeconds() - before;
        state.SetIterationTime(spent);
        state.counters["held MB"] = held;
        state.counters["peak MB"] = peakMegabytes();
    }
    state.counters["file MB"] = static_cast<double>(text.size()) / 1e6;
    state.counters["entries"] = static_cast<double>(tool.app->appHistory()->historyArray().size());
}
BENCHMARK(openALongLesson)->Apply(atTheLongLessons);

/// From the save command of a long lesson that was opened, as the save button gives it, to the name dialog on the
/// screen, on the clock.
void saveALongLesson(benchmark::State& state)
{
    const std::string text = longLesson(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), false);
    EmptyTileTool tool;
    openInto(tool, text);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        tool.app->appHistory()->saveFile();
        const bool shown = tool.advanceUntil([&] { return static_cast<bool>(tool.findShown<FileDialogBox1>()); }, 5s);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!shown)
            throw std::runtime_error("no name dialog");
        tool.key(KeyCode::ESCAPE);
        tool.advance(500ms);
    }
}
BENCHMARK(saveALongLesson)->Args({10'000, 10'000})->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

/// How the lesson that `saveALessonPastTheLimits` saves comes about.
enum class LessonMade {
    /// Opened from a text of one-tile moves.
    Opened,
    /// The same, then its tiles all selected and deselected by Ctrl+A and Escape: two steps of the whole board.
    OpenedThenAllSelectedAndDeselected,
    /// Made in the tool, each step moving every tile.
    OfWholeBoardMoves,
    /// Opened, then a few steps that each move every tile.
    OpenedThenWholeBoardMoves,
};

constexpr int LATER_MOVES_OF_THE_WHOLE_BOARD = 12;

/// The text that a lesson of that kind is opened from, if it is opened: made before the tool that opens it, since
/// the tool that makes it is a test stage of its own, whose end ends the run of any made before it.
std::optional<std::string> openedText(int tiles, int steps, LessonMade made)
{
    if (made == LessonMade::OfWholeBoardMoves)
        return std::nullopt;
    return longLesson(tiles, steps, false);
}

/// Makes the lesson of that kind in the tool, from the text it is opened from, if any.
void makeLesson(EmptyTileTool& tool, int tiles, int steps, LessonMade made, const std::optional<std::string>& text)
{
    if (!text) {
        tool.fill(tiles);
        moveTheWholeBoard(tool, steps);
        return;
    }
    openInto(tool, *text);
    if (made == LessonMade::OpenedThenWholeBoardMoves)
        moveTheWholeBoard(tool, LATER_MOVES_OF_THE_WHOLE_BOARD);
    if (made != LessonMade::OpenedThenAllSelectedAndDeselected)
        return;
    tool.key(KeyCode::A, {.ctrl = true});
    tool.advance(1s);
    tool.key(KeyCode::ESCAPE);
    tool.advance(1s);
}

/// What a save under a name given as soon as the dialog shows came to, on the clock from the save command.
struct NamedSave {
    double dialogSeconds = 0;
    double writtenSeconds = 0;
    /// The process's resident peak from the save command until the file was written.
    double peakMegabytes = 0;
    double fileMegabytes = 0;
};

/// Saves the lesson under `name`, given as soon as the dialog shows, and closes what the save tells afterwards.
NamedSave saveUnderAName(EmptyTileTool& tool, const std::string& name)
{
    App_History& history = *tool.app->appHistory();
    const File file = XMLUtilMobile::documentsDir().resolvePath(name);
    // A file of that name from an earlier run would stop the save at the question whether to replace it.
    std::filesystem::remove(file.nativePath());
    const auto start = std::chrono::steady_clock::now();
    const auto since = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    NamedSave save;
    history.saveFile();
    if (!tool.advanceUntil([&] { return static_cast<bool>(tool.findShown<FileDialogBox1>()); }, 5s))
        throw std::runtime_error("no name dialog");
    save.dialogSeconds = since();
    tool.findShown<FileDialogBox1>()->setInputText(name);
    tool.key(KeyCode::ENTER);
    if (!tool.advanceUntil([&] { return !history.documentSave()->isTextBeingWritten() && file.exists(); }, 600s))
        throw std::runtime_error("the file was not written");
    save.writtenSeconds = since();
    save.peakMegabytes = peakMegabytes();
    save.fileMegabytes = static_cast<double>(std::filesystem::file_size(file.nativePath())) / 1e6;
    tool.advance(1s);
    if (const Ref<AlertDialog> told = tool.findShown<AlertDialog>())
        tool.key(KeyCode::ESCAPE);
    tool.advance(500ms);
    return save;
}

/// A tool with the lesson that the benchmark's arguments name (tiles, steps and how it was made) opened. The text is
/// made first, in a stage of its own whose end would end a tool made before it; the window then holds no text.
std::unique_ptr<EmptyTileTool> toolWithTheLessonAsked(const benchmark::State& state)
{
    const int tiles = static_cast<int>(state.range(0));
    const int steps = static_cast<int>(state.range(1));
    const auto made = static_cast<LessonMade>(state.range(2));
    const std::optional<std::string> text = openedText(tiles, steps, made);
    auto tool = std::make_unique<EmptyTileTool>();
    makeLesson(*tool, tiles, steps, made, text);
    return tool;
}

/// A lesson saved under a name given as soon as the dialog shows. On the clock: the time to the name dialog (manual
/// time, counter `dialog s`) and to the file written (`written s`); the process's resident peak from the save command
/// on (`peak MB`, beside `held MB` before it), and how many steps the file left out.
void saveALessonPastTheLimits(benchmark::State& state)
{
    const std::unique_ptr<EmptyTileTool> made = toolWithTheLessonAsked(state);
    EmptyTileTool& tool = *made;
    App_History& history = *tool.app->appHistory();
    int saves = 0;
    for (auto _ : state) {
        malloc_trim(0);
        forgetPeak();
        const double held = peakMegabytes();
        const NamedSave save = saveUnderAName(tool, "pastTheLimits" + std::to_string(saves++) + ".pavito");
        state.SetIterationTime(save.dialogSeconds);
        state.counters["dialog s"] = save.dialogSeconds;
        state.counters["written s"] = save.writtenSeconds;
        state.counters["held MB"] = held;
        state.counters["peak MB"] = save.peakMegabytes;
        state.counters["file MB"] = save.fileMegabytes;
        state.counters["folded"] = static_cast<double>(history.foldedSteps());
        state.counters["left ahead"] = static_cast<double>(history.stepsLeftAhead());
    }
    state.counters["entries"] = static_cast<double>(history.historyArray().size());
}
BENCHMARK(saveALessonPastTheLimits)
    ->Args({1'000, 401, static_cast<int>(LessonMade::OfWholeBoardMoves)})
    ->Args({10'000, 10'000, static_cast<int>(LessonMade::Opened)})
    ->Args({25'000, 60'000, static_cast<int>(LessonMade::OpenedThenAllSelectedAndDeselected)})
    ->Args({25'000, 60'000, static_cast<int>(LessonMade::OpenedThenWholeBoardMoves)})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

constexpr int SAVES_IN_A_ROW = 5;

/// Saves in a row of a lesson past the limits, as the window makes them: nothing is handed back between them but
/// what the program hands back itself. What the process holds before the first (`held MB`) and after each (`held
/// after N MB`, the last also as `held after MB`), and the peak of each (`peak N MB`; the first and the highest later
/// one also as `first peak MB` and `later peak MB`).
void saveALessonInARow(benchmark::State& state)
{
    const std::unique_ptr<EmptyTileTool> made = toolWithTheLessonAsked(state);
    EmptyTileTool& tool = *made;
    malloc_trim(0);
    for (auto _ : state) {
        forgetPeak();
        state.counters["held MB"] = peakMegabytes();
        double laterPeak = 0;
        for (int save = 1; save <= SAVES_IN_A_ROW; ++save) {
            const NamedSave saved = saveUnderAName(tool, "inARow" + std::to_string(save) + ".pavito");
            const std::string number = std::to_string(save);
            state.counters["peak " + number + " MB"] = saved.peakMegabytes;
            if (save == 1)
                state.counters["first peak MB"] = saved.peakMegabytes;
            else
                laterPeak = std::max(laterPeak, saved.peakMegabytes);
            forgetPeak();
            state.counters["held after " + number + " MB"] = peakMegabytes();
        }
        state.counters["later peak MB"] = laterPeak;
        state.counters["held after MB"] = state.counters["held after " + std::to_string(SAVES_IN_A_ROW) + " MB"];
        state.SetIterationTime(1);
    }
}
BENCHMARK(saveALessonInARow)
    ->Args({25'000, 60'000, static_cast<int>(LessonMade::OpenedThenWholeBoardMoves)})
    ->Args({1'000, 401, static_cast<int>(LessonMade::OfWholeBoardMoves)})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

} // namespace
} // namespace velmora
