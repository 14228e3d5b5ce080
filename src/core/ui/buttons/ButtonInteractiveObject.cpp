/*
 * Wraps an existing shape and makes a button of it. `draw` puts the wrapper where the shape was,
 * then builds a shadow, a highlight, a roll-over layer and a label from the shape's own look and
 * size, and reports clicks as `ButtonEvent::CLICK_END`. The shape must be set before drawing. The
 * optional layers are null while switched off or not yet drawn, which the setters allow for by
 * keeping the flag and changing a layer only if it exists.
 */
#include "core/ui/buttons/ButtonInteractiveObject.h"

#include "core/display/DrawPrimitive1.h"
#include "core/events/ButtonEvent.h"
#include "core/text/TextField1.h"
#include "core/ui/buttons/RollOverInteractiveObject.h"
#include "core/utils/kyColour.h"
#include "platform/events/MouseEvent.h"

namespace velmora {

namespace {

constexpr double SHADOW_OFFSET = 3;
constexpr double LABEL_GUTTER = 4;
/// A label that has to shrink is given this share of the size that would just fit.
constexpr double SHRINK_ALLOWANCE = 0.8;

// Leaves the reference null, so a layer that has been switched off does not linger after a redraw.
template <class T>
void discard(Ref<T>& part)
{
    if (part)
        part->removeFromParent();
    part.reset();
}

void show(const Ref<DisplayObject>& part, bool visible)
{
    if (part)
        part->setVisible(visible);
}

} // namespace

// Properties go through their setters and can change a finished button at once; fields are written
// directly and wait for the code that next reads them.
DESCRIBE(ButtonInteractiveObject)
{
    using Self = ButtonInteractiveObject;
    info.field("displayObject", &Self::displayObject_);
    info.property("showShadow", &Self::showShadow, &Self::setShowShadow);
    info.field("shadowAlpha", &Self::shadowAlpha_);
    info.field("shadowColour", &Self::shadowColour_);
    info.property("showHighlight", &Self::showHighlight, &Self::setShowHighlight);
    info.field("highlightColour", &Self::highlightColour_);
    info.field("highlightAlpha", &Self::highlightAlpha_);
    info.field("highlightThickness", &Self::highlightThickness_);
    info.property("showLabel", &Self::showLabel, &Self::setShowLabel);
    info.property("labelText", &Self::labelText, &Self::setLabelText);
    info.field("idealFontSize", &Self::idealFontSize_);
    info.property("labelTextFormatInit", &Self::labelTextFormatInit, &Self::setLabelTextFormatInit);
    info.property("labelFontSize", &Self::labelFontSize, &Self::setLabelFontSize);
    info.field("labelInit", &Self::labelInit_);
}

Ref<ButtonInteractiveObject> ButtonInteractiveObject::create(const Bag& initObj, bool doDraw)
{
    const auto wrapper = make<ButtonInteractiveObject>();
    // The bag has to be applied first, since `draw` gives up without a `displayObject`.
    wrapper->assign(initObj);
    if (doDraw)
        wrapper->draw();
    return wrapper;
}

void ButtonInteractiveObject::setShowShadow(bool visible)
{
    // Shows or hides an existing shadow only; one that `draw` left out is built at the next
    // drawing.
    showShadow_ = visible;
    show(shadowShape_, visible);
}

void ButtonInteractiveObject::setShowHighlight(bool visible)
{
    showHighlight_ = visible;
    show(highlightShape_, visible);
}

void ButtonInteractiveObject::setShowLabel(bool visible)
{
    showLabel_ = visible;
    show(label_, visible);
}

void ButtonInteractiveObject::setLabelText(const std::string& text)
{
    labelText_ = text;
    // Setting a text, even an empty one, switches the label on. Without a label yet, the text is
    // kept for `addLabel`.
    setShowLabel(true);
    if (!label_)
        return;
    label_->setText(text);
    fitLabel();
}

void ButtonInteractiveObject::draw()
{
    if (!displayObject_) {
        warn("there is no shape to make a button of");
        return;
    }
    // Comes before the layers are made, so that they are cloned from a shape already moved to the
    // wrapper's origin.
    takePlaceOfShape();
    addShadow();
    addHighlight();
    // Added after the shadow and the highlight, so the shape lies over them and only what extends
    // past it is seen.
    addChild(displayObject_);
    discard(rollOverShape_);
    rollOverShape_ = DisplayObject1::create<RollOverInteractiveObject>(this, {{"displayObject", displayObject_}});
    addLabel();

    addEventListener(MouseEvent::CLICK, this, &ButtonInteractiveObject::handleClick);
    // With the children out of play the wrapper itself is the target of a click, which
    // `handleClick` checks for.
    setMouseChildren(false);
    setMouseEnabled(true);
    setButtonMode(true);
}

void ButtonInteractiveObject::takePlaceOfShape()
{
    const Ref<DisplayObjectContainer> home = displayObject_->parent();
    // Skips a wrapper that has been placed already, a shape without a parent, and a redraw, when
    // the shape is already inside.
    if (parent() || !home || home == this)
        return;
    setX(displayObject_->x());
    setY(displayObject_->y());
    // Taking the shape's index keeps the depth among its siblings. A shape at (30, 40) hands that
    // position to the wrapper and moves to (0, 0), so it stays where it was on screen.
    home->addChildAt(this, home->getChildIndex(displayObject_));
    displayObject_->setX(0);
    displayObject_->setY(0);
}

void ButtonInteractiveObject::addShadow()
{
    discard(shadowShape_);
    if (!showShadow_)
        return;
    shadowShape_ = displayObject_->clone<DrawPrimitive1>(this, {{"x", SHADOW_OFFSET},
                                                                {"y", SHADOW_OFFSET},
                                                                {"outlineColour", shadowColour_},
                                                                {"fillColour", kyColour::BLACK},
                                                                {"alpha", shadowAlpha_}});
}

void ButtonInteractiveObject::addHighlight()
{
    discard(highlightShape_);
    if (!showHighlight_)
        return;
    const double outline = displayObject_->outlineThickness();
    // A stroke is centred on the edge, so only half of it lies outside, hence the doubling. With
    // an outline of 2 and a highlight of 3 the stroke is 8: it reaches 4 outwards, the outline
    // covers 1, and 3 remain visible. A NaN thickness counts as no outline.
    const double thickness = (isnan(outline) ? 0 : outline) + 2.0 * highlightThickness_;
    highlightShape_ = displayObject_->clone<DrawPrimitive1>(this, {{"outlineColour", highlightColour_},
                                                                   {"fillType", FillType::None},
                                                                   {"outlineAlpha", highlightAlpha_},
                                                                   {"outlineThickness", thickness}});
}

void ButtonInteractiveObject::addLabel()
{
    discard(label_);
    if (!showLabel_)
        return;
    const Bag defaults{{"textFormatInit", labelTextFormatInit_},
                       {"width", displayObject_->drawWidth()},
                       {"height", displayObject_->drawHeight()},
                       {"autoSize", AutoSize::Center},
                       {"text", labelText_},
                       {"selectable", false}};
    label_ = DisplayObject1::create<TextField1>(this, defaults.with(labelInit_));
    // Centred only after creation, because the height of the field depends on its text and format.
    label_->setY((displayObject_->drawHeight() - label_->height()) / 2);
    label_->setMouseEnabled(false);
}

void ButtonInteractiveObject::fitLabel()
{
    // Goes back to the ideal size before measuring, so a short text can grow again after a long
    // one had shrunk it. NaN means that no ideal size was given.
    if (!isnan(idealFontSize_))
        resizeFont(idealFontSize_);

    const double width = displayObject_->drawWidth();
    const double height = displayObject_->drawHeight();
    // The tighter direction decides. A 125 by 24 label in a 100 by 30 shape gives min(0.8, 1.25) =
    // 0.8, so size 20 becomes floor(0.8 * 20 * 0.8) = 12.
    const double ratio = min(width / label_->width(), height / label_->height());
    if (ratio < 1)
        resizeFont(std::floor(SHRINK_ALLOWANCE * label_->textFormatInit()["size"].toInt() * ratio));

    // Measured after the font change, and never larger than the shape, so the centring below
    // cannot give a negative position.
    label_->setWidth(min(label_->textWidth() + LABEL_GUTTER, width));
    label_->setHeight(min(label_->textHeight() + LABEL_GUTTER, height));
    label_->setX((width - label_->width()) / 2);
    label_->setY((height - label_->height()) / 2);
}

void ButtonInteractiveObject::resizeFont(double size)
{
    label_->setTextFormatInit({{"size", size}});
}

void ButtonInteractiveObject::handleClick(MouseEvent& event)
{
    // The click ends here even if its target is something else; only the button event depends on
    // the target.
    event.stopPropagation();
    event.preventDefault();
    if (event.target() == this)
        Event1::fire(this, ButtonEvent::CLICK_END, {.mouseEvent = &event});
}

} // namespace velmora
