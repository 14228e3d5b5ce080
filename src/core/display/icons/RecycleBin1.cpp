/*
 * Draws an open bin in layers: the front with its two side walls, the back wall in a darker shade,
 * then the recycling symbol. It works on the graphics directly and so clears them itself. Shapes
 * are given as shares of the box, and the line style is changed before the symbol, which has an
 * outline of its own.
 */
#include "core/display/icons/RecycleBin1.h"

#include "core/display/icons/RecycleSymbol.h"
#include "core/display/shapes/Pen.h"
#include "core/utils/kyColour.h"

namespace velmora {
namespace {

constexpr double BACK_WALL_DARKENING = 35;

} // namespace

DESCRIBE(RecycleBin1)
{
    info.field("symbolFillColour", &RecycleBin1::symbolFillColour_);
    info.field("symbolOutlineColour", &RecycleBin1::symbolOutlineColour_);
    info.field("symbolOutlineThickness", &RecycleBin1::symbolOutlineThickness_);
    info.field("darkerFillColour", &RecycleBin1::darkerFillColour_);
}

void RecycleBin1::construct()
{
    Super::construct();
    setFillColour(0x3333FF);
    setOutlineColour(0x033299);
    setOutlineThickness(2);
}

INSTANCE_PROPERTIES(RecycleBin1, "symbolFillColour", "symbolOutlineColour", "symbolOutlineThickness",
                    "darkerFillColour")

void RecycleBin1::draw()
{
    const Point size{drawWidth(), drawHeight()};
    const Pen pen(graphics(), size);
    graphics().clear();
    graphics().lineStyle(outlineThickness(), outlineColour());

    graphics().beginFill(fillColour());
    pen.polygon({{0, 0.2}, {0.1, 1}, {0.9, 1}, {1, 0.2}});
    // The two triangles slope from the front rim up to the back wall, which fills the space
    // between them.
    pen.polygon({{0, 0.2}, {0.1, 0}, {0.1, 0.2}});
    pen.polygon({{1, 0.2}, {0.9, 0}, {0.9, 0.2}});
    graphics().endFill();

    // Zero means no colour was chosen, so pure black selects the derived shade as well.
    graphics().beginFill(darkerFillColour_ != 0 ? darkerFillColour_
                                                : kyColour::darken(fillColour(), BACK_WALL_DARKENING));
    pen.polygon({{0.1, 0}, {0.9, 0}, {0.9, 0.2}, {0.1, 0.2}});
    graphics().endFill();

    graphics().lineStyle(symbolOutlineThickness_, symbolOutlineColour_);
    graphics().beginFill(symbolFillColour_);
    // Half the box in size and centred across: in a 100 by 130 bin the symbol covers 25 to 75
    // across and 50 to 115 down.
    traceRecycleSymbol(Pen(graphics(), size / 2, {size.x / 4, size.y / 2.6}));
    graphics().endFill();
}

} // namespace velmora
