/*
 * Draws two outlined squares in the upper corners, a third centred at the bottom and two solid
 * arrows beside its top corners. All of them are children of one holder, so a single rotation
 * turns the whole figure. Each draw removes the old holder and builds everything again in
 * unrotated coordinates.
 */
#include "core/display/icons/ExtendSelectionIcon1.h"

#include "core/display/shapes/Arrow1.h"
#include "core/display/shapes/Rectangle1.h"
#include "core/utils/kyColour.h"

namespace velmora {

DESCRIBE(ExtendSelectionIcon1)
{
    info.field("iconRotation", &ExtendSelectionIcon1::iconRotation_);
    info.field("rectanglePercent", &ExtendSelectionIcon1::rectanglePercent_);
    info.field("highlightColour", &ExtendSelectionIcon1::highlightColour_);
}

void ExtendSelectionIcon1::construct()
{
    Super::construct();
    setOutlineThickness(6);
}

void ExtendSelectionIcon1::draw()
{
    const double w = drawWidth();
    const double h = drawHeight();
    // With a width of 100 and a share of 0.35, the upper squares span 0 to 35 and 65 to 100; a
    // share above 0.5 would make them overlap.
    const double side = rectanglePercent_ * w;
    const Point single{(w - side) / 2, h - side};

    parts_.removeAll();
    // The holder turns about the point (w, w). At the default 180 degrees (x, y) lands on (w - x,
    // w - y), so the figure stays within the icon's width and the single square of a square icon
    // ends up at the top.
    imageHolder_ = parts_.add<Sprite>(this, {{"rotation", iconRotation_}, {"x", w}, {"y", w}});

    // The squares take the icon's style, not its place or its size on the panel, which its holder already has.
    const Bag square = getInitObj().with({{"drawWidth", side},
                                          {"drawHeight", side},
                                          {"outlineColour", kyColour::MAGENTA},
                                          {"fillType", FillType::None},
                                          {"x", 0},
                                          {"y", 0},
                                          {"scaleX", 1},
                                          {"scaleY", 1},
                                          {"alpha", 0.8}});
    topRectangle1_ = DisplayObject1::create<Rectangle1>(imageHolder_, square);
    topRectangle2_ = DisplayObject1::create<Rectangle1>(imageHolder_, square.with({{"x", w - side}}));
    bottomRectangle_ =
        DisplayObject1::create<Rectangle1>(imageHolder_, square.with({{"x", single.x}, {"y", single.y}}));

    const double length = 0.65 * side;
    // Starts from the squares' properties, so the missing fill and the lower alpha must be set
    // back here. The highlight colour reaches only the arrows; the squares stay magenta.
    const Bag arrow = square.with({{"drawWidth", length},
                                   {"drawHeight", 0.55 * side},
                                   {"fillType", FillType::Solid},
                                   {"fillColour", highlightColour_},
                                   {"outlineColour", highlightColour_},
                                   {"outlineThickness", 0},
                                   {"bodyWidthPercentage", 0.3},
                                   {"alpha", 1}});
    // In an icon of 100 by 100 with squares of 35, the arrows are 22.75 long and start at (21.125,
    // 60) and (67.5, 54), before the holder turns.
    leftArrow_ = DisplayObject1::create<Arrow1>(
        imageHolder_, arrow.with({{"x", single.x - length / 2}, {"y", single.y - 0.05 * h}, {"rotation", -120}}));
    rightArrow_ = DisplayObject1::create<Arrow1>(
        imageHolder_, arrow.with({{"x", single.x + side}, {"y", single.y - 0.11 * h}, {"rotation", -60}}));
}

} // namespace velmora
