/*
 * Draws a jump arc between tail and head as two arcs of the same shape, one visible and one
 * invisible but wider for pressing, and places the height handle above them. A full pass measures,
 * draws, borrows the handle and turns the layer, while drawHop alone redraws with the length last
 * measured. The handle is held weakly, and its visibility is checked after a short delay.
 */
#include "annotation/ui/brushes/kyCanvas_BrushHop.h"

#include "annotation/ui/canvas/kyCanvas.h"
#include "annotation/ui/drawings/kyCanvas_Layer.h"
#include "annotation/ui/editor/kyCanvas_Editor.h"
#include "annotation/ui/editor/kyCanvas_EditorResizers.h"
#include "core/display/shapes/HopDirected3.h"
#include "core/older/mobile/SystemUtil.h"
#include "platform/time/Scheduler.h"

namespace velmora::older {

std::vector<std::string_view> kyCanvas_BrushHop::propertiesToSave() const
{
    return commonPropertiesAnd({"head", "tail", "hopSpacing"});
}

void kyCanvas_BrushHop::draw(const kyCanvas_InteractionInstance& interaction)
{
    const double unit = copyDistance();
    const double shortest = min(circleSize(), unit);
    measure(interaction, {.minimum = shortest, .minimumAtPress = shortest, .threshold = 2 * unit, .initial = unit});
    drawHop();

    const Ref<kyCanvas_EditorResizers> resizers = canvas_layer()->editor()->resizerLayer();
    resizers->setHopBrush(this);
    hopResizer_ = resizers->hopResizer();
    borrowHandle(hopResizer_, {rWidth() / 2, -bumpHeight()});
    rotateHop();
}

/// Unless it has been set, half the length; more for a short hop and less for a very long one.
double kyCanvas_BrushHop::bumpHeight() const
{
    // A value that is not finite stands for a height that has not been set.
    if (isfinite(canvas_layer()->hopSpacing()))
        return canvas_layer()->hopSpacing();
    const double button = SystemUtil::getButtonSize();
    // With a button of 60, a length of 60 has a shortfall of 1 and a height of 54, 120 gives 60,
    // and 500 is held at 180.
    const double shortfall = max(1.5 * button - rWidth(), 0) / (button / 2);
    return min((0.5 + 0.4 * shortfall) * rWidth(), 3 * button);
}

void kyCanvas_BrushHop::drawHop()
{
    constexpr double TOUCH_INCHES = 0.2;
    DrawingLayer::Parts& parts = drawingLayer()->parts();
    if (!parts.hop) {
        const Bag init{
            {"controlPointRelativePosition", 1.0 / 3},
            {"arrowInit", {{"lineStyleArrayInit", {{"caps", "none"}, {"joints", "miter"}, {"miterLimit", 8}}}}}};
        parts.hop = DisplayObject1::create<HopDirected3>(drawingLayer()->lineLayer(), init, false);
        parts.invisibleHop = DisplayObject1::create<HopDirected3>(drawingLayer()->lineLayer(), init, false);
    }

    // The top of the arc stays clear of the handle.
    const double bump = bumpHeight();
    // The gap takes the sign of the bump, so a hop drawn downwards works alike: 50 with a circle
    // of 10 gives a height of 40, -50 gives -40. A bump within the circle size has no gap.
    const double gap = std::abs(bump) <= circleSize() ? 0 : std::copysign(circleSize(), bump);
    const double height = bump - gap;
    LineStyle line = outlineStyle();
    line.thickness = thickness() / 2;
    line.alpha = 1;
    line.caps = CapsStyle::None;
    drawArc(*parts.hop, height, line, outlineAlpha());
    line.thickness = touchStyle(TOUCH_INCHES).thickness;
    drawArc(*parts.invisibleHop, height, line, 0);

    if (hopResizer_)
        hopResizer_->setY(-height - gap / 2);
    delayedCall(50ms, this, &kyCanvas_BrushHop::checkResizerVisibility);
}

void kyCanvas_BrushHop::drawArc(HopDirected3& arc, double height, const LineStyle& line, double alpha) const
{
    arc.setY(-height);
    arc.setDrawWidth(rWidth());
    arc.setDrawHeight(height);
    arc.setAlpha(alpha);
    arc.lineStyleArray() = {line};
    arc.draw();
}

void kyCanvas_BrushHop::rotateHop()
{
    turn(*drawingLayer()->lineLayer());
}

void kyCanvas_BrushHop::checkResizerVisibility()
{
    // When the delayed call arrives, the object or the handle may be gone.
    if (const Ref<kyCanvas_Layer> layer = canvas_layer(); layer && hopResizer_)
        hopResizer_->setVisible(layer->editor()->visible() && !layer->canvas()->isDrawing() &&
                                !layer->canvas()->resizing());
}

} // namespace velmora::older
