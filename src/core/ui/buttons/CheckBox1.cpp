/*
 * Builds a tick box from a face shape, a mark, a label and an invisible circle that widens the
 * press area. construct() makes the first parts and the default bags, the bag setters merge into
 * those, and draw() applies them and puts the parts on the display list. A click flips the stored
 * state and then reports it, whereas setIsSelected() changes state and mark without an event.
 */
#include "core/ui/buttons/CheckBox1.h"

#include "core/display/shapes/Check1.h"
#include "core/display/shapes/Circle1.h"
#include "core/events/CheckBoxEvent.h"
#include "core/text/TextField1.h"
#include "core/ui/buttons/FaceInit.h"
#include "core/utils/kyColour.h"
#include "platform/events/MouseEvent.h"

namespace velmora {

namespace {

constexpr double DEFAULT_SIDE = 30;
constexpr double DEFAULT_HIT_FACTOR = 2;
/// The gap between the box and its label, as a share of the box (of the label, above it).
constexpr double LABEL_GAP = 0.2;

/// The label's text grows away from the box.
AutoSize anchorAt(LabelLocation location)
{
    if (location == LabelLocation::Right)
        return AutoSize::Left;
    return location == LabelLocation::Left ? AutoSize::Right : AutoSize::Center;
}

// Gives the label's x and y in the check box's coordinates. For a 30 by 30 box and a 50 by 20
// label, Right gives (36, 5), Left (-56, 5), Above (-10, -24) and Below (-10, 36).
Point labelPosition(LabelLocation location, Point box, Point label)
{
    const Point centred = (box - label) / 2;
    switch (location) {
    case LabelLocation::Left:
        return {-label.x - LABEL_GAP * box.x, centred.y};
    case LabelLocation::Above:
        return {centred.x, -(1 + LABEL_GAP) * label.y};
    case LabelLocation::Below:
        return {centred.x, (1 + LABEL_GAP) * box.y};
    case LabelLocation::Right:
        break;
    }
    return {(1 + LABEL_GAP) * box.x, centred.y};
}

} // namespace

DESCRIBE(CheckBox1)
{
    info.property("isSelected", &CheckBox1::isSelected, &CheckBox1::setIsSelected);
    info.property("labelText", &CheckBox1::labelText, &CheckBox1::setLabelText);
    info.field("labelLocation", &CheckBox1::labelLocation_);
    info.field("hitAreaPercentToUse", &CheckBox1::hitAreaPercentToUse_);
    info.field("doShapeDraw", &CheckBox1::doShapeDraw_);
    info.property("shapeCreatorClass", &CheckBox1::shapeCreatorClass, &CheckBox1::setShapeCreatorClass);
    info.property("checkCreatorClass", &CheckBox1::checkCreatorClass, &CheckBox1::setCheckCreatorClass);
    info.property("checkInit", &CheckBox1::checkInit, &CheckBox1::setCheckInit);
    info.property("labelInit", &CheckBox1::labelInit, &CheckBox1::setLabelInit);
}

INSTANCE_PROPERTIES(CheckBox1, "checkInit", "doShapeDraw", "labelInit")

void CheckBox1::construct()
{
    Super::construct();
    setMouseEnabled(true);
    setMouseChildren(false);
    setButtonMode(true);
    addEventListener(MouseEvent::CLICK, this, &CheckBox1::handleClick);

    // Both parts must exist before setIsSelected() or setLabelText() is called, as these use them
    // without a test.
    check_ = make<Check1>();
    label_ = make<TextField1>();
    setDrawWidth(DEFAULT_SIDE);
    setDrawHeight(DEFAULT_SIDE);
    setShapeInit(faceInit(DEFAULT_SIDE, DEFAULT_SIDE));
    // The mark of 24 sits 3 in from each edge of the box of 30: (30 - 24) / 2.
    setCheckInit(
        {{"x", 3}, {"y", 3}, {"drawWidth", 24}, {"drawHeight", 24}, {"lineStyleArrayInit", {{"thickness", 3}}}});
    setLabelInit({{"border", false}, {"textFormatInit", {{"bold", true}, {"align", "center"}}}});
}

void CheckBox1::setIsSelected(bool selected)
{
    isSelected_ = selected;
    check_->setVisible(selected);
}

void CheckBox1::setLabelText(const std::string& text)
{
    // The text is kept apart from the field because addLabel() makes a new field from it at each
    // drawing.
    labelText_ = text;
    label_->setText(text);
}

const Class* CheckBox1::shapeCreatorClass() const
{
    return &shape()->classInfo();
}

void CheckBox1::setShapeCreatorClass(const Class* shapeClass)
{
    // A class that makes no shape leaves the present face in place.
    if (!isShapeClass(shapeClass))
        return;
    shape()->removeFromParent();
    setShape(shapeClass->create<DrawPrimitive1>());
}

const Class* CheckBox1::checkCreatorClass() const
{
    return &check_->classInfo();
}

void CheckBox1::setCheckCreatorClass(const Class* markClass)
{
    if (!isShapeClass(markClass))
        return;
    check_->removeFromParent();
    // The new mark gets its parent, its bag and its visibility at the next draw(), through
    // addCheck().
    check_ = markClass->create<DrawPrimitive1>();
}

void CheckBox1::setShapeInit(const Bag& bag)
{
    Super::setShapeInit(mergedInit(shapeInit(), bag));
}

void CheckBox1::setCheckInit(const Bag& bag)
{
    checkInit_ = mergedInit(checkInit_, bag);
}

void CheckBox1::setLabelInit(const Bag& bag)
{
    labelInit_ = mergedInit(labelInit_, bag);
}

void CheckBox1::draw()
{
    // The face is added before the mark and the label, so that they lie on top of it.
    addChild(shape());
    shape()->setProps(shapeInit(), doShapeDraw_);
    addExtraHitCircles();
    addCheck();
    addLabel();
}

void CheckBox1::addExtraHitCircles()
{
    if (!hitCircle_)
        hitCircle_ = DisplayObject1::create<Circle1>(nullptr, {{"fillColour", kyColour::RED}, {"alpha", 0}}, false);
    // Repeated at each drawing, since setShapeCreatorClass() may have replaced the shape that held
    // the circle.
    shape()->addChild(hitCircle_);
    // With the factor unset, a box 30 wide gets a circle 60 across. An unset factor is NaN and has
    // to be caught here, or it would carry into the width.
    const double factor = isnan(hitAreaPercentToUse_) ? DEFAULT_HIT_FACTOR : hitAreaPercentToUse_;
    hitCircle_->setProps({{"drawWidth", factor * drawWidth()}}, true, Align::Centre, VAlign::Middle);
}

void CheckBox1::addCheck()
{
    addChild(check_);
    check_->setProps(checkInit_, doShapeDraw_, Align::Centre, VAlign::Middle);
    // A mark that came from setCheckCreatorClass() has not been through setIsSelected(), so it
    // takes its visibility from the stored state here.
    check_->setVisible(isSelected_);
}

void CheckBox1::addLabel()
{
    // Each drawing replaces the field, so a reference taken from label() earlier no longer points
    // to the one on display.
    label_->removeFromParent();
    label_ = DisplayObject1::create<TextField1>(
        this,
        {{"text", labelText_}, {"textFormatInit", labelInit_["textFormatInit"]}, {"border", labelInit_["border"]}});
    label_->setMouseEnabled(false);
    setLabelLocation(labelLocation_);
}

void CheckBox1::setLabelLocation(LabelLocation location)
{
    labelLocation_ = location;
    // The anchor comes before the measuring below, because automatic sizing can change the field's
    // width and height.
    label_->setAutoSize(anchorAt(location));
    const Point position = labelPosition(location, {drawWidth(), drawHeight()}, {label_->width(), label_->height()});
    label_->setX(position.x);
    label_->setY(position.y);
}

void CheckBox1::handleClick(MouseEvent& event)
{
    event.stopPropagation();
    event.preventDefault();
    // The state flips before the event goes out, so a listener that asks isSelected() gets the new
    // value.
    setIsSelected(!isSelected_);
    Event1::fire(this, CheckBoxEvent::CHECKMARK_CHANGE, {.isSelected = isSelected_});
}

} // namespace velmora
