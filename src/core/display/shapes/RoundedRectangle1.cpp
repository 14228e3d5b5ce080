/*
 * Draws a rectangle with equally rounded corners and works out a corner size when neither ellipse
 * size is set.
 */
#include "core/display/shapes/RoundedRectangle1.h"

namespace velmora {
namespace {

constexpr double DEFAULT_CORNER_SHARE = 0.334;

} // namespace

DESCRIBE(RoundedRectangle1)
{
    info.field("rectEllipseWidth", &RoundedRectangle1::rectEllipseWidth_);
    info.field("rectEllipseHeight", &RoundedRectangle1::rectEllipseHeight_);
}

void RoundedRectangle1::construct()
{
    Super::construct();
    lineStyleArray().pixelHinting = true;
}

INSTANCE_PROPERTIES(RoundedRectangle1, "rectEllipseWidth", "rectEllipseHeight")

void RoundedRectangle1::draw()
{
    // The result is stored, so later draws reuse it even after the box changes size. A 100 by 50
    // box gives 2 * floor(16.7) = 32.
    if (isnan(rectEllipseWidth_) && isnan(rectEllipseHeight_))
        rectEllipseWidth_ = 2 * std::floor(DEFAULT_CORNER_SHARE * min(drawWidth(), drawHeight()));
    // When one size is unset it takes the value of the other.
    const double ellipseWidth = isnan(rectEllipseWidth_) ? rectEllipseHeight_ : rectEllipseWidth_;
    const double ellipseHeight = isnan(rectEllipseHeight_) ? rectEllipseWidth_ : rectEllipseHeight_;

    startDraw();
    graphics().drawRoundRect(drawOffsetX(), drawOffsetY(), drawWidth(), drawHeight(), ellipseWidth, ellipseHeight);
    endDraw();
}

} // namespace velmora
