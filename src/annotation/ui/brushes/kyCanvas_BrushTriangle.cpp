/*
 * Draws a triangle through three points that the layer holds, not from the interaction, so they
 * must be set before draw() runs. drawOnRotatedLayer() puts given corners on another layer with
 * the brush's own outline and fill.
 */
#include "annotation/ui/brushes/kyCanvas_BrushTriangle.h"

#include "annotation/ui/drawings/kyCanvas_Layer.h"

namespace velmora::older {

std::vector<std::string_view> kyCanvas_BrushTriangle::propertiesToSave() const
{
    return commonPropertiesAnd({"tail", "middle", "head"});
}

void kyCanvas_BrushTriangle::draw(const kyCanvas_InteractionInstance&)
{
    const std::array corners{canvas_layer()->tail(), canvas_layer()->middle(), canvas_layer()->head()};
    drawFigure(drawingLayer()->graphics(), Paint::OutlinedAndFilled,
               [&](Graphics& graphics) { tracePolygon(graphics, corners); });
}

void kyCanvas_BrushTriangle::drawOnRotatedLayer(Sprite& layer, const std::array<Point, 3>& corners) const
{
    Graphics& graphics = layer.graphics();
    // Whatever the given layer's graphics held before is lost.
    graphics.clear();
    applyGraphicsStyle(graphics);
    graphics.beginFill(fillColour(), fillAlpha());
    tracePolygon(graphics, corners);
    graphics.endFill();
}

} // namespace velmora::older
