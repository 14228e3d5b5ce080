/*
 * Decides what becomes of elements let go on the workspace and keeps them on grid cells
 * afterwards. A clone from the drawer enters through addSelectionToWorkspace and a later move
 * through objectMoved; both reach checkValidDrag, which gets a status from testValidLocation and
 * then recycles or places. A first placement splits the dropped element, selects and snaps the
 * pieces, and records them in history last. The being-deleted flag links these steps: a flagged
 * element is ignored on release and left out of history snapshots.
 */
#include "apps/appKit/panels/App_AnnotationButtonPanel.h"
#include "apps/appKit/panels/App_RecycleArea.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/appKit/selection/App_MultiSelectObjects.h"
#include "apps/tools/halvex/Halvex.h"
#include "apps/tools/halvex/dialogs/Halvex_CountDialog.h"
#include "apps/tools/halvex/drawer/Halvex_SelectionPanel.h"
#include "apps/tools/halvex/panels/Halvex_ButtonBarPanel.h"
#include "apps/tools/halvex/panels/Halvex_SizingPanel.h"
#include "apps/tools/halvex/panels/Halvex_TotalTallyButtonPanel.h"
#include "apps/tools/halvex/settings/Halvex_Settings.h"
#include "apps/tools/halvex/workspace/Halvex_Element.h"
#include "apps/tools/halvex/workspace/Halvex_Grid.h"
#include "apps/tools/halvex/workspace/Halvex_Workspace.h"
#include "core/display/icons/RecycleBin1.h"
#include "core/events/CloneEvent.h"
#include "core/events/DragEvent.h"
#include "core/ui/dragging/DraggableInteractiveObject.h"
#include "platform/display/Stage.h"

// What happens when an element is released: a clone from the drawer, or selected elements moved by the pointer.

namespace velmora {

namespace {

// Vectors of references to different types do not convert into each other, so the elements are
// copied one by one into a vector of the base type, in the same order.
std::vector<Ref<App_Element>> asAppElements(const Halvex_Workspace::Elements& elements)
{
    return {elements.begin(), elements.end()};
}

} // namespace

void Halvex_Workspace::addSelectionToWorkspace(const Ref<Halvex_Element>& element, double startX, double startY)
{
    if (!element)
        return warn("Warning cannot addSelectionToWorkspace with null");
    checkValidDrag(element, true, startX, startY);
    // NaN is the one value that differs from itself, so this is true while no scale has been
    // recorded; a scale already taken from an earlier element is kept.
    if (!(currentObjectScaleX_ == currentObjectScaleX_))
        currentObjectScaleX_ = element->scaleX();
    updateCount();
}

void Halvex_Workspace::handleLanding(CloneEvent&)
{
    if (const auto& bin = appTarget()->recycleArea())
        bin->listenForClick(true);
}

void Halvex_Workspace::startObjectDrag(DragEvent&)
{
    if (const auto& drawer = toolTarget()->selectionPanel())
        drawer->startObjectDrag(nullptr);
}

void Halvex_Workspace::dragMoveHandler(DragEvent& event)
{
    if (const auto& drawer = toolTarget()->selectionPanel())
        drawer->dragMoveHandler(event);
}

void Halvex_Workspace::objectMoved(DragEvent& event)
{
    if (const auto& drawer = toolTarget()->selectionPanel())
        drawer->fadeMe(false);
    if (const auto& bin = appTarget()->recycleArea())
        bin->listenForClick(true);
    // A dragger of another type gives null here, which checkValidDrag turns away. The start
    // position goes along for handleSubsequentDrag.
    checkValidDrag(as<Halvex_Element>(event.dragger), false, event.startDragObjectLocalX, event.startDragObjectLocalY);
}

// A selection of one counts as a single move, so the released element itself is then tested rather
// than the selection.
bool Halvex_Workspace::isGroupMove() const
{
    const Ref<App_MultiSelect> selector = appTarget()->multiSelector();
    return selector && selector->multiSelectObjectsArray()->size() > 1;
}

// Touching the button is enough for an object whose middle is off the grid; one whose middle is on
// the grid must also have that middle inside the button's box.
bool Halvex_Workspace::overlapsBin(const Ref<DisplayObject>& object) const
{
    const auto& bin = appTarget()->recycleArea();
    if (!bin || !bin->recycle_btn() || !bin->recycle_btn()->hitTestObject(object))
        return false;
    // The grid goes on under the bin: what is let go on the grid beside the bin lands there.
    return !liesOnGrid(object) || bin->recycle_btn()->getBounds(object->stage()).containsPoint(middleOnStage(*object));
}

Point Halvex_Workspace::middleOnStage(const DisplayObject& object)
{
    return object.getBounds(object.stage()).centre();
}

bool Halvex_Workspace::liesOnGrid(const Ref<DisplayObject>& object) const
{
    const GridRectangular1* grid = rectangularGrid();
    if (!grid || !grid->stage() || !object || !object->stage())
        return false;
    // The offsets and cell sizes are in the grid's own coordinates, so the middle is converted
    // from the stage first. The far edges are exclusive: with an offset of 10 and 5 columns of
    // width 20, x counts from 10 up to but not including 110.
    const Point middle = grid->globalToLocal(middleOnStage(*object));
    return middle.x >= grid->xOffset() && middle.x < grid->xOffset() + grid->maxGridX() * grid->cellWidth() &&
           middle.y >= grid->yOffset() && middle.y < grid->yOffset() + grid->maxGridY() * grid->cellHeight();
}

bool Halvex_Workspace::pointerOverBin() const
{
    const auto& bin = appTarget()->recycleArea();
    if (!bin || !bin->recycle_btn() || !stage())
        return false;
    const Rectangle box = bin->recycle_btn()->getBounds(stage());
    return box.contains(stage()->mouseX(), stage()->mouseY());
}

bool Halvex_Workspace::overlapsPanel(const Ref<DisplayObject>& object) const
{
    const Halvex& root = *toolTarget();
    const std::vector<Ref<DisplayObject>> panels{root.halvexButtonBarPanel(), root.annotationButtonPanel(),
                                                 root.sizingPanel(), root.totalTallyButtonPanel()};
    // Panels that are absent or hidden do not block a release.
    return std::ranges::any_of(panels, [&](const Ref<DisplayObject>& panel) {
        return panel && panel->visible() && panel->hitTestObject(object);
    });
}

// Returns the first status that applies, in the order bin, panel, partly outside, complete. In a
// group move one element is enough to decide for the whole selection, so a group with a single
// member over the bin is recycled together.
std::string Halvex_Workspace::testValidLocation(const Ref<Halvex_Element>& element, bool initialPlacement)
{
    const bool groupMove = !initialPlacement && isGroupMove();
    std::vector<Ref<App_Element>> moved{element};
    if (groupMove)
        moved = appTarget()->multiSelector()->multiSelectObjectsArray()->elements();
    const auto& bin = appTarget()->recycleArea();
    // For a group, a bin button scaled above 1 counts as a hit by itself, even if no member
    // touches it.
    const bool binEnlarged = groupMove && bin && bin->recycle_btn() && bin->recycle_btn()->scaleX() > 1;
    // Members already being deleted cannot send the rest of a group to the bin. A single element
    // is tested whatever its flag says.
    if (binEnlarged || std::ranges::any_of(moved, [&](const Ref<App_Element>& object) {
            return !(groupMove && object->beingDeleted()) && overlapsBin(object);
        }))
        return ReleaseStatus::RECYCLE;
    if (std::ranges::any_of(moved, [&](const Ref<App_Element>& object) { return overlapsPanel(object); }))
        return ReleaseStatus::OVER_PANEL;
    // An amount below 1 ends the search, so the status carries the amount of the first such
    // element in selection order, not the smallest one.
    for (const Ref<App_Element>& object : moved)
        if (const double amount = isWithin(object); amount < 1)
            return ReleaseStatus::QUALIFIED + numberText(amount);
    return ReleaseStatus::COMPLETE;
}

void Halvex_Workspace::checkValidDrag(const Ref<Halvex_Element>& element, bool initialPlacement, double startX,
                                      double startY)
{
    if (!element || element->beingDeleted())
        return;
    std::string status = testValidLocation(element, initialPlacement);
    // The pointer can turn a complete landing into a recycling, but it does not override a release
    // over a panel or partly outside.
    if (status == ReleaseStatus::COMPLETE && pointerOverBin())
        status = ReleaseStatus::RECYCLE;
    if (status == ReleaseStatus::RECYCLE) {
        recycleOnRelease(element, initialPlacement);
        // The flag is set after recycleOnRelease because that function leaves flagged elements out
        // of the group it collects; set earlier, it would drop the released element from its own
        // group.
        element->setBeingDeleted(true);
        return;
    }
    if (initialPlacement)
        handleInitialDrag(element, startX, startY);
    else
        handleSubsequentDrag(element, status, startX, startY);
    if (settings().allowMultiSelectReflectionVertical() || settings().allowMultiSelectReflectionHorizontal())
        removeAppropriateCloneButtons();
    element->setBeingDeleted(false);
}

void Halvex_Workspace::recycleOnRelease(const Ref<Halvex_Element>& element, bool initialPlacement)
{
    App& app = *appTarget();
    const Ref<App_MultiSelect> selector = app.multiSelector();
    // Set before the removal and the deselection below, so that the flag is already up when either
    // of them changes something.
    app.setSkipNextAddToHistory(true);
    hideCopy();
    if (!initialPlacement && isGroupMove()) {
        std::vector<Ref<App_Element>> group;
        // The selection may hold other kinds of objects or ones on other layers, and these are
        // left alone. Flagging while collecting keeps a member from being taken up by a second
        // release.
        for (const Ref<App_Element>& selected : *selector->multiSelectObjectsArray())
            if (selected->parent() == objectLayer() && is<Halvex_Element>(selected) && !selected->beingDeleted()) {
                selected->setBeingDeleted(true);
                group.push_back(selected);
            }
        animateGroupRemoval(group, true);
    } else {
        animatedRemoval(element, !initialPlacement);
    }
    // Deselecting has to wait until here, because the group above is read from the current
    // selection. A first placement was not part of that selection, so it is left as it is.
    if (!initialPlacement)
        app.deselectAll(true);
    if (selector)
        selector->recheckObjectArray();
}

// The order matters: the old selection goes first, then the element is split so that its pieces
// can be sized, formatted, selected and snapped. The start position is not used for a first
// placement.
void Halvex_Workspace::handleInitialDrag(const Ref<Halvex_Element>& element, double, double, bool doAddToHistory)
{
    App& app = *appTarget();
    app.deselectAll(true);
    const Elements set = disaggregateObject(element);
    for (const Ref<Halvex_Element>& member : set)
        takeCurrentSize(member);
    if (const auto& drawer = toolTarget()->selectionPanel())
        if (const Ref<Sprite> highlight = drawer->draggerHighlight(); highlight && highlight->parent())
            highlight->removeFromParent();
    for (std::size_t member = 0; member < set.size(); ++member)
        formatDroppedSet(set);
    if (const Ref<App_MultiSelect> selector = app.multiSelector()) {
        // Registering comes before snapping because the snap works on the selected objects.
        selector->appMultiSelectObjects()->registerAndSelectObjects(asAppElements(set), false, true);
        selector->appMultiSelectObjects()->snapSelectedObjectsToGrid();
    }
    // Recorded last, so that the history entry is made once the elements have their size and
    // snapped position.
    if (doAddToHistory)
        addNewToHistory(set);
}

// Turns nested elements into siblings of the dropped one and returns them all, with the dropped
// element first. Children that are not of this element type stay inside it.
Halvex_Workspace::Elements Halvex_Workspace::disaggregateObject(const Ref<Halvex_Element>& element)
{
    Elements set{element};
    const Ref<DisplayObjectContainer> parent = element->parent();
    // A copy of the child list, since the loop takes children out of the element while going
    // through it.
    const std::vector<Ref<DisplayObject>> children = element->children();
    for (const Ref<DisplayObject>& child : children) {
        const auto copy = as<Halvex_Element>(child);
        if (!copy)
            continue;
        // On the workspace every element has the same transparency, which the dropped element has by now.
        const auto clone = copy->clone<Halvex_Element>(
            parent, {{"x", element->x() + copy->x()}, {"y", element->y() + copy->y()}, {"alpha", element->alpha()}});
        copy->removeFromParent();
        set.push_back(clone);
    }
    return set;
}

void Halvex_Workspace::addNewToHistory(const Elements& set, const std::string& description,
                                       const Value& alteredProperties)
{
    App& app = *appTarget();
    // The flag is up just for the deselection, so that it makes no entry of its own, and must be
    // down again before addToHistory. It ends down whatever it was before.
    app.setSkipNextAddToHistory(true);
    app.deselectAll(false, true);
    app.setSkipNextAddToHistory(false);
    app.addToHistory(description, asAppElements(set), alteredProperties);
}

double Halvex_Workspace::calculateMarginOffset(bool initialPlacement) const
{
    return initialPlacement ? appTarget()->margin() : 0;
}

DragExtremes Halvex_Workspace::calculateExtremeObject(bool initialPlacement)
{
    // Brings the margins read below up to date. A selector must exist here, as it is used without
    // a test.
    toolTarget()->recalculateMultiSelectorMargins();
    const App_MultiSelect& selector = *appTarget()->multiSelector();
    // The same offset goes onto all four limits, so it shifts the permitted area without changing
    // its size.
    const double offset = calculateMarginOffset(initialPlacement);
    return {.minX = selector.moveLeftMargin() + offset,
            .minY = selector.moveTopMargin() + offset,
            .maxX = stage()->stageWidth() - selector.moveRightMargin() + offset,
            .maxY = stage()->stageHeight() - selector.moveBottomMargin() + offset};
}

void Halvex_Workspace::setDragGlobalExtrema(const Ref<DraggableInteractiveObject>& controller, bool initialPlacement)
{
    const Ref<DisplayObject> dragger = controller->dragger();
    Rectangle box;
    if (initialPlacement) {
        box = dragger->getBounds(dragger->parent());
    } else {
        const Ref<App_MultiSelect> selector = appTarget()->multiSelector();
        selector->calculateCopyMarqueeExtrema();
        box = selector->copyMarquee();
    }
    const DragExtremes extremes = calculateExtremeObject(initialPlacement);
    const double x = dragger->x();
    const double y = dragger->y();
    // The limits apply to the box but the controller restricts the dragger's own position, so the
    // distance between them is taken off. With a limit of 800, a right edge at 150 and x at 100,
    // the dragger may go to 750. Taking the larger of that and x avoids a limit behind the current
    // position, and rounding goes inwards on both sides.
    controller->setRestrictDragGlobalMaxX(std::floor(max(extremes.maxX - (box.right() - x), x)));
    controller->setRestrictDragGlobalMaxY(std::floor(max(extremes.maxY - (box.bottom() - y), y)));
    controller->setRestrictDragGlobalMinX(std::ceil(extremes.minX + (x - box.left())));
    controller->setRestrictDragGlobalMinY(std::ceil(extremes.minY + (y - box.top())));
}

void Halvex_Workspace::updateCount(bool demandRecount)
{
    const auto& panel = toolTarget()->totalTallyButtonPanel();
    const Ref<Halvex_CountDialog> dialog = panel ? panel->countDialog() : nullptr;
    // A hidden or absent dialog is not recounted.
    if (dialog && dialog->visible())
        dialog->createCount(settings().showZeroAmounts(), demandRecount);
}

bool Halvex_Workspace::enforceMaxGrid(const Ref<Halvex_Element>& element, const Ref<GridRectangular1>& grid)
{
    // Worked out before the setters overwrite the coordinates. With a maximum of 10, a gridX of 12
    // becomes 10 and the answer is true. Low values are not raised.
    const bool moved = element->gridX() > grid->maxGridX() || element->gridY() > grid->maxGridY();
    element->setGridX(min(element->gridX(), grid->maxGridX()));
    element->setGridY(min(element->gridY(), grid->maxGridY()));
    return moved;
}

bool Halvex_Workspace::snapGroupToGrid(const Elements& group)
{
    return snapGroupToGrid(group, nullptr);
}

// Returns whether the maximum held an element back, not whether anything moved. The optional list
// is appended to, so a caller who wants just this call's elements passes an empty one.
bool Halvex_Workspace::snapGroupToGrid(const Elements& group, Elements* clamped)
{
    if (!ssGrid_)
        return false;
    bool anyClamped = false;
    for (const Ref<Halvex_Element>& element : group) {
        // An element that was never put on a cell would otherwise be placed at no position at all.
        if (!(element->gridX() == element->gridX() && element->gridY() == element->gridY()))
            ssGrid_->snapObjectToGrid(element);
        if (enforceMaxGrid(element, ssGrid_)) {
            anyClamped = true;
            if (clamped)
                clamped->push_back(element);
        }
        ssGrid_->placeObjectByGridCoordinates(element, element->gridX(), element->gridY());
    }
    if (anyClamped)
        if (const Ref<App_MultiSelect> selector = appTarget()->multiSelector())
            selector->showCopyButtonIfNeeded();
    return anyClamped;
}

bool Halvex_Workspace::snapAllValidObjectsToGrid()
{
    const Elements group = elementsOnLayer();
    const bool clamped = snapGroupToGrid(group);
    afterSnap(group);
    return clamped;
}

bool Halvex_Workspace::takeCurrentSize(const Ref<Halvex_Element>& element)
{
    const double size = settings().elementSize();
    // An element whose size is NaN has none to follow and keeps its look; an equal size saves the
    // redraw.
    if (isnan(element->elementSize()) || element->elementSize() == size)
        return false;
    element->setElementSize(size);
    element->draw();
    return true;
}

void Halvex_Workspace::enforceSizeAndPosition()
{
    const Ref<App_MultiSelect> selector = appTarget()->multiSelector();
    const Elements elements = elementsOnLayer();
    for (auto element = elements.rbegin(); element != elements.rend(); ++element) {
        const Ref<Halvex_Element>& current = *element;
        const bool resized = Halvex_Workspace::takeCurrentSize(current);
        // Noted before placing, so that the highlight is redrawn just for elements whose size or
        // position really changed.
        const Point before{current->x(), current->y()};
        placeAddedObjectOnGrid(current, current->gridX(), current->gridY());
        const bool moved = before != Point{current->x(), current->y()};
        if ((resized || moved) && selector && current->myHighlight())
            selector->drawHighlight(current, current->myHighlight());
    }
}

// Takes no account of its arguments and simply snaps; Halvex_WorkspaceFolding has a version that
// shrinks and folds first.
bool Halvex_Workspace::placeObjectsProportionally(bool, double, double, bool)
{
    return snapAllValidObjectsToGrid();
}

ElementSnapshot Halvex_Workspace::toHistoryArray() const
{
    std::vector<ElementState> states;
    for (const Ref<Halvex_Element>& element : elementsOnLayer())
        if (!element->beingDeleted())
            states.push_back(ElementState::of(element));
    return ElementSnapshot(states);
}

Halvex_Workspace::Elements Halvex_Workspace::makeMultipleCopies(const Ref<Halvex_Element>&,
                                                                const Ref<DisplayObjectContainer>&)
{
    return {};
}

void Halvex_Workspace::hideCopy()
{
    if (const Ref<App_MultiSelect> selector = appTarget()->multiSelector())
        selector->hideCopyButton();
}

} // namespace velmora
