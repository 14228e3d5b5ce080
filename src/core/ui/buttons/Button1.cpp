/*
 * Builds a button from a stack of layers of one shape class: shadow, highlight, the shape, its
 * roll-over twin and an unseen display layer that carries the label. Each layer takes the shape's
 * settings first and then its own bag, so its own values win. Pointer events swap the shape with
 * its roll-over twin and are passed on as button events. The bags are mostly just stored when set,
 * and `draw` applies them.
 */
#include "core/ui/buttons/Button1.h"

#include "core/display/shapes/Arrow1.h"
#include "core/display/shapes/Circle1.h"
#include "core/display/shapes/Rectangle1.h"
#include "core/display/shapes/RoundedRectComplex1.h"
#include "core/display/shapes/RoundedRectangle1.h"
#include "core/events/ButtonEvent.h"
#include "core/text/TextFieldFitted1.h"
#include "core/ui/buttons/FaceInit.h"
#include "core/utils/ColourScheme1.h"
#include "core/utils/kyColour.h"
#include "platform/events/MouseEvent.h"

#include <algorithm>

namespace velmora {

namespace {

constexpr double DISABLED_ALPHA = 0.3;
constexpr double FLAT_ROLLOVER_ALPHA = 0.5;
constexpr Colour HIGHLIGHT_FILL = 0x00D900;
constexpr double DISPLAY_LAYER_OUTLINE = 1;
constexpr double LABEL_GUTTER = 4;
/// The side of the square inside a circle, as a share of the diameter.
constexpr double INSCRIBED_SQUARE = 0.71;

// A fit writes its result into this same format, so for a fitted label this is the fitted size.
double fontSizeOf(const Ref<Button1>& button)
{
    return button->label()->textFormatInit()["size"].toNumber();
}

} // namespace

DESCRIBE(Button1)
{
    info.field("doShapeDraw", &Button1::doShapeDraw_);
    info.field("showShadow", &Button1::showShadow_);
    info.field("shadowOffset", &Button1::shadowOffset_);
    info.field("allowRollover", &Button1::allowRollover_);
    // Entries made with `property` go through their setters, so a bag set by name is merged like
    // any other; `field` entries are written straight to the member.
    info.property("showHighlight", &Button1::showHighlight, &Button1::setShowHighlight);
    info.property("labelText", &Button1::labelText, &Button1::setLabelText);
    info.field("horizontalLabelOrientation", &Button1::horizontalLabelOrientation_);
    info.field("verticalLabelOrientation", &Button1::verticalLabelOrientation_);
    info.property("buttonEnabled", &Button1::buttonEnabled, &Button1::setButtonEnabled);
    info.property("shapeCreatorClass", &Button1::shapeCreatorClass, &Button1::setShapeCreatorClass);
    info.property("colourScheme", &Button1::colourScheme, &Button1::setColourScheme);
    info.field("customInfo", &Button1::customInfo_);
    info.property("shadowShapeInit", &Button1::shadowShapeInit, &Button1::setShadowShapeInit);
    info.property("highlightShapeInit", &Button1::highlightShapeInit, &Button1::setHighlightShapeInit);
    info.property("rolloverShapeInit", &Button1::rolloverShapeInit, &Button1::setRolloverShapeInit);
    info.property("displayLayerInit", &Button1::displayLayerInit, &Button1::setDisplayLayerInit);
    info.property("labelInit", &Button1::labelInit, &Button1::setLabelInit);
}

INSTANCE_PROPERTIES(Button1, "doShapeDraw", "showShadow", "showHighlight", "rolloverShapeInit", "displayLayerInit",
                    "shadowShapeInit", "highlightShapeInit", "labelInit")

void Button1::construct()
{
    Super::construct();
    setMouseEnabled(true);
    // With deaf children the button itself is the target of pointer events, which is what `fire`
    // checks for.
    setMouseChildren(false);
    setButtonMode(true);
    setUseHandCursor(true);
    listenToPointer();

    label_ = make<TextFieldFitted1>();
    label_->setMouseEnabled(false);
    // Makes the layers, so it has to precede whatever touches them, such as `setShowHighlight`.
    setShapeCreatorClass(classOf<Circle1>());
    setShapeInit(faceInit(100, 30));
    setShadowShapeInit({{"alpha", 0.4},
                        {"fillType", FillType::Solid},
                        {"fillColour", kyColour::BLACK},
                        {"lineStyleArrayInit", {{"thickness", NaN}}}});
    setHighlightShapeInit({{"fillType", FillType::Solid},
                           {"fillColour", HIGHLIGHT_FILL},
                           {"lineStyleArrayInit", {{"thickness", 1}, {"color", kyColour::LIME}}}});
    // No fill and a fully transparent outline: the layer shows nothing itself but gives the label
    // a parent and a measured area.
    setDisplayLayerInit(
        {{"fillType", FillType::None}, {"lineStyleArrayInit", {{"thickness", DISPLAY_LAYER_OUTLINE}, {"alpha", 0}}}});
    setLabelInit({{"border", false},
                  {"selectable", false},
                  {"textFormatInit", {{"bold", true}, {"align", "center"}}},
                  {"doFit", true}});
}

// Properties

void Button1::setShowHighlight(bool show)
{
    showHighlight_ = show;
    highlightShape_->setVisible(show);
}

void Button1::setLabelText(const std::string& text)
{
    // Kept beside the label because each drawing writes it into the label again.
    labelText_ = text;
    label_->setText(text);
}

void Button1::setButtonEnabled(bool enabled)
{
    buttonEnabled_ = enabled;
    // Besides dimming the button, disabling detaches the pointer handlers, so no click or
    // roll-over is handled until it is enabled again.
    if (enabled)
        listenToPointer();
    else
        ignorePointer();
    setAlpha(enabled ? 1 : DISABLED_ALPHA);
    setButtonMode(enabled);
    setUseHandCursor(enabled);
}

void Button1::setShapeCreatorClass(const Class* shapeClass)
{
    // An unsuitable class leaves the present layers in place.
    if (!isShapeClass(shapeClass))
        return;
    shapeCreatorClass_ = shapeClass;
    shape()->removeFromParent();
    setShape(makeLayer());
    // The fresh layers have no settings until the next `draw`. The label stays a child of the old
    // display layer until `addLabel` moves it.
    for (Ref<DrawPrimitive1>* layer : {&shadowShape_, &highlightShape_, &rolloverShape_, &displayLayer_}) {
        if (*layer)
            (*layer)->removeFromParent();
        *layer = makeLayer();
    }
}

Ref<DrawPrimitive1> Button1::makeLayer() const
{
    return shapeCreatorClass_->create<DrawPrimitive1>();
}

Ref<ColourScheme1> Button1::colourScheme() const
{
    // The fallback is for reading; its colours are not written into the bags.
    return colourScheme_ ? colourScheme_ : ColourScheme1::DARK();
}

void Button1::setColourScheme(const Ref<ColourScheme1>& scheme)
{
    if (!scheme)
        return;
    // Each bag names just the colours, relying on the merge to keep thickness, font and the rest.
    // The highlight and label colours show at the next drawing.
    colourScheme_ = scheme;
    const List gradient{scheme->fillColourTop(), scheme->fillColourBottom()};
    setShapeInit({{"lineStyleArrayInit", {{"color", scheme->outlineColour()}}},
                  {"beginGradientFillArrayInit", {{"colors", gradient}}}});
    setHighlightShapeInit({{"fillColour", scheme->highlightColour()},
                           {"lineStyleArrayInit", {{"color", scheme->highlightOutlineColour()}}}});
    setLabelInit({{"textFormatInit", {{"color", scheme->textColour()}}}});
}

void Button1::setShapeInit(const Bag& bag)
{
    // Merging lets a caller name only what changes; the other bag setters below work the same way.
    Super::setShapeInit(mergedInit(shapeInit(), bag));
}

void Button1::setShadowShapeInit(const Bag& bag)
{
    shadowShapeInit_ = mergedInit(shadowShapeInit_, bag);
}

void Button1::setHighlightShapeInit(const Bag& bag)
{
    highlightShapeInit_ = mergedInit(highlightShapeInit_, bag);
}

void Button1::setRolloverShapeInit(const Bag& bag)
{
    rolloverShapeInit_ = mergedInit(rolloverShapeInit_, bag);
}

void Button1::setDisplayLayerInit(const Bag& bag)
{
    displayLayerInit_ = mergedInit(displayLayerInit_, bag);
}

void Button1::setLabelInit(const Bag& bag)
{
    labelInit_ = mergedInit(labelInit_, bag);
}

// Layers

void Button1::draw()
{
    // Has to run first, since every layer reads the shape's bag. The order after it sets the depth
    // and also matters for the data: the roll-over layer reads the fill of the finished shape, and
    // the label is measured against the display layer.
    massageInit(editableShapeInit());
    addShadowShape();
    addHighlightShape();
    addShape();
    addRolloverShape();
    addDisplayLayer();
    addLabel();
}

void Button1::orderLayers()
{
    // Adding a child again moves it to the top, so going through them in this order leaves the
    // shadow lowest.
    for (const Ref<DrawPrimitive1>& layer : {shadowShape_, highlightShape_, shape(), rolloverShape_, displayLayer_})
        addChild(layer);
}

void Button1::removeShadowAndHighlight()
{
    shadowShape_->removeFromParent();
    highlightShape_->removeFromParent();
}

void Button1::addShadowShape()
{
    addChild(shadowShape_);
    shadowShape_->setVisible(showShadow_);
    // A hidden shadow is not drawn, so turning it on takes effect at the next `draw`.
    if (!showShadow_)
        return;
    // Passes false to hold back the drawing until the shadow's own bag is in. The offsets come
    // between the two bags: they replace the shape's position but give way to one in the shadow's
    // bag.
    shadowShape_->setProps(shapeInit(), false);
    shadowShape_->setX(shadowOffset_);
    shadowShape_->setY(shadowOffset_);
    shadowShape_->setProps(shadowShapeInit_, doShapeDraw_);
}

double Button1::shapeOutlineThickness() const
{
    // The shorthand wins over the nested thickness, and an absent or NaN thickness counts as 0.
    const Value* shorthand = shapeInit().find("outlineThickness");
    const double thickness = (shorthand ? *shorthand : shapeInit()["lineStyleArrayInit"]["thickness"]).toNumber();
    return isnan(thickness) ? 0 : thickness;
}

void Button1::addHighlightShape()
{
    addChild(highlightShape_);
    const double halfPerimeter = shapeInit()["drawWidth"].toNumber() + shapeInit()["drawHeight"].toNumber();
    // The margin covers both sides together. A face of 100 by 30 with an outline of 1 gets 4 + 2 *
    // round(130 / 24) = 14, so the highlight reaches out 7 on each side.
    drawHighlight(highlightShape_, toInt(4 * shapeOutlineThickness()) + 2 * round(halfPerimeter / 24));
}

void Button1::drawHighlight(const Ref<DrawPrimitive1>& layer, double margin)
{
    layer->setProps(shapeInit(), false);
    // Half the margin goes to the left and top. It is multiplied by the scale because the position
    // is in the parent's units, while the drawn size is in the layer's own.
    layer->setProps({{"x", -margin / 2 * layer->scaleX()},
                     {"y", -margin / 2 * layer->scaleY()},
                     {"drawWidth", layer->drawWidth() + margin},
                     {"drawHeight", layer->drawHeight() + margin}},
                    false);
    layer->setProps(highlightShapeInit_, doShapeDraw_);
    // The layer is prepared even when hidden, so `setShowHighlight` needs no new drawing.
    layer->setVisible(showHighlight_);
}

void Button1::addShape()
{
    addChild(shape());
    // A drawing hides the roll-over layer, which may be standing in for the shape just now.
    shape()->setVisible(true);
    shape()->setProps(shapeInit(), doShapeDraw_);
}

void Button1::addRolloverShape()
{
    addChild(rolloverShape_);
    drawRollover(rolloverShape_, shape());
}

void Button1::drawRollover(const Ref<DrawPrimitive1>& layer, const Ref<DrawPrimitive1>& normal)
{
    // An earlier drawing with a flat fill may have left the layer half transparent.
    layer->setAlpha(1);
    layer->setProps(shapeInit(), false);
    // A gradient is shown reversed. A flat fill has nothing to reverse, so the layer is made
    // translucent instead; the roll-over bag follows and can override either.
    if (normal->fillType() == FillType::Gradient)
        layer->beginGradientFillArray().colors = normal->beginGradientFillArray().reverseColors();
    else
        layer->setAlpha(FLAT_ROLLOVER_ALPHA);
    layer->setProps(rolloverShapeInit_, doShapeDraw_);
    layer->setVisible(false);
}

void Button1::addDisplayLayer()
{
    addChild(displayLayer_);
    drawDisplayLayer(displayLayer_);
}

void Button1::drawDisplayLayer(const Ref<DrawPrimitive1>& layer)
{
    layer->setProps(shapeInit(), false);
    // Unlike the other layers, this one is not passed `doShapeDraw_`.
    layer->setProps(displayLayerInit_);
    layer->setVisible(true);
}

// The label

void Button1::addLabel()
{
    // The bag decides at each drawing, so a label whose fit `adjustFontSize` turned off is fitted
    // again if the bag still asks for it.
    label_->setDoFit(labelInit_["doFit"].toBoolean());
    if (label_->doFit()) {
        const Point box = labelBox();
        // The box has to be in place before the text is set below, because a new text sets off a
        // fit against it.
        label_->setProps({{"width", box.x}, {"height", toInt(box.y)}}, false);
    }
    displayLayer_->addChild(label_);
    label_->setText(labelText_);
    positionLabel();
}

Point Button1::labelBox() const
{
    const double width = displayLayer_->drawWidth() + DISPLAY_LAYER_OUTLINE;
    const double height = displayLayer_->drawHeight() + DISPLAY_LAYER_OUTLINE;
    // A display layer of 100 by 30 counts as 101 by 31 with its outline, which gives a circle's
    // label 4 + round(71.71) = 76 by 4 + round(22.01) = 26.
    if (is<Circle1>(displayLayer_))
        return {LABEL_GUTTER + round(INSCRIBED_SQUARE * width), LABEL_GUTTER + round(INSCRIBED_SQUARE * height)};
    // Half the corner ellipse is taken off the width: an ellipse 20 wide on a layer 100 wide
    // leaves 101 - 10 = 91. An unset ellipse takes off nothing.
    if (const auto rounded = as<RoundedRectangle1>(displayLayer_))
        return {width - (isnan(rounded->rectEllipseWidth()) ? 0 : rounded->rectEllipseWidth() / 2),
                height - LABEL_GUTTER};
    if (is<Arrow1>(displayLayer_))
        return {width / std::numbers::phi, height - LABEL_GUTTER};

    const bool rectangular = is<Rectangle1>(displayLayer_) || is<RoundedRectComplex1>(displayLayer_);
    // An unknown shape is treated as a rectangle, with a warning only when there is a label to
    // misplace.
    if (!rectangular && !labelText_.empty() && labelText_ != " ")
        warn("Button1 may need rule for text placement for this shape");
    return {width - LABEL_GUTTER, height - LABEL_GUTTER};
}

void Button1::positionLabel()
{
    // Copies are passed because fitting can write "autoSize" into the bag it receives, and
    // `labelInit_` must stay as the owner set it.
    if (!doShapeDraw_)
        label_->setProps(labelInit_.copy(), false);
    else if (is<Arrow1>(displayLayer_))
        label_->setProps(labelInit_.copy(), true, Align::Left, VAlign::Middle);
    else
        label_->setProps(labelInit_.copy(), true, horizontalLabelOrientation_, verticalLabelOrientation_);
}

void Button1::makeFontSizesSame(const std::vector<Ref<Button1>>& buttons, double maximumFontSize)
{
    if (buttons.empty()) {
        warn("no buttons sent");
        return;
    }
    // Starting from the maximum makes it a cap: sizes 18 and 20 with a maximum of 16 give 16,
    // while 18 and 14 give 14.
    double common = maximumFontSize;
    for (const Ref<Button1>& button : buttons)
        common = min(common, fontSizeOf(button));
    // When the sizes already agree, the labels keep their automatic fit; otherwise each button
    // loses it below, even one that has the common size.
    if (std::all_of(buttons.begin(), buttons.end(), [&](const auto& button) { return fontSizeOf(button) == common; }))
        return;
    for (const Ref<Button1>& button : buttons)
        adjustFontSize(button, common);
}

void Button1::adjustFontSize(const Ref<Button1>& button, double fontSize)
{
    const Ref<TextFieldFitted1> label = button->label();
    // Fitting must be off first, or the label would scale its font away from the common size at
    // its next fit.
    label->setDoFit(false);
    label->setTextFormatInit({{"size", fontSize}});
    // Lets the label's box follow its text, so that the widths and heights used below are those of
    // the text. A label 60 wide on a button 100 wide then lands at x 20.
    label->setAutoSize(AutoSize::Left);
    label->setX((button->drawWidth() - label->width()) / 2);
    label->setY((button->drawHeight() - label->height()) / 2);
}

// The pointer

void Button1::listenToPointer()
{
    addEventListener(MouseEvent::MOUSE_OVER, this, &Button1::handleOver);
    addEventListener(MouseEvent::MOUSE_OUT, this, &Button1::mouseOutHandler);
    addEventListener(MouseEvent::MOUSE_DOWN, this, &Button1::mouseDownHandler);
    addEventListener(MouseEvent::MOUSE_UP, this, &Button1::mouseUpHandler);
    addEventListener(MouseEvent::CLICK, this, &Button1::handleClick);
}

void Button1::ignorePointer()
{
    // Each removal has to name the same event and handler as in `listenToPointer`, so a handler
    // added there needs its line here.
    removeEventListener(MouseEvent::MOUSE_OVER, this, &Button1::handleOver);
    removeEventListener(MouseEvent::MOUSE_OUT, this, &Button1::mouseOutHandler);
    removeEventListener(MouseEvent::MOUSE_DOWN, this, &Button1::mouseDownHandler);
    removeEventListener(MouseEvent::MOUSE_UP, this, &Button1::mouseUpHandler);
    removeEventListener(MouseEvent::CLICK, this, &Button1::handleClick);
    // Nothing will hear the pointer leave.
    showNormalLook();
}

void Button1::showRolloverLook(bool rolledOver)
{
    // Exactly one of the two is visible, so the roll-over layer replaces the shape and does not
    // cover it.
    shape()->setVisible(!rolledOver);
    rolloverShape_->setVisible(rolledOver);
}

void Button1::showNormalLook()
{
    showRolloverLook(false);
}

void Button1::fire(EventType<ButtonEvent> type, MouseEvent* cause)
{
    // An event that began at some other object is not reported as this button's; a call without a
    // cause passes.
    if (!cause || cause->target() == this)
        Event1::fire(this, type, {.mouseEvent = cause});
}

void Button1::handleOver()
{
    // With roll-over disallowed this shows the normal shape.
    showRolloverLook(allowRollover_);
}

void Button1::mouseOutHandler(MouseEvent&)
{
    showNormalLook();
}

void Button1::mouseUpHandler(MouseEvent&)
{
    showNormalLook();
}

void Button1::mouseDownHandler(MouseEvent& event)
{
    // Pressing ends the roll-over look, and releasing does not bring it back; that takes another
    // MOUSE_OVER.
    showNormalLook();
    fire(ButtonEvent::CLICK_START, &event);
}

void Button1::handleClick(MouseEvent& event)
{
    mouseClickHandler(&event);
}

void Button1::mouseClickHandler(MouseEvent* event)
{
    showNormalLook();
    // A call without an event resets the look but reports no click.
    if (!event)
        return;
    // The raw click stops here, so objects further up do not hear it and owners listen for
    // CLICK_END instead.
    event->stopPropagation();
    event->preventDefault();
    fire(ButtonEvent::CLICK_END, event);
}

} // namespace velmora
