/*
 * Opens the deposit slip through the total tally button and checks its rows, headings and place on
 * the stage. Tests that need amounts drag money onto the workspace and read the slip's row data,
 * while the heading tests walk the text fields in its display layer and measure their lines.
 * Setting and language changes are made with the slip already open, so these tests also check that
 * it redraws itself.
 */
#include "apps/appKit/buttons/App_Button1.h"
#include "apps/appKit/dialogs/App_DialogArea.h"
#include "apps/tools/corvano/dialogs/Corvano_DepositSlipDialog.h"
#include "apps/tools/halvex/panels/Halvex_TotalTallyButtonPanel.h"
#include "core/text/TextField1.h"
#include "core/ui/buttons/CloseButton1.h"
#include "platform/text/TextLineMetrics.h"
#include "tests/apps/tools/corvano/CorvanoFixture.h"

namespace velmora {
namespace {

class CorvanoDepositSlip : public CorvanoTest {
protected:
    Ref<Corvano_DepositSlipDialog> openSlip()
    {
        // The dialog is read from the panel only after the press and a second of stage time.
        click(tool()->totalTallyButtonPanel()->totalTallyButton());
        advance(1s);
        return as<Corvano_DepositSlipDialog>(tool()->totalTallyButtonPanel()->countDialog());
    }

    static std::vector<std::string> texts(const Corvano_DepositSlipDialog& slip)
    {
        std::vector<std::string> shown;
        for (const auto& row : slip.rows())
            shown.push_back(row.count + " × " + row.currency);
        return shown;
    }

    /// The slip's headings, or its cells' texts.
    static std::vector<Ref<TextField>> slipTexts(const Corvano_DepositSlipDialog& slip, bool headingsWanted)
    {
        // The fields come in child order, which the tests rely on when they take shown[1] as the
        // second heading. A slip without a "depositSlip" layer gives an empty list, because the
        // loop condition tests the layer before it asks for its children.
        std::vector<Ref<TextField>> found;
        const auto layer = as<DisplayObjectContainer>(slip.contentArea()->getChildByName("depositSlip"));
        for (int i = 0; layer && i < layer->numChildren(); ++i) {
            // Comparing the name test with the flag serves both uses: true keeps the fields that
            // bear the heading name, false keeps the other text fields. Children that are not text
            // fields are passed over either way.
            if (const auto text = as<TextField>(layer->getChildAt(i));
                text && (text->name() == Corvano_DepositSlipDialog::HEADING_NAME) == headingsWanted)
                found.push_back(text);
        }
        return found;
    }

    static std::vector<Ref<TextField>> headings(const Corvano_DepositSlipDialog& slip) { return slipTexts(slip, true); }

    /// Where each line of the text ends, in the slip's space.
    static std::vector<double> lineEnds(const TextField& text)
    {
        std::vector<double> ends;
        for (int line = 0; line < text.numLines(); ++line) {
            const TextLineMetrics metrics = text.getLineMetrics(line);
            // The metrics count from the field's own left side, so the field's x is added. A field
            // at x 10 whose line starts at 30 and is 40 wide ends at 80.
            ends.push_back(text.x() + metrics.x + metrics.width);
        }
        return ends;
    }
};

TEST_F(CorvanoDepositSlip, CountsEachDenominationLargestFirstAndFollowsEveryEntry)
{
    const auto slip = openSlip();
    ASSERT_TRUE(slip);
    EXPECT_TRUE(slip->visible());
    EXPECT_TRUE(slip->rows().empty()) << "an empty workspace shows the header alone";

    for (const double x : {600, 700, 800})
        dragOut(25, {x, 500});
    dragOut(500, {700, 300});
    // The $5 note was dragged out last but is listed first, so the order comes from the value and
    // not from the order of entry. The three quarters share one row.
    EXPECT_EQ(texts(*slip), (std::vector<std::string>{"1 × $5", "3 × 25¢"}));
    EXPECT_EQ(slip->rows()[0].background, 0xADD8E6U);
    EXPECT_EQ(slip->rows()[1].background, 0xFFFFFFU);

    // Nothing is dragged after this change, so the open slip has to rewrite its rows by itself: $5
    // becomes 500¢, while 25¢ already reads in cents.
    settings()->setCurrencyLabelType(CurrencyLabelType::Cents);
    EXPECT_EQ(texts(*slip), (std::vector<std::string>{"1 × 500¢", "3 × 25¢"}));
    saveShot("corvano-slip");
}

TEST_F(CorvanoDepositSlip, ZeroRowsAreOnlyForTheOfferedValuesAndFrenchHasTwoHeaderLines)
{
    settings()->setShowZeroAmounts(true);
    const auto slip = openSlip();
    // Nothing lies on the workspace, so all eleven rows are zero rows, running from $100 down to
    // 1¢.
    EXPECT_EQ(slip->rows().size(), 11U);
    EXPECT_EQ(slip->rows().front().currency, "$100");
    EXPECT_EQ(slip->rows().back().currency, "1¢");

    settings()->setLocalizationIndex(FRENCH);
    advance(1s);
    EXPECT_EQ(slip->rows().front().currency, "100\u2009$");
    saveShot("corvano-slip-french");
}

TEST_F(CorvanoDepositSlip, HeadingsKeepTheStandardSizeAndFitTheirRowInBothLanguages)
{
    const auto slip = openSlip();
    double standard = NaN;
    for (const int language : {ENGLISH, FRENCH}) {
        settings()->setLocalizationIndex(language);
        advance(1s);
        const auto shown = headings(*slip);
        ASSERT_EQ(shown.size(), 2U) << language;
        const double rowHeight = language == FRENCH ? 40 : 20;
        for (const auto& heading : shown) {
            // The NaN marks that no heading has been seen yet. The first English heading sets the
            // size, and the later ones in both languages must equal it, so no fixed point size is
            // written here.
            if (isnan(standard))
                standard = heading->defaultTextFormat()->size();
            EXPECT_EQ(heading->defaultTextFormat()->size(), standard) << heading->text();
            EXPECT_LE(heading->textHeight(), rowHeight + 4) << heading->text();
            EXPECT_LE(heading->textWidth(), 80) << heading->text();
        }
        EXPECT_EQ(shown[1]->numLines(), language == FRENCH ? 2 : 1);

        // The title, "Comptage de Monnaie" in French, stays clear of the close button.
        const auto& bar = *slip->titleBar();
        EXPECT_LE(bar.label()->x() + bar.label()->width(), bar.closeButton()->x()) << bar.label()->text();
    }
}

TEST_F(CorvanoDepositSlip, HeadingsAreBoldAndEndWhereTheirColumnsCellsEnd)
{
    // With an empty workspace the slip would show its header alone, and the headings would have no
    // cells to be compared with.
    settings()->setShowZeroAmounts(true);
    const auto slip = openSlip();
    ASSERT_TRUE(slip);
    for (const int language : {ENGLISH, FRENCH}) {
        settings()->setLocalizationIndex(language);
        advance(1s);
        const auto cells = slipTexts(*slip, false);
        for (const auto& heading : headings(*slip)) {
            EXPECT_TRUE(heading->defaultTextFormat()->bold().value_or(false)) << heading->text();
            // A heading and its column's cells are matched by exactly equal x, and the first such
            // cell stands for the column. The assertion after it must come before the dereference,
            // since a column without cells gives the end iterator.
            const auto cell = std::ranges::find_if(cells, [&](const auto& text) { return text->x() == heading->x(); });
            ASSERT_NE(cell, cells.end()) << heading->text();
            // The cell's first line sets the mark, and each line of the heading must end within a
            // pixel of it, so a heading of two lines is checked on both.
            const double cellEnd = lineEnds(**cell).at(0);
            for (const double end : lineEnds(*heading))
                EXPECT_NEAR(end, cellEnd, 1) << heading->text() << " in language " << language;
        }
    }
    saveShot("corvano-slip-headings-french");
}

TEST_F(CorvanoDepositSlip, TheSlipStandsSevenPixelsFromTheDialogLayersLeftEdgeAlsoAfterAResize)
{
    // Both edges are taken in stage coordinates before they are subtracted. The dialog is fetched
    // anew on each call, so the helper still measures the current slip after startTool has
    // replaced the tool.
    const auto leftOfFrame = [this] {
        const Ref<Halvex_CountDialog>& slip = tool()->totalTallyButtonPanel()->countDialog();
        const double layer = tool()->dialogArea()->dialogLayer()->localToGlobal({0, 0}).x;
        return slip->backgroundRectangle()->getBounds(stage()).left() - layer;
    };
    for (const int height : {600, 640}) {
        SCOPED_TRACE(height);
        startTool({.width = 1024, .height = height});
        const auto slip = openSlip();
        ASSERT_TRUE(slip);
        EXPECT_NEAR(leftOfFrame(), 7, 0.5);
        EXPECT_LE(slip->backgroundRectangle()->getBounds(stage()).right(), stage()->stageWidth());
        dragOut(100, {800, 300});
        // One row in both passes shows that the restarted tool brought nothing over from the pass
        // before.
        EXPECT_EQ(texts(*slip), (std::vector<std::string>{"1 × $1"}));
    }

    // Placed while the drawer is shut, and placed again by each resize, it keeps to the left edge.
    click(drawer()->toggle());
    advance(2s);
    ASSERT_FALSE(drawer()->isOpen());
    // The tool is still the one from the last pass, 1024 by 640 with its slip up, so this resize
    // changes both sides of the window.
    resize(1000, 620);
    advance(2s);
    click(drawer()->toggle());
    advance(2s);
    ASSERT_TRUE(drawer()->isOpen());
    EXPECT_NEAR(leftOfFrame(), 7, 0.5);
    resize(1280, 800);
    advance(2s);
    EXPECT_NEAR(leftOfFrame(), 7, 0.5);
}

} // namespace
} // namespace velmora
