/*
 * Turns a drag into a vector and its length, from which a straight figure is drawn. measure() has
 * to run before turn(), which reads the vector it stored.
 */
#include "annotation/ui/brushes/LinearBrush.h"

#include "annotation/ui/canvas/kyCanvas_InteractionInstance.h"
#include "annotation/ui/drawings/kyCanvas_Layer.h"

namespace velmora::older {

void LinearBrush::measure(const kyCanvas_InteractionInstance& interaction, const Lengths& lengths)
{
    const Point start = interaction.getFirstPoint().value();
    drawingLayer()->setPosition(start);
    span_ = interaction.getPathEndPoint().value() - start;
    const double dragged = span_.length();
    // Until the path has a point before its last, the minimum for a mere press applies.
    rWidth_ = max(dragged, interaction.getPathNextToEndPoint() ? lengths.minimum : lengths.minimumAtPress);

    const bool firstTime = canvas_layer()->firstTimeDrawing();
    if (firstTime) {
        // The threshold is tested before the initial length replaces the measured one, so the pass
        // that crosses it is still drawn at the initial length.
        canvas_layer()->setFirstTimeDrawing(!(rWidth_ > lengths.threshold));
        rWidth_ = lengths.initial;
    }
    // A drag of (30, 40) is 50 long; with a minimum of 100 it becomes (60, 80). A drag of no
    // length has no direction, so it points right, which also avoids dividing by zero.
    span_ = firstTime || dragged == 0 ? Point{rWidth_, 0} : span_ * (rWidth_ / dragged);
}

void LinearBrush::turn(Sprite& layer) const
{
    // A span of (0, 50) gives 90 degrees.
    layer.setRotation(toDegrees(std::atan2(span_.y, span_.x)));
    canvas_layer()->setTail({});
    canvas_layer()->setHead(span_);
}

void LinearBrush::borrowHandle(const Ref<DisplayObject>& handle, Point position) const
{
    drawingLayer()->lineLayer()->addChild(handle);
    handle->setScaleX(1 / alphaThicknessDivisor());
    handle->setScaleY(1 / alphaThicknessDivisor());
    handle->setX(position.x);
    handle->setY(position.y);
    // Both layers must let the pointer through to their children, or the handle inside them could
    // not be grabbed.
    canvas_layer()->setMouseChildren(true);
    drawingLayer()->setMouseChildren(true);
}

} // namespace velmora::older
