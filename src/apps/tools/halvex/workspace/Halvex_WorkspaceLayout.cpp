/*
 * Keeps one grid in step with the settings, and the elements in step with that grid. Each draw
 * ends in drawGrid, which computes the offsets, packs them into a Bag and replaces the shown grid
 * when the Bag no longer matches it. The annotation layer, the gesture slop, the multi-selector
 * and the image catalogue then take over the result. A zoom change runs drawGrid first, redraws
 * the elements at the new size and only then chooses how to place them. The footprint and overhang
 * methods measure in cells of the current grid, so their answers hold only until the next
 * drawGrid.
 */
#include "annotation/ui/panel/kyCanvas_panel.h"
#include "apps/appKit/history/App_History.h"
#include "apps/appKit/panels/App_AnnotationButtonPanel.h"
#include "apps/appKit/pictures/App_ImageLayer.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/tools/halvex/Halvex.h"
#include "apps/tools/halvex/settings/Halvex_Settings.h"
#include "apps/tools/halvex/workspace/Halvex_Element.h"
#include "apps/tools/halvex/workspace/Halvex_Grid.h"
#include "apps/tools/halvex/workspace/Halvex_Workspace.h"
#include "core/ui/pictures/ImageCatalog.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/input/Gesture.h"
#include "platform/system/Sound.h"

// The workspace itself: its layers, its grid, and the relays through which settings reach the grid and the elements.

namespace velmora {

namespace {

constexpr double SMALLEST_ELEMENT_SIZE = 4;
constexpr double NOMINAL_WIDTH = 800;
constexpr double NOMINAL_HEIGHT = 700;

} // namespace

DESCRIBE(Halvex_Workspace)
{
    info.property("toolTarget", &Halvex_Workspace::toolTarget, &Halvex_Workspace::setToolTarget);
    info.field("currentObjectScaleX", &Halvex_Workspace::currentObjectScaleX_);
}

void Halvex_Workspace::construct()
{
    Super::construct();
    // Names in this set need no redraw when a revert puts them back; collectRestoredProperties
    // tests against it.
    MCprops_ = DisplayObject1::instanceProperties();
    setDrawWidth(NOMINAL_WIDTH);
    setDrawHeight(NOMINAL_HEIGHT);
}

void Halvex_Workspace::setToolTarget(const Ref<Halvex>& root)
{
    toolTarget_ = root;
    Super::setAppTarget(as<App>(root));
}

// An app that is not a Halvex still becomes the app target, but toolTarget_ then keeps its former
// value and settings() goes on reading from that one.
void Halvex_Workspace::setAppTarget(const Ref<App>& app)
{
    Super::setAppTarget(app);
    if (const auto root = as<Halvex>(app))
        toolTarget_ = root;
}

Halvex_Settings& Halvex_Workspace::settings() const
{
    return *toolTarget()->toolSettings();
}

// Returns a fresh list in the layer's child order, holding references of its own, so callers can
// remove or restack elements while they walk it.
Halvex_Workspace::Elements Halvex_Workspace::elementsOnLayer() const
{
    Elements elements;
    for (const Ref<DisplayObject>& child : objectLayer()->children())
        if (const auto element = as<Halvex_Element>(child))
            elements.push_back(element);
    return elements;
}

GridRectangular1* Halvex_Workspace::rectangularGrid() const
{
    return dynamic_cast<GridRectangular1*>(grid_.get());
}

void Halvex_Workspace::draw()
{
    listenToWheel();
    setFillColour(settings().workspacesBackgroundColour());
    Super::draw();
    drawGrid();
}

// Without a stage nothing is registered and the flag stays false, so the next draw tries again;
// once it is set, later draws add no second listener.
void Halvex_Workspace::listenToWheel()
{
    if (listeningToWheel_ || !stage())
        return;
    stage()->addEventListener(MouseEvent::MOUSE_WHEEL, this, &Halvex_Workspace::reactToWheel);
    listeningToWheel_ = true;
}

double Halvex_Workspace::calculateGestureSlop(double cellWidth, double defaultSlop) const
{
    // Half a cell caps the slop on fine grids: with a default of 4, cells of 10 give min(5, 8) =
    // 5, and cells of 40 give min(20, 8) = 8.
    return min(cellWidth / 2, 2 * defaultSlop);
}

double Halvex_Workspace::gridCellSize() const
{
    // Rounded to whole pixels, so the divisions need not add up to the element exactly: a size of
    // 50 in 3 divisions gives 17, and three cells span 51.
    return round(settings().elementSize() / settings().gridDivisionsPerElementSize());
}

void Halvex_Workspace::drawGrid()
{
    const double elementSize = settings().elementSize();
    // The negated comparison turns NaN away as well as sizes below 4; a grid already shown then
    // stays as it is.
    if (!(elementSize >= SMALLEST_ELEMENT_SIZE))
        return warn("Warning element size too small");
    // Taken before the old grid can go, because the annotation scale and the test for a moved grid
    // compare with it further down.
    const GridPlacement oldPlacement = gridPlacement();
    const double cellSize = gridCellSize();
    // Must run before getGridInit, which reads the offsets set here.
    calculateGridOffsets();
    const Bag bag = getGridInit(cellSize);
    const bool replaced = grid_ && grid_->parent() && replaceGridIfChanged(bag);
    // replaceGridIfChanged leaves grid_ null, so this builds the first grid and each replacement
    // alike.
    if (!grid_)
        grid_ = DisplayObject1::create<Grid1>(settings().gridClass(), backgroundLayer(), bag);
    if (!grid_)
        return;
    if (const Ref<App_MultiSelect> selector = appTarget()->multiSelector())
        selector->setMultiSelectGrid(as<GridRectangular1>(grid_));
    // Null when the grid class is not a Halvex_Grid; placeAddedObjectOnGrid then warns and places
    // nothing.
    ssGrid_ = as<Halvex_Grid>(grid_);
    moveAnnotationToGrid();
    const double newCellWidth = rectangularGrid() ? rectangularGrid()->cellWidth() : cellSize;
    settings().setGestureSlop(calculateGestureSlop(newCellWidth, Gesture::DEFAULT_SLOP));
    scaleAnnotationWithGrid(oldPlacement.cellWidth, newCellWidth);
    if (replaced && gridMovedWithItsCells(oldPlacement))
        placeElementsOnShownGrid();
    if (const auto rectangular = as<GridRectangular1>(grid_))
        ImageCatalog::instance().setGrid(rectangular);
}

Halvex_Workspace::GridPlacement Halvex_Workspace::gridPlacement() const
{
    const GridRectangular1* grid = rectangularGrid();
    if (!grid)
        return {};
    return {.xOffset = grid->xOffset(),
            .yOffset = grid->yOffset(),
            .cellWidth = grid->cellWidth(),
            .cellHeight = grid->cellHeight()};
}

bool Halvex_Workspace::gridMovedWithItsCells(const GridPlacement& old) const
{
    // A grid replaced for a new width or height alone, as at most resizes, leaves every element on its pixels.
    const GridPlacement now = gridPlacement();
    // The comparison is exact. Cells of 20 with xOffset going from 10 to 15 answer true; cells
    // going from 20 to 25 answer false.
    const bool sameCells = now.cellWidth == old.cellWidth && now.cellHeight == old.cellHeight;
    return sameCells && (now.xOffset != old.xOffset || now.yOffset != old.yOffset);
}

void Halvex_Workspace::placeElementsOnShownGrid()
{
    // A grid moved with its cells unchanged takes the elements along to their cells; a new cell size is followed by
    // the redraw and placement of every element at that size.
    Elements placed;
    for (const Ref<Halvex_Element>& element : elementsOnLayer()) {
        // An element on its way out is left alone, and one whose cell is still NaN has no place to
        // be put back to.
        if (element->beingDeleted() || isnan(element->gridX()) || isnan(element->gridY()))
            continue;
        placeAddedObjectOnGrid(element, element->gridX(), element->gridY());
        placed.push_back(element);
    }
    afterSnap(placed);
}

bool Halvex_Workspace::replaceGridIfChanged(const Bag& bag)
{
    if (!grid_->setPropsSelective(bag, false).madeNonMCPropChange)
        return false;
    // Both pointers are cleared together because ssGrid_ refers to the same grid; the caller has
    // to build a new one before elements can be placed.
    grid_->removeFromParent();
    grid_ = nullptr;
    ssGrid_ = nullptr;
    return true;
}

void Halvex_Workspace::moveAnnotationToGrid()
{
    appTarget()->positionAnnotationLayer(grid_, gridXOffset_, gridYOffset_);
}

// Multiplies the present scale by the ratio of the cell widths, so steps build on each other: from
// scale 1, cells going from 20 to 30 give 1.5, and then from 30 to 15 give 0.75.
void Halvex_Workspace::scaleAnnotationWithGrid(double oldCellWidth, double newCellWidth)
{
    App& app = *appTarget();
    const auto& annotation = app.annotationLayer();
    if (!annotation)
        return;
    // An empty annotation returns to scale 1 whatever the cells did, but while a load is running
    // it takes the ratio path below like a filled one.
    if (annotation->isAnnotationEmpty() && !app.loadInProgress())
        return app.scaleAnnotationLayer(1);
    // An old width of NaN or zero yields no usable ratio, so the scale is left alone.
    if (!settings().scaleAnnotation() || !(oldCellWidth == oldCellWidth) || oldCellWidth == 0)
        return;
    const double scale = annotation->scaleMultiplier();
    if (scale == 1)
        settings().setScaleAnnotationInitialWidth(oldCellWidth);
    app.scaleAnnotationLayer(scale * newCellWidth / oldCellWidth);
}

// With a margin of 10 and no annotation panel, buttons of 40 give a yOffset of 30 + 40 = 70. A
// selector whose highlight differential is 4 adds 5 to xOffset and to the other margin, making
// both 15. Only the two offsets are rounded to whole pixels.
void Halvex_Workspace::calculateGridOffsets()
{
    const App& app = *appTarget();
    const double margin = app.margin();
    const auto& annotationButtons = app.annotationButtonPanel();
    gridYOffset_ = annotationButtons ? 2 * margin + annotationButtons->height() : 3 * margin + app.buttonSize();
    gridXOffset_ = margin;
    gridOtherMargin_ = margin;
    if (const Ref<App_MultiSelect> selector = app.multiSelector()) {
        gridXOffset_ += selector->highlightBoundsDifferential() + 1;
        gridOtherMargin_ += selector->highlightBoundsDifferential() + 1;
    }
    gridXOffset_ = round(gridXOffset_);
    gridYOffset_ = round(gridYOffset_);
}

Bag Halvex_Workspace::getGridInit(double cellSize) const
{
    Bag bag{{"xOffset", gridXOffset_},
            {"yOffset", gridYOffset_},
            {"drawWidth", drawWidth() - gridOtherMargin_},
            {"drawHeight", drawHeight() - gridOtherMargin_},
            {"cellWidth", cellSize},
            {"cellHeight", cellSize},
            {"showGridLabels", settings().showGridLabels()},
            {"alpha", settings().gridAlpha()}};
    // The grid class comes from the settings and need not declare this property, so it is looked
    // up first.
    if (settings().gridClass() && settings().gridClass()->property("toolTarget"))
        bag.set("toolTarget", toolTarget());
    return bag;
}

// Growing, an unchanged factor and a running resize go through the proportional placement, whose
// answer is kept in hadBumpingOnUpdate_. Shrinking snaps the elements as a group, except during
// undo or redo, where each goes back to the cell it already holds. Both shrinking paths leave the
// flag false, as redrawElementsAtNewSize has reset it.
void Halvex_Workspace::updateObjectZoomFactor(double newElementSize, double newZoomFactor, double oldZoomFactor)
{
    // The layout that a resized drawer starts has usually rebuilt the grid already; this rebuilds it where none ran.
    drawGrid();
    const Elements redrawn = redrawElementsAtNewSize(newElementSize);
    const App& app = *appTarget();
    if (app.resizeInProgress() || newZoomFactor >= oldZoomFactor) {
        hadBumpingOnUpdate_ = placeObjectsProportionally();
        return;
    }
    const Ref<App_History> history = app.appHistory();
    if (!history || !(history->undoInProgress() || history->redoInProgress())) {
        snapGroupToGrid(redrawn);
        return;
    }
    placeAfterRevertShrink(redrawn);
}

void Halvex_Workspace::placeAfterRevertShrink(const Elements& elements)
{
    // The revert that runs re-places what it changes; everything else must not keep the pixels of the larger size.
    for (const Ref<Halvex_Element>& element : elements)
        if (element->gridX() == element->gridX() && element->gridY() == element->gridY())
            placeAddedObjectOnGrid(element, element->gridX(), element->gridY());
}

Halvex_Workspace::Elements Halvex_Workspace::redrawElementsAtNewSize(double newElementSize)
{
    hadBumpingOnUpdate_ = false;
    const Elements elements = elementsOnLayer();
    for (const Ref<Halvex_Element>& element : elements) {
        element->setElementSize(newElementSize);
        element->draw();
    }
    if (const auto& pictures = appTarget()->imageLayer())
        pictures->setMoveIncrement(settings().elementSize());
    return elements;
}

void Halvex_Workspace::updateGridAlpha(double alpha)
{
    if (!grid_)
        return warn("no grid to take the alpha ", alpha);
    grid_->setAlpha(alpha);
}

void Halvex_Workspace::updateObjectAlpha(double alpha)
{
    if (!objectLayer())
        return warn("no object layer to take the alpha ", alpha);
    for (const Ref<Halvex_Element>& element : elementsOnLayer())
        element->setAlpha(alpha);
}

void Halvex_Workspace::updateGridLabels(bool show)
{
    if (grid_)
        grid_->updateGridLabels(show);
}

void Halvex_Workspace::updateObjectOutlineThickness(double thickness)
{
    if (!objectLayer())
        return warn("no object layer to take the outline ", thickness);
    for (const Ref<Halvex_Element>& element : elementsOnLayer()) {
        element->setElementOutlineThickness(thickness);
        element->draw();
    }
}

// Part of a cell counts as a whole one: a width of 50 on cells of 20 is 2.5 and gives 3. Without a
// rectangular grid the answer is 1.
double Halvex_Workspace::getGridWidth(const Ref<Halvex_Element>& element) const
{
    const GridRectangular1* grid = rectangularGrid();
    return grid ? std::ceil(element->drawWidth() / grid->cellWidth()) : 1;
}

double Halvex_Workspace::getGridHeight(const Ref<Halvex_Element>& element) const
{
    const GridRectangular1* grid = rectangularGrid();
    return grid ? std::ceil(element->drawHeight() / grid->cellHeight()) : 1;
}

// Positive when the element sticks out: gridX 8 and 3 cells against a maxGridX of 10 give 1. Zero
// or less means that it fits.
double Halvex_Workspace::getGridWidthOverhang(const Ref<Halvex_Element>& element) const
{
    const GridRectangular1* grid = rectangularGrid();
    return grid ? element->gridX() + getGridWidth(element) - grid->maxGridX() : 0;
}

double Halvex_Workspace::getGridHeightOverhang(const Ref<Halvex_Element>& element) const
{
    const GridRectangular1* grid = rectangularGrid();
    return grid ? element->gridY() + getGridHeight(element) - grid->maxGridY() : 0;
}

// The element and the position play no part here; the footprint is only rounded up, so 2.1 gives 3
// cells.
int Halvex_Workspace::getGridWidthFromInitialPos(const Ref<Halvex_Element>&, int, double nominalFootprint) const
{
    return toInt(std::ceil(nominalFootprint));
}

int Halvex_Workspace::getGridHeightFromInitialPos(const Ref<Halvex_Element>&, int, double nominalFootprint) const
{
    return toInt(std::ceil(nominalFootprint));
}

// Start and end are both inclusive: free, free, occupied, free gives {0, 1, 2} and {3, 3, 1}. An
// empty or fully occupied list gives no runs.
std::vector<FreeRun> Halvex_Workspace::getFreeIntervals(const std::vector<bool>& freeList) const
{
    std::vector<FreeRun> runs;
    const int size = static_cast<int>(freeList.size());
    for (int index = 0; index < size; ++index) {
        if (!freeList[index])
            continue;
        const int start = index;
        while (index + 1 < size && freeList[index + 1])
            ++index;
        runs.push_back({start, index, index - start + 1});
    }
    return runs;
}

} // namespace velmora
