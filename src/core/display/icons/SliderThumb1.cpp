/*
 * Draws the thumb around its origin, as a disc or as a five-sided pointer that follows the
 * triangle direction. Pointer corners are given as shares of the draw size.
 */
#include "core/display/icons/SliderThumb1.h"

#include "core/display/shapes/Pen.h"

namespace velmora {
namespace {

constexpr double BODY = 0.618;
constexpr double HALF_BODY = BODY / 2;
// Body and point together measure 1: from -0.309 at the back to 0.691 at the tip.
constexpr double TIP = 1 - HALF_BODY;

} // namespace

DESCRIBE(SliderThumb1)
{
    info.field("circleThumb", &SliderThumb1::circleThumb_);
}

INSTANCE_PROPERTIES(SliderThumb1, "circleThumb")

void SliderThumb1::draw()
{
    // This changes the property itself, so the fill type stays solid after the draw.
    if (fillType() == FillType::Gradient)
        setFillType(FillType::Solid);
    startDraw();
    // The disc takes its diameter from the width alone.
    if (circleThumb_)
        graphics().drawCircle(0, 0, drawWidth() / 2);
    else
        drawPointer();
    endDraw();
}

void SliderThumb1::drawPointer()
{
    const Pen pen(graphics(), {drawWidth(), drawHeight()});
    switch (triangleDirection()) {
    case ShapeDirection::Down:
        // This one alone hangs from its top edge, by which the slider places it.
        pen.polygon({{-0.5, 0}, {0.5, 0}, {0.5, BODY}, {0, 1}, {-0.5, BODY}});
        break;
    // At height 100 this runs from y -69.1 to 30.9, with the body centred on the origin.
    case ShapeDirection::Up:
        pen.polygon({{-0.5, -HALF_BODY}, {0, -TIP}, {0.5, -HALF_BODY}, {0.5, HALF_BODY}, {-0.5, HALF_BODY}});
        break;
    case ShapeDirection::Left:
        pen.polygon({{-HALF_BODY, -0.5}, {HALF_BODY, -0.5}, {HALF_BODY, 0.5}, {-HALF_BODY, 0.5}, {-TIP, 0}});
        break;
    case ShapeDirection::Right:
        pen.polygon({{-HALF_BODY, -0.5}, {HALF_BODY, -0.5}, {TIP, 0}, {HALF_BODY, 0.5}, {-HALF_BODY, 0.5}});
        break;
    }
}

} // namespace velmora
