/*
 * Turns presses and releases into selecting and deselecting a frame. Two stage listeners take
 * turns: a press swaps the one that watches for a release elsewhere for one that awaits its own
 * release, and that release swaps them back. A release outside the frame deselects it and ends the
 * watch.
 */
#include "core/ui/sizing/RectangleSelectable1.h"

#include "core/events/RectangleSelectableEvent.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"

namespace velmora {

DESCRIBE(RectangleSelectable1) {}

void RectangleSelectable1::construct()
{
    Super::construct();
    setButtonMode(true);
    addEventListener(Event::ADDED_TO_STAGE, this, &RectangleSelectable1::addToStageHandler);
}

void RectangleSelectable1::draw()
{
    Super::draw();
    addEventListener(MouseEvent::MOUSE_DOWN, this, &RectangleSelectable1::mouseDownHandler);
    setupStageListener();
}

void RectangleSelectable1::setIsSelected(bool selected)
{
    Super::setIsSelected(selected);
    // Fired without comparing old and new state, so selecting a selected frame reports again.
    Event1::fire(this, RectangleSelectableEvent::IS_SELECTED,
                 {.selected = selected, .rectangleSelectableTarget = this});
}

void RectangleSelectable1::mouseDownHandler(MouseEvent& event)
{
    rememberPress(event);
    if (stage())
        stage()->addEventListener(MouseEvent::MOUSE_UP, this, &RectangleSelectable1::mouseUpHandler);
    // Otherwise the release that ends this press could also reach the deselecting handler.
    removeStageListener();
}

bool RectangleSelectable1::mouseUpHandler(MouseEvent& event)
{
    if (stage())
        stage()->removeEventListener(MouseEvent::MOUSE_UP, this, &RectangleSelectable1::mouseUpHandler);
    const bool selected = selectIfTapped(event);
    setupStageListener();
    return selected;
}

void RectangleSelectable1::setupStageListener()
{
    if (stage())
        stage()->addEventListener(MouseEvent::MOUSE_UP, this, &RectangleSelectable1::stageMouseUpHandler);
}

void RectangleSelectable1::removeStageListener()
{
    if (stage())
        stage()->removeEventListener(MouseEvent::MOUSE_UP, this, &RectangleSelectable1::stageMouseUpHandler);
}

void RectangleSelectable1::stageMouseUpHandler(MouseEvent& event)
{
    const auto target = event.target<DisplayObject>();
    // Inside means the frame or a direct child; a deeper descendant counts as outside.
    if (target == this || (target && target->parent() == this))
        return;
    setIsSelected(false);
    removeStageListener();
}

void RectangleSelectable1::removedHandler()
{
    removeStageListener();
    if (stage())
        stage()->removeEventListener(MouseEvent::MOUSE_UP, this, &RectangleSelectable1::mouseUpHandler);
    removeEventListener(MouseEvent::MOUSE_DOWN, this, &RectangleSelectable1::mouseDownHandler);
}

void RectangleSelectable1::addToStageHandler()
{
    // Restores the press listener that removedHandler takes off, without waiting for another draw.
    addEventListener(MouseEvent::MOUSE_DOWN, this, &RectangleSelectable1::mouseDownHandler);
}

} // namespace velmora
