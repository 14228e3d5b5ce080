/*
 * Draws a resizing handle, deriving the signs of its two factors from its alignment and putting a
 * double arrow in the hit circle.
 */
#include "core/ui/sizing/thumbs/ThumbResizing1.h"

#include "core/display/icons/ResizeHorizontalIcon1.h"
#include "core/display/shapes/Circle1.h"

namespace velmora {

DESCRIBE(ThumbResizing1)
{
    // Siblings are held weakly, so two thumbs that name each other do not keep each other alive.
    info.field("horizontalSibling", &ThumbResizing1::horizontalSibling_);
    info.field("verticalSibling", &ThumbResizing1::verticalSibling_);
    info.field("horizontalFactor", &ThumbResizing1::horizontalFactor_);
    info.field("verticalFactor", &ThumbResizing1::verticalFactor_);
    info.field("align", &ThumbResizing1::align_);
    info.field("vAlign", &ThumbResizing1::vAlign_);
    info.field("allowResize", &ThumbResizing1::allowResize_);
    info.field("alwaysVisible", &ThumbResizing1::alwaysVisible_);
    info.field("fromRight", &ThumbResizing1::fromRight_);
    info.field("fromBottom", &ThumbResizing1::fromBottom_);
}

void ThumbResizing1::draw()
{
    Super::draw();
    // The signs are settled only here, so read the factors after a drawing.
    if (align_ == Align::Left)
        horizontalFactor_ = -1;
    if (vAlign_ == VAlign::Top)
        verticalFactor_ = -1;

    const double discRadius = innerBigCircle()->radius();
    // The arrow sits inside the transparent hit circle, so it stays unseen until that circle is
    // given some alpha.
    drawIcon(classOf<ResizeHorizontalIcon1>(), innerBigCircle(),
             {{"drawWidth", 2 * discRadius - 6 * outlineThickness()},
              {"drawHeight", discRadius / 2},
              {"arrowWidth", discRadius / 4},
              {"rotation", iconRotation()}});
}

} // namespace velmora
