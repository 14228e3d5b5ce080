#include "tests/support/RandomInput.h"
#include "apps/appKit/App.h"
#include "apps/appKit/buttons/App_Button1.h"
#include "apps/appKit/history/App_History.h"
#include "apps/appKit/history/HistoryEntry.h"
#include "apps/appKit/panels/App_StatusArea.h"
#include "apps/appKit/panels/App_UndoRedoPanel.h"
#include "apps/appKit/settings/App_Settings.h"
#include "apps/tools/corvano/root/Corvano.h"
#include "apps/tools/corvano/workspace/Corvano_CurrencyLabelled.h"
#include "apps/tools/corvano/workspace/Corvano_Workspace.h"
#include "apps/tools/halvex/settings/Halvex_Settings.h"
#include "apps/tools/pavito/Pavito.h"
#include "core/ui/dialogs/DialogBox1.h"
#include "platform/codec/PictureCodec.h"
#include "platform/display/BitmapData.h"
#include "platform/display/HitTester.h"
#include "platform/display/Stage.h"
#include "platform/events/KeyCode.h"
#include "platform/object/Class.h"
#include "platform/xml/XML.h"
#include "tests/apps/tools/classroom/SavedWork.h"
#include "tests/support/StageTest.h"

#include <array>
#include <cstdlib>
#include <optional>
#include <sstream>

namespace velmora {

namespace {

/// Events between two checks of a settled program.
constexpr int EVENTS_BETWEEN_CHECKS = 400;
/// Events of one run of given seeds unless `VELMORA_RANDOM_EVENTS` says otherwise; the long run sets it.
/// `VELMORA_RANDOM_CHECK_EVERY` shortens the stretch between checks, to find where a replayed failure begins.
constexpr int EVENTS_PER_RUN = 1200;
/// Events of one run of the short fixed set that every check of the tree runs: under a minute per program under the
/// sanitizers.
constexpr int EVENTS_PER_FIXED_RUN = 500;

bool seedsGiven()
{
    const char* given = std::getenv("VELMORA_RANDOM_SEEDS");
    return given && *given;
}

/// A program the random input presses, and how it starts.
struct Program {
    const char* name;
    void (*start)();
};

/// Places in `programs()`.
constexpr std::size_t PAVITO = 0;
constexpr std::size_t CORVANO = 1;

const std::vector<Program>& programs()
{
    static const std::vector<Program> table{
        {"pavito", [] { make<Pavito>(); }},
        {"corvano", [] { make<Corvano>(); }},
    };
    return table;
}

/// One seeded run of one program on one kind of screen, of the events given unless it says how many.
struct SeededRun {
    std::size_t program;
    ScreenKind screen;
    std::uint64_t seed;
    int events = 0;
};

/// A seed that once found a fault, with its program and the events after which it did.
struct FoundSeed {
    std::size_t program;
    std::uint64_t seed;
    int events;
};

/// Seeds that found a fault: a picture moved through a save and an open, that the drawer had slid open over or that a
/// size step had taken past the window's edge; a redo to a step with no picture chosen that recorded a deselection of
/// its own; a picture shrunk inside a frame whose least size dated from a smaller inset; an undo to the start while a
/// chosen picture was still being decoded, which left its load never ending. Each runs in every check of the tree, as
/// far as it went.
constexpr std::array FOUND_SEEDS{
    FoundSeed{CORVANO, 91004, 400},  FoundSeed{CORVANO, 91006, 1600},  FoundSeed{PAVITO, 91074, 1600},
    FoundSeed{PAVITO, 400080, 1600}, FoundSeed{PAVITO, 5300147, 2000}, FoundSeed{PAVITO, 610074, 2400},
};

void PrintTo(const SeededRun& run, std::ostream* out)
{
    *out << programs()[run.program].name << " with seed " << run.seed;
}

std::string nameOf(const testing::TestParamInfo<SeededRun>& info)
{
    static constexpr std::array SCREENS{"desktop", "tablet", "phone"};
    return std::string(programs()[info.param.program].name) + "_" +
           SCREENS.at(static_cast<std::size_t>(info.param.screen)) + "_" + std::to_string(info.param.seed);
}

/// The seeds given in `VELMORA_RANDOM_SEEDS` ("7" or "1-500"), or a short fixed set.
std::vector<std::uint64_t> seeds()
{
    if (!seedsGiven())
        return {1, 2, 3};
    std::istringstream text(std::getenv("VELMORA_RANDOM_SEEDS"));
    std::uint64_t first = 0;
    std::uint64_t last = 0;
    char dash = 0;
    text >> first;
    if (!(text >> dash >> last))
        last = first;
    std::vector<std::uint64_t> found;
    for (std::uint64_t seed = first; seed <= last; ++seed)
        found.push_back(seed);
    return found;
}

int numberFromEnvironment(const char* name, int otherwise)
{
    const char* given = std::getenv(name);
    return given && *given ? std::max(1, std::atoi(given)) : otherwise;
}

/// The options that start a run: on its kind of screen, at the density that `VELMORA_RANDOM_DENSITY` gives ("2") when
/// it is set, as a high-density screen shows it.
TestStageOptions startOptionsOf(const SeededRun& run)
{
    TestStageOptions options = ScreenProfile::of(run.screen).startOptions();
    if (const char* density = std::getenv("VELMORA_RANDOM_DENSITY"); density && *density)
        options.screen.pixelRatio = std::max(1.0, std::atof(density));
    return options;
}

std::vector<SeededRun> runs()
{
    std::vector<SeededRun> all;
    for (const std::uint64_t seed : seeds()) {
        for (std::size_t program = 0; program < programs().size(); ++program) {
            // Each seed meets one kind of screen, so that a range of seeds covers all three.
            all.push_back({program, static_cast<ScreenKind>(seed % 3), seed});
        }
    }
    if (seedsGiven())
        return all;
    for (const FoundSeed& found : FOUND_SEEDS)
        all.push_back({found.program, static_cast<ScreenKind>(found.seed % 3), found.seed, found.events});
    return all;
}

class ChildrenPressEverything : public StageTest, public testing::WithParamInterface<SeededRun> {
protected:
    void SetUp() override
    {
        const SeededRun& run = GetParam();
        restart(startOptionsOf(run));
        programs()[run.program].start();
        ASSERT_TRUE(advanceUntil([this] { return app() && !app()->buildingForFirstTime(); }, 20s));
    }

    static Ref<App> app() { return App::appTarget(); }

    ProgramHooks hooks()
    {
        return {
            .switchLanguage = [] { app()->appSettings()->setLocalizationIndex(1 - app()->localizationIndex()); },
            .save = [this] { saved_ = app()->appHistory()->buildDocument(); },
            .open = [this] { open(*saved_); },
            .pictures = {writePicture("wide.png", 300, 120), writePicture("tall.png", 90, 240)},
        };
    }

    /// A picture in the pictures folder, split in two colours so that a turned or stretched one shows.
    File writePicture(const std::string& name, int width, int height)
    {
        const File folder = File::documentsDirectory().resolvePath("../Pictures");
        EXPECT_TRUE(folder.createDirectory());
        const auto pixels = make<BitmapData>(width, height, true, 0xFFFF8000);
        pixels->fillRect({0, 0, width / 2.0, static_cast<double>(height)}, 0xC00080FF);
        const File file = folder.resolvePath(name);
        EXPECT_TRUE(file.writeBytes(PictureCodec::encodePng(*pixels)));
        return file;
    }

    /// The dialogs now shown, by class, for a failure message.
    std::string shownDialogs() const
    {
        std::string names = "dialogs shown:";
        for (const Ref<DialogBox1>& dialog : findAllIf<DialogBox1>(&isShown))
            names += " " + dialog->classInfo().name();
        return names;
    }

    /// A dialog waits for an answer; Escape gives the cautious one, as a teacher would to get back to work.
    void answerDialogs()
    {
        for (int tries = 0; tries < 4 && modalDialogShown(); ++tries) {
            key(KeyCode::ESCAPE);
            advance(3s);
        }
    }

    /// Once every wait is over and the dialogs are answered, nothing may still block the pointer or claim to be
    /// busy.
    void expectInputTakenAgain(const RandomInput& input)
    {
        SCOPED_TRACE(input.recentEvents());
        SCOPED_TRACE(shownDialogs());
        answerDialogs();
        EXPECT_FALSE(modalDialogShown()) << "Escape does not close the dialog";
        EXPECT_FALSE(app()->areShieldsUp());
        EXPECT_FALSE(app()->loadInProgress());
        EXPECT_FALSE(isShown(app()->statusArea())) << "the busy indicator is still up";
        EXPECT_TRUE(app()->allowInteraction());
        expectUndoAndRedoAnswer();
    }

    /// Where the undo button can be pressed, pressing it undoes a step and the redo button brings it back, to the very
    /// entry the undo began from, unless that entry is a size step that the window's cap holds: a redo shows a change,
    /// so it passes such a step. An open fly-out or a text in edit may take the first press or two, as it would from a
    /// user.
    void expectUndoAndRedoAnswer()
    {
        const Ref<App_UndoRedoPanel> panel = app()->undoRedoPanel();
        const Ref<App_History> history = app()->appHistory();
        if (!panel || !isShown(panel->undoButton()) || !history->undoEnabled() || !reachable(panel->undoButton()))
            return;
        const Ref<HistoryEntry> current = history->currentEntry();
        const int currentIndex = history->currentHistoryIndex();
        EXPECT_TRUE(pressUntil(panel->undoButton(), [&] { return history->currentEntry() != current; }))
            << "the undo button does not answer";
        if (!isShown(panel->redoButton()) || !history->redoEnabled() || !reachable(panel->redoButton()))
            return;
        const auto broughtBack = [&] {
            if (history->currentEntry() == current)
                return true;
            const bool passed = std::ranges::find(history->redoStack(), currentIndex) == history->redoStack().end();
            return passed && Halvex_Settings::isZoomStepDescription(current->description);
        };
        EXPECT_TRUE(pressUntil(panel->redoButton(), broughtBack))
            << "the redo button does not bring back the entry that was undone";
    }

    bool pressUntil(const Ref<DisplayObject>& button, const std::function<bool()>& done)
    {
        for (int presses = 0; presses < 3; ++presses) {
            press(button);
            advance(2s);
            if (done())
                return true;
        }
        return false;
    }

    /// As the program opens a document it is handed: never as an import, whatever the last file dialog was for.
    static void open(const XML& document)
    {
        app()->appHistory()->setDoImport(false);
        app()->loadHandler(document);
    }

    /// A tap on a touch screen, a click on a desktop.
    void press(const Ref<DisplayObject>& button)
    {
        if (GetParam().screen == ScreenKind::desktop)
            click(button);
        else
            tap(button);
    }

    /// Whether a press on the object reaches it, rather than something over it or the desk beside the window.
    bool reachable(const Ref<DisplayObject>& object) const
    {
        const Point place = Spot(object).point;
        if (place.x < 0 || place.y < 0 || place.x >= stage()->stageWidth() || place.y >= stage()->stageHeight())
            return false;
        const InteractiveObject* target = HitTester(place).target(*stage());
        for (const DisplayObject* link = target; link; link = link->parent().get()) {
            if (link == object.get())
                return true;
        }
        return false;
    }

    bool modalDialogShown() const
    {
        return findIf<DialogBox1>([](const Ref<DialogBox1>& dialog) {
                   return isShown(dialog) && isShown(dialog->noHitRectangle());
               }) != nullptr;
    }

    /// Saving then opening gives back the same objects, drawings and pictures.
    void expectTheWorkSurvivesSaveAndOpen(const RandomInput& input)
    {
        SCOPED_TRACE(input.recentEvents());
        answerDialogs();
        const XML before = app()->appHistory()->buildDocument();
        const bool sameCells = !currenciesLieOffTheGrid() && !needsMoreRoomThanItsWindow(before);
        open(before);
        advanceUntil([] { return !app()->loadInProgress(); }, 40s);
        advance(5s);
        const XML after = app()->appHistory()->buildDocument();
        expectSameWork(SavedWork(after, sameCells), SavedWork(before, sameCells));
    }

    /// The currency tool leaves a moved group where it was let go, partly off the grid if need be, and opening a
    /// document places such currencies back on the grid: their cells then change by design.
    static bool currenciesLieOffTheGrid()
    {
        const Ref<Corvano> tool = as<Corvano>(app());
        if (!tool)
            return false;
        const Ref<Corvano_Workspace> workspace = tool->currencyWorkspace();
        return std::ranges::any_of(workspace->currencies(), [&](const Ref<Corvano_CurrencyLabelled>& currency) {
            return currency->gridX() < 0 || currency->gridY() < 0 || workspace->getGridWidthOverhang(currency) > 0 ||
                   workspace->getGridHeightOverhang(currency) > 0;
        });
    }

private:
    std::optional<XML> saved_;
};

TEST_P(ChildrenPressEverything, AndTheProgramStillWorksAfterwards)
{
    RandomInput input(*this, GetParam().seed, GetParam().screen, hooks());
    const int fixedEvents = GetParam().events > 0 ? GetParam().events : EVENTS_PER_FIXED_RUN;
    const int events = numberFromEnvironment("VELMORA_RANDOM_EVENTS", seedsGiven() ? EVENTS_PER_RUN : fixedEvents);
    const int between = numberFromEnvironment("VELMORA_RANDOM_CHECK_EVERY", EVENTS_BETWEEN_CHECKS);
    for (int given = 0; given < events && !HasFailure(); given += between) {
        input.run(std::min(between, events - given));
        input.settle();
        expectInputTakenAgain(input);
        expectTheWorkSurvivesSaveAndOpen(input);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, ChildrenPressEverything, testing::ValuesIn(runs()), nameOf);

} // namespace
} // namespace velmora
