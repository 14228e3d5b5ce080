/*
 * Builds a handle from two nested pairs of circles, one pair for the mouse and one to be seen.
 * Before the first drawing the setters only store numbers; that drawing builds the circles and the
 * drag controller, and later ones just redraw what is there. From then on setRadius resizes the
 * circles and lays them out again, and the scaling methods may be called, as they need the circles
 * to exist.
 */
#include "core/ui/sizing/thumbs/ThumbCircular1.h"

#include "core/display/shapes/Circle1.h"
#include "core/ui/dragging/DraggableInteractiveObject.h"
#include "core/utils/kyColour.h"

namespace velmora {

namespace {

constexpr Colour OUTLINE = 0x555555;

} // namespace

DESCRIBE(ThumbCircular1)
{
    info.property("radius", &ThumbCircular1::radius, &ThumbCircular1::setRadius);
    info.field("visibleRadiusPercent", &ThumbCircular1::visibleRadiusPercent_);
    info.field("visibleRadius", &ThumbCircular1::visibleRadius_);
    info.field("visibleAlign", &ThumbCircular1::visibleAlign_);
    info.field("visibleVAlign", &ThumbCircular1::visibleVAlign_);
    info.field("iconRotation", &ThumbCircular1::iconRotation_);
    info.property("dio", &ThumbCircular1::dio);
}

void ThumbCircular1::construct()
{
    Super::construct();
    setMouseEnabled(true);
    setMouseChildren(false);
    setButtonMode(true);
    setFillColour(kyColour::DARKGREY);
    setOutlineColour(OUTLINE);
    setOutlineThickness(1);
}

void ThumbCircular1::setRadius(double radius)
{
    radius_ = radius;
    // This replaces a radius written through setVisibleRadius.
    visibleRadius_ = visibleRadiusPercent_ * radius;
    if (!outerBigCircle_)
        return;

    // The ring is the part of an outer circle left showing round its inner disc. Radius 20, share
    // 0.75 and thickness 1 give radii of 20, 18, 15 and 13.
    const double ring = 2 * outlineThickness();
    outerBigCircle_->setRadius(round(radius_));
    innerBigCircle_->setRadius(round(radius_ - ring));
    outerSmallCircle_->setRadius(round(visibleRadius_));
    innerSmallCircle_->setRadius(round(visibleRadius_ - ring));
    layOutCircles();
}

void ThumbCircular1::draw()
{
    if (outerBigCircle_)
        drawCircles();
    else
        buildCircles();
    if (!dio_) {
        dio_ = DraggableInteractiveObject::create(
            {{"dragger", this}, {"restrictDragging", false}, {"moveObjectWithMouse", false}, {"floatToTop", false}});
    }
}

void ThumbCircular1::buildCircles()
{
    const double ring = 2 * outlineThickness();
    outerBigCircle_ = addCircle(this, radius_, fillColour());
    // The inner disc, and an icon placed in it, are children of this circle, so its alpha hides
    // them as well.
    outerBigCircle_->setAlpha(0);
    innerBigCircle_ = addCircle(outerBigCircle_, radius_ - ring, kyColour::LIGHTGREY);
    outerSmallCircle_ = addCircle(this, visibleRadius_, fillColour());
    innerSmallCircle_ = addCircle(outerSmallCircle_, visibleRadius_ - ring, kyColour::LIGHTGREY);
    layOutCircles();
}

Ref<Circle1> ThumbCircular1::addCircle(const Ref<DisplayObjectContainer>& parent, double radius, Colour fill)
{
    const Bag bag{{"radius", radius},
                  {"fillColour", fill},
                  {"outlineColour", outlineColour()},
                  {"outlineThickness", outlineThickness()}};
    return DisplayObject1::create<Circle1>(parent, bag, false);
}

void ThumbCircular1::drawCircles()
{
    for (const Ref<Circle1>& circle : {outerBigCircle_, innerBigCircle_, outerSmallCircle_, innerSmallCircle_})
        circle->draw();
}

void ThumbCircular1::layOutCircles()
{
    setDrawWidth(2 * radius_);
    setDrawHeight(2 * radius_);
    drawCircles();
    centreInnerDiscs();
    DisplayObject1::place(outerSmallCircle_, visibleAlign_, visibleVAlign_);
}

void ThumbCircular1::centreInnerDiscs()
{
    // Positions are corners, so a shared centre needs an offset equal to the difference in radii:
    // 20 and 18 give 2.
    const auto centre = [](const Ref<Circle1>& disc, const Ref<Circle1>& circle) {
        disc->setX(circle->radius() - disc->radius());
        disc->setY(circle->radius() - disc->radius());
    };
    centre(innerBigCircle_, outerBigCircle_);
    centre(innerSmallCircle_, outerSmallCircle_);
}

void ThumbCircular1::scaleAndAlign(const Ref<Circle1>& circle, double scale, double side) const
{
    circle->setScaleX(scale);
    circle->setScaleY(scale);
    DisplayObject1::place(circle, visibleAlign_, visibleVAlign_, side, side);
}

void ThumbCircular1::changeScale(double scale)
{
    // The knob's share is the floor: at 0.75, a scale of 0.5 still leaves a hit circle of radius
    // 20 at 15, the knob's own size.
    scaleAndAlign(outerBigCircle_, max(visibleRadiusPercent_, scale));
    // Undoes what an earlier changeAllScales did to the knob.
    if (outerSmallCircle_->scaleX() != 1)
        scaleAndAlign(outerSmallCircle_, 1);
}

void ThumbCircular1::changeAllScales(double scale)
{
    scaleAndAlign(outerBigCircle_, scale, radius_ * scale);
    scaleAndAlign(outerSmallCircle_, scale, radius_ * scale);
}

void ThumbCircular1::drawIcon(const Class* iconClass, const Ref<Circle1>& disc, const Bag& bag)
{
    // Only the first call chooses the class; later ones reuse the icon and give it the new bag.
    if (!thumbIcon_)
        thumbIcon_ = iconClass->create<Draw1>();
    disc->addChild(thumbIcon_);
    thumbIcon_->setProps(bag, true, Align::Centre, VAlign::Middle);
}

} // namespace velmora
