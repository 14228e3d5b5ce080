/*
 * Turns a press, drag and release on the background layer into a change of the selector's
 * selection. The press stores a snapshot in marquee_, and that optional holding a value is what
 * marks a gesture as running: the move and release handlers return at once without it. Moves
 * beyond the slop redraw the rectangle and update the selection list as they go, with netCount
 * tracking the difference. The release ends the gesture first, then clears or settles the
 * selection, and last compares the result with the snapshot to decide what to record before
 * announcing the change.
 */
#include "apps/appKit/selection/App_MultiSelectBackground.h"

#include "apps/appKit/App.h"
#include "apps/appKit/App_Element.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/appKit/selection/App_MultiSelectObjects.h"
#include "apps/appKit/selection/Positions.h"
#include "apps/appKit/selection/SelectablePictures.h"
#include "apps/appKit/settings/App_Settings.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"

namespace velmora {

namespace {

using PressHandler = App_MultiSelectObjects::PressHandler;

constexpr Colour MARQUEE_COLOUR = 0x000000;
constexpr double MARQUEE_FILL_ALPHA = 0.1;
constexpr double MARQUEE_OUTLINE_ALPHA = 0.5;

// Works on a copy, so neither list changes, and keeps the order of the first: {A, B, C} against
// {B} gives {A, C}.
App_MultiSelect::Elements membersNotIn(const App_MultiSelectObjectsArray& list,
                                       const App_MultiSelectObjectsArray& other)
{
    App_MultiSelect::Elements members = list.elements();
    std::erase_if(members, [&](const Ref<App_Element>& element) { return other.contains(element); });
    return members;
}

} // namespace

DESCRIBE(App_MultiSelectBackground) {}

Ref<App_MultiSelectBackground> App_MultiSelectBackground::create(const Class* type,
                                                                 const Ref<App_MultiSelect>& multiSelector,
                                                                 const Ref<Sprite>& backgroundLayer)
{
    const auto handler = type->create<App_MultiSelectBackground>();
    // Held weakly, so the handler does not keep the selector alive. The methods use it without a
    // check, so it has to outlive them.
    handler->multiSelector_ = multiSelector;
    handler->multiSelectBackgroundLayer_ = backgroundLayer;
    return handler;
}

Point App_MultiSelectBackground::pointer() const
{
    return {multiSelectBackgroundLayer_->mouseX(), multiSelectBackgroundLayer_->mouseY()};
}

void App_MultiSelectBackground::enable()
{
    enabled_ = true;
    multiSelector_->multiSelectObjectLayer()->addChild(multiSelector_->highlightRect());
    multiSelectBackgroundLayer_->addEventListener(MouseEvent::MOUSE_DOWN, this,
                                                  &App_MultiSelectBackground::onBackgroundMouseDown);
    multiSelectBackgroundLayer_->setMouseEnabled(true);
    multiSelectBackgroundLayer_->setButtonMode(true);
}

void App_MultiSelectBackground::disable()
{
    // Presses handed over by picture frames do not come through the layer's listener, so the flag
    // has to turn them away as well.
    enabled_ = false;
    multiSelectBackgroundLayer_->removeEventListeners(this);
    multiSelectBackgroundLayer_->setMouseEnabled(false);
    multiSelectBackgroundLayer_->setButtonMode(false);
    removeLayerListeners();
}

void App_MultiSelectBackground::removeLayerListeners()
{
    // Without a running gesture nothing is announced, so disabling an idle handler is silent.
    if (!marquee_)
        return;
    endGesture();
    // Whoever stepped aside for the marquee is waiting for this.
    multiSelector_->announce(App_Event::MULTI_SELECT_CHANGE);
}

void App_MultiSelectBackground::onBackgroundMouseDown(MouseEvent& event)
{
    // A second press during a gesture would overwrite the snapshot and the saved mouse flags with
    // values the gesture itself has set.
    if (!enabled_ || marquee_)
        return;
    App_MultiSelect& selector = *multiSelector_;
    const Ref<DisplayObjectContainer> objectLayer = selector.multiSelectObjectLayer();
    const Ref<SelectablePictures> pictures = SelectablePictures::of(selector.appTarget());
    const auto target = event.target<DisplayObject>();
    // This must be a copy: with Shift the live list stays in place and takeIn and letGo change it
    // during the drag.
    const Ref<App_MultiSelectObjectsArray> before = selector.multiSelectObjectsArray()->copy();
    const Ref<App_MultiSelectObjectsArray> none = selector.newSelectionList();
    marquee_ = Marquee{.kept = event.shiftKey ? before : none,
                       .dropped = event.shiftKey ? none : before,
                       .countBefore = before->length(),
                       .draws = target == multiSelectBackgroundLayer_ || (pictures && pictures->isPictureFrame(target)),
                       .layerMouseEnabled = objectLayer->mouseEnabled(),
                       .layerMouseChildren = objectLayer->mouseChildren()};
    selector.gesture().start = pointer();
    // Objects under the pointer get no mouse events during the drag. The previous flags are
    // already in marquee_, from where endGesture restores them.
    objectLayer->setMouseEnabled(false);
    objectLayer->setMouseChildren(false);

    const Ref<Stage> stage = selector.appTarget()->stage();
    // Listening on the stage keeps the gesture going when the pointer leaves the background layer,
    // and catches a release outside it.
    stage->addEventListener(MouseEvent::MOUSE_MOVE, this, &App_MultiSelectBackground::mouseMoveBackgroundHandler);
    stage->addEventListener(MouseEvent::MOUSE_UP, this, &App_MultiSelectBackground::mouseUpBackgroundHandler);

    // The highlights of the dropped objects stay until it is known whether the rectangle takes them in again.
    if (!event.shiftKey) {
        // A fresh list rather than `none`, which marquee_ holds as kept. If they were one list,
        // everything taken in would count as kept and the rectangle could never let it go again.
        selector.setMultiSelectObjectsArray(selector.newSelectionList());
        selector.gesture().selectedObjectsInitialPosition.clear();
    }
    selector.hideCopyButton();
    selector.announce(App_Event::MULTI_SELECT_BEGIN);
}

void App_MultiSelectBackground::mouseMoveBackgroundHandler()
{
    if (!marquee_)
        return;
    // pastSlop is never set back during a gesture, so dragging out and returning to the start
    // still ends as a drag and not as a tap.
    const double slop = multiSelector_->appTarget()->appSettings()->gestureSlop();
    if (Point::distance(pointer(), multiSelector_->gesture().start) > slop)
        marquee_->pastSlop = true;
    if (!marquee_->draws || !marquee_->pastSlop)
        return;
    drawRectangle();
    selectUnderRectangle();
}

/// The rectangle covers the whole workspace at times, so only what its moving edges pass over is painted again.
void App_MultiSelectBackground::drawRectangle()
{
    const Ref<Sprite> rectangle = multiSelector_->highlightRect();
    const Point start = multiSelector_->gesture().start;
    const Point size = pointer() - start;
    Graphics& pen = rectangle->graphics();
    const auto draw = [&pen, size] {
        pen.lineStyle(1, MARQUEE_COLOUR, MARQUEE_OUTLINE_ALPHA);
        pen.beginFill(MARQUEE_COLOUR, MARQUEE_FILL_ALPHA);
        pen.drawRect(0, 0, size.x, size.y);
        pen.endFill();
    };
    // The first draw has no earlier size to compare with, so it clears and paints in full, as does
    // a corner that changes sides.
    const auto strips = marquee_->drawnSize ? changedStrips(*marquee_->drawnSize, size) : std::nullopt;
    if (strips) {
        for (const Rectangle& strip : *strips)
            pen.amend(strip, draw);
    } else {
        pen.clear();
        draw();
    }
    marquee_->drawnSize = size;
    // The shape is drawn from its own origin and moved to the press point. Its size may be
    // negative when the drag goes left or up.
    moveTo(*rectangle, start);
    rectangle->setVisible(true);
    multiSelector_->multiSelectObjectLayer()->addChild(rectangle);
}

// Both sizes are offsets from the press. From (100, 50) to (120, 60) the strips are x 100 to 120
// by y 0 to 60, and x 0 to 120 by y 50 to 60. Zero counts as the positive side.
std::optional<std::array<Rectangle, 2>> App_MultiSelectBackground::changedStrips(Point before, Point after)
{
    const auto sameSide = [](double first, double second) { return (first < 0) == (second < 0); };
    if (!sameSide(before.x, after.x) || !sameSide(before.y, after.y))
        return std::nullopt;
    // Including 0, the press point, makes each strip span the whole rectangle, whichever direction
    // it extends in.
    const double left = min(0, min(before.x, after.x));
    const double right = max(0, max(before.x, after.x));
    const double top = min(0, min(before.y, after.y));
    const double bottom = max(0, max(before.y, after.y));
    return std::array{
        Rectangle::fromEdges(min(before.x, after.x), top, max(before.x, after.x), bottom),
        Rectangle::fromEdges(left, min(before.y, after.y), right, max(before.y, after.y)),
    };
}

void App_MultiSelectBackground::selectUnderRectangle()
{
    const App_MultiSelect& selector = *multiSelector_;
    const Ref<DisplayObject> space = selector.multiSelectObjectLayer();
    // The rectangle and the objects are both measured in the object layer's space, otherwise their
    // bounds could not be compared.
    const Rectangle box = selector.highlightRect()->getBounds(space);
    bool touchesAny = false;
    for (const Ref<App_Element>& element : selector.appMultiSelectObjects()->elementsFromTop()) {
        if (box.touches(selector.getMeTheActiveObject(element)->getBounds(space))) {
            touchesAny = true;
            takeIn(element);
        } else if (!marquee_->kept->contains(element)) {
            letGo(element);
        }
    }
    // A selected picture stays selected until the rectangle touches at least one object.
    const Ref<SelectablePictures> pictures = SelectablePictures::of(selector.appTarget());
    if (touchesAny && pictures && pictures->selectedPicture())
        pictures->deselectWithNextEntry();
}

void App_MultiSelectBackground::takeIn(const Ref<App_Element>& element)
{
    const Ref<App_MultiSelectObjectsArray> selection = multiSelector_->multiSelectObjectsArray();
    // Every move calls this again for each touched object, so without the check the list would
    // gain duplicates and netCount would drift.
    if (selection->contains(element))
        return;
    if (!element->beingDeleted())
        multiSelector_->appMultiSelectObjects()->showHighlightAroundObject(element);
    selection->push(element);
    ++marquee_->netCount;
}

void App_MultiSelectBackground::letGo(const Ref<App_Element>& element)
{
    // An object dropped at the press and never taken in is not in the list, so the count stays as
    // it is, but its highlight may still be showing and is hidden below.
    if (multiSelector_->multiSelectObjectsArray()->remove(element))
        --marquee_->netCount;
    if (element->multiSelected())
        multiSelector_->hideHighlightAroundObject(element);
}

void App_MultiSelectBackground::mouseUpBackgroundHandler(MouseEvent& event)
{
    if (!marquee_)
        return;
    multiSelector_->gesture().currentDragger = nullptr;
    Marquee marquee = endGesture();
    // A press that does not draw never counts as a tap, even without movement, and goes on to
    // settleSelection.
    if (marquee.draws && !marquee.pastSlop) {
        multiSelector_->deselectAll();
        multiSelector_->checkOverlapAfterMultiSelectMoveOrCopy();
        // No object was taken in before the slop was passed, so the count is set here. With 3
        // objects selected before, -3 gets past both early returns in record; with none it is 0
        // and nothing is recorded.
        marquee.netCount = -marquee.countBefore;
    } else {
        settleSelection(event);
    }
    multiSelector_->showCopyButtonIfNeeded();
    record(marquee);
    multiSelector_->announce(App_Event::MULTI_SELECT_CHANGE);
}

/// Undoes what the press did to the stage and the object layer.
App_MultiSelectBackground::Marquee App_MultiSelectBackground::endGesture()
{
    // Callers have checked that a gesture is running. The copy is needed because the reset
    // destroys the saved flags used below.
    const Marquee marquee = *marquee_;
    marquee_.reset();
    // Drops the move and release listeners. The press listener sits on the background layer and
    // remains for the next gesture.
    multiSelector_->appTarget()->stage()->removeEventListeners(this);
    const Ref<DisplayObjectContainer> objectLayer = multiSelector_->multiSelectObjectLayer();
    objectLayer->setMouseEnabled(marquee.layerMouseEnabled);
    objectLayer->setMouseChildren(marquee.layerMouseChildren);
    multiSelector_->highlightRect()->graphics().clear();
    multiSelector_->highlightRect()->setVisible(false);
    return marquee;
}

void App_MultiSelectBackground::settleSelection(MouseEvent& event)
{
    App_MultiSelectObjects& objects = *multiSelector_->appMultiSelectObjects();
    for (const Ref<App_Element>& element : objects.elementsFromTop()) {
        if (element->beingDeleted())
            continue;
        // Every object gets the unselected handler first, then completeMarqueeSelect replaces it
        // for the members. In the opposite order the selected ones would lose theirs.
        objects.setPressHandler(element, PressHandler::Unselected);
        // Clears highlights left from the press when the rectangle was never drawn and letGo did
        // not run.
        if (!multiSelector_->multiSelectObjectsArray()->contains(element))
            objects.hideHighlightAroundObject(element);
    }
    completeMarqueeSelect(event);
    objects.floatSelectedObjects();
}

void App_MultiSelectBackground::completeMarqueeSelect(MouseEvent& event)
{
    multiSelector_->preProcessCompleteMarqueeSelect(event);
    for (const Ref<App_Element>& element : *multiSelector_->multiSelectObjectsArray()) {
        if (!element->beingDeleted())
            multiSelector_->appMultiSelectObjects()->setPressHandler(element, PressHandler::Selected);
    }
}

void App_MultiSelectBackground::record(const Marquee& marquee) const
{
    if (marquee.netCount == 0) {
        if (marquee.countBefore > 0)
            multiSelector_->recordSelectionChange("marqueeDeselect", marquee.dropped->elements());
        return;
    }
    const App_MultiSelectObjectsArray& selection = *multiSelector_->multiSelectObjectsArray();
    const App_MultiSelect::Elements gained = membersNotIn(selection, *marquee.dropped);
    // Equal counts alone do not prove an unchanged selection. Without Shift, {A, B} replaced by
    // {B, C} has 2 on both sides, but C is gained, so A and C are recorded. Taking in exactly {A,
    // B} again records nothing.
    if (marquee.netCount == marquee.countBefore && gained.empty())
        return;
    // Lost objects come first in the entry, then the gained ones.
    App_MultiSelect::Elements changed = membersNotIn(*marquee.dropped, selection);
    changed.insert(changed.end(), gained.begin(), gained.end());
    multiSelector_->recordSelectionChange("marqueeSelect", changed);
}

} // namespace velmora
