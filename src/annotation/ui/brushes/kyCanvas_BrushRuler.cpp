/*
 * Works out evenly spaced ticks and strokes them together with the axis. redrawLine() fills the
 * list of ticks and rotateLine() strokes that list, so a change of length or spacing needs both,
 * in that order.
 */
#include "annotation/ui/brushes/kyCanvas_BrushRuler.h"

#include "annotation/ui/canvas/kyCanvas.h"
#include "annotation/ui/drawings/kyCanvas_Layer.h"
#include "annotation/ui/editor/kyCanvas_Editor.h"
#include "annotation/ui/editor/kyCanvas_EditorResizers.h"
#include "core/display/shapes/Pen.h"
#include "platform/time/Scheduler.h"

namespace velmora::older {

std::vector<std::string_view> kyCanvas_BrushRuler::propertiesToSave() const
{
    return commonPropertiesAnd({"tail", "head", "rulerSpacing"});
}

void kyCanvas_BrushRuler::draw(const kyCanvas_InteractionInstance& interaction)
{
    const double shortest = 2 * circleSize();
    const double unit = copyDistance();
    // The extra pixel lets the default ruler end with a tick.
    measure(
        interaction,
        {.minimum = shortest, .minimumAtPress = lessCaps(shortest), .threshold = 2 * unit, .initial = 5 * unit + 1});

    const Ref<kyCanvas_EditorResizers> resizers = canvas_layer()->editor()->resizerLayer();
    resizers->setRulerBrush(this);
    unitResizer_ = resizers->unitResizer();
    borrowHandle(unitResizer_, {canvas_layer()->rulerSpacing(), 0});
    redrawLine();
    rotateLine();
    // The handle is hidden while the canvas is drawing, so its visibility is checked again shortly
    // after the pass.
    delayedCall(10ms, this, &kyCanvas_BrushRuler::checkUnitResizerVisible);
}

void kyCanvas_BrushRuler::redrawLine()
{
    constexpr std::size_t MOST_TICKS = 10000;
    const double spacing = canvas_layer()->rulerSpacing();
    ticks_.clear();
    // A width of 101 and a spacing of 20 give six ticks, the last at 100; a width of 100 leaves
    // that one out. Truncating keeps ticks on whole units, so 12.5 gives 0, 12, 24. Below 1 the
    // position would stay at 0, and the cap ends the loop.
    for (double x = 0; x < rWidth() && ticks_.size() < MOST_TICKS; x = std::trunc(x + spacing))
        ticks_.push_back(x);
    if (unitResizer_)
        unitResizer_->setX(spacing);
    checkUnitResizerVisible();
}

void kyCanvas_BrushRuler::rotateLine()
{
    Sprite& layer = *drawingLayer()->lineLayer();
    const Pen pen(layer.graphics());
    const double reach = tickHeight();
    layer.graphics().clear();
    // The touch style goes first, so the outline lies on top.
    for (const LineStyle& line : {touchStyle(), outlineStyle()}) {
        layer.graphics().lineStyle(line);
        pen.line({0, 0}, {rWidth(), 0});
        for (const double x : ticks_)
            pen.line({x, -reach}, {x, reach});
    }
    turn(layer);
}

void kyCanvas_BrushRuler::checkUnitResizerVisible()
{
    // The layer or the handle may be gone when the delayed call runs.
    if (const Ref<kyCanvas_Layer> layer = canvas_layer(); layer && unitResizer_)
        unitResizer_->setVisible(layer->editor()->visible() && !layer->canvas()->isDrawing());
}

} // namespace velmora::older
