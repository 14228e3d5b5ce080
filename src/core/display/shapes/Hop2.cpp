/*
 * Draws a jump as two quadratic curves that meet at an apex, either on the object itself or on the
 * child otherLayer_. The orientation decides which of width and height runs along the number line
 * and which across it. Both sizes are signed, and drawArch works on them without taking absolute
 * values, so a negative size flips the arch.
 */
#include "core/display/shapes/Hop2.h"

#include "core/display/shapes/Pen.h"
#include "core/utils/kyColour.h"

namespace velmora {

DESCRIBE(Hop2)
{
    info.field("orientation", &Hop2::orientation_);
    info.field("arcLengthInitialOffset", &Hop2::arcLengthInitialOffset_);
    info.field("arcLengthTerminalOffset", &Hop2::arcLengthTerminalOffset_);
    info.field("controlPointRelativePosition", &Hop2::controlPointRelativePosition_);
    info.field("useLayering", &Hop2::useLayering_);
    info.field("shoreUpDistanceX", &Hop2::shoreUpDistanceX_);
    info.field("shoreUpDistanceY", &Hop2::shoreUpDistanceY_);
    info.property("isPositive", &Hop2::isPositive);
}

void Hop2::construct()
{
    Super::construct();
    setFillType(FillType::None);
    setOutlineThickness(3);
    setOutlineColour(kyColour::DARKGREEN);
    setLineStyleArrayInit({{"caps", "none"}, {"pixelHinting", true}});
    // Needed even without layering, because an unlayered draw clears this sprite's graphics.
    otherLayer_ = make<Sprite1>();
}

INSTANCE_PROPERTIES(Hop2, "orientation", "arcLengthInitialOffset", "arcLengthTerminalOffset",
                    "controlPointRelativePosition")

void Hop2::draw()
{
    // Each branch clears the surface it does not draw on, so switching useLayering_ between draws
    // leaves no second arch behind.
    if (!useLayering_) {
        otherLayer_->graphics().clear();
        drawArch(*this);
        return;
    }
    graphics().clear();
    addChild(otherLayer_);
    // The style is copied at each layered draw, so later changes to this hop's outline reach the
    // layer too.
    otherLayer_->setProps({{"outlineThickness", outlineThickness()},
                           {"outlineColour", outlineColour()},
                           {"fillType", "none"},
                           {"lineStyleArrayInit", lineStyleArrayInit()}});
    drawArch(*otherLayer_);
}

bool Hop2::isPositive() const
{
    // Screen y grows downwards, so a vertical hop that goes up has a negative height.
    return isHorizontal() ? drawWidth() > 0 : drawHeight() < 0;
}

double Hop2::hopLength() const
{
    return isHorizontal() ? drawWidth() : drawHeight();
}

double Hop2::hopHeight() const
{
    return isHorizontal() ? drawHeight() : drawWidth();
}

void Hop2::drawArch(Sprite1& surface)
{
    const double along = hopLength();
    const double across = hopHeight();
    // The control points lie this far in from each foot. With a length of 120 and a share of 1/6,
    // they are at 20 and 100, with the apex at 60. Both are level with the apex, so the two curves
    // join there without a kink.
    const double rise = controlPointRelativePosition_ * along;
    const double fall = along - rise;

    surface.startDraw();
    const Pen pen(surface.graphics());
    // The vertical path is the horizontal one with x and y swapped, but it ignores the shore-up
    // distances.
    if (isHorizontal())
        pen.path(
            {{0, across}, {along / 2, 0, rise, 0}, {along - shoreUpDistanceX_, across - shoreUpDistanceY_, fall, 0}});
    else
        pen.path({{across, 0}, {0, along / 2, 0, rise}, {across, along, 0, fall}});
    surface.endDraw();
}

} // namespace velmora
