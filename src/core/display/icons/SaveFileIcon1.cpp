/*
 * Draws a disk icon on a 30 by 30 design grid that is scaled to the current draw size. The body is
 * a polygon in this object's own graphics, while the two plates are separate parts, removed and
 * rebuilt on each draw. The slot is created on the upper plate instead of being listed in the
 * parts.
 */
#include "core/display/icons/SaveFileIcon1.h"

#include "core/display/shapes/Pen.h"
#include "core/display/shapes/Rectangle1.h"
#include "core/display/shapes/RoundedRectangle1.h"

namespace velmora {
namespace {

constexpr double DESIGN_SIZE = 30;

} // namespace

DESCRIBE(SaveFileIcon1)
{
    info.field("frontFillColour", &SaveFileIcon1::frontFillColour_);
    info.field("backFillColour", &SaveFileIcon1::backFillColour_);
}

void SaveFileIcon1::construct()
{
    Super::construct();
    setDrawWidth(DESIGN_SIZE);
    setDrawHeight(DESIGN_SIZE);
}

void SaveFileIcon1::draw()
{
    // Converts grid units to whole pixels: at width 60, 2 units give 4.
    const auto across = [this](double units) { return round(units / DESIGN_SIZE * drawWidth()); };
    const auto down = [this](double units) { return round(units / DESIGN_SIZE * drawHeight()); };
    const double right = drawWidth() - across(2);
    const double bottom = drawHeight() - down(2);

    setOutlineThickness(down(4));
    setFillColour(frontFillColour_);
    setOutlineColour(frontFillColour_);
    startDraw();
    // The fifth point cuts the top right corner, from (23, 2) to (28, 7) on the grid.
    Pen(graphics())
        .polygon({{across(2), down(2)}, {across(23), down(2)}, {right, down(7)}, {right, bottom}, {across(2), bottom}});
    endDraw();

    parts_.removeAll();
    const auto shutter = addPlate(across(7), down(2), down(10));
    // On a 30 by 30 icon the shutter is 16 by 10, so the slot is 3.2 by 7.8.
    const auto slot = DisplayObject1::create<Rectangle1>(shutter,
                                                         {{"drawWidth", 0.2 * shutter->drawWidth()},
                                                          {"drawHeight", 0.78 * shutter->drawHeight()},
                                                          {"fillColour", frontFillColour_}},
                                                         true, Align::Right, VAlign::Middle);
    // Moves the slot in from the aligned position by 0.6 of its width, here 1.92.
    slot->setX(slot->x() - 0.6 * slot->drawWidth());
    // Covers grid rows 16 to 28, ending level with the body's lower edge.
    addPlate(across(4), down(16), down(12));
}

Ref<RoundedRectangle1> SaveFileIcon1::addPlate(double margin, double top, double plateHeight)
{
    const double plateWidth = drawWidth() - 2 * margin;
    // Rounded down to an even number: a shorter side of 12 gives 2, and one below 10 gives 0,
    // hence square corners.
    const double ellipse = 2 * std::floor(0.1 * min(plateWidth, plateHeight));
    return parts_.add<RoundedRectangle1>(this, {{"x", margin},
                                                {"y", top},
                                                {"drawWidth", plateWidth},
                                                {"drawHeight", plateHeight},
                                                {"rectEllipseWidth", ellipse},
                                                {"rectEllipseHeight", ellipse},
                                                {"fillColour", backFillColour_}});
}

} // namespace velmora
