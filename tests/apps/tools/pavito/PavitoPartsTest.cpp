/*
 * Checks the tile tool's parts closely: texts, colour sets, settings, single tiles, the numbered
 * grid, the marquee's filter and the tally of colours. The plain tests call static functions or a
 * fresh object and need no app, while those on PavitoTest choose a colour set first and then work
 * on the live settings and workspace. Several of them compare the length of the history before and
 * after, since a refused or empty change must leave no entry.
 */
#include "tests/apps/tools/pavito/PavitoFixture.h"

#include "apps/tools/pavito/dialogs/Pavito_CountDialog.h"
#include "apps/tools/pavito/selection/Pavito_MultiSelectBackground.h"
#include "apps/tools/pavito/settings/Pavito_Localization.h"
#include "core/display/shapes/RoundedRectangle1.h"
#include "core/text/TextField1.h"

namespace velmora {
namespace {

using testing::ElementsAre;

TEST(PavitoTexts, NamesExactColoursAndCallTheRestOther)
{
    const Ref<Pavito_Localization> texts = make<Pavito_Localization>();
    const TextPair pink{"Pink", "Rose"};
    const TextPair other{"Other", "Autre"};
    EXPECT_EQ(texts->getColourDescription(0xFF69B4), pink);
    // The match is exact: a blue without an entry of its own gets the general name, not that of
    // its nearest neighbour.
    EXPECT_EQ(texts->getColourDescription(0x1F75FE), other);
    EXPECT_EQ(texts->getColourDescription(0x008080).french, "Bleu sarcelle");
    // The blank before the colon is a no-break space, so an ordinary space in the text would fail
    // here.
    EXPECT_EQ(texts->file.saveFile.french, "Enregistrer\u00A0:");
    // The tile tool's French warning has no blank after its line breaks.
    EXPECT_NE(texts->recycle.warning.french.find("\n\nVoulez"), std::string::npos);
}

TEST(PavitoColourSets, HoldTheirShapesAndTheirEmptyPlaces)
{
    EXPECT_EQ(Pavito_Settings::fewColourArray().size(), 6u);
    EXPECT_EQ(Pavito_Settings::manyColourArray().size(), 7u);
    for (const auto& row : Pavito_Settings::manyColourArray())
        EXPECT_EQ(row.size(), 6u);
    const auto& lastBead = Pavito_Settings::beadColourArray().back();
    // Rows keep six places, and -1 marks one without a colour. Zero could not serve for that,
    // since 0x000000 is black, the first bead here.
    EXPECT_THAT(lastBead, ElementsAre(0x000000, 0xFFFFFF, -1, -1, -1, -1));
    EXPECT_EQ(Pavito_Settings::paletteIndex("Bead"), 2u);
    // Names are matched with their case, and a name that is not found gives 0 rather than an
    // error.
    EXPECT_EQ(Pavito_Settings::paletteIndex("bead"), 0u);
}

TEST_F(PavitoTest, RefusesUnknownColourSetsAndClonerTablesOfTheWrongShape)
{
    choose(1);
    const Ref<Pavito_Settings> settings = app->tileSettings();
    const std::size_t entries = descriptions().size();
    settings->setColourPaletteType("many");
    // "Many" is already in force after choose(1), so setting it again changes nothing and, like
    // the refused "many", adds no entry.
    settings->setColourPaletteType("Many");
    EXPECT_EQ(settings->colourPaletteType(), "Many");
    EXPECT_EQ(descriptions().size(), entries);

    const Pavito_Settings::ClonerColours before = settings->clonerColoursArray();
    settings->setClonerColoursArray({{1, 2, 3}});
    EXPECT_EQ(settings->clonerColoursArray(), before);
    // A document's settings of the wrong shape are passed over in the same way.
    Record record = settings->toHistoryObject();
    // The rest of the record is the settings' own current state, so the colour table is the one
    // thing in it that can be refused.
    record.set("clonerColoursArray", List{List{1, 2}});
    settings->fromObject(record);
    EXPECT_EQ(settings->clonerColoursArray(), before);
}

TEST_F(PavitoTest, RestoringTheDefaultsKeepsTheChosenSetAndRecordsOnceOnlyWhenSomethingChanged)
{
    choose(2);
    const Ref<Pavito_Settings> settings = app->tileSettings();
    const std::size_t entries = descriptions().size();
    // Nothing has been altered since the set was chosen, so this call finds nothing to restore and
    // must not record.
    settings->restoreDefaults();
    advance(300ms);
    EXPECT_EQ(descriptions().size(), entries);

    settings->setGridAlpha(0.6);
    settings->restoreDefaults();
    advance(300ms);
    EXPECT_EQ(descriptions().back(), "restoreDefaults");
    // The chosen set is not itself a value to be reset: the defaults restored are those that go
    // with "Bead".
    EXPECT_EQ(settings->colourPaletteType(), "Bead");
    EXPECT_DOUBLE_EQ(settings->tileEllipsePercent(), 1);
    // NaN compares unequal even to itself, so an equality check could not confirm this default.
    EXPECT_TRUE(isnan(settings->objectOutlineThickness()));
    EXPECT_EQ(cloner(0)->elementColour(), 0x80DAEBu);
}

TEST_F(PavitoTest, ATileTakesTheShapeSettingOnceAndDrawsItsCornersFromItsSize)
{
    choose(1);
    // NaN for the roundedness asks the tile to take it from the settings, which give 0.66 under
    // this set.
    const auto tile = DisplayObject1::create<Pavito_Tile>(
        app->workspace()->objectLayer(),
        {{"elementSize", 40}, {"rectEllipsePercent", NaN}, {"elementOutlineThickness", NaN}, {"toolTarget", app}});
    EXPECT_DOUBLE_EQ(tile->rectEllipsePercent(), 0.66);
    // A later square or round setting leaves a rounded tile as it is; only the settings dialog's shapes reach it.
    app->tileSettings()->setTileEllipsePercent(1);
    advance(200ms);
    EXPECT_DOUBLE_EQ(tile->rectEllipsePercent(), 0.66);

    tile->setRectEllipsePercent(0.5);
    // The corners are worked out when drawing: half of the size 40 gives an ellipse width of 20.
    tile->draw();
    EXPECT_DOUBLE_EQ(tile->blockContainer()->rectEllipseWidth(), 20);
    EXPECT_DOUBLE_EQ(tile->width(), 40);
    const Record snapshot = tile->getHistoryObject();
    EXPECT_TRUE(snapshot.has("elementColour"));
    EXPECT_TRUE(snapshot.has("rectEllipsePercent"));
}

TEST_F(PavitoTest, TheGridNumbersEveryWholeColumnAndRow)
{
    choose(0);
    app->tileSettings()->setShowGridLabels(true);
    advance(100ms);
    const Ref<Pavito_Grid>& grid = app->tileWorkspace()->ctGrid();
    ASSERT_TRUE(grid->gridLabelLayer());
    EXPECT_EQ(grid->gridLabelLayer()->parent(), grid);
    const int labels = grid->gridLabelLayer()->numChildren();
    // There is one label for each column and each row, so 20 columns and 12 rows would make 32.
    EXPECT_EQ(labels, toInt(grid->maxGridX() + grid->maxGridY()));
    const auto first = as<TextField1>(grid->gridLabelLayer()->getChildAt(0));
    EXPECT_EQ(first->text(), "1");
    // The smaller side of the cell sets the limit: a cell of 40 by 36 allows at most 36 / 2 - 2 =
    // 16.
    EXPECT_LE(grid->labelFontSize(), min(grid->cellWidth(), grid->cellHeight()) / 2 - 2);
    // Written for a person to look at; no check reads the picture back.
    savePng(::testing::TempDir() + "/pavito-grid-labels.png");
}

TEST(PavitoMarquee, KeepsTheTopOfEachStackAndLowerTilesOfKeptLevelsWithCtrl)
{
    using Record = Pavito_MultiSelectBackground::StackRecord;
    // Gathers the depths of the records marked for deselection. Record means the stack entry in
    // this test, hiding the settings type of the same name.
    const auto deselected = [](const std::vector<Record>& records) {
        std::vector<int> depths;
        for (const Record& record : records) {
            if (record.deselect)
                depths.push_back(record.depth);
        }
        return depths;
    };
    // A stack of three in one cell, one of two in another.
    const std::vector<Record> stacks{
        {nullptr, 1, 1, 2}, {nullptr, 1, 1, 0}, {nullptr, 1, 1, 1}, {nullptr, 4, 0, 5}, {nullptr, 4, 0, 3}};
    EXPECT_THAT(deselected(Pavito_MultiSelectBackground::filterStacks(stacks, false)), ElementsAre(0, 1, 3));
    // With Ctrl the levels 3 and 2 are kept: the middle of the three stays.
    EXPECT_THAT(deselected(Pavito_MultiSelectBackground::filterStacks(stacks, true)), ElementsAre(0, 3));
    // A lone tile elsewhere keeps the bottom of every stack.
    std::vector<Record> withLone = stacks;
    // The lone tile is the top of a stack of one, so level 1 joins levels 2 and 3 and nothing is
    // left to deselect.
    withLone.push_back({nullptr, 9, 9, 7});
    EXPECT_THAT(deselected(Pavito_MultiSelectBackground::filterStacks(withLone, true)), ElementsAre());
}

TEST_F(PavitoTest, TheCountFoldsTheSmallestColoursIntoOtherBeyondSeven)
{
    choose(0);
    const Ref<Sprite>& layer = app->workspace()->objectLayer();
    // Colour n gets n + 1 tiles, so the eight colours have 1 to 8 tiles each and their order by
    // count is never in doubt.
    for (int colour = 0; colour < 8; ++colour) {
        for (int copy = 0; copy <= colour; ++copy)
            DisplayObject1::create<Pavito_Tile>(layer, {{"elementColour", 0x101010 * (colour + 1)}});
    }
    const std::vector<Pavito_CountDialog::Tally> rows = Pavito_CountDialog::tallyTiles(layer);
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0].count, 8);
    EXPECT_EQ(rows[5].count, 3);
    // The six largest colours keep rows of their own, 8 down to 3. The last row adds up the other
    // two, 1 + 2 = 3, and lists them smallest first.
    EXPECT_EQ(rows[6].count, 3);
    ASSERT_EQ(rows[6].folded.size(), 2u);
    EXPECT_EQ(rows[6].folded[0].second, 1);
    EXPECT_EQ(rows[6].folded[1].second, 2);
}

} // namespace
} // namespace velmora
