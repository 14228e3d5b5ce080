/*
 * Builds documents from the running tool, loads them again, often after a restart or after
 * altering them as XML or records, and checks the currencies, settings and history that come out.
 * A document has to be built before startTool, which begins with an empty workspace. The size
 * tests go further and keep the cells of every history entry, so that undo and redo can be
 * followed step by step in the reopened tool.
 */
#include "apps/appKit/history/dialogs/SizeOnLoadDialogBox1.h"
#include "apps/appKit/panels/App_StatusArea.h"
#include "apps/tools/corvano/selection/Corvano_OverlapWarningDialog.h"
#include "core/display/icons/CurrencyOverlapIcon.h"
#include "core/utils/XMLMapping.h"
#include "platform/events/KeyCode.h"
#include "platform/xml/XML.h"
#include "tests/apps/tools/DocumentRoad.h"
#include "tests/apps/tools/corvano/CorvanoFixture.h"
#include "tests/apps/tools/corvano/CorvanoRoad.h"
#include "tests/support/ProcessMemory.h"

namespace velmora {
namespace {

class CorvanoDocuments : public CorvanoTest {
protected:
    // Returns only when the load has ended and the status area is hidden, with a second more for
    // the stage to settle. The smaller window test calls loadHandler itself, because there a
    // dialog must be answered before any coin appears.
    void load(const XML& document)
    {
        tool()->loadHandler(document);
        advanceUntil([this] { return !tool()->loadInProgress() && !tool()->statusArea()->visible(); });
        advance(1s);
    }

    // Keeps the order of the list, so the tests compare the order of the pieces along with their
    // values.
    static std::vector<unsigned> values(const std::vector<Ref<Corvano_CurrencyLabelled>>& currencies)
    {
        std::vector<unsigned> found;
        for (const auto& currency : currencies)
            found.push_back(currency->valueInCents());
        return found;
    }
};

TEST_F(CorvanoDocuments, ASavedDocumentOpensAfterARestartWithItsLabelsAndHistory)
{
    settings()->setShowCurrencyLabels(true);
    dragOut(500, {700, 300});
    dragOut(25, {700, 500});
    settings()->setCurrencyLabelType(CurrencyLabelType::Dollars);
    // The change of units is the last thing done before the document is built, so it is the entry
    // that the single undo after loading takes back.
    const XML document = tool()->appHistory()->buildDocument();
    EXPECT_EQ(document.name, "corvano");
    EXPECT_EQ(tool()->appHistory()->getSaveString().substr(0, 3), "CV_");

    startTool();
    EXPECT_TRUE(workspace()->currencies().empty());
    load(document);
    const auto loaded = workspace()->currencies();
    EXPECT_EQ(values(loaded), (std::vector<unsigned>{500, 25}));
    EXPECT_TRUE(settings()->showCurrencyLabels());
    // The label reads $0.25 only if the saved units were applied. The drawer's own coin is checked
    // as well, since it is not one of the loaded pieces.
    EXPECT_EQ(loaded[1]->currencyLabelled()->currencyLabelText(), "$0.25");
    EXPECT_EQ(inDrawer(25)->currencyLabelled()->currencyLabelText(), "$0.25");
    EXPECT_DOUBLE_EQ(loaded[0]->billWidth(), settings()->billWidth());

    // The saved chain of entries comes along: undo goes back through it.
    tool()->appHistory()->undo();
    advance(1s);
    EXPECT_EQ(settings()->currencyLabelType(), CurrencyLabelType::Mixed);
}

TEST_F(CorvanoDocuments, LoadedCurrenciesSpeakThePresentLanguage)
{
    settings()->setShowCurrencyLabels(true);
    dragOut(500, {700, 300});
    const XML document = tool()->appHistory()->buildDocument();
    // The document was built in English and is loaded into the same tool after the switch, so a
    // label taken over from the save would still read the English way.
    settings()->setLocalizationIndex(FRENCH);
    advance(1s);
    load(document);
    EXPECT_EQ(workspace()->currencies().at(0)->currencyLabelled()->currencyLabelText(), "5\u2009$");

    // Undo and redo run through history that holds the loaded entries, and each piece must still
    // be set to French afterwards, the loaded note as well as the new coin.
    dragOut(25, {700, 500});
    tool()->appHistory()->undo();
    advance(1s);
    tool()->appHistory()->redo();
    advance(1s);
    for (const auto& currency : workspace()->currencies())
        EXPECT_EQ(currency->languageQuickSet(), LanguageQuickSet::F) << currency->valueInCents();
}

TEST_F(CorvanoDocuments, OnlyTheSavedElementKeysAreTakenFromADocument)
{
    dragOut(25, {700, 500});
    Record saved = XMLMapping::xml2obj(tool()->appHistory()->buildDocument())->record();
    for (const Value& element : saved["elementsArray"].list()) {
        Record record = element.record();
        // These values differ from what the tool gives a piece itself, so the checks after loading
        // would show it if one of them were taken over. The value in cents is left alone and must
        // still arrive as 25.
        record.set("billWidth", 900);
        record.set("actualWidth", 5);
        record.set("currencyLabelled", "nothing");
        record.set("name", "renamed");
    }
    load(XMLMapping::obj2xml("corvano", saved));
    const auto loaded = workspace()->currencies();
    ASSERT_EQ(loaded.size(), 1U);
    EXPECT_EQ(loaded[0]->valueInCents(), 25U);
    EXPECT_DOUBLE_EQ(loaded[0]->billWidth(), settings()->billWidth());
    EXPECT_NE(loaded[0]->name(), "renamed");
}

/// A damaged first state gives the label units NaN, which the setting cannot take and which no text differs from: the
/// units keep their value there, and the later change of units is saved and read back.
TEST_F(CorvanoDocuments, LabelUnitsDamagedInTheFirstStateKeepTheirLaterChangeThroughASave)
{
    settings()->setShowCurrencyLabels(true);
    dragOut(25, {700, 500});
    settings()->setCurrencyLabelType(CurrencyLabelType::Dollars);
    const Record damaged = XMLMapping::xml2obj(tool()->appHistory()->buildDocument())->record();
    // Only the first state is damaged. The last one still holds Dollars, which is why the load is
    // expected to end there.
    damaged["stateArray"].list()[0]["settings"].record().set("currencyLabelType",
                                                             std::numeric_limits<double>::quiet_NaN());
    startTool();
    load(XMLMapping::obj2xml("corvano", damaged));
    ASSERT_EQ(settings()->currencyLabelType(), CurrencyLabelType::Dollars);

    // A second save and restart shows that the change of units is in the history written after the
    // damaged load, and not just in the running settings.
    const XML saved = tool()->appHistory()->buildDocument();
    startTool();
    load(saved);
    EXPECT_EQ(settings()->currencyLabelType(), CurrencyLabelType::Dollars) << "the change of units was not saved";
    EXPECT_EQ(workspace()->currencies().at(0)->currencyLabelled()->currencyLabelText(), "$0.25");
    tool()->appHistory()->undo();
    advance(1s);
    EXPECT_EQ(settings()->currencyLabelType(), CurrencyLabelType::Mixed);
}

TEST_F(CorvanoDocuments, ADocumentSavedWithAnEmptyDrawerOpensWithAnEmptyDrawer)
{
    dragOut(25, {700, 500});
    // The loop walks a copy, because changeValueDisplay alters the very list that is being read.
    // The values go one at a time in list order with 10000 last, so one undo brings back 10000
    // alone.
    for (const int value : std::vector<int>(settings()->currencyValuesToDisplay()))
        settings()->changeValueDisplay(value, false);
    ASSERT_TRUE(settings()->currencyValuesToDisplay().empty());
    const XML document = tool()->appHistory()->buildDocument();

    startTool();
    // A new tool starts with money in its drawer, so the empty drawer after the load can only come
    // from the document.
    ASSERT_FALSE(cashDrawer()->currencyReferenceArray().empty());
    load(document);
    EXPECT_TRUE(settings()->currencyValuesToDisplay().empty());
    EXPECT_TRUE(cashDrawer()->currencyReferenceArray().empty());
    EXPECT_EQ(values(workspace()->currencies()), (std::vector<unsigned>{25}));

    // Undo walks back through the saved entries to a drawer that offers the last denomination again.
    tool()->appHistory()->undo();
    advance(1s);
    EXPECT_EQ(settings()->currencyValuesToDisplay(), (std::vector<int>{10000}));
}

TEST_F(CorvanoDocuments, EachPieceOfADocumentCostsOnePieceWhileItOpens)
{
    if (ProcessMemory::SANITIZED)
        GTEST_SKIP() << "the sanitizers add to every allocation that a piece makes";
    constexpr std::size_t PIECES = 10'000;
    // A piece on the workspace, with its part of the document, holds some 9 KB; a second piece made for each, held
    // until the load ends, adds 5 KB.
    constexpr double MOST_MB_A_PIECE = 0.012;
    dragOut(25, {700, 400});
    XML document = tool()->appHistory()->buildDocument();
    const auto elements = std::ranges::find(document.children, "elementsArray", &XML::name);
    ASSERT_NE(elements, document.children.end());
    // This is a copy, and it has to be taken before the children are cleared below.
    XML piece = elements->children.front();
    for (XML& field : piece.children) {
        // The flag is copied with the piece, so it is turned off here to keep all the copies from
        // coming in selected.
        if (field.name == "multiSelected")
            field.text = "false";
    }
    elements->children.clear();
    for (std::size_t index = 0; index < PIECES; ++index) {
        // appendChild returns the stored copy, so the name and ID set next go into the document.
        // Each copy gets its own, such as "_0elementsArray" with ID 0, and no two pieces share
        // them.
        XML& copy = elements->appendChild(piece);
        copy.name = "_" + std::to_string(index) + "elementsArray";
        std::ranges::find(copy.children, "ID", &XML::name)->text = std::to_string(index);
    }
    // The resident size is read and the peak cleared just before the load, after the document has
    // been built. Otherwise memory used while building it could count as growth.
    const ProcessMemory start = ProcessMemory::now();
    if (!ProcessMemory::clearPeak())
        GTEST_SKIP() << "the system keeps the memory peak of the process";
    load(document);
    const double growth = ProcessMemory::now().peak - start.resident;
    EXPECT_EQ(workspace()->currencies().size(), PIECES);
    // The limit is 0.012 times 10,000, or 120 MB. At 9 KB a piece the load takes about 90 MB,
    // while an extra 5 KB for each would bring it to about 140 MB and fail.
    EXPECT_LT(growth, MOST_MB_A_PIECE * PIECES) << "opening the pieces held too much memory";
}

TEST_F(CorvanoDocuments, ADocumentWithAnOverlapRuleRelaxesItWhenTheRuleIsBroken)
{
    dragOut(25, {600, 500});
    dragOut(100, {800, 500});
    Record saved = XMLMapping::xml2obj(tool()->appHistory()->buildDocument())->record();
    // record() gives access to the record inside the document and not to a copy, so the change is
    // in what obj2xml writes. Every saved state gets the rule, so it holds at whichever entry the
    // document opens.
    for (const Value& state : saved["stateArray"].list())
        state["settings"].record().set("overlapAllowed", "none");
    load(XMLMapping::obj2xml("corvano", saved));
    ASSERT_EQ(settings()->overlapAllowed(), OverlapRule::None);

    const auto coins = workspace()->currencies();
    ASSERT_EQ(coins.size(), 2U);
    drag(coins[1], coins[0]);
    advance(1s);
    click({1000, 700});
    advance(1s);
    EXPECT_EQ(settings()->overlapAllowed(), OverlapRule::All);
    ASSERT_TRUE(settings()->overlapWarningDialog());
    EXPECT_TRUE(settings()->overlapWarningDialog()->visible());
    // The setting is All by now, but the icon still shows the rule that was broken.
    EXPECT_EQ(settings()->overlapWarningDialog()->firstIcon()->overlapAllowed(), "none");
    EXPECT_THAT(descriptions(), testing::Contains("setting change overlapAllowed to all"));
    saveShot("corvano-overlap");
}

/// Where every currency lies, bottom of the stack first.
using Cells = std::vector<std::tuple<unsigned, double, double>>;

// Compares pieces by their grid coordinates, so the same lists can be held against a tool that was
// started in a window of another size.
class CorvanoDocumentSize : public CorvanoDocuments {
protected:
    Cells cells() const
    {
        Cells found;
        for (const auto& currency : workspace()->currencies())
            found.emplace_back(currency->valueInCents(), currency->gridX(), currency->gridY());
        return found;
    }

    // A slot may hold null, which counts as no dialog made, and an empty array gives false.
    bool sizeDialogWasMade() const
    {
        return std::ranges::any_of(tool()->appWorkspaceSizeOnLoadDialogArray(),
                                   [](const auto& dialog) { return dialog != nullptr; });
    }

    /// Thirty-five coins in rows, then a quarter let go where it lies partly past the grid's bottom edge and one
    /// partly past its right edge; the cells of every history entry.
    std::vector<Cells> layOutAndRecord()
    {
        // The first snapshot, of the empty workspace, belongs to the entry that the history starts
        // with. From then on states[i] holds the cells at entry i.
        std::vector<Cells> states{cells()};
        // Adds snapshots until there is one for each history entry, so an action that makes
        // several entries gets several, and one that makes none adds nothing.
        const auto record = [&] {
            while (states.size() < descriptions().size())
                states.push_back(cells());
        };
        const auto step = [&](int multiplier, unsigned value, Point to) {
            settings()->setMultiplier(multiplier);
            // Recording before the drag matters: an entry made by the multiplier change must get
            // the cells as they were before the new coins arrived.
            record();
            dragOut(value, to);
            record();
        };
        // The first four steps bring 10 + 10 + 10 + 5 = 35 coins, and the two single quarters make
        // 37.
        step(10, 1, {500, 200});
        step(10, 5, {500, 400});
        step(10, 10, {900, 300});
        step(5, 100, {900, 500});
        step(1, 25, {700, 790});
        step(1, 25, {1275, 400});
        return states;
    }
};

TEST_F(CorvanoDocumentSize, ReopenedInAWindowAsLargeAsTheOneItWasSavedInEveryCoinKeepsItsCell)
{
    const std::vector<Cells> states = layOutAndRecord();
    const XML document = tool()->appHistory()->buildDocument();

    for (const auto& [width, height] : {std::pair{1280, 800}, std::pair{1440, 900}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        startTool({.width = width, .height = height});
        load(document);
        EXPECT_FALSE(sizeDialogWasMade());
        EXPECT_EQ(cells(), states.back());
        saveShot("corvano-reopened-" + std::to_string(width));
        for (std::size_t undone = 1; undone < states.size(); ++undone) {
            ASSERT_TRUE(tool()->appHistory()->undo());
            advance(2s);
            // The snapshots are read from the end: with four states, the first undo must give
            // states[2] and the third states[0]. The redo loop then climbs from states[1] to the
            // last.
            EXPECT_EQ(cells(), states[states.size() - 1 - undone]) << undone << " undone";
        }
        for (std::size_t redone = 1; redone < states.size(); ++redone) {
            ASSERT_TRUE(tool()->appHistory()->redo());
            advance(2s);
            EXPECT_EQ(cells(), states[redone]) << redone << " redone";
        }
    }
}

TEST_F(CorvanoDocumentSize, ASmallerWindowAsksFirstAndLoadFoldsTheCoinsIntoIt)
{
    layOutAndRecord();
    const XML document = tool()->appHistory()->buildDocument();

    startTool({.width = 1100, .height = 700});
    tool()->loadHandler(document);
    advance(1s);
    const Ref<SizeOnLoadDialogBox1> dialog = findShown<SizeOnLoadDialogBox1>();
    ASSERT_TRUE(dialog) << "no size dialog";
    // Nothing may be placed while the question is still open.
    EXPECT_TRUE(workspace()->currencies().empty());
    key(KeyCode::NUMBER_1);
    advanceUntil([this] { return !tool()->loadInProgress() && !tool()->statusArea()->visible(); });
    advance(1s);
    EXPECT_FALSE(isShown(dialog));
    // 35 coins and two quarters: folding them into the smaller grid must not drop any.
    ASSERT_EQ(workspace()->currencies().size(), 37U);
    for (const auto& currency : workspace()->currencies()) {
        // An overhang above zero is the part of a coin that sticks out past the grid, so zero or
        // less means that it lies inside.
        EXPECT_LE(workspace()->getGridWidthOverhang(currency), 0) << currency->valueInCents();
        EXPECT_LE(workspace()->getGridHeightOverhang(currency), 0) << currency->valueInCents();
    }
}

class CorvanoReopening : public CorvanoRoad<DocumentRoad> {};

TEST_F(CorvanoReopening, ALessonCarriedOnAfterANarrowingReopensAsSavedInTheWindowItWasSavedIn)
{
    // The lesson is handed over in two parts, five pieces first and one more quarter after them,
    // together with the name of the file.
    reopenAfterANarrowing(
        [this] {
            dragOut(100, {500, 200});
            dragOut(5, {700, 320});
            dragOut(10, {1230, 300});
            dragOut(500, {900, 560});
            dragOut(25, {700, 770});
        },
        [this] {
            dragOut(25, {560, 745});
        },
        "narrowed.corvano");
}

TEST_F(CorvanoReopening, ANameThatNoFileCanHaveIsRefusedWithItsCauseInBothLanguages)
{
    refuseEachName("corvano");
}

TEST_F(CorvanoReopening, ANewFolderThatCannotBeMadeForItsNameIsRefusedWithItsCauseInBothLanguages)
{
    refuseEachNewFolder();
}

} // namespace
} // namespace velmora
