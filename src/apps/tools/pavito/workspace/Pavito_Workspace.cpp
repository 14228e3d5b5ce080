/*
 * Lays out the tile grid and keeps tiles, their highlights and the settings in step. Offsets are
 * worked out from the buttons, the annotation panel and the drawer, so that the numbers stay
 * readable. Tiles from the keyboard are cloned from a drawer cloner, multiplied, placed by grid
 * cell, selected and then recorded as one batch. Tiles joining the workspace are brought to the
 * present size, outline and alpha, and shape changes go through one shared rule for both asking
 * and applying.
 */
#include "apps/tools/pavito/workspace/Pavito_Workspace.h"

#include "apps/appKit/panels/App_AnnotationButtonPanel.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/appKit/selection/App_MultiSelectObjects.h"
#include "apps/tools/halvex/drawer/Halvex_Display.h"
#include "apps/tools/pavito/Pavito.h"
#include "apps/tools/pavito/drawer/Pavito_SelectionPanel.h"
#include "apps/tools/pavito/settings/Pavito_Settings.h"
#include "apps/tools/pavito/workspace/Pavito_Grid.h"
#include "apps/tools/pavito/workspace/Pavito_Tile.h"
#include "platform/system/Sound.h"

// Layout, multiplier copies, the keyboard add, highlights and shapes.

namespace velmora {

namespace {

/// The room for the grid's numbers, per pixel of button.
constexpr double LABEL_ROOM_PER_BUTTON = 11.75 / 48;
constexpr double DRAWER_WIDTHS_LEFT_FREE = 1.4;
constexpr double OTHER_MARGINS = 5;
/// The line round the drawer's tab.
constexpr double TAB_OUTLINE = 1;
constexpr int HUNDRED = 100;
constexpr int TEN = 10;
constexpr int ROW_OF_FIVE = 5;
constexpr double SMALLEST_ROW_STEP = 3;

} // namespace

DESCRIBE(Pavito_Workspace) {}

Ref<Pavito> Pavito_Workspace::tileRoot() const
{
    return as<Pavito>(toolTarget());
}

// Collects references in layer order and passes over children of other kinds. The list is empty
// when there is no object layer.
Pavito_Workspace::Tiles Pavito_Workspace::tilesOnLayer() const
{
    Tiles tiles;
    if (!objectLayer())
        return tiles;
    for (int index = 0; index < objectLayer()->numChildren(); ++index) {
        if (const auto tile = as<Pavito_Tile>(objectLayer()->getChildAt(index)))
            tiles.push_back(tile);
    }
    return tiles;
}

void Pavito_Workspace::drawGrid()
{
    Super::drawGrid();
    // Keeps the typed reference that the keyboard add and the ×100 layout need for cell positions.
    if (const auto tileGrid = as<Pavito_Grid>(grid()))
        ctGrid_ = tileGrid;
}

void Pavito_Workspace::calculateGridOffsets()
{
    const Ref<Pavito> root = tileRoot();
    // A button of 48 gives 11.75, rounded to 12.
    const double labelRoom = round(LABEL_ROOM_PER_BUTTON * root->buttonSize());
    const Ref<App_AnnotationButtonPanel> annotationButtons = root->annotationButtonPanel();
    // With a label room of 12 and an annotation panel 40 high, the grid starts at 64. Without the
    // panel, a margin of 10 and a button of 48 give 78.
    const double yOffset =
        annotationButtons ? 2 * labelRoom + annotationButtons->height() : 3 * root->margin() + root->buttonSize();
    const Ref<Halvex_SelectionPanel> drawer = root->selectionPanel();
    double xOffset = labelRoom;
    if (drawer)
        xOffset += DRAWER_WIDTHS_LEFT_FREE * drawer->drawWidth();
    // Leaves space for a selection highlight that reaches beyond a tile in the first column.
    if (root->multiSelector())
        xOffset += root->multiSelector()->highlightBoundsDifferential() + 1;
    // Rounded up, the room beside the tab keeps every number wholly clear of it.
    setGridXOffset(drawer ? max(round(xOffset), std::ceil(roomBesideTab(*drawer, yOffset))) : round(xOffset));
    setGridYOffset(round(yOffset));
    setGridOtherMargin(OTHER_MARGINS * root->margin());
}

// Finds the lowest row that still touches the tab, since row numbers grow downwards and the widest
// one decides the room. The answer 0 means that the tab sets no demand, and the caller's maximum
// then keeps its own offset.
double Pavito_Workspace::roomBesideTab(const Halvex_SelectionPanel& drawer, double yOffset) const
{
    const double cell = gridCellSize();
    const double tab = drawer.toggleWidth();
    // Written as a negation so that a NaN cell size is turned away together with zero and negative
    // ones.
    if (!(cell > 0) || isnan(tab))
        return 0;
    // The tab stands at the middle of the drawer's right edge; the lowest row beside it has the widest number there.
    const double tabBottom = drawer.y() + (drawer.drawHeight() + drawer.toggleHeight()) / 2 - y() - yOffset;
    // The grid may end above the tab's bottom, so the row is capped. If the tab ends 286 below the
    // grid's top, cells of 48 give ceil(5.96) = 6; a grid of 10 rows keeps 6, one of 4 rows gives
    // 4.
    const double rows = std::floor((drawHeight() - OTHER_MARGINS * tileRoot()->margin() - yOffset) / cell);
    const int lowestRowBesideTab = toInt(min(rows, std::ceil(tabBottom / cell)));
    if (lowestRowBesideTab < 1)
        return 0;
    // Uses the static size because the grid for these offsets need not be drawn yet.
    const double size = Pavito_Grid::labelFontSize(*tileRoot(), cell, cell);
    return drawer.drawWidth() + tab + TAB_OUTLINE / 2 + Pavito_Grid::labelWidth(lowestRowBesideTab, size);
}

double Pavito_Workspace::getGridWidth(const Ref<Halvex_Element>&) const
{
    return 1;
}

double Pavito_Workspace::getGridHeight(const Ref<Halvex_Element>&) const
{
    return 1;
}

// Grid places count from 0, so 10 columns make 9 the last one. Only the far edges are limited
// here; answers whether the element was beyond one of them.
bool Pavito_Workspace::enforceMaxGrid(const Ref<Halvex_Element>& element, const Ref<GridRectangular1>& grid)
{
    if (tileRoot()->loadInProgress())
        return false;
    const double lastColumn = grid->maxGridX() - 1;
    const double lastRow = grid->maxGridY() - 1;
    // Must be read before the clamping, after which the answer would be false.
    const bool moved = element->gridX() > lastColumn || element->gridY() > lastRow;
    element->setGridX(min(element->gridX(), lastColumn));
    element->setGridY(min(element->gridY(), lastRow));
    return moved;
}

// The base counts as the first tile, so ×5 makes four copies, and a multiplier of 1 or less makes
// none. With a container the copies also receive column and row as grid places, which the caller
// uses to position them; without one they become children of the base.
Halvex_Workspace::Elements Pavito_Workspace::makeMultipleCopies(const Ref<Halvex_Element>& baseElement,
                                                                const Ref<DisplayObjectContainer>& container)
{
    const Ref<Pavito> root = tileRoot();
    const Ref<Pavito_Settings> settings = root->tileSettings();
    const int copies = toInt(settings->multiplier());
    Elements made;
    if (copies <= 1)
        return made;

    const double width = baseElement->separationWidth();
    const double height = baseElement->separationHeight();
    double rowGap = 0;
    const double room = max(0.0, root->appHeight() - 2 * root->buttonSize());
    // When two rows do not fit, the gap turns negative and the rows overlap. With a height of 300
    // and a room of 504 the gap is 204 - 300 = -96, so rows step by 204 and the second ends at
    // 504. The step never falls below 3.
    if (2 * height + root->buttonSize() / 4 > room)
        rowGap = max(SMALLEST_ROW_STEP, room - height) - height;
    const int perRow = copies == TEN || copies == HUNDRED ? TEN : ROW_OF_FIVE;

    // A block of 10 × 10 needs ten cells right of and below its start, so the base is pulled back
    // if it stands too far along. With 25 columns of 24 from 150, its x is at most 150 + 15 × 24 =
    // 510.
    if (copies == HUNDRED && ctGrid_) {
        baseElement->setX(
            min(baseElement->x(), ctGrid_->xOffset() + (ctGrid_->maxGridX() - TEN) * ctGrid_->cellWidth()));
        baseElement->setY(
            min(baseElement->y(), ctGrid_->yOffset() + (ctGrid_->maxGridY() - TEN) * ctGrid_->cellHeight()));
    }

    const Ref<DisplayObjectContainer> parent = container ? container : Ref<DisplayObjectContainer>(baseElement);
    // A preview rides inside its base, which already shows at the object alpha; the drop multiplies the two.
    const double alpha = container ? settings->objectAlpha() : 1;
    const Bag looks{{"alpha", alpha}, {"elementOutlineThickness", settings->objectOutlineThickness()}};
    for (int k = 1; k < copies; ++k) {
        // In rows of five, k = 7 falls in column 2 of row 1; k = 0 is the base's own place.
        const int column = k % perRow;
        const int row = k / perRow;
        const auto copy = baseElement->clone<Halvex_Element>(parent, looks);
        copy->setX(column * width);
        copy->setY(row * (height + rowGap));
        if (container) {
            copy->setGridX(column);
            copy->setGridY(row);
        } else {
            copy->freeLastSpot();
        }
        made.push_back(copy);
    }
    return made;
}

// The order matters: the old selection is cleared first, the base is placed and selected, then its
// copies are placed and selected, and the snap, count and history follow once all the tiles stand
// on the grid.
void Pavito_Workspace::addTileFromPosition(unsigned position)
{
    const Ref<Pavito> root = tileRoot();
    const Ref<Pavito_SelectionPanel> drawer = root->tileSelectionPanel();
    const Ref<Halvex_Element> cloner = drawer ? drawer->halvexDisplay()->getCloneAtPosition(position) : nullptr;
    if (!cloner || !ctGrid_)
        return warn("no cloner at ", position, " or no grid to put its tiles on");
    root->deselectAll(true, true, true);

    const auto base = cloner->clone<Halvex_Element>(objectLayer(), {{"alpha", root->toolSettings()->objectAlpha()}});
    ctGrid_->placeObjectByGridCoordinates(base, 0, 0);
    const Ref<App_MultiSelectObjects> selection = root->multiSelector()->appMultiSelectObjects();
    selection->registerAndSelectObjects({base}, true, false);

    Elements added = makeMultipleCopies(base, objectLayer());
    App_MultiSelectObjects::Elements copies;
    for (const Ref<Halvex_Element>& copy : added) {
        // Replaces the pixel position from `makeMultipleCopies` with that of the real cell.
        ctGrid_->placeObjectByGridCoordinates(copy, copy->gridX(), copy->gridY());
        copies.push_back(copy);
    }
    selection->registerAndSelectObjects(copies, true, false);
    selection->snapSelectedObjectsToGrid(base);

    // The base joins the list only now, as it was placed and registered before the loop, so that
    // history records it together with its copies.
    added.push_back(base);
    // Sets the scale only while it is still unset, leaving an earlier value alone.
    if (isnan(currentObjectScaleX()))
        setCurrentObjectScaleX(base->scaleX());
    updateCount();
    addNewToHistory(added, "keyboardAddNew");
}

void Pavito_Workspace::afterSnap(const Elements& elements)
{
    const Ref<App_MultiSelect> selector = tileRoot()->multiSelector();
    if (!selector)
        return;
    // The whole loop is handed over as one callback, so the selector handles these highlights as a
    // group.
    selector->placeHighlightsTogether([&] {
        for (const Ref<Halvex_Element>& element : elements)
            selector->positionHighlight(element);
    });
}

// Empties the top layer entirely. Removing at index 0 works because the remaining children move
// down; a rising index would skip some of them.
void Pavito_Workspace::deleteAllHighlights()
{
    while (topMostLayer()->numChildren() > 0)
        topMostLayer()->removeChildAt(0);
}

void Pavito_Workspace::removeHighlight(const Ref<App_Element>& element) const
{
    if (const Ref<Sprite> highlight = element->myHighlight(); highlight && highlight->parent())
        highlight->removeFromParent();
}

// The highlight is not a child of the element, so the base class's removal would not carry it
// along.
void Pavito_Workspace::removeElement(const Ref<App_Element>& element)
{
    removeHighlight(element);
    Super::removeElement(element);
}

// Fits a tile to the present settings after the base class has added it. Size and outline need a
// redraw, done once for both; elements that are not tiles are left as the base class set them.
void Pavito_Workspace::addElement(const Ref<App_Element>& element)
{
    Super::addElement(element);
    const auto tile = as<Pavito_Tile>(element);
    if (!tile)
        return;
    const Ref<Pavito_Settings> settings = tileRoot()->tileSettings();
    bool redraw = false;
    if (tile->elementSize() != settings->elementSize()) {
        tile->setElementSize(settings->elementSize());
        redraw = true;
    }
    const double outline = settings->objectOutlineThickness();
    // NaN never equals itself, so two unset outlines are compared separately; otherwise such a
    // tile would be redrawn each time it is added.
    if (!(tile->elementOutlineThickness() == outline || (isnan(outline) && isnan(tile->elementOutlineThickness())))) {
        tile->setElementOutlineThickness(outline);
        redraw = true;
    }
    if (redraw) {
        tile->draw();
        // The tile's drawn size or outline has changed, so its highlight is drawn again to match.
        if (const Ref<App_MultiSelect> selector = tileRoot()->multiSelector())
            selector->drawHighlight(tile);
    }
    if (tile->alpha() != settings->objectAlpha())
        tile->setAlpha(settings->objectAlpha());
}

// Without `applyToWorkspace`, a new share reaches only tiles that are already rounded, and only if
// it is rounded too: 0.66 follows to 0.5, but a square at 0 stays square. A tile that already has
// the share never counts as changing.
bool Pavito_Workspace::followsShape(const Pavito_Tile& tile, double share, bool applyToWorkspace)
{
    const double current = tile.rectEllipsePercent();
    if (current == share)
        return false;
    const auto rounded = [](double value) { return value > 0 && value < 1; };
    return applyToWorkspace || (rounded(share) && rounded(current));
}

// Asks the same rule that `updateTileShape` applies, so a true answer means that the update would
// change at least one tile.
bool Pavito_Workspace::existingTilesNeedingToChangeShape(double share, bool applyToWorkspace) const
{
    if (!objectLayer()) {
        warn("no object layer to reshape");
        return false;
    }
    const Tiles tiles = tilesOnLayer();
    return std::ranges::any_of(
        tiles, [&](const Ref<Pavito_Tile>& tile) { return followsShape(*tile, share, applyToWorkspace); });
}

// Tiles that keep their shape are left out of the answer, and without an object layer it is empty.
Pavito_Workspace::Tiles Pavito_Workspace::updateTileShape(double share, bool applyToWorkspace)
{
    Tiles changed;
    if (!objectLayer()) {
        warn("no object layer to reshape");
        return changed;
    }
    for (const Ref<Pavito_Tile>& tile : tilesOnLayer()) {
        if (!followsShape(*tile, share, applyToWorkspace))
            continue;
        // Set before drawing, because `draw` takes the corners from this share.
        tile->setRectEllipsePercent(share);
        tile->draw();
        changed.push_back(tile);
    }
    return changed;
}

} // namespace velmora
