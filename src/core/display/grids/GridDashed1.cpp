/*
 * Draws the dashes of one cell into a bitmap and repeats it as a fill over the whole grid. draw()
 * first lets the base class work out the effective size, on which both the check for drawable
 * cells and the filled rectangle depend. makeCellPicture() supplies dashes along the top and left
 * edges only, since the neighbouring tiles supply the other two.
 */
#include "core/display/grids/GridDashed1.h"

#include "core/display/shapes/LineSegment1.h"
#include "platform/display/BitmapData.h"
#include "platform/object/Trace.h"

namespace velmora {

DESCRIBE(GridDashed1)
{
    info.field("dashesPerCell", &GridDashed1::dashesPerCell_);
}

void GridDashed1::draw()
{
    Super::draw();
    graphics().clear();
    // The bitmap takes whole pixels, so a cell under one pixel would come out with a side of 0.
    if (!hasDrawableCells() || cellWidth() < 1 || cellHeight() < 1)
        return;

    const auto tile = make<BitmapData>(toInt(cellWidth()), toInt(cellHeight()), true, 0);
    tile->draw(makeCellPicture());
    // Lines the first tile up with the offset corner, as the rectangle itself does not move the
    // pattern.
    Matrix anchor;
    anchor.translate(xOffset(), yOffset());
    graphics().beginBitmapFill(tile, anchor, true, false);
    graphics().drawRect(xOffset(), yOffset(), effectiveWidth() - xOffset(), effectiveHeight() - yOffset());
    graphics().endFill();
}

Ref<Sprite> GridDashed1::makeCellPicture() const
{
    // Dashes and gaps are equally long, across and down alike.
    const double dash = cellWidth() / (2 * dashesPerCell_);
    if (dash < 1)
        warn("the dashes of a grid are shorter than a pixel: ", dash);

    const auto picture = make<Sprite>();
    const auto addDash = [&](Point start, Point reach) {
        DisplayObject1::create<LineSegment1>(picture, {{"x", start.x},
                                                       {"y", start.y},
                                                       {"drawWidth", reach.x},
                                                       {"drawHeight", reach.y},
                                                       {"outlineColour", outlineColour()},
                                                       {"outlineThickness", outlineThickness()}});
    };
    const int across = toInt(std::ceil(dashesPerCell_));
    // The dash length comes from the width: 3 dashes across a cell of 25 by 50 make 3 * 50 / 25 =
    // 6 down.
    const int down = toInt(std::ceil(dashesPerCell_ * cellHeight() / cellWidth()));
    for (int i = 0; i < across; ++i)
        addDash({2 * i * dash, 0}, {dash, 0});
    for (int i = 0; i < down; ++i)
        addDash({0, 2 * i * dash}, {0, dash});
    return picture;
}

} // namespace velmora
