/*
 * Keeps the coins and notes on the workspace at the tool's size, places and copies them, and
 * watches over the overlap rule. Changes of size or label are applied to the currencies first, and
 * then the layout is measured in stage coordinates. A layout that breaks the rule leads to a
 * warning and the rule All; one that can be mended by stacking is reordered in checkDepths. The
 * rule itself is held by the settings, which call back here to test a new one, so the two classes
 * call each other in both directions.
 */
#include "apps/tools/corvano/workspace/Corvano_Workspace.h"
#include "platform/display/Stage.h"

#include "annotation/ui/panel/ToolPanel.h"
#include "annotation/ui/panel/kyCanvas_panel.h"
#include "apps/appKit/pictures/App_ImageLayer.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/tools/corvano/root/Corvano.h"
#include "apps/tools/corvano/settings/Corvano_Settings.h"
#include "apps/tools/corvano/workspace/Corvano_CurrencyLabelled.h"
#include "apps/tools/halvex/workspace/Halvex_Grid.h"
#include "core/display/grids/GridRectangular1.h"
#include "platform/events/MouseEvent.h"

namespace velmora {

namespace {

/// Touching counts as meeting.
bool meets(const Rectangle& one, const Rectangle& other)
{
    return one.x <= other.x + other.width && other.x <= one.x + one.width && one.y <= other.y + other.height &&
           other.y <= one.y + one.height;
}

constexpr double LEAST_DEPTH_PASSES = 10;
// Every 144 of button size adds one to the extra top margin, with one as the least: 100 gives 1
// and 288 gives 2.
constexpr double BUTTON_SIZE_PER_EXTRA_TOP = 144;

} // namespace

DESCRIBE(Corvano_Workspace) {}

Ref<Corvano> Corvano_Workspace::currencyRoot() const
{
    return as<Corvano>(toolTarget());
}

Ref<Corvano_Settings> Corvano_Workspace::currencySettings() const
{
    const Ref<Corvano> root = currencyRoot();
    return root ? root->currencySettings() : nullptr;
}

double Corvano_Workspace::cellWidth() const
{
    const GridRectangular1* cells = rectangularGrid();
    // Without a grid the cell is half an element: at step 2 the bill is 120 wide, the element 30
    // and the cell 15. This branch needs the settings to exist.
    return cells ? cells->cellWidth() : round(currencySettings()->elementSize() / 2);
}

// The list follows the child order of the layer, from back to front, which checkDepths relies on.
// It is a snapshot, so the layer may be reordered while a caller walks it. Copies still hanging on
// a dragged currency are not in it.
std::vector<Ref<Corvano_CurrencyLabelled>> Corvano_Workspace::currencies() const
{
    std::vector<Ref<Corvano_CurrencyLabelled>> found;
    const Ref<Sprite>& layer = objectLayer();
    for (int i = 0; i < layer->numChildren(); ++i) {
        if (const auto currency = as<Corvano_CurrencyLabelled>(layer->getChildAt(i)))
            found.push_back(currency);
    }
    return found;
}

// Framework hooks

void Corvano_Workspace::calculateGridOffsets()
{
    Super::calculateGridOffsets();
    const Ref<Corvano> root = currencyRoot();
    if (!root || root->isDesktop())
        return;
    // The grid is drawn from these offsets once they are worked out.
    const double reach = root->multiSelector() ? root->multiSelector()->highlightBoundsDifferential() : 0;
    // Added to the offset that the base class has just worked out, so the base call has to come
    // first. The grid moves down by the reach of the selection highlight plus the margin.
    setGridYOffset(round(gridYOffset() + reach + max(1, round(root->buttonSize() / BUTTON_SIZE_PER_EXTRA_TOP))));
}

void Corvano_Workspace::reactToWheel(MouseEvent& event)
{
    const Ref<Corvano> root = currencyRoot();
    // A dialog in front turns the shortcuts off, and the wheel over it is its own.
    if (!root || !useWheelToSize(event))
        return;
    if (root->annotationLayer() && root->annotationLayer()->panel() && root->annotationLayer()->panel()->visible())
        return;
    // Asked for only after the tests above, so wheel turns made while the annotation panel is open
    // are not taken here.
    const int notches = takeWheelNotches(event);
    if (notches == 0)
        return;
    const double step = currencySettings()->currencyZoomFactor();
    // One event moves the size by one step however many notches it brings: three notches up at
    // step 2 give 3.
    setZoomFactor(toInt(notches > 0 ? step + 1 : step - 1));
}

bool Corvano_Workspace::placeObjectsProportionally(bool forcePlacement, double overrideAvailableWidth,
                                                   double overrideAvailableHeight, bool /*allowObjectResize*/)
{
    // Resizing is refused whatever the caller passes, because a currency's size comes from the
    // bill width and not from the room available.
    return Super::placeObjectsProportionally(forcePlacement, overrideAvailableWidth, overrideAvailableHeight, false);
}

double Corvano_Workspace::getGridWidth(const Ref<Halvex_Element>& element) const
{
    const auto currency = as<Corvano_CurrencyLabelled>(element);
    // Part of a cell counts as a whole one: with cells of 15, a width of 120 takes 8 and a width
    // of 121 takes 9. The width is that of the last drawing and NaN before the first, so draw the
    // currency before asking.
    return currency ? std::ceil(currency->actualWidth() / cellWidth()) : Super::getGridWidth(element);
}

double Corvano_Workspace::getGridHeight(const Ref<Halvex_Element>& element) const
{
    const auto currency = as<Corvano_CurrencyLabelled>(element);
    const GridRectangular1* cells = rectangularGrid();
    // Without a grid the cells are taken as square.
    const double cellHeight = cells ? cells->cellHeight() : cellWidth();
    return currency ? std::ceil(currency->actualHeight() / cellHeight) : Super::getGridHeight(element);
}

bool Corvano_Workspace::takeCurrentSize(const Ref<Halvex_Element>& element)
{
    const auto currency = as<Corvano_CurrencyLabelled>(element);
    const Ref<Corvano_Settings> settings = currencySettings();
    if (!currency || !settings)
        return Super::takeCurrentSize(element);
    if (currency->billWidth() == settings->billWidth())
        return false;
    currency->setBillWidth(settings->billWidth());
    // Setting the width is not enough, since actualWidth and actualHeight report the picture as
    // last drawn. True tells the caller that the size did change.
    currency->draw();
    return true;
}

ObjectAdjustment Corvano_Workspace::currentObjectAdjustmentArrayObject(const Ref<Halvex_Element>& element) const
{
    const auto currency = as<Corvano_CurrencyLabelled>(element);
    if (!currency)
        return Super::currentObjectAdjustmentArrayObject(element);
    // The adjusted position starts out equal to the present one, and the size is that of the
    // picture as last drawn.
    return {.obj = element,
            .gridX = element->gridX(),
            .width = currency->actualWidth(),
            .adjusted_gridX = element->gridX(),
            .gridY = element->gridY(),
            .height = currency->actualHeight(),
            .adjusted_gridY = element->gridY()};
}

// Dropping

void Corvano_Workspace::addCurrency(const Ref<Corvano_CurrencyLabelled>& currency, double startX, double startY)
{
    if (!currency)
        return;
    // NaN means that no object scale has been set yet, so the first currency dropped supplies it
    // and later ones leave it alone.
    if (isnan(currentObjectScaleX()))
        setCurrentObjectScaleX(currency->scaleX());
    checkValidDrag(currency, true, startX, startY);
}

Halvex_Workspace::Elements Corvano_Workspace::makeMultipleCopies(const Ref<Halvex_Element>& baseElement,
                                                                 const Ref<DisplayObjectContainer>& /*container*/)
{
    const auto base = as<Corvano_CurrencyLabelled>(baseElement);
    const Ref<Corvano_Settings> settings = currencySettings();
    if (!base || !settings)
        return {};
    const int copies = toInt(settings->multiplier());
    const double step = CELLS_BETWEEN_COPIES * cellWidth();
    Elements made;
    // The base counts as one of the multiplier, so 4 makes three copies. Counting from 1 leaves
    // place 0, column 0 of row 0, to the base; the remainder picks the column and the whole
    // quotient the row. Positions are relative to the base, which is the parent of the copies.
    for (int j = 1; j < copies; ++j) {
        const auto copy = base->clone<Corvano_CurrencyLabelled>(
            base, {{"x", (j % COPIES_PER_ROW) * step}, {"y", (j / COPIES_PER_ROW) * step}, {"rotation", 0}});
        copy->setAlpha(settings->objectAlpha());
        // Not an element of the workspace until it is dropped.
        copy->freeLastSpot();
        made.push_back(copy);
    }
    return made;
}

Halvex_Workspace::Elements Corvano_Workspace::disaggregateObject(const Ref<Halvex_Element>& element)
{
    const auto base = as<Corvano_CurrencyLabelled>(element);
    if (!base)
        return Super::disaggregateObject(element);
    Elements dropped{base};
    std::vector<Ref<Corvano_CurrencyLabelled>> riders;
    // The riders are gathered before any is removed, because removal shifts the child indexes. The
    // base's own picture is of another class and is passed over.
    for (int i = 0; i < base->numChildren(); ++i) {
        if (const auto rider = as<Corvano_CurrencyLabelled>(base->getChildAt(i)))
            riders.push_back(rider);
    }
    const double alpha = currencySettings()->objectAlpha();
    for (const auto& rider : riders) {
        const auto placed =
            rider->clone<Corvano_CurrencyLabelled>(objectLayer(), {{"x", base->x() + rider->x() * base->scaleX()},
                                                                   {"y", base->y() + rider->y() * base->scaleY()},
                                                                   {"scaleX", base->scaleX()},
                                                                   {"scaleY", base->scaleY()},
                                                                   {"alpha", alpha}});
        rider->removeFromParent();
        dropped.push_back(placed);
    }
    // The labels may have been switched while the copies were in the air, beyond the reach of `showLabels`.
    const Ref<Corvano_Settings> settings = currencySettings();
    for (const Ref<Halvex_Element>& landed : dropped) {
        const auto currency = as<Corvano_CurrencyLabelled>(landed);
        currency->setShowCurrencyLabel(settings->showCurrencyLabels());
        currency->setCurrencyLabelType(settings->currencyLabelType());
        // Comes after both label settings, so that it works from their final values.
        currency->adjustLabel();
    }
    return dropped;
}

// Size

void Corvano_Workspace::updateObjectZoomFactor(double /*newElementSize*/, double /*newZoomFactor*/,
                                               double /*oldZoomFactor*/)
{
    const Ref<Corvano_Settings> settings = currencySettings();
    if (!settings)
        return;
    // The arguments are ignored and the size is read from the settings, which must therefore hold
    // the new step already.
    draw();
    const double billWidth = settings->billWidth();
    for (const auto& currency : currencies()) {
        currency->setBillWidth(billWidth);
        currency->draw();
    }
    const bool broken = checkAllOverlap();
    if (!broken)
        checkDepths();
    // Placement follows the redrawing because the space a currency takes is read from its last
    // drawing.
    placeObjectsProportionally(true, NaN, NaN, false);

    const Ref<Corvano> root = currencyRoot();
    if (const Ref<App_ImageLayer> pictures = root ? root->imageLayer() : nullptr) {
        const double cell = cellWidth();
        const double reach = (root->buttonSize() + 3 * cell) / 2;
        // The increment is about half of a button plus three cells, rounded to whole cells so that
        // pictures move in step with the grid. With a button of 50 and cells of 15 it is 95 / 2 =
        // 47.5, or 3 cells, giving 45.
        pictures->setMoveIncrement(round(reach / cell) * cell);
    }
    // Left to the end so that the warning appears once the new size is fully applied.
    if (broken)
        relaxOverlapRule();
}

void Corvano_Workspace::resizeTimerHandler()
{
    Super::resizeTimerHandler();
    // Tested before the snapping below, so the rule is judged on the layout as the resize left it.
    if (checkAllOverlap())
        relaxOverlapRule();
    snapAllValidObjectsToGrid();
}

// Labels

void Corvano_Workspace::showLabels(bool show)
{
    for (const auto& currency : currencies())
        currency->setShowCurrencyLabel(show);
}

bool Corvano_Workspace::updateLabelType(CurrencyLabelType type)
{
    for (const auto& currency : currencies())
        currency->setCurrencyLabelType(type);
    // Returns without warning or restacking: Corvano_Settings::updateLabelType shows the dialog
    // and relaxes the rule, after which the stacking order no longer matters.
    if (checkAllOverlap())
        return true;
    checkDepths();
    return false;
}

void Corvano_Workspace::updateLanguageQuickSet(LanguageQuickSet code)
{
    for (const auto& currency : currencies())
        currency->setLanguageQuickSet(code);
}

// Overlap

bool Corvano_Workspace::updateOverlapAllowed(OverlapRule newRule, OverlapRule /*oldRule*/)
{
    // Only tests the rule it is given; storing it or putting the old one back is left to the
    // settings.
    return anyBreaks(newRule);
}

bool Corvano_Workspace::checkAllOverlap() const
{
    const Ref<Corvano_Settings> settings = currencySettings();
    return settings && anyBreaks(settings->overlapAllowed());
}

Corvano_Workspace::Boxes Corvano_Workspace::boxesOf(const Corvano_CurrencyLabelled& currency) const
{
    const Ref<CurrencyLabelled>& picture = currency.currencyLabelled();
    // Measured against the stage, so that currencies with different scales can be compared.
    Boxes boxes{picture->currencyImage()->getBounds(stage()), std::nullopt};
    // A plate counts only while it is switched on and attached to the picture. Otherwise the box
    // stays empty, and breaks and checkDepths take the currency as having nothing to keep
    // readable.
    if (picture->showCurrencyLabel() && picture->textBackground()->parent())
        boxes.plate = picture->textBackground()->getBounds(stage());
    return boxes;
}

bool Corvano_Workspace::breaks(OverlapRule rule, const Boxes& one, const Boxes& other)
{
    if (rule == OverlapRule::None)
        return meets(one.image, other.image);
    // With at most one plate in the pair, the currency that has it can go in front, so Some is not
    // broken.
    if (rule != OverlapRule::Some || !one.plate || !other.plate)
        return false;
    if (meets(*one.plate, *other.plate))
        return true;
    // Neither order helps only if each plate lies on the other's picture. If just one does, moving
    // that currency to the front uncovers it, which is the work of checkDepths.
    return meets(*other.plate, one.image) && meets(*one.plate, other.image);
}

bool Corvano_Workspace::anyBreaks(OverlapRule rule) const
{
    if (rule == OverlapRule::All)
        return false;
    // Each rectangle is measured once, however many pairs it is in.
    std::vector<Boxes> boxes;
    for (const auto& currency : currencies())
        boxes.push_back(boxesOf(*currency));
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // Starting at i + 1 takes each pair once and keeps a currency from being compared with
        // itself: four currencies make six pairs.
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            if (breaks(rule, boxes[i], boxes[j]))
                return true;
        }
    }
    return false;
}

// Under Some, brings currencies forward until no plate is covered by a picture in front of it.
// Each pass swaps at most one pair and the next measures afresh, because the order has changed.
void Corvano_Workspace::checkDepths()
{
    const Ref<Corvano_Settings> settings = currencySettings();
    const Ref<Sprite>& layer = objectLayer();
    if (!settings || settings->overlapAllowed() != OverlapRule::Some || layer->numChildren() == 0)
        return;
    const double children = layer->numChildren();
    // Limits the search, since plates that cover each other in a ring would be swapped forever.
    // Three children give 10 passes, as 9 is below the least; five give 25.
    const double passes = max(children * children, LEAST_DEPTH_PASSES);
    for (double pass = 0; pass < passes; ++pass) {
        const auto stack = currencies();
        std::vector<Boxes> boxes;
        for (const auto& currency : stack)
            boxes.push_back(boxesOf(*currency));
        bool swapped = false;
        // Written as i + 1 < size because the size is unsigned: size - 1 would wrap round to a
        // huge number on a layer that holds other objects but no currency.
        for (std::size_t i = 0; i + 1 < stack.size() && !swapped; ++i) {
            for (std::size_t j = i + 1; j < stack.size() && !swapped; ++j) {
                // j is in front of i here, so its picture hides the plate of i; the swap brings i
                // forward.
                if (boxes[i].plate && meets(*boxes[i].plate, boxes[j].image)) {
                    layer->swapChildren(stack[i], stack[j]);
                    swapped = true;
                }
            }
        }
        if (!swapped)
            return;
    }
    // A ring of covered plates has no order.
    relaxOverlapRule();
}

void Corvano_Workspace::relaxOverlapRule()
{
    const Ref<Corvano_Settings> settings = currencySettings();
    // Under All there is nothing to relax, so a repeated call shows no second warning.
    if (!settings || settings->overlapAllowed() == OverlapRule::All)
        return;
    // The rule being given up has to be read before the next line replaces it. Setting All calls
    // updateOverlapAllowed here again, which finds no conflict under All, so the calls end there.
    settings->showCorvano_OverlapWarningDialog(false, settings->overlapAllowed());
    settings->setOverlapAllowed(OverlapRule::All);
}

} // namespace velmora
