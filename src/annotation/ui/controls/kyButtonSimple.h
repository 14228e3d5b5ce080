#pragma once

#include "annotation/ui/controls/DrawnControl.h"

namespace velmora {
class TextField;
}

namespace velmora::older {

/// The layers of a drawn button, the lowest first. Any may be left out.
struct ButtonLayers {
    ShapeMaker shadow;
    /// Drawn twice: the upper copy is the selection frame.
    ShapeMaker highlight;
    ShapeMaker background;
    /// Takes the background's place under the pointer.
    ShapeMaker rollOver;
    ShapeMaker foreground;
    /// A text field; an empty text makes no label.
    ShapeMaker label;
    ShapeMaker foregroundContainer;
};

/// A button stacked from drawn layers. Owners listen on it for mouse events.
class kyButtonSimple : public DrawnControl {
    REFLECTED(kyButtonSimple, DrawnControl)

public:
    static constexpr Colour FRAME_COLOUR = 0x00FF00;

    template <class Button = kyButtonSimple>
    static Ref<Button> create(const Ref<DisplayObjectContainer>& parent, const Bag& mcProps, const ButtonLayers& layers)
    {
        Ref<Button> button = make<Button>();
        button->assemble(parent, mcProps, layers);
        return button;
    }
    static ShapeMaker pair(const Bag& mcProps, const ButtonLayers& layers);

    /// Each is empty when that layer was left out.
    Ref<DisplayObject> shadowShape() const { return shadowShape_; }
    Ref<DisplayObject> highlightShape() const { return highlightShape_; }
    Ref<DisplayObject> surroundingShape() const { return surroundingShape_; }
    Ref<DisplayObject> backgroundShape() const { return backgroundShape_; }
    Ref<DisplayObject> backgroundShapeRollOver() const { return backgroundShapeRollOver_; }
    Ref<DisplayObject> foregroundShape() const { return foregroundShape_; }
    Ref<TextField> label() const { return label_; }
    Ref<DisplayObject> foregroundContainer() const { return foregroundContainer_; }

    /// Shows or hides the selection frame, tints it and returns it.
    Ref<DisplayObject> showSurroundingShape(bool newVisibility = true, Colour highlightColour = FRAME_COLOUR);

private:
    void assemble(const Ref<DisplayObjectContainer>& parent, const Bag& mcProps, const ButtonLayers& layers);
    void showRollOver();
    void hideRollOver();

    Ref<DisplayObject> shadowShape_;
    Ref<DisplayObject> highlightShape_;
    Ref<DisplayObject> surroundingShape_;
    Ref<DisplayObject> backgroundShape_;
    Ref<DisplayObject> backgroundShapeRollOver_;
    Ref<DisplayObject> foregroundShape_;
    Ref<TextField> label_;
    Ref<DisplayObject> foregroundContainer_;
};

} // namespace velmora::older
