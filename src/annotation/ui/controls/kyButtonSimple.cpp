/*
 * Builds a button by running the layer makers from the bottom up, so the order of the calls is the
 * stacking order. The static create makes the object and then assembles it, which fills the fields
 * that the getters return. A roll-over layer is what makes the button react: without one it gets
 * no hand cursor and no mouse handlers. With one, the two handlers swap the background and the
 * roll-over shape.
 */
#include "annotation/ui/controls/kyButtonSimple.h"

#include "annotation/ui/controls/kyMouse.h"
#include "core/older/container/kyContainerSimple.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"

namespace velmora::older {

DESCRIBE(kyButtonSimple) {}

// The maker holds copies of both arguments, so it can outlive them and be run repeatedly, making a
// new button each time.
ShapeMaker kyButtonSimple::pair(const Bag& mcProps, const ButtonLayers& layers)
{
    return [=](const Ref<DisplayObjectContainer>& parent) { return create(parent, mcProps, layers); };
}

Ref<DisplayObject> kyButtonSimple::showSurroundingShape(bool newVisibility, Colour highlightColour)
{
    if (!surroundingShape_)
        return nullptr;
    // Hiding leaves the alpha alone, so a frame drawn faint becomes fully opaque at its first
    // showing.
    if (newVisibility)
        surroundingShape_->setAlpha(1);
    surroundingShape_->setVisible(newVisibility);
    ColorTransform tint = surroundingShape_->colorTransform();
    tint.setColor(highlightColour);
    surroundingShape_->setColorTransform(tint);
    return surroundingShape_;
}

void kyButtonSimple::assemble(const Ref<DisplayObjectContainer>& parent, const Bag& mcProps, const ButtonLayers& layers)
{
    kyContainerSimple::create(parent, mcProps, {}, {}, this);
    const auto draw = [this](const ShapeMaker& maker) { return maker ? maker(this) : nullptr; };
    shadowShape_ = draw(layers.shadow);
    highlightShape_ = draw(layers.highlight);
    surroundingShape_ = draw(layers.highlight);
    backgroundShape_ = draw(layers.background);
    backgroundShapeRollOver_ = draw(layers.rollOver);
    foregroundShape_ = draw(layers.foreground);
    label_ = as<TextField>(draw(layers.label));
    foregroundContainer_ = draw(layers.foregroundContainer);

    // The field is emptied as well, so label() returns null for an empty text.
    if (label_ && label_->text().empty())
        std::exchange(label_, nullptr)->removeFromParent();
    if (!backgroundShapeRollOver_)
        return;
    backgroundShapeRollOver_->setVisible(false);
    kyMouse::setCursor(this, kyMouse::BUTTON);
    setButtonMode(true);
    // One target, or a click that began on one background and ended on the other would be lost.
    setMouseChildren(false);
    addEventListener(MouseEvent::MOUSE_OVER, this, &kyButtonSimple::showRollOver);
    addEventListener(MouseEvent::MOUSE_OUT, this, &kyButtonSimple::hideRollOver);
}

void kyButtonSimple::showRollOver()
{
    // A faded button, say at alpha 0.5, does not light up. hideRollOver has no such test, so one
    // that fades under the pointer still gets its background back.
    if (alpha() != 1)
        return;
    backgroundShape_->setVisible(false);
    backgroundShapeRollOver_->setVisible(true);
}

void kyButtonSimple::hideRollOver()
{
    backgroundShape_->setVisible(true);
    backgroundShapeRollOver_->setVisible(false);
}

} // namespace velmora::older
