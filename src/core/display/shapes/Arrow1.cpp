/*
 * Draws a block arrow as one seven-point polygon in unit coordinates, which the pen scales to the
 * draw size. The two percentages split the box into shaft and head.
 */
#include "core/display/shapes/Arrow1.h"

#include "core/display/shapes/Pen.h"

namespace velmora {

DESCRIBE(Arrow1)
{
    info.field("direction", &Arrow1::direction_);
    // Registered with its setter instead of as a field, so the limits apply here too.
    info.property("bodyLengthPercentage", &Arrow1::bodyLengthPercentage, &Arrow1::setBodyLengthPercentage);
    info.field("bodyWidthPercentage", &Arrow1::bodyWidthPercentage_);
}

INSTANCE_PROPERTIES(Arrow1, "bodyWidthPercentage", "bodyLengthPercentage", "direction")

void Arrow1::draw()
{
    const double body = bodyLengthPercentage_;
    const double head = 1 - body;
    // Centres the shaft: a width of 0.618 leaves 0.191 on each side.
    const double near = (1 - bodyWidthPercentage_) / 2;
    const double far = 1 - near;

    startDraw();
    const Pen pen(graphics(), {drawWidth(), drawHeight()});
    switch (direction_) {
    case ShapeDirection::Right:
        pen.polygon({{0, near}, {body, near}, {body, 0}, {1, 0.5}, {body, 1}, {body, far}, {0, far}});
        break;
    // Left and Up measure from the tip and so use the head's share; Right and Down use the body's.
    case ShapeDirection::Left:
        pen.polygon({{0, 0.5}, {head, 0}, {head, near}, {1, near}, {1, far}, {head, far}, {head, 1}});
        break;
    case ShapeDirection::Up:
        pen.polygon({{0.5, 0}, {1, head}, {far, head}, {far, 1}, {near, 1}, {near, head}, {0, head}});
        break;
    case ShapeDirection::Down:
        pen.polygon({{0.5, 1}, {0, body}, {near, body}, {near, 0}, {far, 0}, {far, body}, {1, body}});
        break;
    }
    endDraw();
}

void Arrow1::setBodyLengthPercentage(double value)
{
    // At 1 the head has no length; at 0 it fills the box.
    bodyLengthPercentage_ = clamp(value, 0, 1);
}

} // namespace velmora
