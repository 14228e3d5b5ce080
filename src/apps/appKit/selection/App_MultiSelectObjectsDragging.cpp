// A press on an object, from the press through the drag of the whole selection to its history entry.

#include "apps/appKit/App.h"
#include "apps/appKit/App_Element.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/appKit/selection/App_MultiSelectBackground.h"
#include "apps/appKit/selection/App_MultiSelectObjects.h"
#include "apps/appKit/selection/Obstacles.h"
#include "apps/appKit/selection/Positions.h"
#include "apps/appKit/selection/SelectablePictures.h"
#include "apps/appKit/settings/App_Settings.h"
#include "core/events/DragEvent.h"
#include "core/ui/dragging/DraggableInteractiveObject.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"

#include <algorithm>

namespace velmora {

namespace {

// Seven halvings narrow a distance of 128 to 1.
constexpr int MAX_HALVINGS = 7;

// Start positions are kept per element so that each drag step adds the whole offset to them, and
// rounding does not build up from step to step.
std::vector<ElementPosition> positionsOf(const App_MultiSelectObjectsArray& elements)
{
    std::vector<ElementPosition> positions;
    positions.reserve(elements.size());
    for (const Ref<App_Element>& element : elements)
        positions.push_back({element, positionOf(*element)});
    return positions;
}

} // namespace

Point App_MultiSelectObjects::pointer() const
{
    // Press, slop and drag offsets are all measured with this one pointer, so their differences
    // are comparable.
    return multiSelector_->multiSelectBackgroundLayer()->pointer();
}

// The press

void App_MultiSelectObjects::onNonSelectedObjectMouseDown(MouseEvent& event)
{
    const auto element = event.currentTarget<App_Element>();
    // Comes before the highlighting and raising below, because it notes the multiSelected flag,
    // position and depth from before the press.
    if (!beginPress(element, false))
        return;
    showHighlightAroundObject(element);
    // Taken before the pressed element joins the selection, so it holds only the others.
    // makeCurrentObjectLoneDragger() puts them back there if the drag turns out to be for this
    // object alone.
    if (app()->appSettings()->multiSelectLosePreviousSelectionOnIndividualDrag())
        oldPositionsArray_ = positionsOf(*selection());
    selection()->push(element);
    raise(element);
    // Has to follow the push, or the pressed element would be missing from the start positions.
    setupInitialPositionArray(element);
}

void App_MultiSelectObjects::onSelectedObjectMouseDown(MouseEvent& event)
{
    // A dragger still noted here comes from a press that was not tidied up. It is dealt with
    // before beginPress() overwrites it.
    const Ref<App_Element> leftOver = multiSelector_->gesture().currentDragger;
    if (leftOver && !selection()->contains(leftOver))
        hideHighlightAroundObject(leftOver);
    const auto element = event.currentTarget<App_Element>();
    if (beginPress(element, true))
        setupInitialPositionArray(element);
}

/// False when the element does not lie on the object layer.
bool App_MultiSelectObjects::beginPress(const Ref<App_Element>& element, bool wasSelected)
{
    SelectionGesture& gesture = multiSelector_->gesture();
    gesture.start = pointer();
    gesture.startMultiSelected = element->multiSelected();
    gesture.currentObjectHasMoved = false;
    // The element carries no press handler while it is pressed; finishPress() gives it the one
    // that fits the outcome, unless it is being deleted.
    setPressHandler(element, PressHandler::None);
    if (!isOnLayer(element))
        return false;

    currentlyDragging_ = true;
    wasSelected_ = wasSelected;
    pressed_ = element;
    gesture.currentDragger = element;
    gesture.currentDraggerPosition = positionOf(*element);
    // Compared again in recordPress(), to tell whether the press changed the stacking visibly.
    gesture.currentDraggerDepth = multiSelectObjectLayer_->getChildIndex(element);
    watchPressedObject(element);
    // Undone in tidyUpAfterObjectMouseUp(), so each press that gets this far has to reach
    // finishPress().
    multiSelector_->mouseEnableOtherAppPanels(false);
    return true;
}

void App_MultiSelectObjects::setupInitialPositionArray(const Ref<App_Element>& dragger)
{
    SelectionGesture& gesture = multiSelector_->gesture();
    // Expects the selection to be complete, dragger included, since moveGroup() moves exactly the
    // elements noted here.
    gesture.selectedObjectsInitialPosition = positionsOf(*selection());
    gesture.draggerInitialPosition = gesture.draggerLastOKPosition = positionOf(*dragger);
    multiSelector_->calculateCopyMarqueeExtrema();
    multiSelector_->hideCopyButton();
    // Outlines stay in place but transparent until the release restores the alpha from the
    // settings.
    setHighlightAlphaDuringDrag(0);
}

void App_MultiSelectObjects::watchPressedObject(const Ref<App_Element>& element)
{
    element->addEventListener(MouseEvent::ROLL_OUT, this, &App_MultiSelectObjects::handleRollOut);
    element->addEventListener(MouseEvent::MOUSE_UP, this, &App_MultiSelectObjects::handleObjectRelease);
    element->addEventListener(MouseEvent::RELEASE_OUTSIDE, this, &App_MultiSelectObjects::handleObjectRelease);
}

void App_MultiSelectObjects::stopWatching(const Ref<App_Element>& element)
{
    // Takes off only what watchPressedObject() added; the press handler and the controller's
    // listeners are not affected.
    element->removeEventListeners(this, MouseEvent::ROLL_OUT);
    element->removeEventListeners(this, MouseEvent::MOUSE_UP);
    element->removeEventListeners(this, MouseEvent::RELEASE_OUTSIDE);
}

/// A pointer that has left the pressed object is dragging it, however short the way was.
void App_MultiSelectObjects::handleRollOut(MouseEvent& event)
{
    if (!event.buttonDown) {
        clearDraggingFlag();
        return;
    }
    // The first step is taken at once, and later ones follow the pointer across the stage. The
    // stage's MOUSE_UP only clears the flag; finishing the press is left to the element's release
    // or to DRAG_END.
    mouseMoveObjectHandler(event);
    const Ref<Stage> stage = app()->stage();
    stage->addEventListener(MouseEvent::MOUSE_MOVE, this, &App_MultiSelectObjects::mouseMoveObjectHandler);
    stage->addEventListener(MouseEvent::MOUSE_UP, this, &App_MultiSelectObjects::clearDraggingFlag);
}

void App_MultiSelectObjects::removeStageListeners()
{
    // Drops all listeners this object has on the stage, not just those of the current drag.
    app()->stage()->removeEventListeners(this);
}

void App_MultiSelectObjects::handleDragStart(DragEvent& event)
{
    const auto controller = event.target<DraggableInteractiveObject>();
    // An object without a press handler is on its way to the recycle bin, and is not to be picked up.
    const bool isPressed = controller->dragger() == pressed_;
    controller->setOkayToMoveNow(isPressed);
    if (!isPressed)
        return;
    controller->setAvoidTheseObjectsArray(multiSelector_->avoidTheseObjectsArray());
    // Set only for an accepted start, so a null controller_ tells the other handlers that no
    // controller is dragging.
    controller_ = controller;
    slopOrigin_ = pointer();
    pastSlop_ = false;
    multiSelector_->multiSelectDragStartHandler(event);
}

// The drag

void App_MultiSelectObjects::handleDragMove(DragEvent& event)
{
    if (!controller_)
        return;
    // Once passed, the slop stays passed, even if the pointer returns to its origin. With a slop
    // of 5, a distance of 5 still waits and 6 starts the move.
    if (!useSlopForMove_ || Point::distance(pointer(), slopOrigin_) > app()->appSettings()->gestureSlop())
        pastSlop_ = true;
    if (pastSlop_)
        multiSelector_->multiSelectDragMoveHandler(event);
}

void App_MultiSelectObjects::mouseMoveObjectHandler(MouseEvent& event)
{
    SelectionGesture& gesture = multiSelector_->gesture();
    const Ref<App_Element> dragger = gesture.currentDragger;
    if (!isOnLayer(dragger)) {
        warn("no object of the workspace is being dragged");
        return;
    }
    const Point offset = offsetWithinMargins();
    // Comes before anything is moved, because it may shrink the selection to the dragger and
    // replace the start positions that moveGroup() uses.
    if (!gesture.currentObjectHasMoved)
        beginMove(offset, event.shiftKey);
    // Granted anew at each step, since testGroupAt() may have withdrawn it at the step before.
    if (controller_)
        controller_->setOkayToMoveNow(true);
    // A lone object stays where its controller has put it.
    if (gesture.selectedObjectsInitialPosition.size() <= 1 || moveGroup(offset))
        gesture.draggerLastOKPosition = positionOf(*dragger);
    if (compensateForIndependentHighlight_)
        moveHighlightsAroundSelectedObjects();
}

Point App_MultiSelectObjects::offsetWithinMargins() const
{
    App_MultiSelect& selector = *multiSelector_;
    const Point wanted = pointer() - selector.gesture().start;
    const Point origin = positionOf(*selector.multiSelectBackgroundLayer()->multiSelectBackgroundLayer());
    const Rectangle area = selector.moveArea();
    // Limits the offset by the extrema of the selection noted at the press. With the layer at 0,
    // an area from 0 to 800 and a selection from 100 to 300, x may run from -100 to 500, so a
    // wanted 650 becomes 500. The upper limit is applied last and wins if the selection is wider
    // than the area.
    return {min(max(wanted.x, origin.x + area.left() - selector.copyMarqueeMinX()),
                area.right() - selector.copyMarqueeMaxX()),
            min(max(wanted.y, origin.y + area.top() - selector.copyMarqueeMinY()),
                area.bottom() - selector.copyMarqueeMaxY())};
}

// Runs once per press, at its first step. The others are dropped only if the setting asks for it,
// the object was unselected when pressed, Shift is up and a controller is dragging.
void App_MultiSelectObjects::beginMove(Point offset, bool shiftKey)
{
    const bool losesOthers = app()->appSettings()->multiSelectLosePreviousSelectionOnIndividualDrag();
    if (losesOthers && !wasSelected_ && !shiftKey && controller_)
        makeCurrentObjectLoneDragger(offset);
    // Comes after the possible loss of the others, so that only what is really dragged gets
    // raised.
    floatSelectedObjects();
    multiSelector_->gesture().currentObjectHasMoved = true;
}

void App_MultiSelectObjects::makeCurrentObjectLoneDragger(Point offset)
{
    SelectionGesture& gesture = multiSelector_->gesture();
    const Ref<App_Element> dragger = gesture.currentDragger;
    // Saved before deselectAll() empties the selection, for the history entry of the move. The
    // dragger goes to the end, and if it was alone the list stays empty.
    previouslySelected_ = selection()->elements();
    std::erase(previouslySelected_, dragger);
    if (!previouslySelected_.empty())
        previouslySelected_.push_back(dragger);

    deselectAll();
    // Keys may have moved the others since the press.
    for (const auto& [element, position] : oldPositionsArray_) {
        moveTo(*element, position);
        followWithHighlight(element);
    }

    // The list was replaced by deselectAll(), so the dragger is added again, then outlined, then
    // measured. Measuring comes last because it also makes the outline transparent again.
    selection()->push(dragger);
    showHighlightAroundObject(dragger);
    setupInitialPositionArray(dragger);
    // The dragger already stands at its dragged place, so the offset is taken off to find where it
    // began: at 130, 40 with an offset of 30, 0 it began at 100, 40. This replaces the start
    // positions that setupInitialPositionArray() has just noted from the present place.
    const Point initial = positionOf(*dragger) - offset;
    gesture.selectedObjectsInitialPosition = {{dragger, initial}};
    gesture.draggerInitialPosition = gesture.draggerLastOKPosition = initial;
    multiSelector_->restrictDraggingForObject(controller_);
}

/// Moves the group to the offset or, when a panel is in the way, as far towards it as halving finds room for. False
/// when it stays where it was.
bool App_MultiSelectObjects::moveGroup(Point offset)
{
    const SelectionGesture& gesture = multiSelector_->gesture();
    const Obstacles obstacles(multiSelector_->avoidTheseObjectsArray(), multiSelectObjectLayer_);
    const Point origin = gesture.draggerInitialPosition;
    // Both good and guess are places of the dragger; subtracting origin turns them into offsets
    // for the whole group.
    Point good = gesture.draggerLastOKPosition;
    if (testGroupAt(offset, good - origin, obstacles))
        return true;

    Point guess = origin + offset;
    // NaN equals nothing, so the first midpoint is not taken for a repeated one.
    Point lastMidpoint{NaN, NaN};
    bool moved = false;
    // Halves the way between the last free place and the blocked one. From 0 towards 64 with room
    // up to 40, it tries 32, 48, 40, 44, 42 and 41, and leaves the group at 40. Rounding can yield
    // the same midpoint twice, which ends the search early.
    for (int pass = 0; pass < MAX_HALVINGS; ++pass) {
        const Point midpoint{round((good.x + guess.x) / 2), round((good.y + guess.y) / 2)};
        if (midpoint == lastMidpoint)
            break;
        lastMidpoint = midpoint;
        const bool isFree = testGroupAt(midpoint - origin, good - origin, obstacles);
        (isFree ? good : guess) = midpoint;
        moved = moved || isFree;
    }
    return moved;
}

bool App_MultiSelectObjects::testGroupAt(Point offset, Point fallback, const Obstacles& obstacles)
{
    const auto& group = multiSelector_->gesture().selectedObjectsInitialPosition;
    // Members are moved while they are tested, and the test stops at the first that touches an
    // obstacle. Success therefore leaves the whole group at the new offset, and failure leaves it
    // partly moved.
    const bool isFree = std::none_of(group.begin(), group.end(), [&](const ElementPosition& member) {
        moveTo(*member.element, member.position + offset);
        return obstacles.touch(*member.element);
    });
    if (isFree)
        return true;
    // Puts back every member, including those the test did not reach, at the last offset known to
    // be free.
    for (const auto& [element, position] : group)
        moveTo(*element, position + fallback);
    if (controller_)
        controller_->setOkayToMoveNow(false);
    return false;
}

// The release

void App_MultiSelectObjects::handleObjectRelease()
{
    clearDraggingFlag();
    // An object with a controller is finished by handleDragEnd() instead, which still needs
    // pressed_.
    if (pressed_ && !pressed_->dio())
        finishPress(pressed_);
}

void App_MultiSelectObjects::handleDragEnd(DragEvent& event)
{
    if (!controller_ || !pressed_)
        return;
    // Held in a local reference, because finishPress() clears pressed_.
    const Ref<App_Element> dragger = pressed_;
    const SelectionGesture& gesture = multiSelector_->gesture();
    clearDraggingFlag();
    // The controller has taken the object to the point of release, which moves nothing by itself.
    moveTo(*dragger, gesture.currentObjectHasMoved ? gesture.draggerLastOKPosition : gesture.draggerInitialPosition);
    // Has to precede finishPress(), which lets go of the controller and the gesture's dragger.
    multiSelector_->multiSelectDragEndHandler(event);
    finishPress(dragger);
}

void App_MultiSelectObjects::finishPress(const Ref<App_Element>& dragger)
{
    // A press has three outcomes. An object being deleted just leaves the list, one that was
    // selected and has not moved is deselected, and any other ends up selected.
    if (dragger->beingDeleted()) {
        selection()->remove(dragger);
    } else if (wasSelected_ && !multiSelector_->currentObjectHasMoved()) {
        deselectObject(dragger);
    } else {
        app()->deselectAll(false, true, true);
        // Added again only if the selection no longer holds it, and without raising it.
        if (!selection()->contains(dragger))
            addToSelection(dragger, false);
        setPressHandler(dragger, PressHandler::Selected);
    }
    stopWatching(dragger);
    // Cleared before tidying up, which works from its parameter; wasSelected_ is kept, since
    // recordPress() still reads it.
    controller_ = nullptr;
    pressed_ = nullptr;
    tidyUpAfterObjectMouseUp(dragger);
}

void App_MultiSelectObjects::tidyUpAfterObjectMouseUp(const Ref<App_Element>& dragger)
{
    const bool isInWorkspace = isOnLayer(dragger) && !dragger->beingDeleted();
    multiSelector_->gesture().currentDragger = nullptr;
    multiSelector_->mouseEnableOtherAppPanels(true);
    // Snapping precedes recordPress(), so an object that snaps back to where it started counts as
    // not moved.
    if (isInWorkspace && multiSelector_->currentObjectHasMoved())
        snapSelectedObjectsToGrid(dragger);
    setHighlightAlphaDuringDrag(app()->appSettings()->highlightAlpha());
    multiSelector_->showCopyButtonIfNeeded();
    removeStageListeners();
    if (isInWorkspace)
        recordPress(dragger);
}

/// Whether raising the dragger has put it over something that lay above it.
bool App_MultiSelectObjects::isDepthVisuallyDifferent(const Ref<App_Element>& dragger) const
{
    const int depthBefore = multiSelector_->gesture().currentDraggerDepth;
    if (!app()->appSettings()->discardMoveHistoryBasedOnDepth() ||
        multiSelectObjectLayer_->getChildIndex(dragger) == depthBefore)
        return false;
    // Looks for a visible element that overlaps the dragger and used to lie above it. Taking the
    // dragger from depth 3 to the top lowers its former neighbour from 4 to 3, which is why a
    // depth equal to the old one counts too.
    return std::any_of(allObjectsArray_->begin(), allObjectsArray_->end(), [&](const Ref<App_Element>& other) {
        return other != dragger && isOnLayer(other) && other->visible() && other->hitTestObject(dragger) &&
               multiSelectObjectLayer_->getChildIndex(other) >= depthBefore;
    });
}

void App_MultiSelectObjects::recordPress(const Ref<App_Element>& dragger)
{
    const SelectionGesture& gesture = multiSelector_->gesture();
    const bool depthChanged = isDepthVisuallyDifferent(dragger);
    // Without movement the press is recorded as a click, or as a depth change if raising the
    // object covered something. With movement it is a move if place or visible depth differ. A
    // drag that ends where it began is recorded only if it newly selected the object; otherwise
    // nothing is.
    if (!gesture.currentObjectHasMoved) {
        const char* const click = wasSelected_ ? "deselectionClick" : "selectionClick";
        multiSelector_->announce(App_Event::MULTI_SELECT_CHANGE);
        multiSelector_->recordSelectionChange(depthChanged ? "depthChange" : click, {dragger});
    } else if (depthChanged || positionOf(*dragger) != gesture.currentDraggerPosition) {
        addMoveToHistory();
        multiSelector_->announce(App_Event::MULTI_SELECT_MOVE);
    } else if (!gesture.startMultiSelected) {
        multiSelector_->recordSelectionChange("selectionShortDrag", {dragger});
    }
}

void App_MultiSelectObjects::addMoveToHistory()
{
    // The list takes each element once, so a dragger that is in both sources appears a single
    // time. The dropped elements are included because the move also cost them their selection.
    const auto changed = make<App_MultiSelectObjectsArray>();
    for (const Ref<App_Element>& element : previouslySelected_)
        changed->push(element);
    for (const Ref<App_Element>& element : *selection())
        changed->push(element);

    const Ref<SelectablePictures> pictures = SelectablePictures::of(app());
    // The move goes one of two ways: while a deselection of pictures is pending it is handed to
    // them to be recorded later, otherwise it enters the history at once.
    if (pictures && pictures->isDeselectionPending())
        pictures->recordDeferred("move", changed->elements(), movePropertiesArray());
    else
        app()->addToHistory("move", changed->elements(), movePropertiesArray());
}

} // namespace velmora
