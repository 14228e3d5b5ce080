/*
 * Turns a drag into a box in whole pixels and draws a figure of that size. The box gives the layer
 * its position through place(), while the drawing helpers start at the layer's own (0, 0), so the
 * corner is not added twice.
 */
#include "annotation/ui/brushes/BoxBrush.h"

#include "annotation/ui/canvas/kyCanvas_InteractionInstance.h"
#include "annotation/ui/drawings/kyCanvas_Layer.h"

namespace velmora::older {

std::vector<std::string_view> BoxBrush::propertiesToSave() const
{
    return commonPropertiesAnd({"_width", "_height"});
}

BoxBrush::Box BoxBrush::boxOf(const kyCanvas_InteractionInstance& interaction, int smallestSide)
{
    // A size that was added to a fractional origin must not come back a pixel short.
    constexpr double ROUNDING_SLACK = 1e-6;
    // The interaction must already have a first point and an end point.
    const Point first = interaction.getFirstPoint().value();
    const Point last = interaction.getPathEndPoint().value();
    // An extent of 49.9999999 gives 50, and one of 12 is raised to the smallest side, by default
    // 20.
    const auto side = [=](double extent) { return std::max(toInt(std::abs(extent) + ROUNDING_SLACK), smallestSide); };
    // The smaller coordinate on each axis is the corner, so a drag may go in any direction: (100,
    // 80) to (40, 50) gives the corner (40, 50) and the size 60 by 30.
    return {toInt(min(first.x, last.x)), toInt(min(first.y, last.y)), side(last.x - first.x), side(last.y - first.y)};
}

bool BoxBrush::drawsDefaultSize(bool dragPassesThreshold) const
{
    if (!canvas_layer()->firstTimeDrawing())
        return false;
    // The pass that crosses the threshold still returns true; the next one finds the flag cleared
    // and follows the pointer.
    canvas_layer()->setFirstTimeDrawing(!dragPassesThreshold);
    return true;
}

void BoxBrush::place(const Box& box) const
{
    canvas_layer()->setDimensions(box.deltaX, box.deltaY);
    drawingLayer()->setX(box.startX);
    drawingLayer()->setY(box.startY);
}

BoxBrush::Box BoxBrush::squareOf(const kyCanvas_InteractionInstance& interaction, double thresholdInCopyDistances) const
{
    Box box = boxOf(interaction);
    // Only the width is tested against the threshold. With a copy distance of 30 and a threshold
    // of 1, a first drag of 25 by 80 is widened to 60, and the longer side then makes it a square
    // of 80.
    if (drawsDefaultSize(box.deltaX > thresholdInCopyDistances * copyDistance()))
        box.deltaX = 2 * copyDistance();
    box.deltaX = box.deltaY = std::max(box.deltaX, box.deltaY);
    return box;
}

void BoxBrush::drawEllipse(const Box& box) const
{
    drawFigure(drawingLayer()->graphics(), Paint::OutlinedAndFilled,
               [&box](Graphics& graphics) { graphics.drawEllipse(0, 0, box.deltaX, box.deltaY); });
}

void BoxBrush::drawRectangle(double width, double height) const
{
    drawFigure(drawingLayer()->graphics(), Paint::OutlinedAndFilled,
               [=](Graphics& graphics) { graphics.drawRect(0, 0, width, height); });
}

} // namespace velmora::older
