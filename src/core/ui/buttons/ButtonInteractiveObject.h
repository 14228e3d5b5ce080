/*
 * Holds the settings and the built parts of a button that is made around an existing shape. The
 * inline setters only store their value, so a change made through one of them draws nothing by
 * itself. The parts come from a drawing, and their accessors return empty references before it. By
 * default the shadow is on, while the highlight and the label are off.
 */
#pragma once

#include "platform/display/Sprite.h"

namespace velmora {

class DrawPrimitive1;
class MouseEvent;
class RollOverInteractiveObject;
class TextField1;

/// Wraps a drawn shape, in its place, into a button with a shadow, a highlight, a roll-over and a label. Dispatches
/// `ButtonEvent::CLICK_END`.
class ButtonInteractiveObject : public Sprite {
    REFLECTED(ButtonInteractiveObject, Sprite)

public:
    static Ref<ButtonInteractiveObject> create(const Bag& initObj, bool doDraw = false);

    void draw();

    Ref<DrawPrimitive1> displayObject() const { return displayObject_; }
    // Stores the reference and nothing more; the shape's place on the display list does not change
    // here.
    void setDisplayObject(const Ref<DrawPrimitive1>& shape) { displayObject_ = shape; }
    bool showShadow() const { return showShadow_; }
    void setShowShadow(bool show);
    double shadowAlpha() const { return shadowAlpha_; }
    void setShadowAlpha(double alpha) { shadowAlpha_ = alpha; }
    Colour shadowColour() const { return shadowColour_; }
    void setShadowColour(Colour colour) { shadowColour_ = colour; }
    bool showHighlight() const { return showHighlight_; }
    void setShowHighlight(bool show);
    Colour highlightColour() const { return highlightColour_; }
    void setHighlightColour(Colour colour) { highlightColour_ = colour; }
    double highlightAlpha() const { return highlightAlpha_; }
    void setHighlightAlpha(double alpha) { highlightAlpha_ = alpha; }
    unsigned highlightThickness() const { return highlightThickness_; }
    void setHighlightThickness(unsigned thickness) { highlightThickness_ = thickness; }
    bool showLabel() const { return showLabel_; }
    void setShowLabel(bool show);
    const std::string& labelText() const { return labelText_; }
    /// Turns the label on, and shrinks an existing one to fit the shape.
    void setLabelText(const std::string& text);
    /// The size tried first when the label is fitted.
    double idealFontSize() const { return idealFontSize_; }
    void setIdealFontSize(double size) { idealFontSize_ = size; }
    const Bag& labelTextFormatInit() const { return labelTextFormatInit_; }
    // The copy keeps setLabelFontSize(), which writes into the stored bag, from changing the bag
    // that the caller still holds.
    void setLabelTextFormatInit(const Bag& bag) { labelTextFormatInit_ = bag.copy(); }
    double labelFontSize() const { return labelTextFormatInit_["size"].toNumber(); }
    // Writes a single key and leaves the rest of the stored format as it is; labelFontSize() reads
    // the same key back.
    void setLabelFontSize(double size) { labelTextFormatInit_.set("size", size); }
    const Bag& labelInit() const { return labelInit_; }
    void setLabelInit(const Bag& bag) { labelInit_ = bag; }

    // Each is empty until a drawing has built it.
    Ref<TextField1> label() const { return label_; }
    Ref<DrawPrimitive1> shadowShape() const { return shadowShape_; }
    Ref<DrawPrimitive1> highlightShape() const { return highlightShape_; }
    Ref<RollOverInteractiveObject> rollOverShape() const { return rollOverShape_; }

private:
    void takePlaceOfShape();
    void addShadow();
    void addHighlight();
    void addLabel();
    void fitLabel();
    void resizeFont(double size);
    void handleClick(MouseEvent& event);

    Ref<DrawPrimitive1> displayObject_;
    bool showShadow_ = true;
    double shadowAlpha_ = 0.4;
    Colour shadowColour_ = 0x000000;
    bool showHighlight_ = false;
    Colour highlightColour_ = 0x00FF00;
    double highlightAlpha_ = 0.8;
    unsigned highlightThickness_ = 3;
    bool showLabel_ = false;
    std::string labelText_;
    // NaN stands for a size that has not been given. It compares unequal to everything, itself
    // included, so a test for it needs isnan().
    double idealFontSize_ = NaN;
    Bag labelTextFormatInit_;
    Bag labelInit_;

    Ref<TextField1> label_;
    Ref<DrawPrimitive1> shadowShape_;
    Ref<DrawPrimitive1> highlightShape_;
    Ref<RollOverInteractiveObject> rollOverShape_;
};

} // namespace velmora
