/*
 * Builds the column of cloner tiles and keeps their colours, shape and tooltips in step with the
 * settings. draw() discards the old cloners, frame and tooltips and lays out new ones from top to
 * bottom, each at the running y left by the tile before it. The other methods change the standing
 * cloners in place through the base class's array, so they have nothing to work on until draw()
 * has run. Tooltip text and offset hang on one key, read from the current palette type at each
 * call, so that setting must change before the cloners are recoloured.
 */
#include "apps/tools/pavito/drawer/Pavito_Display.h"

#include "apps/appKit/buttons/App_ToolTip1.h"
#include "apps/tools/pavito/Pavito.h"
#include "apps/tools/pavito/drawer/Pavito_ColourButtonArrayPanel1.h"
#include "apps/tools/pavito/drawer/Pavito_SelectionPanel.h"
#include "apps/tools/pavito/settings/Pavito_Localization.h"
#include "apps/tools/pavito/settings/Pavito_Settings.h"
#include "apps/tools/pavito/workspace/Pavito_Tile.h"
#include "core/display/shapes/Rectangle1.h"
#include "core/events/ToolTipEvent.h"

namespace velmora {

namespace {

constexpr double FRAME_WIDTH_PER_TILE = 1.2;
/// From one cloner to the next, per tile side.
constexpr double CLONER_STEP = 1.3;
constexpr std::string_view TILES_KEY = "tiles";
constexpr std::string_view HINT_KEY = "clonerHint";

} // namespace

DESCRIBE(Pavito_Display) {}

Ref<Pavito> Pavito_Display::tileRoot() const
{
    return as<Pavito>(toolTarget());
}

std::string Pavito_Display::toolTipKey() const
{
    return std::string(tileRoot()->tileSettings()->colourPaletteType() == Pavito_Settings::FEW ? TILES_KEY : HINT_KEY);
}

void Pavito_Display::draw()
{
    const Ref<Pavito> root = tileRoot();
    const Ref<Pavito_Settings> settings = root->tileSettings();
    const double size = settings->elementSize();
    const std::size_t count = settings->standardColourArray().size();
    // Filled before the loop because addToolTip() reads it: operator[] on a missing key would
    // insert 0. With a button size of 40 the two offsets are 50 and 70.
    offsetYLookup_ = {{std::string(TILES_KEY), 1.25 * root->buttonSize()},
                      {std::string(HINT_KEY), 1.75 * root->buttonSize()}};

    clearCloners();
    if (const Ref<Rectangle1> old = backgroundRectangle())
        old->removeFromParent();
    // The tooltips are created on the tool root and not in the frame, so they are removed one by
    // one here.
    for (const Ref<App_ToolTip1>& tip : cloneElementToolTipArray_)
        tip->removeFromParent();
    cloneElementToolTipArray_.clear();
    // The height has one step more than there are cloners: six tiles of size 50 give 7 * 50 * 1.3
    // = 455, and the selection panel puts the multiplier picker in that last step. The width of 60
    // leaves 5 on either side of a tile.
    const auto frame = DisplayObject1::create<Rectangle1>(this, {{"drawWidth", FRAME_WIDTH_PER_TILE * size},
                                                                 {"drawHeight", (count + 1) * size * CLONER_STEP},
                                                                 {"fillType", FillType::None},
                                                                 {"outlineAlpha", 0}});
    setBackgroundRectangle(frame);

    setCurrentY(0);
    const std::size_t row = Pavito_Settings::paletteIndex(settings->colourPaletteType());
    const Pavito_Settings::ClonerColours& colours = settings->clonerColoursArray();
    for (std::size_t i = 0; i < count; ++i) {
        // A palette with no such row or too few colours gives white tiles instead of an index out
        // of range.
        const Colour colour = row < colours.size() && i < colours[row].size() ? colours[row][i] : kyColour::WHITE;
        const auto cloner =
            DisplayObject1::create<Pavito_Tile>(frame, {{"x", (frame->drawWidth() - size) / 2},
                                                        {"y", currentY()},
                                                        {"elementSize", size},
                                                        {"elementColour", colour},
                                                        {"elementOutlineThickness", settings->objectOutlineThickness()},
                                                        {"rectEllipsePercent", settings->tileEllipsePercent()},
                                                        {"mouseEnabled", true},
                                                        {"buttonMode", true},
                                                        {"toolTarget", root}});
        if (root->showToolTips())
            addToolTip(cloner);
        addCloning(cloner);
        // Steps by the tile's own height and not by the size setting, so a tile that measures 52
        // puts the next one 67.6 further down.
        setCurrentY(currentY() + CLONER_STEP * cloner->height());
        lastElement_ = cloner;
    }
}

void Pavito_Display::addToolTip(const Ref<Pavito_Tile>& cloner)
{
    const std::string key = toolTipKey();
    const auto& texts = tileRoot()->tileLocalization()->clonerTooltips;
    const TextPair& text = key == TILES_KEY ? texts.tiles : texts.clonerHint;
    cloneElementToolTipArray_.push_back(App_ToolTip1::createToolTip(
        tileRoot(), {{"buttonTarget", cloner}, {"text", tileRoot()->localized(text)}, {"offsetY", offsetYLookup_[key]}},
        Align::Left, VAlign::Bottom));
    cloneElementToolTipArray_.back()->addEventListener(ToolTipEvent::TOOLTIP_SHOWN, this,
                                                       &Pavito_Display::hideToolTipOverColours);
}

void Pavito_Display::hideToolTipOverColours(ToolTipEvent& event)
{
    const auto tip = event.target<App_ToolTip1>();
    const Ref<Pavito_SelectionPanel> drawer = tileRoot()->tileSelectionPanel();
    const auto& colours = drawer ? drawer->colourButtonArrayPanel() : nullptr;
    // Both tests are needed, as a panel taken off the display list can still have its visible flag
    // set.
    if (tip && colours && colours->visible() && colours->stage())
        tip->setVisible(false);
}

// Serves a change of language as well as of colour set, so it sets text and offset together. The
// offsets are those of the last draw().
void Pavito_Display::retextToolTips()
{
    const std::string key = toolTipKey();
    const auto& texts = tileRoot()->tileLocalization()->clonerTooltips;
    const std::string& text = tileRoot()->localized(key == TILES_KEY ? texts.tiles : texts.clonerHint);
    for (const Ref<App_ToolTip1>& tip : cloneElementToolTipArray_) {
        tip->setText(text);
        tip->setOffsetY(offsetYLookup_[key]);
    }
}

bool Pavito_Display::addCloning(const Ref<Pavito_Tile>& cloner)
{
    addCloner(cloner, tileRoot()->toolSettings()->clickSelectionToConfigure());
    return true;
}

Ref<Pavito_Tile> Pavito_Display::getElement(int index) const
{
    const auto& cloners = cloneElementArray();
    if (index < 0 || index >= static_cast<int>(cloners.size()))
        return nullptr;
    return as<Pavito_Tile>(cloners[static_cast<std::size_t>(index)]);
}

Ref<Halvex_Element> Pavito_Display::getCloneAtPosition(unsigned position)
{
    // Positions count from 1 and indices from 0: position 6 is index 5. Position 0 is answered
    // here, before the subtraction could wrap, and one past the last gets null from getElement().
    return position == 0 ? nullptr : getElement(static_cast<int>(position) - 1);
}

void Pavito_Display::updateTileShape(double share)
{
    for (const Ref<Halvex_Element>& cloner : cloneElementArray()) {
        if (const auto tile = as<Pavito_Tile>(cloner)) {
            tile->setRectEllipsePercent(share);
            tile->draw();
        }
    }
}

void Pavito_Display::updateColourPaletteType(const std::vector<Colour>& colours)
{
    const auto& cloners = cloneElementArray();
    // Stops at the shorter of the two lists, so surplus cloners keep their colour.
    for (std::size_t i = 0; i < cloners.size() && i < colours.size(); ++i) {
        const auto tile = as<Pavito_Tile>(cloners[i]);
        if (!tile || tile->elementColour() == colours[i])
            continue;
        tile->setElementColour(colours[i]);
        tile->draw();
    }
    // Done even when no colour changed, since a new palette type can call for the other text.
    if (tileRoot()->showToolTips())
        retextToolTips();
}

} // namespace velmora
