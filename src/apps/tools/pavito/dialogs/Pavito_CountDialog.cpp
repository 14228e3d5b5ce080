/*
 * Counts the tiles of a layer by colour and shows each count beside a cell of its colour. The
 * tally is made first, sorted and cut to the row limit, and the rows are then laid downwards from
 * the current y position. A row that carries folded colours is the gathered one, and it gets a
 * ribbon of those colours with a label in place of a plain cell. A change of language builds the
 * count again.
 */
#include "apps/tools/pavito/dialogs/Pavito_CountDialog.h"

#include "apps/tools/pavito/Pavito.h"
#include "apps/tools/pavito/settings/Pavito_Localization.h"
#include "apps/tools/pavito/workspace/Pavito_Tile.h"
#include "core/display/shapes/Rectangle1.h"
#include "core/display/shapes/RectangleFractionRibbon1.h"
#include "core/text/TextFieldFitted1.h"
#include "core/ui/buttons/CheckBox1.h"
#include "core/utils/kyColour.h"

namespace velmora {

namespace {

constexpr Colour CELL_BACKGROUND = 0xFFFFFF;

} // namespace

DESCRIBE(Pavito_CountDialog) {}

void Pavito_CountDialog::construct()
{
    Super::construct();
    // Both entries are the same, so the alternation by row number below gives each count cell the
    // same background.
    setBackgroundColours({CELL_BACKGROUND, CELL_BACKGROUND});
}

std::vector<Pavito_CountDialog::Tally> Pavito_CountDialog::tallyTiles(const Ref<DisplayObjectContainer>& objectLayer)
{
    std::vector<Tally> tallies;
    for (int index = 0; objectLayer && index < objectLayer->numChildren(); ++index) {
        // Children of the layer that are not tiles are passed over and do not count.
        const auto tile = as<Pavito_Tile>(objectLayer->getChildAt(index));
        if (!tile)
            continue;
        const auto found = std::ranges::find(tallies, tile->elementColour(), &Tally::colour);
        if (found == tallies.end())
            tallies.push_back({tile->elementColour(), 1, {}});
        else
            ++found->count;
    }
    // The sort is stable, so colours with equal counts stay in the order in which the layer first
    // showed them.
    std::ranges::stable_sort(tallies, std::greater{}, &Tally::count);
    if (tallies.size() <= MOST_ROWS)
        return tallies;

    Tally other;
    // Walks from the smallest count upwards and stops before the six largest. With 9 colours it
    // folds 3 and leaves 6 rows plus the gathered one; with 8 it folds 2, so the gathered row
    // never stands for a single colour.
    for (auto entry = tallies.rbegin(); entry != tallies.rend() - (MOST_ROWS - 1); ++entry) {
        other.count += entry->count;
        other.folded.emplace_back(entry->colour, entry->count);
    }
    tallies.resize(MOST_ROWS - 1);
    // Added after the sort, so this row stays last even when its sum exceeds the counts above it.
    tallies.push_back(other);
    return tallies;
}

void Pavito_CountDialog::buildContentArea()
{
    if (noHitRectangle())
        noHitRectangle()->setVisible(false);
    Super::buildContentArea();
}

void Pavito_CountDialog::createCountFields(const Ref<DisplayObjectContainer>& objectLayer, bool, bool)
{
    if (!zeroAmountText())
        return;
    zeroAmountText()->setVisible(false);
    if (zeroAmountsCheckBox())
        zeroAmountsCheckBox()->setVisible(false);
    const std::vector<Tally> tallies = tallyTiles(objectLayer);
    for (std::size_t row = 0; row < tallies.size(); ++row) {
        addColourRow(tallies[row], row);
        setYPos(yPos() + ROW_HEIGHT);
    }
}

void Pavito_CountDialog::addColourRow(const Tally& tally, std::size_t rowNumber)
{
    addCell(quantityX(), quantityWidth(), std::to_string(tally.count), textFormatLabel(),
            {{"background", true},
             {"backgroundColor", backgroundColours()[rowNumber % 2]},
             {"textFormatInit", Bag{{"align", "right"}}}});
    // The gathered row's own colour stays at its default of 0, so the folded list, not the colour,
    // tells the two kinds of row apart.
    if (tally.folded.empty())
        addCell(valueX(), valueWidth(), "", textFormatLabel(),
                {{"background", true}, {"backgroundColor", tally.colour}});
    else
        addOtherCell(tally);
}

void Pavito_CountDialog::addOtherCell(const Tally& tally)
{
    std::vector<ColourBand> bands;
    for (const auto& [colour, count] : tally.folded)
        bands.push_back({colour, static_cast<double>(count)});
    DisplayObject1::create<RectangleFractionRibbon1>(countContainer(), {{"x", valueX()},
                                                                        {"y", yPos()},
                                                                        {"drawWidth", valueWidth()},
                                                                        {"drawHeight", ROW_HEIGHT},
                                                                        {"coloursArray", bands}});
    const Ref<Pavito> root = as<Pavito>(toolTarget());
    const std::string& label = root->localized(root->tileLocalization()->tileTotal.other);
    // The label is made twice, white one pixel right and down and then black, so that it can be
    // read on light and dark bands alike.
    const auto edge = addCell(valueX() + 1, valueWidth(), label, textFormatLabel(),
                              {{"textFormatInit", Bag{{"align", "right"}}}, {"textColor", kyColour::WHITE}});
    edge->setY(yPos() + 1);
    addCell(valueX(), valueWidth(), label, textFormatLabel(),
            {{"textFormatInit", Bag{{"align", "right"}}}, {"textColor", kyColour::BLACK}});
    countContainer()->addChild(edge);
}

void Pavito_CountDialog::switchLanguage()
{
    Super::switchLanguage();
    const Ref<Pavito> root = as<Pavito>(toolTarget());
    setTitle(root->localized(root->tileLocalization()->total.tooltips.objectCount));
    // The gathered row's label is text inside the rows, so they have to be made again in the new
    // language.
    createCount(false);
}

} // namespace velmora
