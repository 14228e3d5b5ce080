#include "annotation/ui/panel/kyCanvas_panel.h"
#include "apps/appKit/App.h"
#include "apps/appKit/buttons/App_Button1.h"
#include "apps/appKit/dialogs/App_WarningDialog.h"
#include "apps/appKit/history/App_History.h"
#include "apps/appKit/history/HistoryEntry.h"
#include "apps/appKit/history/dialogs/SizeOnLoadDialogBox1.h"
#include "apps/appKit/history/documents/XMLUtilMobile.h"
#include "apps/appKit/panels/App_AnnotationButtonPanel.h"
#include "apps/appKit/panels/App_StatusArea.h"
#include "apps/appKit/panels/App_UndoRedoPanel.h"
#include "apps/tools/corvano/root/Corvano.h"
#include "apps/tools/pavito/Pavito.h"
#include "core/text/TextField1.h"
#include "core/ui/buttons/Button1.h"
#include "core/ui/dialogs/AlertDialog.h"
#include "core/ui/dialogs/DialogBox1.h"
#include "core/ui/dialogs/FileDialogBox1.h"
#include "core/ui/pictures/ImageCatalog.h"
#include "platform/codec/PictureCodec.h"
#include "platform/display/BitmapData.h"
#include "platform/events/KeyCode.h"
#include "platform/files/File.h"
#include "platform/object/Class.h"
#include "platform/testing/AsyncWork.h"
#include "platform/xml/XML.h"
#include "tests/apps/tools/classroom/SavedWork.h"
#include "tests/apps/tools/documents/DocumentMutator.h"
#include "tests/apps/tools/documents/LessonOnStage.h"
#include "tests/support/ProcessMemory.h"
#include "tests/support/StageTest.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

namespace velmora {
namespace {

/// Mutations of one run unless `VELMORA_MUTATION_SEEDS` ("7" or "1-5000") names others; the long run does.
constexpr std::uint64_t SHORT_RUN_SEEDS = 40;
/// Seeds given to one start of a program; a failure starts it afresh, so that one fault does not hide the next.
constexpr std::uint64_t SEEDS_PER_START = 50;
/// One seed in so many damages a document as if the other tool had written it; it is always imported, as seeds of
/// that remainder are odd.
constexpr std::uint64_t FOREIGN_EVERY = 6;
/// A load, whatever it meets, is over within this much of the program's own time.
constexpr Milliseconds LONGEST_LOAD = 60s;
/// What a load may add to the peak of the memory the process holds. Documents of this size need a few megabytes;
/// a value that sizes a list or a picture would need gigabytes.
constexpr double MOST_PEAK_GROWTH_MB = 400;
/// A load that adds more than this is named, so that the long run shows what costs the most.
constexpr double NOTABLE_PEAK_GROWTH_MB = 50;

/// A program whose documents are damaged, with its extension, its examples and how it starts.
struct Program {
    const char* name;
    const char* extension;
    /// Examples shipped with the program, in the source tree.
    std::vector<const char*> examples;
    void (*start)();
};

const std::vector<Program>& programs()
{
    static const std::vector<Program> table{
        {"pavito",
         "pavito",
         {"includedFiles/Pavito/Bar Graph.pavito", "includedFiles/Pavito/Growing Pattern.pavito",
          "includedFiles/Pavito/Multiplication Array.pavito"},
         [] { make<Pavito>(); }},
        {"corvano",
         "corvano",
         {"includedFiles/corvano/MakingChange.corvano", "includedFiles/corvano/EqualAmounts.corvano",
          "includedFiles/corvano/ShoppingTotal.corvano"},
         [] { make<Corvano>(); }},
    };
    return table;
}

/// Seeds of one program, from `first` to `last`.
struct Batch {
    std::size_t program;
    std::uint64_t first;
    std::uint64_t last;
};

void PrintTo(const Batch& batch, std::ostream* out)
{
    *out << programs()[batch.program].name << " with seeds " << batch.first << " to " << batch.last;
}

std::string nameOf(const testing::TestParamInfo<Batch>& info)
{
    return std::string(programs()[info.param.program].name) + "_" + std::to_string(info.param.first) + "_to_" +
           std::to_string(info.param.last);
}

std::vector<Batch> batches()
{
    std::uint64_t first = 1;
    std::uint64_t last = SHORT_RUN_SEEDS;
    if (const char* given = std::getenv("VELMORA_MUTATION_SEEDS"); given && *given) {
        std::istringstream text(given);
        char dash = 0;
        text >> first;
        if (!(text >> dash >> last))
            last = first;
    }
    std::vector<Batch> all;
    for (std::size_t program = 0; program < programs().size(); ++program) {
        for (std::uint64_t start = first; start <= last; start += SEEDS_PER_START)
            all.push_back({program, start, std::min(last, start + SEEDS_PER_START - 1)});
    }
    return all;
}

/// The work, its history and where the history stands: what a refused document must leave as it was.
struct Work {
    std::string document;
    std::vector<std::string> entries;
    int index = 0;
    bool operator==(const Work&) const = default;
};

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

/// Where two states of the work part, for a failure message.
std::string difference(const Work& before, const Work& after)
{
    std::ostringstream text;
    if (before.entries != after.entries || before.index != after.index)
        text << "\n  the history went from " << before.entries.size() << " entries at " << before.index << " to "
             << after.entries.size() << " at " << after.index;
    const std::vector<std::string> was = linesOf(before.document);
    const std::vector<std::string> is = linesOf(after.document);
    const auto [first, second] = std::ranges::mismatch(was, is);
    if (first != was.end() || second != is.end()) {
        text << "\n  the document differs from line " << (first - was.begin()) << ":";
        for (auto line = first; line != was.end() && line - first < 6; ++line)
            text << "\n   was " << *line;
        for (auto line = second; line != is.end() && line - second < 6; ++line)
            text << "\n   is  " << *line;
    }
    return text.str();
}

/// How the mutations of a run ended.
struct Tally {
    int loaded = 0;
    int refused = 0;
    double peakGrowth = 0;
};

class FilesFromAnywhere : public LessonOnStage, public testing::WithParamInterface<Batch> {
protected:
    void SetUp() override { startProgram(); }

    void TearDown() override
    {
        std::cout << "[ mutations ] " << programs()[GetParam().program].name << ": " << tally_.loaded << " loaded, "
                  << tally_.refused << " refused with the alert, most added to the memory peak " << tally_.peakGrowth
                  << " MB\n";
    }

    const Program& program() const { return programs()[GetParam().program]; }

    void startProgram()
    {
        restart();
        program().start();
        ASSERT_TRUE(advanceUntil([] { return app() && !app()->buildingForFirstTime(); }, 20s));
        advance(2s);
    }

    /// Lets a load end; false when it has not within the longest a load may take.
    bool settle()
    {
        // Pictures are decoded away from the program's clock.
        advance(500ms);
        waitForAsyncWork();
        const bool ended = advanceUntil([this] { return !busy(); }, LONGEST_LOAD);
        waitForAsyncWork();
        // The tile tool's drawer draws its tiles again a second after it has slid open, and may change its width.
        advance(3s);
        return ended;
    }

    /// As a document handed over by the system is opened: never as an import, whatever came before.
    void openDirectly(const XML& document)
    {
        app()->appHistory()->setDoImport(false);
        app()->loadHandler(document);
    }

    /// The name of the root element of the other tool's documents.
    static std::string otherToolTag()
    {
        return app()->appHistory()->toolTagString() == "Pavito" ? "corvano" : "Pavito";
    }

    Work work() const
    {
        Work seen{app()->appHistory()->buildDocument().toXMLString(), {}, app()->appHistory()->currentHistoryIndex()};
        for (const Ref<HistoryEntry>& entry : app()->appHistory()->historyArray())
            seen.entries.push_back(entry->description);
        return seen;
    }

    // The documents damaged: an example of the program, with a picture and a drawing added by hand.

    /// The example, opened, with a picture placed through the picture button and a stroke of the pencil.
    const XML& realDocument(std::size_t example)
    {
        static std::map<std::pair<std::size_t, std::size_t>, XML> made;
        const auto key = std::make_pair(GetParam().program, example);
        if (const auto found = made.find(key); found != made.end())
            return found->second;
        const File file(std::string(VELMORA_SOURCE_DIR) + "/" + program().examples.at(example));
        const std::optional<XML> opened = XML::parse(file.readText().value_or(""));
        EXPECT_TRUE(opened) << file.nativePath();
        openDirectly(opened.value_or(XML{}));
        EXPECT_TRUE(settle());
        placePicture();
        drawAStroke();
        XML document = app()->appHistory()->buildDocument();
        EXPECT_TRUE(document.child("imageFileCatalog") && document.child("imageFileCatalog")->hasComplexContent());
        EXPECT_TRUE(document.child("annotationArray") && document.child("annotationArray")->hasComplexContent());
        return made.emplace(key, std::move(document)).first->second;
    }

    // The road of a user: the keyboard, the questions before work is lost, the in-app file dialog.

    void answerWarnings()
    {
        const Ref<App_WarningDialog> warning = findShown<App_WarningDialog>();
        if (warning && !warning->buttonArray().empty()) {
            click(warning->buttonArray().at(0));
            advance(800ms);
        }
    }

    /// Opens or imports the file of the documents folder as a user would; false when the dialog does not offer it.
    bool openThroughTheDialog(const std::string& name, bool doImport)
    {
        key(doImport ? KeyCode::I : KeyCode::O, {.ctrl = true});
        advance(800ms);
        answerWarnings();
        const Ref<FileDialogBox1> dialog = findShown<FileDialogBox1>();
        const Ref<DisplayObject> entry = dialog ? findNamed(name, dialog) : nullptr;
        if (!entry)
            return false;
        click(entry);
        advance(500ms);
        return true;
    }

    /// A larger window is asked for; the user loads the document anyway.
    void answerTheLoadQuestions()
    {
        for (int questions = 0; questions < 3; ++questions) {
            advance(200ms);
            waitForAsyncWork();
            const bool asked = advanceUntil(
                [this] { return !busy() || findShown<SizeOnLoadDialogBox1>() || findShown<App_WarningDialog>(); },
                LONGEST_LOAD);
            if (!asked)
                return;
            if (findShown<SizeOnLoadDialogBox1>())
                key(KeyCode::ENTER);
            else if (findShown<App_WarningDialog>())
                answerWarnings();
            else
                return;
            advance(500ms);
        }
    }

    /// A tool may ask about what arrived, as the currency tool does of coins laid over others; Escape gives the
    /// cautious answer, as a teacher would to get back to work.
    void answerDialogs()
    {
        for (int tries = 0; tries < 4 && modalDialogShown(); ++tries) {
            key(KeyCode::ESCAPE);
            advance(3s);
        }
    }

    bool modalDialogShown() const
    {
        return findIf<DialogBox1>([](const Ref<DialogBox1>& dialog) {
                   return isShown(dialog) && isShown(dialog->noHitRectangle());
               }) != nullptr;
    }

    std::string shownDialogs() const
    {
        std::string names;
        for (const Ref<DialogBox1>& dialog : findAllIf<DialogBox1>(&isShown)) {
            names += " " + dialog->classInfo().name();
            if (const auto warning = as<App_WarningDialog>(dialog); warning && warning->messageTextField())
                names += " '" + warning->messageTextField()->text() + "'";
        }
        return names;
    }

    void expectInputTaken()
    {
        EXPECT_FALSE(modalDialogShown()) << "a dialog still waits:" << shownDialogs();
        EXPECT_FALSE(app()->areShieldsUp());
        EXPECT_FALSE(busy()) << "the load has not ended";
        EXPECT_TRUE(app()->allowInteraction());
    }

    /// The undo and redo buttons answer, where there is a step to undo. A step may be refused with a question, as
    /// the currency tool refuses an overlap setting that the coins' places forbid; the user answers it and presses
    /// again.
    void expectUndoAndRedoAnswer()
    {
        const Ref<App_History> history = app()->appHistory();
        const Ref<App_UndoRedoPanel> panel = app()->undoRedoPanel();
        if (!history->undoEnabled() || !isShown(panel->undoButton()))
            return;
        const int index = history->currentHistoryIndex();
        EXPECT_TRUE(pressUntil(panel->undoButton(), [&] { return history->currentHistoryIndex() != index; }))
            << "the undo button does not answer";
        if (!history->redoEnabled() || !isShown(panel->redoButton()))
            return;
        // The answer to a refusal may be a step of its own, after which there is nothing to redo.
        const std::size_t steps = history->historyArray().size();
        EXPECT_TRUE(pressUntil(
            panel->redoButton(),
            [&] { return history->currentHistoryIndex() == index || history->historyArray().size() > steps; }))
            << "the redo button does not answer; the work now:" << difference({}, work());
    }

    bool pressUntil(const Ref<DisplayObject>& button, const std::function<bool()>& done)
    {
        for (int presses = 0; presses < 3; ++presses) {
            answerDialogs();
            click(button);
            advance(1500ms);
            if (done())
                return true;
        }
        return false;
    }

    /// What was loaded can be saved, and the saved document opens to the same work.
    void expectSavedAgainWhole()
    {
        const XML saved = app()->appHistory()->buildDocument();
        const std::optional<XML> reread = XML::parse(saved.toXMLString());
        ASSERT_TRUE(reread) << "the saved document cannot be read";
        openDirectly(*reread);
        answerTheLoadQuestions();
        EXPECT_TRUE(settle()) << "the saved document does not end loading";
        const Ref<AlertDialog> alert = findShown<AlertDialog>();
        EXPECT_FALSE(alert) << "the saved document is refused";
        if (alert)
            click(find<Button1>(alert));
        expectSameWork(SavedWork(app()->appHistory()->buildDocument()), SavedWork(saved));
    }

    /// What a seed did, for the messages: the example, whether it was opened or imported, and the damage.
    std::string describe(std::uint64_t seed, std::size_t example, bool doImport, bool foreign,
                         const DocumentMutator& mutated) const
    {
        std::ostringstream what;
        what << program().name << " seed " << seed << (doImport ? ", imported" : ", opened") << " over example "
             << example << (foreign ? " as a document of the other tool" : "") << ":";
        for (const std::string& step : mutated.steps())
            what << "\n  " << step;
        return what.str();
    }

    /// The load raised the memory peak by a bounded amount since `start`; a notable rise is told.
    void expectBoundedPeak(const ProcessMemory& start, const std::string& what)
    {
        const double growth = ProcessMemory::now().peak - start.resident;
        tally_.peakGrowth = std::max(tally_.peakGrowth, growth);
        EXPECT_LT(growth, MOST_PEAK_GROWTH_MB) << "the load held too much memory";
        if (growth > NOTABLE_PEAK_GROWTH_MB)
            std::cout << "[ mutations ] " << what << "\n  added " << growth << " MB to the memory peak\n";
    }

    /// A refused document left the work and its history as they were, its alert closes, and input is taken.
    void expectRefusedWhole(const Ref<AlertDialog>& alert, const Work& before)
    {
        const Work after = work();
        EXPECT_TRUE(after == before) << "a refused document changed the work or its history:"
                                     << difference(before, after);
        const std::string shownWithTheAlert = shownDialogs();
        SCOPED_TRACE("shown with the alert:" + shownWithTheAlert);
        click(find<Button1>(alert));
        advance(800ms);
        EXPECT_FALSE(isShown(alert)) << "the alert does not close";
        expectInputTaken();
    }

    /// Opens or imports one damaged document over the real one and judges what it leaves.
    void tryMutation(std::uint64_t seed)
    {
        const std::size_t example = seed % program().examples.size();
        const XML& real = realDocument(example);
        const bool doImport = seed % 2 == 1;
        // Now and then the document comes from the other tool, which gives an import its drawings and pictures.
        const bool foreign = seed % FOREIGN_EVERY == FOREIGN_EVERY - 1;
        XML damaged = real;
        if (foreign)
            damaged.name = otherToolTag();
        const DocumentMutator mutated(damaged, seed);
        const std::string what = describe(seed, example, doImport, foreign, mutated);
        SCOPED_TRACE(what);

        openDirectly(real);
        ASSERT_TRUE(settle()) << "the real document does not load";
        const Work before = work();
        const std::string name = "damaged." + std::string(program().extension);
        ASSERT_TRUE(XMLUtilMobile::documentsDir().createDirectory());
        ASSERT_TRUE(XMLUtilMobile::documentsDir().resolvePath(name).writeText(mutated.text()));

        const ProcessMemory start = ProcessMemory::now();
        const bool peakCleared = ProcessMemory::clearPeak();
        ASSERT_TRUE(openThroughTheDialog(name, doImport)) << "the file dialog does not offer " << name;
        answerTheLoadQuestions();
        waitForAsyncWork();
        EXPECT_TRUE(advanceUntil([this] { return !busy() || findShown<AlertDialog>(); }, LONGEST_LOAD))
            << "the load does not end";
        waitForAsyncWork();
        advance(1s);
        if (peakCleared)
            expectBoundedPeak(start, what);

        if (const Ref<AlertDialog> alert = findShown<AlertDialog>()) {
            ++tally_.refused;
            expectRefusedWhole(alert, before);
            return;
        }
        ++tally_.loaded;
        answerDialogs();
        expectInputTaken();
        expectUndoAndRedoAnswer();
        expectSavedAgainWhole();
    }

    Tally tally_;
};

TEST_P(FilesFromAnywhere, EachDamagedDocumentLoadsOrLeavesTheWorkBehindTheAlert)
{
    const auto failures = [] {
        return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    };
    for (std::uint64_t seed = GetParam().first; seed <= GetParam().last; ++seed) {
        const int before = failures();
        tryMutation(seed);
        if (failures() == before)
            continue;
        std::cout << "[ mutations ] " << program().name << " seed " << seed << " failed\n";
        // Whatever went wrong stays with that seed.
        startProgram();
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, FilesFromAnywhere, testing::ValuesIn(batches()), nameOf);

} // namespace
} // namespace velmora
