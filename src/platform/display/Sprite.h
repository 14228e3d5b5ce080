#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"

namespace velmora {

/// A container with a drawing of its own beneath its children.
class Sprite : public DisplayObjectContainer {
    REFLECTED(Sprite, DisplayObjectContainer)

public:
    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

    /// The pointer shows a hand over a sprite that has both of these on.
    bool buttonMode() const { return buttonMode_; }
    virtual void setButtonMode(bool on) { buttonMode_ = on; }
    bool useHandCursor() const { return useHandCursor_; }
    virtual void setUseHandCursor(bool on) { useHandCursor_ = on; }

    /// Follows the pointer, within `bounds` of the parent's space, until any sprite's `stopDrag` or `startDrag`.
    void startDrag(bool lockCentre = false, std::optional<Rectangle> bounds = {});
    void stopDrag();

protected:
    const Drawing* drawing() const override { return graphics_.drawing(); }

private:
    Graphics graphics_{*this};
    bool buttonMode_ = false;
    bool useHandCursor_ = true;
};

} // namespace velmora
