/*
 * Registers the elements of one display layer, selects and deselects them, and outlines the
 * selected ones. Registration lists an element, gives it one of two press handlers and, where the
 * selector allows it, a drag controller whose events come back to this class. Selecting touches
 * four things that have to agree: the outline, the multiSelected flag, the press handler and the
 * selection list, which is fetched through the selector. Selecting or deselecting a single element
 * neither announces nor records anything itself, so callers that work on a whole set do that once
 * at the end.
 */
#include "apps/appKit/selection/App_MultiSelectObjects.h"

#include "apps/appKit/App.h"
#include "apps/appKit/App_Element.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/appKit/selection/Positions.h"
#include "apps/appKit/selection/SelectablePictures.h"
#include "core/events/DragEvent.h"
#include "core/ui/dragging/DraggableInteractiveObject.h"
#include "platform/events/MouseEvent.h"

namespace velmora {

namespace {

constexpr double HIGHLIGHT_LINE_ALPHA = 0.9;

} // namespace

App_MultiSelectObjects::App_MultiSelectObjects(const Ref<App_MultiSelect>& multiSelector,
                                               const Ref<DisplayObjectContainer>& layer)
    : multiSelector_(multiSelector), multiSelectObjectLayer_(layer),
      allObjectsArray_(make<App_MultiSelectObjectsArray>())
{}

const std::vector<std::string>& App_MultiSelectObjects::movePropertiesArray()
{
    static const std::vector<std::string> names{"x", "y", "multiSelected"};
    return names;
}

Ref<App> App_MultiSelectObjects::app() const
{
    return multiSelector_->appTarget();
}

// Fetched anew on each call, because deselectAll() installs another list; a Ref kept across that
// call would refer to the former one.
Ref<App_MultiSelectObjectsArray> App_MultiSelectObjects::selection() const
{
    return multiSelector_->multiSelectObjectsArray();
}

bool App_MultiSelectObjects::isOnLayer(const Ref<DisplayObject>& object) const
{
    return object && object->parent() == multiSelectObjectLayer_;
}

App_MultiSelectObjects::Elements App_MultiSelectObjects::elementsFromTop() const
{
    Elements elements;
    // The index is lowered before the body runs, so three children are visited as 2, 1, 0 and an
    // empty layer is not visited at all.
    for (int index = multiSelectObjectLayer_->numChildren(); index-- > 0;) {
        if (const auto element = as<App_Element>(multiSelectObjectLayer_->getChildAt(index)))
            elements.push_back(element);
    }
    return elements;
}

App_MultiSelectObjects::Elements App_MultiSelectObjects::inStackingOrder(const Elements& elements) const
{
    // One slot per child of the layer, so that depth does the sorting. With five children and
    // elements at depths 4 and 1, slots 1 and 4 are filled, and erasing the empty ones leaves them
    // in that order. An element given twice lands in the same slot and comes out once.
    Elements byDepth(static_cast<std::size_t>(multiSelectObjectLayer_->numChildren()));
    for (const Ref<App_Element>& element : elements) {
        if (isOnLayer(element))
            byDepth[static_cast<std::size_t>(multiSelectObjectLayer_->getChildIndex(element))] = element;
    }
    std::erase(byDepth, nullptr);
    return byDepth;
}

// Registering

void App_MultiSelectObjects::setupArrays()
{
    allObjectsArray_->clear();
    previouslySelected_.clear();
    oldPositionsArray_.clear();
}

// The registerAsSelected argument only picks the press handler; the selection list and the
// multiSelected flag stay as they are. An element that is not a direct child of the layer loses
// both press handlers and is not listed. Registering twice adds no second list entry and, once
// dio() is set, no second controller.
void App_MultiSelectObjects::registerObject(const Ref<DisplayObject>& object, bool registerAsSelected, bool doSnap)
{
    const auto element = as<App_Element>(object);
    if (!element) {
        warn("only workspace elements can be registered for selection");
        return;
    }
    if (!isOnLayer(element)) {
        setPressHandler(element, PressHandler::None);
        return;
    }
    allObjectsArray_->push(element);
    element->enforceMouseEnabling();
    setPressHandler(element, registerAsSelected ? PressHandler::Selected : PressHandler::Unselected);
    if (multiSelector_->makeObjectsDraggable() && !element->dio())
        makeDraggable(element);
    if (doSnap)
        snapObjectToGrid(element);
}

void App_MultiSelectObjects::makeDraggable(const Ref<App_Element>& element)
{
    const bool restricted = multiSelector_->restrictDragging();
    const auto controller = DraggableInteractiveObject::create(
        {{"dragger", element}, {"restrictDragging", restricted}, {"floatToTop", false}});
    // A non-null dio() also decides how a press ends: handleObjectRelease() then leaves the
    // finishing to DRAG_END.
    element->setDio(controller);
    controller->addEventListener(DragEvent::DRAG_START, this, &App_MultiSelectObjects::handleDragStart);
    controller->addEventListener(DragEvent::DRAG_MOVE, this, &App_MultiSelectObjects::handleDragMove);
    controller->addEventListener(DragEvent::DRAG_END, this, &App_MultiSelectObjects::handleDragEnd);
    if (restricted)
        multiSelector_->restrictDraggingForObject(controller);
}

void App_MultiSelectObjects::registerAllObjects(bool doSnap)
{
    allObjectsArray_->clear();
    for (const Ref<App_Element>& element : elementsFromTop())
        registerObject(element, false, doSnap);
}

// Rebuilds the list alone, topmost first. Unlike registerAllObjects(), it leaves press handlers,
// drag controllers and positions untouched.
void App_MultiSelectObjects::resetAllObjectsArray()
{
    allObjectsArray_->clear();
    for (const Ref<App_Element>& element : elementsFromTop())
        allObjectsArray_->push(element);
}

void App_MultiSelectObjects::registerAndSelectObjects(const Elements& newSet, bool doFloat, bool doSnap)
{
    if (newSet.empty())
        return;
    // All missing elements are registered before the first is selected, since
    // showHighlightAroundObject() warns about an unlisted one.
    for (const Ref<App_Element>& element : newSet) {
        if (!allObjectsArray_->contains(element))
            registerObject(element, false, doSnap);
    }
    // The copy button is held back for the single elements and refreshed once after the loop. When
    // floating, elements are raised in the order of the set, so the last one raised ends on top.
    for (const Ref<App_Element>& element : newSet)
        addToSelection(element, doFloat, false);
    if (doFloat)
        multiSelector_->showCopyButtonIfNeeded();
    multiSelector_->announce(App_Event::MULTI_SELECT_CHANGE);
}

void App_MultiSelectObjects::setPressHandler(const Ref<App_Element>& element, PressHandler handler)
{
    const auto listenIf = [&](bool wanted, void (App_MultiSelectObjects::*member)(MouseEvent&)) {
        if (wanted)
            element->addEventListener(MouseEvent::MOUSE_DOWN, this, member);
        else
            element->removeEventListener(MouseEvent::MOUSE_DOWN, this, member);
    };
    // Both handlers are set or removed on each call, which keeps an element from carrying the two
    // at once; None removes both.
    listenIf(handler == PressHandler::Selected, &App_MultiSelectObjects::onSelectedObjectMouseDown);
    listenIf(handler == PressHandler::Unselected, &App_MultiSelectObjects::onNonSelectedObjectMouseDown);
}

// Selecting

void App_MultiSelectObjects::addToSelection(const Ref<App_Element>& element, bool doFloat, bool doShowCopyButton)
{
    showHighlightAroundObject(element);
    setPressHandler(element, PressHandler::Selected);
    if (isOnLayer(element))
        selection()->push(element);
    // Without floating, the copy button is not refreshed either, whatever doShowCopyButton says,
    // so such callers see to it themselves.
    if (!doFloat)
        return;
    raise(element);
    if (doShowCopyButton)
        multiSelector_->showCopyButtonIfNeeded();
}

void App_MultiSelectObjects::deselectObject(const Ref<App_Element>& element)
{
    if (!element) {
        warn("there is no object to deselect");
        return;
    }
    hideHighlightAroundObject(element);
    setPressHandler(element, PressHandler::Unselected);
}

void App_MultiSelectObjects::deselectAll(bool doHistory)
{
    // Copied before the list is replaced, because the history entry needs the former members.
    const Elements former = selection()->elements();
    multiSelector_->setMultiSelectObjectsArray(multiSelector_->newSelectionList());
    multiSelector_->gesture().selectedObjectsInitialPosition.clear();
    // Runs over the whole layer and not just the former selection, so each element there ends with
    // its flag off, its outline hidden and the handler for unselected objects.
    for (const Ref<App_Element>& element : elementsFromTop())
        deselectObject(element);
    multiSelector_->showCopyButtonIfNeeded();
    if (!doHistory || former.empty())
        return;

    multiSelector_->announce(App_Event::MULTI_SELECT_CHANGE);
    const Ref<SelectablePictures> pictures = SelectablePictures::of(app());
    // During a load or a revert the change is still announced, but not recorded. The pictures may
    // be null, which counts as not reverting.
    if (!app()->loadInProgress() && !(pictures && pictures->isReverting()))
        multiSelector_->recordSelectionChange("deselectAll", former);
}

void App_MultiSelectObjects::selectAll()
{
    selectAllBut(*make<App_MultiSelectObjectsArray>());
}

void App_MultiSelectObjects::selectOmitted()
{
    // A copy is needed because selectAllBut() deselects first and reads its argument afterwards.
    selectAllBut(*selection()->copy());
}

void App_MultiSelectObjects::selectAllBut(const App_MultiSelectObjectsArray& leftOut)
{
    // The flag encloses just the deselection, and ends up false even if it was true before.
    app()->setSkipNextAddToHistory(true);
    app()->deselectAll(true, true, true);
    app()->setSkipNextAddToHistory(false);
    for (const Ref<App_Element>& element : elementsFromTop()) {
        if (multiSelector_->isWorkspaceObject(element) && !leftOut.contains(element))
            addToSelection(element, false);
    }
    multiSelector_->showCopyButtonIfNeeded();
}

bool App_MultiSelectObjects::deleteSelectedObjects()
{
    if (selection()->empty())
        return false;
    app()->recycleSelected();
    return true;
}

void App_MultiSelectObjects::floatSelectedObjects()
{
    // Raising from the lowest up keeps the relative order. With A, B, C, D from the bottom and B
    // and D selected, the layer becomes A, C, B, D.
    for (const Ref<App_Element>& element : inStackingOrder(selection()->elements()))
        raise(element);
}

void App_MultiSelectObjects::raise(const Ref<App_Element>& element)
{
    if (isOnLayer(element) && !element->classInfo().property("keepOnLowestLevel"))
        multiSelectObjectLayer_->addChild(element);
}

// Highlights

void App_MultiSelectObjects::drawHighlight(const Ref<App_Element>& element, const Ref<Sprite>& highlight)
{
    const Ref<Sprite> outline = highlight ? highlight : Ref<Sprite>(make<Sprite1>());
    Graphics& pen = outline->graphics();
    // Cleared before the element is measured, since it is one of the element's children.
    pen.clear();
    // The same half margin serves size and position, so the outline overhangs equally on all
    // sides. An offset of 6 gives 3: an element of 100 by 40 gets an outline of 106 by 46 placed
    // at -3, -3 in the element's own coordinates.
    const double half = round(multiSelector_->highlightOffset() / 2);
    const Point size{element->width() + 2 * half, element->height() + 2 * half};
    pen.lineStyle(multiSelector_->highlightThickness(), multiSelector_->marqueeColour(), HIGHLIGHT_LINE_ALPHA);
    pen.drawRect(0, 0, size.x, size.y);
    moveTo(*outline, {-half, -half});
    element->addChild(outline);
    element->setMyHighlight(outline);
    element->setMyHighlightParent(element);
}

void App_MultiSelectObjects::showHighlightAroundObject(const Ref<App_Element>& element)
{
    if (!isOnLayer(element))
        return;
    // An element added here gets a place in the list, but neither a press handler nor a drag
    // controller.
    if (!allObjectsArray_->contains(element)) {
        warn("an element was highlighted before it was registered");
        allObjectsArray_->push(element);
    }
    if (element->myHighlight())
        multiSelector_->positionHighlight(element);
    else
        multiSelector_->drawHighlight(element, make<Sprite1>());
    element->setMultiSelected(true);

    // Read again, since the selector may have just drawn it.
    const Ref<Sprite> highlight = element->myHighlight();
    if (!highlight)
        return;
    highlight->setVisible(true);
    // A press sets the alpha of the selected outlines to 0, so a reused outline has to be made
    // opaque again.
    highlight->setAlpha(1);
    if (const Ref<DisplayObjectContainer> container = element->myHighlightParent())
        container->addChild(highlight);
}

// The outline is hidden and kept, for showHighlightAroundObject() to reuse. The press handler is
// not changed here; deselectObject() does that as well.
void App_MultiSelectObjects::hideHighlightAroundObject(const Ref<App_Element>& element)
{
    selection()->remove(element);
    element->setMultiSelected(false);
    if (const Ref<Sprite> highlight = element->myHighlight())
        highlight->setVisible(false);
}

void App_MultiSelectObjects::moveHighlightAroundObject(const Ref<App_Element>& element)
{
    if (!element) {
        warn("there is no object to move a highlight to");
        return;
    }
    // Works in the coordinates of the element's parent, unlike drawHighlight(): with an offset of
    // 6, an element at 50, 20 puts its outline at 47, 17.
    const double half = multiSelector_->highlightOffset() / 2;
    if (const Ref<Sprite> highlight = element->myHighlight())
        moveTo(*highlight, positionOf(*element) - Point{half, half});
}

void App_MultiSelectObjects::followWithHighlight(const Ref<App_Element>& element)
{
    // An outline that is a child of its element moves along by itself, so nothing is done unless
    // the flag is set.
    if (compensateForIndependentHighlight_)
        moveHighlightAroundObject(element);
}

void App_MultiSelectObjects::moveHighlightsAroundSelectedObjects()
{
    for (const Ref<App_Element>& element : *selection())
        moveHighlightAroundObject(element);
}

void App_MultiSelectObjects::setHighlightAlphaDuringDrag(double alpha)
{
    for (const Ref<App_Element>& element : *selection()) {
        if (const Ref<Sprite> highlight = element->myHighlight())
            highlight->setAlpha(alpha);
    }
}

void App_MultiSelectObjects::resizeHighlights()
{
    // Covers unselected elements too, so that a hidden outline has the new size when it is next
    // shown.
    for (const Ref<App_Element>& element : elementsFromTop()) {
        if (const Ref<Sprite> highlight = element->myHighlight())
            multiSelector_->drawHighlight(element, highlight);
    }
}

} // namespace velmora
