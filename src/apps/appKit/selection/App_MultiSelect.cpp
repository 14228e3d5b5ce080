/*
 * Keeps the list of selected workspace elements and the box round them, while presses, key moves
 * and highlights go to appMultiSelectObjects_ and the marquee to multiSelectBackgroundLayer_. The
 * app has to be set first, because the lists and the object layer's helper are set up from its
 * settings; enable then needs both companions in place. Elements also carry a multiSelected flag,
 * from which the list is refilled after a gesture. selectAll and selectOmitted announce and record
 * a change only if there was one. Measuring writes the box into shared members that dragging and
 * reflecting read later.
 */
#include "apps/appKit/selection/App_MultiSelect.h"

#include "annotation/ui/canvas/kyCanvas.h"
#include "annotation/ui/panel/kyCanvas_panel.h"
#include "apps/appKit/App.h"
#include "apps/appKit/App_Element.h"
#include "apps/appKit/selection/App_MultiSelectBackground.h"
#include "apps/appKit/selection/App_MultiSelectCopyButton1.h"
#include "apps/appKit/selection/App_MultiSelectObjects.h"
#include "apps/appKit/selection/SelectablePictures.h"
#include "apps/appKit/settings/App_Settings.h"
#include "core/display/shapes/Rectangle1.h"
#include "core/events/DragEvent.h"
#include "core/ui/dragging/DraggableInteractiveObject.h"
#include "platform/controls/FocusManager.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"

#include <algorithm>

namespace velmora {

namespace {

using PressHandler = App_MultiSelectObjects::PressHandler;

Ref<DisplayObject> selectedPictureOf(const Ref<App>& app)
{
    const Ref<SelectablePictures> pictures = SelectablePictures::of(app);
    return pictures ? pictures->selectedPicture() : nullptr;
}

} // namespace

DESCRIBE(App_MultiSelect)
{
    info.property("appTarget", &App_MultiSelect::appTarget, &App_MultiSelect::setAppTarget);
}

void App_MultiSelect::construct()
{
    Super::construct();
    multiSelectObjectsArray_ = make<App_MultiSelectObjectsArray>();
    highlightRect_ = make<Sprite>();
    highlightRect_->setName("multiSelector_highlightRectangle");
    // The marquee lies in the object layer, so it must let presses through to the elements
    // beneath.
    highlightRect_->setMouseEnabled(false);
}

void App_MultiSelect::setAppTarget(const Ref<App>& app)
{
    appTarget_ = app;
    // Without an app the lists and permissions stay as they were. With one, appTarget_ has to be
    // stored before setupArrays, which asks the app's settings for the list class.
    if (!app)
        return;
    setupArrays();
    const App_Settings& settings = *app->appSettings();
    allowRotationSingle_ = settings.allowMultiSelectRotationSingle();
    allowRotationMultiple_ = settings.allowMultiSelectRotationMultiple();
    allowReflectionVertical_ = settings.allowMultiSelectReflectionVertical();
    allowReflectionHorizontal_ = settings.allowMultiSelectReflectionHorizontal();
    allowCompactCopyControlsDialog_ = settings.allowMultiSelectCompactCopyControlsDialog();
}

Ref<DisplayObjectContainer> App_MultiSelect::multiSelectObjectLayer() const
{
    return appMultiSelectObjects_ ? appMultiSelectObjects_->multiSelectObjectLayer() : nullptr;
}

void App_MultiSelect::setMultiSelectObjectLayer(const Ref<DisplayObjectContainer>& layer)
{
    // This needs the app, whose settings are read below. Each call replaces the helper, and with
    // it the list that allObjectsArray returns.
    appMultiSelectObjects_ = make<App_MultiSelectObjects>(this, layer);
    appMultiSelectObjects_->setCompensateForIndependentHighlight(
        appTarget_->appSettings()->multiSelectIndependentHighlight());
}

void App_MultiSelect::setMultiSelectEnabled(bool enabled)
{
    multiSelectEnabled_ = enabled;
    appTarget_->setMultiSelectEnabled(enabled);
}

void App_MultiSelect::setMoveTopMargin(double margin)
{
    // Only one earlier value is kept: after 40 and then 60 the old margin is 40, and setting 60
    // again makes it 60.
    oldMoveTopMargin_ = moveTopMargin_;
    moveTopMargin_ = margin;
}

void App_MultiSelect::setSandboxCoordinates(const SandboxCoordinates& sides)
{
    using Sides = SandboxCoordinates;
    for (const auto side : {&Sides::minX, &Sides::minY, &Sides::maxX, &Sides::maxY}) {
        // NaN marks a side that is not given and keeps its present limit, so NaN, NaN, 900, NaN
        // changes maxX alone.
        if (!isnan(sides.*side))
            copySandboxCoordinates_.*side = sides.*side;
    }
}

Point App_MultiSelect::stageSize() const
{
    const Ref<Stage> stage = appTarget_->stage();
    return {stage->stageWidth(), stage->stageHeight()};
}

Rectangle App_MultiSelect::moveArea() const
{
    const Point size = stageSize();
    // Margins of 10 on the left and 30 on the right of a stage 1000 wide give x from 10 to 970.
    return Rectangle::fromEdges(moveLeftMargin_, moveTopMargin_, size.x - moveRightMargin_, size.y - moveBottomMargin_);
}

// Life cycle

Ref<App_MultiSelectObjectsArray> App_MultiSelect::newSelectionList() const
{
    return appTarget_->appSettings()->multiSelectObjectsArrayClass()->create<App_MultiSelectObjectsArray>();
}

Ref<App_MultiSelectObjectsArray> App_MultiSelect::allObjectsArray() const
{
    return appMultiSelectObjects_->allObjectsArray();
}

void App_MultiSelect::setupArrays()
{
    // Since the list is exchanged, whoever still holds the old Ref keeps the former selection and
    // sees no later changes.
    multiSelectObjectsArray_ = newSelectionList();
    gesture_.selectedObjectsInitialPosition.clear();
    if (appMultiSelectObjects_)
        appMultiSelectObjects_->setupArrays();
}

void App_MultiSelect::resetSelect()
{
    setupArrays();
    appMultiSelectObjects_->removeStageListeners();
    multiSelectBackgroundLayer_->removeLayerListeners();
    maximumMarqueeX_ = 0;
    maximumMarqueeY_ = 0;
}

void App_MultiSelect::enable()
{
    multiSelectBackgroundLayer_->enable();
    registerAllObjects();
    setMultiSelectEnabled(true);
    if (!multiSelectCopyLayer_)
        multiSelectCopyLayer_ = appTarget_->foregroundLayer();
    // maxX alone tells whether limits were given, so a tool's own limits must include it before
    // enabling, or all four are replaced. With a button size of 40 and a background of 1000 by 700
    // the defaults are 40, 40, 960 and 660.
    if (isnan(copySandboxCoordinates_.maxX)) {
        const double inset = appTarget_->buttonSize();
        const Ref<Sprite> background = multiSelectBackgroundLayer_->multiSelectBackgroundLayer();
        copySandboxCoordinates_ = {inset, inset, background->width() - inset, background->height() - inset};
    }
    appTarget_->annotationLayer()->canvas()->setMultiSelector(this);
    setFocusOnSomething();
}

void App_MultiSelect::disable()
{
    multiSelectBackgroundLayer_->disable();
    deselectAll();
    setMultiSelectEnabled(false);
}

void App_MultiSelect::setFocusOnSomething()
{
    make<FocusManager>(appTarget_)->setFocus(appTarget_);
}

void App_MultiSelect::turnOffMarqueeRectangleWhileGesturing()
{
    multiSelectBackgroundLayer_->disable();
}

void App_MultiSelect::turnOnMarqueeRectangleAfterGesturing()
{
    multiSelectBackgroundLayer_->enable();
    gesture_.currentDragger = nullptr;
    // The elements' own flags decide what is selected after a gesture. The controls come last,
    // because placing them measures the list filled here.
    for (const Ref<App_Element>& element : appMultiSelectObjects_->elementsFromTop()) {
        if (!element->multiSelected())
            continue;
        multiSelectObjectsArray_->push(element);
        appMultiSelectObjects_->setPressHandler(element, PressHandler::Selected);
    }
    showCopyButtonIfNeeded();
}

// Registering and selecting

void App_MultiSelect::registerAllObjects(bool doSnap)
{
    appMultiSelectObjects_->registerAllObjects(doSnap);
}

void App_MultiSelect::registerObject(const Ref<DisplayObject>& object, bool registerAsSelected, bool doSnap, bool)
{
    appMultiSelectObjects_->registerObject(object, registerAsSelected, doSnap);
}

int App_MultiSelect::countAllObjects() const
{
    const App_MultiSelectObjectsArray& all = *allObjectsArray();
    const auto hasParent = [](const Ref<App_Element>& element) { return static_cast<bool>(element->parent()); };
    // Elements without a parent may still be registered, so 5 registered with 2 taken off their
    // parents count as 3.
    return static_cast<int>(std::count_if(all.begin(), all.end(), hasParent));
}

bool App_MultiSelect::deleteSelected()
{
    return appMultiSelectObjects_->deleteSelectedObjects();
}

void App_MultiSelect::selectAll()
{
    // The number is remembered and not the list, which may be replaced meanwhile. The picture is
    // also read beforehand, so that it can be selected again if the count stays equal, in which
    // case there is no event and no history step.
    const std::size_t countBefore = multiSelectObjectsArray_->size();
    const Ref<DisplayObject> picture = selectedPictureOf(appTarget_);
    appMultiSelectObjects_->selectAll();
    if (multiSelectObjectsArray_->size() == countBefore) {
        reselectPicture(picture);
        return;
    }
    announce(App_Event::MULTI_SELECT_CHANGE);
    recordSelectionChange("selectAll", multiSelectObjectsArray_->elements());
}

void App_MultiSelect::selectOmitted()
{
    const bool wasEmpty = multiSelectObjectsArray_->empty();
    const Ref<DisplayObject> picture = selectedPictureOf(appTarget_);
    appMultiSelectObjects_->selectOmitted();
    // Comparing counts would not do here: inverting 3 of 6 gives 3 again, though all of them
    // differ. Only going from empty to empty is no change; with 4 of 4 selected the result is
    // empty but still announced.
    if (wasEmpty && multiSelectObjectsArray_->empty()) {
        reselectPicture(picture);
        return;
    }
    announce(App_Event::MULTI_SELECT_CHANGE);
    recordSelectionChange("selectOmitted", multiSelectObjectsArray_->elements());
}

void App_MultiSelect::reselectPicture(const Ref<DisplayObject>& picture) const
{
    if (!picture)
        return;
    // Putting the picture back is no step of its own, so it is kept out of the history. The flag
    // must be lowered again, or a later real step could be skipped.
    appTarget_->setSkipNextAddToHistory(true);
    SelectablePictures::of(appTarget_)->selectPicture(picture);
    appTarget_->setSkipNextAddToHistory(false);
}

void App_MultiSelect::deselectAll(bool doHistory)
{
    appMultiSelectObjects_->deselectAll(doHistory);
}

void App_MultiSelect::matchSelected()
{
    trace("matchSelected is for a tool to fill in");
}

void App_MultiSelect::recheckObjectArray()
{
    for (const Ref<App_Element>& element : multiSelectObjectsArray_->elements()) {
        if (!appMultiSelectObjects_->isOnLayer(element))
            multiSelectObjectsArray_->remove(element);
    }
    // The box may have shrunk or the selection become empty, so the controls are placed or hidden
    // anew.
    showCopyButtonIfNeeded();
}

void App_MultiSelect::establishProperSelectedListeners()
{
    for (const Ref<App_Element>& element : appMultiSelectObjects_->elementsFromTop()) {
        appMultiSelectObjects_->setPressHandler(element, element->multiSelected() ? PressHandler::Selected
                                                                                  : PressHandler::Unselected);
    }
}

void App_MultiSelect::announce(EventType<App_Event> type) const
{
    Event1::fire(appTarget_, type, {.appTarget = appTarget_});
}

void App_MultiSelect::recordSelectionChange(const std::string& description, const Elements& changed) const
{
    appTarget_->addToHistory(description, changed, List{"multiSelected"});
}

std::string App_MultiSelect::toString() const
{
    if (!multiSelectObjectsArray_)
        return "msoa missing";
    std::string text;
    for (const Ref<App_Element>& element : *multiSelectObjectsArray_) {
        for (const char* name : {"ID", "fillColourString", "multiSelected"}) {
            // Properties are looked up by name in the element's class, and one that the class
            // lacks is left out of the text.
            if (const Property* property = element->classInfo().property(name))
                text += std::string(name) + ": " + property->get(*element).toText() + " ";
        }
        text += "\n";
    }
    return text;
}

// Keys, highlights and drags

void App_MultiSelect::moveLeftHandler()
{
    // The arguments are directions on the stage, where y grows downwards: left is (-1, 0) and down
    // is (0, 1).
    appMultiSelectObjects_->moveHandler(-1, 0);
}

void App_MultiSelect::moveDownHandler()
{
    appMultiSelectObjects_->moveHandler(0, 1);
}

void App_MultiSelect::moveRightHandler()
{
    appMultiSelectObjects_->moveHandler(1, 0);
}

void App_MultiSelect::moveUpHandler()
{
    appMultiSelectObjects_->moveHandler(0, -1);
}

void App_MultiSelect::drawHighlight(const Ref<App_Element>& element, const Ref<Sprite>& highlight)
{
    appMultiSelectObjects_->drawHighlight(element, highlight);
}

void App_MultiSelect::hideHighlightAroundObject(const Ref<App_Element>& element)
{
    appMultiSelectObjects_->hideHighlightAroundObject(element);
}

void App_MultiSelect::resizeHighlights()
{
    placeHighlightsTogether([this] { appMultiSelectObjects_->resizeHighlights(); });
}

void App_MultiSelect::restrictDraggingForObject(const Ref<DraggableInteractiveObject>& controller)
{
    controller->setRestrictDragGlobalMinX(copySandboxCoordinates_.minX);
    controller->setRestrictDragGlobalMinY(copySandboxCoordinates_.minY);
    controller->setRestrictDragGlobalMaxX(copySandboxCoordinates_.maxX);
    controller->setRestrictDragGlobalMaxY(copySandboxCoordinates_.maxY);
}

void App_MultiSelect::multiSelectDragStartHandler(DragEvent& event)
{
    const auto controller = event.target<DraggableInteractiveObject>();
    // The limits apply to the group's left and top, so the far ones are drawn in by its size: a
    // maxX of 960 and a box 200 wide let the left edge reach 760. The box must have been measured
    // since the selection last changed.
    controller->setRestrictDragGlobalMaxX(copySandboxCoordinates_.maxX - marqueeWidth());
    controller->setRestrictDragGlobalMaxY(copySandboxCoordinates_.maxY - marqueeHeight());
}

void App_MultiSelect::multiSelectDragMoveHandler(DragEvent& event)
{
    appMultiSelectObjects_->mouseMoveObjectHandler(*event.mouseEvent);
}

// Extents

bool App_MultiSelect::isWorkspaceObject(const Ref<DisplayObject>& object) const
{
    if (workspaceObjectTypes_.empty())
        return is<App_Element>(object);
    return std::any_of(workspaceObjectTypes_.begin(), workspaceObjectTypes_.end(),
                       [&](const Class* type) { return object->classInfo().derivesFrom(*type); });
}

Ref<DisplayObject> App_MultiSelect::getMeTheActiveObject(const Ref<DisplayObject>& object) const
{
    // An object stands for itself unless a child name and types are set and it is of such a type.
    // A missing child, or an object that is no container, gives a warning and the object itself.
    if (objectActiveComponent_.empty() || workspaceObjectTypes_.empty() || !isWorkspaceObject(object))
        return object;
    const auto container = as<DisplayObjectContainer>(object);
    if (const Ref<DisplayObject> part = container ? container->getChildByName(objectActiveComponent_) : nullptr)
        return part;
    warn("a workspace object has no child named ", objectActiveComponent_);
    return object;
}

App_MultiSelect::DisplayObjects App_MultiSelect::getEffectiveMultiSelectObjectsArray(const Elements& elements) const
{
    DisplayObjects objects(elements.begin(), elements.end());
    if (useActiveComponents_) {
        for (Ref<DisplayObject>& object : objects)
            object = getMeTheActiveObject(object);
    }
    return objects;
}

std::optional<SelectionExtents> App_MultiSelect::calculateCopyMarqueeExtrema()
{
    return calculateCopyMarqueeExtrema(multiSelectObjectsArray_->elements());
}

// The shared box is overwritten even when the given elements are not the selection, so the
// selection must be measured again before the box is used for it.
std::optional<SelectionExtents> App_MultiSelect::calculateCopyMarqueeExtrema(const Elements& elements)
{
    if (elements.empty()) {
        // The empty box is turned inside out: with a stage 1000 wide and a button 40 wide, the
        // minimum is 960, the maximum 0 and the width -960. The objectAt fields keep their earlier
        // values, so callers must go by the empty result.
        copyMarqueeMinX_ = stageSize().x - (copyButton_ ? copyButton_->width() : 0);
        copyMarqueeMinY_ = stageSize().y - (copyButton_ ? copyButton_->height() : 0);
        copyMarqueeMaxX_ = 0;
        copyMarqueeMaxY_ = 0;
        return std::nullopt;
    }
    const GroupBounds group =
        DisplayObject1::getGroupBoundsExtended(multiSelectObjectLayer(), getEffectiveMultiSelectObjectsArray(elements));
    copyMarqueeMinX_ = group.left;
    copyMarqueeMinY_ = group.top;
    copyMarqueeMaxX_ = group.right;
    copyMarqueeMaxY_ = group.bottom;
    objectAtMinX_ = group.objectAtLeft;
    objectAtMaxX_ = group.objectAtRight;
    objectAtMinY_ = group.objectAtTop;
    objectAtMaxY_ = group.objectAtBottom;
    objectAtTopLeftCorner_ = group.objectAtTopLeftCorner;
    // This has to follow the assignments, as it works from the stored edges.
    noteRoomNeeded();
    // currMinY and currMinXAtMinY are the object's own position, which may differ from the edges
    // of its bounds.
    return SelectionExtents{.minX = group.left,
                            .minY = group.top,
                            .maxX = group.right,
                            .maxY = group.bottom,
                            .currMinY = group.objectAtTopLeftmost->y(),
                            .currMinXAtMinY = group.objectAtTopLeftmost->x(),
                            .objectAtTopLeftmost = group.objectAtTopLeftmost,
                            .objectAtMinY = group.objectAtTop,
                            .objectAtMinX = group.objectAtLeft,
                            .objectAtTopLeftCorner = group.objectAtTopLeftCorner,
                            .objectAtTopLeftmostBounds = group.objectAtTopLeftmostBounds};
}

void App_MultiSelect::noteRoomNeeded()
{
    // Measured without the part of a cell this window leaves past the grid, the room is the same in every window.
    const double width = copyMarqueeMaxX_ + moveRightMargin_ - partCellRight_ + appTarget_->margin();
    const double height = copyMarqueeMaxY_ + moveBottomMargin_ - partCellBottom_ + appTarget_->margin();
    // With a right edge at 500, a margin of 60 that holds a part cell of 20, and an app margin of
    // 10, the width is 500 + 60 - 20 + 10 = 550. It is stored if it exceeds the present maximum,
    // capped at the stage's width.
    if (width > maximumMarqueeX_)
        maximumMarqueeX_ = min(width, stageSize().x);
    if (height > maximumMarqueeY_)
        maximumMarqueeY_ = min(height, stageSize().y);
}

} // namespace velmora
