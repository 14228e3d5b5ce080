/*
 * Records a gesture as short segments in the layer's freehand drawing, or erases segments under
 * the eraser's circle, and updates the object after either. A call to draw handles just the last
 * step of the path, from the next-to-last point to the last, so a stroke grows call by call.
 */
#include "annotation/ui/brushes/kyCanvas_BrushFreeDraw.h"

#include "annotation/ui/canvas/kyCanvas.h"
#include "annotation/ui/canvas/kyCanvas_InteractionInstance.h"
#include "annotation/ui/drawings/FreehandDrawing.h"
#include "annotation/ui/drawings/kyCanvas_Layer.h"
#include "platform/display/Stage.h"

namespace velmora::older {

std::vector<std::string_view> kyCanvas_BrushFreeDraw::propertiesToSave() const
{
    return commonPropertiesAnd({"pa", "_width", "_height"});
}

void kyCanvas_BrushFreeDraw::draw(const kyCanvas_InteractionInstance& interaction)
{
    if (eraserActive())
        erase();
    else
        write(interaction);
    canvas_layer()->update();
}

void kyCanvas_BrushFreeDraw::write(const kyCanvas_InteractionInstance& interaction)
{
    // Short segments let the eraser, which goes by their boxes, take only what lies near it.
    constexpr double LONGEST_STEP = 15;
    const auto inDrawing = [this](Point point) {
        return drawingLayer()->globalToLocal(canvas_layer()->localToGlobal(point));
    };
    const Point latest = inDrawing(interaction.getPathEndPoint().value());
    const std::optional<Point> before = interaction.getPathNextToEndPoint();
    // The first point has no forerunner, so a step of one unit each way stands in and a mere press
    // leaves a dot.
    const Point previous = before ? inDrawing(*before) : latest - Point{1, 1};

    const Point move = latest - previous;
    // A move of (40, 10) gives ceil(40 / 15) = 3 segments; no move gives none.
    const int count = toInt(std::ceil(max(std::abs(move.x), std::abs(move.y)) / LONGEST_STEP));
    for (int i = 0; i < count; ++i)
        addSegment(previous + move * i / count, previous + move * (i + 1) / count);
    setUseMoveTo(false);
}

void kyCanvas_BrushFreeDraw::addSegment(Point from, Point to)
{
    if (isnan(outlineThickness()))
        setOutlineThickness(0);
    PathEntry entry{.start = {round(from.x), round(from.y)}, .end = {round(to.x), round(to.y)}};
    // Only the first entry of a stroke, or the first after recording is asked for, carries colour
    // and pen.
    if (firstTimeRecording() || useMoveTo()) {
        entry.colour = outlineColour();
        entry.pen = {useMoveTo(), outlineThickness(), outlineAlpha()};
    }
    setFirstTimeRecording(false);
    setUseMoveTo(false);
    drawingLayer()->freehand()->append(entry, from, to);
}

void kyCanvas_BrushFreeDraw::erase() const
{
    const Ref<DisplayObject> circle = eraserCircle();
    if (!circle)
        return;
    const Rectangle reach = circle->getBounds(circle->stage().get());
    // The drawings of the whole canvas are searched, not just the bound one, by the circle's
    // bounds on the stage.
    for (const Ref<kyCanvas_Layer>& layer : canvas_layer()->canvas()->allDrawingLayers()) {
        if (layer->drawingLayer()->freehand()->erase(reach))
            layer->setNeedARedraw(true);
    }
}

} // namespace velmora::older
