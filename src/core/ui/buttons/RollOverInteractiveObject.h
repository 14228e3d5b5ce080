#pragma once

#include "core/display/Sprite1.h"

namespace velmora {

class DrawPrimitive1;

/// A faint white copy of a shape that shows while the pointer is over the overlay's parent.
class RollOverInteractiveObject : public Sprite1 {
    REFLECTED(RollOverInteractiveObject, Sprite1)

public:
    /// Assigns the bag and draws, but never aligns.
    void setProps(const Bag& bag = {}, bool doDraw = true, Align align = Align::None,
                  VAlign vAlign = VAlign::None) override;
    void draw();

    /// The shape to copy; observed, since it is often the parent.
    Ref<DisplayObject> displayObject() const { return displayObject_; }
    void setDisplayObject(const Ref<DisplayObject>& shape) { displayObject_ = shape; }
    Ref<DrawPrimitive1> rollOverShape() const { return rollOverShape_; }
    void setRollOverShape(const Ref<DrawPrimitive1>& shape) { rollOverShape_ = shape; }
    /// While on, an overlay that has been lit stays lit.
    bool reverseVisibility() const { return reverseVisibility_; }
    void setReverseVisibility(bool reverse) { reverseVisibility_ = reverse; }

private:
    void handleOver();
    void handleOut();
    void goOut();

    Weak<DisplayObject> displayObject_;
    Ref<DrawPrimitive1> rollOverShape_;
    bool reverseVisibility_ = false;
    bool outArmed_ = false;
};

} // namespace velmora
