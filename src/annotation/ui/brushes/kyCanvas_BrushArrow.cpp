/*
 * Draws an arrow as one solid seven-cornered figure along the x axis, tail at 0 and tip at the
 * measured length, and then turns the layer. The length has to be measured first, since the
 * proportions depend on it.
 */
#include "annotation/ui/brushes/kyCanvas_BrushArrow.h"

#include "annotation/ui/drawings/DrawingLayer.h"

namespace velmora::older {

std::vector<std::string_view> kyCanvas_BrushArrow::propertiesToSave() const
{
    return commonPropertiesAnd({"head", "tail"});
}

void kyCanvas_BrushArrow::draw(const kyCanvas_InteractionInstance& interaction)
{
    const double shortest = circleSize();
    const double unit = copyDistance();
    measure(interaction, {.minimum = shortest, .minimumAtPress = shortest, .threshold = shortest, .initial = unit});

    const double length = rWidth();
    // With length 100, thickness 4, scale 1 and unit 60 the weight is 8, the head 20 + 2 = 22 long
    // and 26.4 wide, and the shaft 3.2 wide.
    const double weight = min(2 * max(thickness(), 1 / alphaThicknessDivisor()), 0.6 * length);
    const double headLength = max(weight / 2, min(length / 4, unit / 3) + weight / 4);
    const double neck = length - headLength;
    const double halfShaft = 0.2 * weight;
    const double halfHead = 0.6 * headLength;
    const Point corners[] = {{0, -halfShaft},  {neck, -halfShaft}, {neck, -halfHead}, {length, 0},
                             {neck, halfHead}, {neck, halfShaft},  {0, halfShaft}};
    Sprite& layer = *drawingLayer()->arrowLayer();
    drawFigure(layer.graphics(), Paint::SolidInOutlineColour,
               [&](Graphics& graphics) { tracePolygon(graphics, corners); });
    turn(layer);
}

} // namespace velmora::older
