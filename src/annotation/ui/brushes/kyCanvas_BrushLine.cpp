/*
 * Draws a line along the x axis twice, invisible and wide for pressing and then in the outline
 * style, and turns the layer.
 */
#include "annotation/ui/brushes/kyCanvas_BrushLine.h"

#include "annotation/ui/drawings/DrawingLayer.h"

namespace velmora::older {

std::vector<std::string_view> kyCanvas_BrushLine::propertiesToSave() const
{
    return commonPropertiesAnd({"tail", "head"});
}

void kyCanvas_BrushLine::draw(const kyCanvas_InteractionInstance& interaction)
{
    const double shortest = circleSize();
    // The square caps add one thickness in all: at a copy distance of 60 and a thickness of 4 the
    // first line is 56 and looks 60 long.
    measure(interaction, {.minimum = shortest,
                          .minimumAtPress = lessCaps(shortest),
                          .threshold = shortest,
                          .initial = max(copyDistance() - thickness(), shortest)});
    Sprite& layer = *drawingLayer()->lineLayer();
    layer.graphics().clear();
    for (const LineStyle& line : {touchStyle(), outlineStyle()}) {
        layer.graphics().lineStyle(line);
        layer.graphics().moveTo(0, 0);
        layer.graphics().lineTo(rWidth(), 0);
    }
    turn(layer);
}

} // namespace velmora::older
