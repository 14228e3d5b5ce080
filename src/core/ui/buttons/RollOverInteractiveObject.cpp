/*
 * Lays a pale copy of a shape over its parent and switches it with the parent's mouse events.
 * draw() makes the copy and hangs the listeners on the parent, so the overlay needs its parent by
 * then. The pointer's leaving and a release both end in goOut().
 */
#include "core/ui/buttons/RollOverInteractiveObject.h"

#include "core/display/DrawPrimitive1.h"
#include "core/utils/kyColour.h"
#include "platform/events/MouseEvent.h"

namespace velmora {

namespace {

constexpr double OVERLAY_ALPHA = 0.25;

} // namespace

DESCRIBE(RollOverInteractiveObject)
{
    info.field("displayObject", &RollOverInteractiveObject::displayObject_);
    info.field("rollOverShape", &RollOverInteractiveObject::rollOverShape_);
    info.field("reverseVisibility", &RollOverInteractiveObject::reverseVisibility_);
}

void RollOverInteractiveObject::setProps(const Bag& bag, bool doDraw, Align, VAlign)
{
    Super::setProps(bag);
    if (doDraw)
        draw();
}

void RollOverInteractiveObject::draw()
{
    if (rollOverShape_)
        rollOverShape_->removeFromParent();
    rollOverShape_.reset();

    const auto model = as<DrawPrimitive1>(displayObject_);
    // The shape is held weakly and may be gone, or it may be no DrawPrimitive1; either way the old
    // overlay has been removed and no new one is made.
    if (!model)
        return;
    rollOverShape_ = model->clone<DrawPrimitive1>(
        this, {{"fillColour", kyColour::WHITE}, {"alpha", OVERLAY_ALPHA}, {"visible", false}});

    if (const Ref<DisplayObjectContainer> owner = parent()) {
        owner->addEventListener(MouseEvent::MOUSE_OVER, this, &RollOverInteractiveObject::handleOver);
        owner->addEventListener(MouseEvent::MOUSE_OUT, this, &RollOverInteractiveObject::handleOut);
        owner->addEventListener(MouseEvent::MOUSE_UP, this, &RollOverInteractiveObject::goOut);
        outArmed_ = true;
    }
}

void RollOverInteractiveObject::handleOver()
{
    // A lit overlay needs nothing more, except with reverseVisibility_ on, where the pointer's
    // return has to arm handleOut() again.
    if (!rollOverShape_ || (rollOverShape_->visible() && !reverseVisibility_))
        return;
    outArmed_ = true;
    rollOverShape_->setVisible(true);
}

void RollOverInteractiveObject::handleOut()
{
    if (outArmed_)
        goOut();
}

void RollOverInteractiveObject::goOut()
{
    if (!rollOverShape_ || !rollOverShape_->visible())
        return;
    // Once a release has been dealt with, the pointer's leaving does nothing until handleOver()
    // arms it again.
    outArmed_ = false;
    rollOverShape_->setVisible(reverseVisibility_);
}

} // namespace velmora
