/*
 * Draws the mark round the origin of its layer and then moves the layer to the first path point,
 * cut to whole pixels.
 */
#include "annotation/ui/brushes/MarkBrush.h"

#include "annotation/ui/canvas/kyCanvas_InteractionInstance.h"
#include "annotation/ui/drawings/kyCanvas_Layer.h"

namespace velmora::older {

void MarkBrush::draw(const kyCanvas_InteractionInstance& interaction)
{
    constexpr double SMALLEST_INCHES = 0.05;
    // fmax ignores a NaN thickness, so a mark without outline gets the smallest size.
    const double size = std::fmax(outlineThickness(), inchesToPixels(SMALLEST_INCHES));
    drawFigure(drawingLayer()->graphics(), Paint::SolidInOutlineColour,
               [&](Graphics& graphics) { traceMark(graphics, size); });
    const Point press = interaction.getFirstPoint().value();
    drawingLayer()->setPosition({std::trunc(press.x), std::trunc(press.y)});
    canvas_layer()->setTail({});
    canvas_layer()->setHead({});
}

} // namespace velmora::older
