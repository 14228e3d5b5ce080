/*
 * Draws the horseshoe's body, then its two tips over the ends of the legs, each in its own colour.
 * One pen scales all three outlines by the draw size, around the origin.
 */
#include "core/older/draw/shapes/Magnet1.h"

#include "core/display/shapes/Pen.h"

namespace velmora::older {

DESCRIBE(Magnet1)
{
    // The registered names keep a leading underscore, unlike the members, which end in one.
    info.field("_leftTipColour", &Magnet1::leftTipColour_);
    info.field("_rightTipColour", &Magnet1::rightTipColour_);
}

void Magnet1::draw()
{
    startDraw();
    const Pen pen(graphics(), {drawWidth(), drawHeight()});
    pen.polygon({{-0.335, 0.09},
                 {-0.295, -0.16, -0.343, -0.063},
                 {0, -0.315, -0.195, -0.3},
                 {0.295, -0.16, 0.195, -0.3},
                 {0.335, 0.09, 0.343, -0.063},
                 {0.183, 0.09},
                 {0.125, -0.035, 0.148, 0.02},
                 {0, -0.105, 0.088, -0.093},
                 {-0.125, -0.035, -0.088, -0.093},
                 {-0.183, 0.09, -0.152, 0.02}});

    graphics().beginFill(leftTipColour_);
    // The tip starts from the same two points that end the left leg, so the parts stay joined at
    // any size: at 200 by 100 the joint runs from (-67, 9) to (-36.6, 9).
    pen.path({{-0.283, 0.268},
              {-0.335, 0.09, -0.35, 0.15},
              {-0.183, 0.09},
              {-0.168, 0.268, -0.19, 0.15},
              {-0.283, 0.268, -0.225, 0.29}});

    graphics().beginFill(rightTipColour_);
    // This outline is not the left tip mirrored, so a change to one does not carry over to the
    // other.
    pen.path({{0.335, 0.09},
              {0.183, 0.09},
              {0.145, 0.265, 0.165, 0.165},
              {0.275, 0.265, 0.21, 0.285},
              {0.335, 0.09, 0.325, 0.185}});
    graphics().endFill();
}

} // namespace velmora::older
