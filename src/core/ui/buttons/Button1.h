#pragma once

#include "core/display/DrawComposite1.h"

namespace velmora {

class ButtonEvent;
class ColourScheme1;
class MouseEvent;
class TextFieldFitted1;

/// The drawn push button: five stacked layers of one shape class and a fitted label. Dispatches
/// `ButtonEvent::CLICK_START` and `CLICK_END`.
class Button1 : public DrawComposite1 {
    REFLECTED(Button1, DrawComposite1)

public:
    void construct() override;
    const PropertyNames& instanceProperties() const override;
    void draw() override;

    bool doShapeDraw() const { return doShapeDraw_; }
    void setDoShapeDraw(bool doDraw) { doShapeDraw_ = doDraw; }
    bool showShadow() const { return showShadow_; }
    void setShowShadow(bool show) { showShadow_ = show; }
    int shadowOffset() const { return shadowOffset_; }
    void setShadowOffset(int offset) { shadowOffset_ = offset; }
    bool allowRollover() const { return allowRollover_; }
    void setAllowRollover(bool allow) { allowRollover_ = allow; }
    bool showHighlight() const { return showHighlight_; }
    void setShowHighlight(bool show);
    const std::string& labelText() const { return labelText_; }
    void setLabelText(const std::string& text);
    Align horizontalLabelOrientation() const { return horizontalLabelOrientation_; }
    void setHorizontalLabelOrientation(Align align) { horizontalLabelOrientation_ = align; }
    VAlign verticalLabelOrientation() const { return verticalLabelOrientation_; }
    void setVerticalLabelOrientation(VAlign vAlign) { verticalLabelOrientation_ = vAlign; }
    /// A disabled button is faint and fires nothing, but still takes the pointer.
    bool buttonEnabled() const { return buttonEnabled_; }
    virtual void setButtonEnabled(bool enabled);
    const Class* shapeCreatorClass() const { return shapeCreatorClass_; }
    /// Replaces all five layers.
    void setShapeCreatorClass(const Class* shapeClass);
    /// The dark scheme until one is given, though a button that was never given one draws in the default colours.
    Ref<ColourScheme1> colourScheme() const;
    /// Writes the scheme into the bags; the look changes at the next drawing.
    void setColourScheme(const Ref<ColourScheme1>& scheme);
    /// Free for the owner.
    Record customInfo() const { return customInfo_; }
    void setCustomInfo(const Record& info) { customInfo_ = info; }

    // The bags of the layers; writing one merges into it, nested bags included.
    void setShapeInit(const Bag& bag) override;
    const Bag& shadowShapeInit() const { return shadowShapeInit_; }
    void setShadowShapeInit(const Bag& bag);
    const Bag& highlightShapeInit() const { return highlightShapeInit_; }
    void setHighlightShapeInit(const Bag& bag);
    const Bag& rolloverShapeInit() const { return rolloverShapeInit_; }
    void setRolloverShapeInit(const Bag& bag);
    const Bag& displayLayerInit() const { return displayLayerInit_; }
    void setDisplayLayerInit(const Bag& bag);
    const Bag& labelInit() const { return labelInit_; }
    void setLabelInit(const Bag& bag);

    Ref<TextFieldFitted1> label() const { return label_; }
    Ref<DrawPrimitive1> shadowShape() const { return shadowShape_; }
    Ref<DrawPrimitive1> highlightShape() const { return highlightShape_; }
    Ref<DrawPrimitive1> rolloverShape() const { return rolloverShape_; }
    /// The unfilled top layer, which holds the label and the owner's icons.
    Ref<DrawPrimitive1> displayLayer() const { return displayLayer_; }

    /// Stacks the five layers on top of any other children.
    virtual void orderLayers();
    virtual void positionLabel();
    void removeShadowAndHighlight();

    /// Gives all labels the smallest of their font sizes.
    static void makeFontSizesSame(const std::vector<Ref<Button1>>& buttons, double maximumFontSize = Infinity);
    /// Stops the label from fitting until the next drawing, and centres it at that size.
    static void adjustFontSize(const Ref<Button1>& button, double fontSize);

    /// Keyboard shortcuts call this without an event, which fires nothing.
    virtual void mouseClickHandler(MouseEvent* event = nullptr);

protected:
    virtual void addShadowShape();
    virtual void addHighlightShape();
    virtual void addShape();
    virtual void addRolloverShape();
    virtual void addDisplayLayer();
    virtual void addLabel();

    virtual void mouseOutHandler(MouseEvent& event);
    virtual void mouseUpHandler(MouseEvent& event);
    virtual void mouseDownHandler(MouseEvent& event);

    // For subclasses that keep layers of their own and make one of them the current one.
    void setHighlightShape(const Ref<DrawPrimitive1>& layer) { highlightShape_ = layer; }
    void setRolloverShape(const Ref<DrawPrimitive1>& layer) { rolloverShape_ = layer; }
    Ref<DrawPrimitive1> makeLayer() const;
    /// Draws `layer` as a halo that is `margin` wider and higher than the shape.
    void drawHighlight(const Ref<DrawPrimitive1>& layer, double margin);
    /// Draws `layer`, hidden, as `normal` looks under the pointer.
    void drawRollover(const Ref<DrawPrimitive1>& layer, const Ref<DrawPrimitive1>& normal);
    void drawDisplayLayer(const Ref<DrawPrimitive1>& layer);
    /// The outline thickness that `shapeInit` asks for; 0 without an outline.
    double shapeOutlineThickness() const;

    void showNormalLook();
    /// Dispatches a button event, unless it was caused by a pointer event on something else.
    void fire(EventType<ButtonEvent> type, MouseEvent* cause);

private:
    void listenToPointer();
    void ignorePointer();
    void handleOver();
    void handleClick(MouseEvent& event);
    void showRolloverLook(bool rolledOver);
    Point labelBox() const;

    bool doShapeDraw_ = true;
    bool showShadow_ = false;
    bool allowRollover_ = true;
    bool showHighlight_ = false;
    bool buttonEnabled_ = true;
    int shadowOffset_ = 2;
    std::string labelText_;
    Align horizontalLabelOrientation_ = Align::Centre;
    VAlign verticalLabelOrientation_ = VAlign::Middle;
    const Class* shapeCreatorClass_ = nullptr;
    Ref<ColourScheme1> colourScheme_;
    Record customInfo_;

    Bag shadowShapeInit_;
    Bag highlightShapeInit_;
    Bag rolloverShapeInit_;
    Bag displayLayerInit_;
    Bag labelInit_;

    Ref<DrawPrimitive1> shadowShape_;
    Ref<DrawPrimitive1> highlightShape_;
    Ref<DrawPrimitive1> rolloverShape_;
    Ref<DrawPrimitive1> displayLayer_;
    Ref<TextFieldFitted1> label_;
};

} // namespace velmora
