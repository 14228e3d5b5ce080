/*
 * Draws a regular polygon in a square and registers the brush with the editor's controls. A pass
 * places the square first, because drawRegularPolygon() reads the width and the number of sides
 * from the layer. As it needs no interaction, that method can also be called alone.
 */
#include "annotation/ui/brushes/kyCanvas_BrushRegularPolygon.h"

#include "annotation/ui/drawings/kyCanvas_Layer.h"
#include "annotation/ui/editor/kyCanvas_Editor.h"
#include "annotation/ui/editor/kyCanvas_EditorResizers.h"
#include "core/display/shapes/PolygonRegular1.h"
#include "core/ui/values/NumberStepper1.h"

namespace velmora::older {

std::vector<std::string_view> kyCanvas_BrushRegularPolygon::propertiesToSave() const
{
    return commonPropertiesAnd({"_width", "_height", "polygonSides"});
}

void kyCanvas_BrushRegularPolygon::draw(const kyCanvas_InteractionInstance& interaction)
{
    Box box = boxOf(interaction);
    const int defaultSide = 2 * copyDistance();
    // The threshold looks at the width alone. With a copyDistance() of 20 the default side is 40
    // and the threshold 30; a box 31 wide and 50 high gives a side of 50 when the default isn't
    // used.
    const int side = drawsDefaultSize(box.deltaX > 0.75 * defaultSide) ? defaultSide : std::max(box.deltaX, box.deltaY);
    box.deltaX = box.deltaY = side;
    place(box);

    const Ref<kyCanvas_EditorResizers> resizers = canvas_layer()->editor()->resizerLayer();
    resizers->polygonStepper()->setValue(canvas_layer()->polygonSides());
    resizers->setRegularPolygonBrush(this);
    drawRegularPolygon();
}

void kyCanvas_BrushRegularPolygon::drawRegularPolygon()
{
    const Ref<kyCanvas_Layer> layer = canvas_layer();
    const double radius = layer->_width() / 2.0;
    const auto drawPolygon = [&](Ref<PolygonRegular1>& polygon, const LineStyle& line, double alpha) {
        // Each shape is made once and kept in the drawing layer's parts, so later draws change it
        // in place.
        if (!polygon)
            polygon = DisplayObject1::create<PolygonRegular1>(layer->lineLayer(), {}, false);
        polygon->setCentreX(radius);
        polygon->setCentreY(radius);
        polygon->setRadius(radius);
        polygon->setNumberOfSides(static_cast<unsigned>(layer->polygonSides()));
        polygon->lineStyleArray() = {line};
        polygon->beginFillArray() = {fillColour(), alpha};
        polygon->draw();
    };
    LineStyle line = outlineStyle();
    line.caps = CapsStyle::None;
    drawPolygon(drawingLayer()->parts().regPoly, line, fillAlpha());
    line.thickness = touchStyle().thickness;
    line.alpha = 0;
    drawPolygon(drawingLayer()->parts().invisibleRegPoly, line, 0);
}

} // namespace velmora::older
