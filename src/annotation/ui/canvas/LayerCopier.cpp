/*
 * Duplicates an annotation object and chooses where the duplicate goes. copyLayer turns the source
 * upright, has the canvas make an empty layer, fills it from the source, places it by drawing type
 * and then turns both to the old angle. Most types step along a row whose signed hop is kept
 * between calls, so where a copy lands depends on the copies made before it. resetSteps forgets
 * that row, except for the direction kept for marks.
 */
#include "annotation/ui/canvas/LayerCopier.h"

#include "annotation/ui/brushes/kyCanvas_Brush.h"
#include "annotation/ui/canvas/kyCanvas.h"
#include "annotation/ui/drawings/kyCanvas_Layer.h"
#include "annotation/ui/editor/kyCanvas_Editor.h"
#include "core/older/mobile/SystemUtil.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"

namespace velmora::older {

namespace {

/// A row turns back this far before the right and bottom edges.
constexpr double EDGE_INSET = 10;

// Sets the attributes without redrawing; drawAtSizeOf has to follow before the copy shows them.
void copyModel(const kyCanvas_Layer& from, kyCanvas_Layer& to)
{
    to.setDrawingAttributes(from.thickness(), from.colour(), from.outlineAlpha(), from.fillColour(), from.fillAlpha(),
                            from.txtSize(), from.textColour(), from.rulerSpacing(), from.numberLinePartitions(),
                            from.hopSpacing(), from.numberLineFontSize());
    to.setXDivisions(from.xDivisions());
    to.setYDivisions(from.yDivisions());
    to.setShowLabels(from.showLabels());
    to.setShowNumberLine(from.showNumberLine());
    to.setNumberlineStepSize(from.numberlineStepSize());
    to.setNumberlineInitialValue(from.numberlineInitialValue());
    to.setLabelsVisibleEvery(from.labelsVisibleEvery());
    to.setPolygonSides(from.polygonSides());
    to.setTail(from.tail());
    to.setMiddle(from.middle());
    to.setHead(from.head());
    to.drawingLayer()->setPathPointsArray(from.drawingLayer()->pathPointsArray());
}

void drawAtSizeOf(const kyCanvas_Layer& source, kyCanvas_Layer& copy)
{
    copy.setDimensions(source._width(), source._height());
    copy.redraw();
}

void copyText(const kyCanvas_Layer& source, kyCanvas_Layer& copy)
{
    const auto from = source.drawingLayer()->myTextField();
    const auto to = copy.drawingLayer()->myTextField();
    to->setText(from->text());
    to->setBoxSize(from->width(), from->height());
    drawAtSizeOf(source, copy);
}

// The offset counts from the source, not from where the copy is now, so a second call replaces the
// first move instead of adding to it.
void moveCopiedLayer(const kyCanvas_Layer& source, kyCanvas_Layer& copy, double dx, double dy)
{
    copy.drawingLayer()->setPosition(source.drawingLayer()->position() + Point{dx, dy});
}

// The end point is in the shaft's space, so it goes through global space into the copy's. The copy
// then begins where the source's last stroke ended.
void continueFromEnd(const kyCanvas_Layer& source, const Sprite& shaft, kyCanvas_Layer& copy)
{
    copy.drawingLayer()->setPosition(copy.globalToLocal(shaft.localToGlobal(source.lastBrushUsed()->endPoint())));
}

// Moves the copy across the line's direction so the two don't overlap. A rotation of 30 or -150 is
// nearer horizontal and shifts the copy down by the gap; 90 shifts it right. Exactly 45 or 135
// counts as vertical.
void placeAlongside(const kyCanvas_Layer& source, kyCanvas_Layer& copy, double gap)
{
    const double slant = std::abs(source.lineLayer()->rotation());
    const bool nearerHorizontal = slant < 45 || slant > 135;
    moveCopiedLayer(source, copy, nearerHorizontal ? 0 : gap, nearerHorizontal ? gap : 0);
}

} // namespace

LayerCopier::LayerCopier(const Ref<kyCanvas>& canvas) : canvas_(canvas)
{
    resetSteps();
}

void LayerCopier::resetSteps()
{
    // The positive sign is what matters here: stepAlongRow works out the length again from the
    // object's width while the row runs right.
    horizontalCopyHopSize_ = SystemUtil::getButtonSize();
}

Ref<kyCanvas_Layer> LayerCopier::copyLayer(const Ref<kyCanvas_Layer>& source)
{
    const double rotation = source->currentRotation();
    // Measured before the rotation is undone, so this is the box of the turned object as the user
    // saw it.
    const Point size =
        Point{source->globalWidth(), source->globalHeight()} / canvas_->editor()->currentScaleAdjustment();
    // Copying and placing work on an upright source. The angle saved above is given back to both
    // objects at the end, so no early return may come between.
    source->reverseRotation();

    const auto copy = canvas_->addNewLayer(source->drawType());
    copy->setFirstTimeDrawing(false);
    copyModel(*source, *copy);
    drawAtSizeOf(*source, *copy);
    // A text object also needs its string and box, which copyModel doesn't carry over.
    if (source->drawType() == DrawingType::Textfield) {
        canvas_->setLastTextFieldLayerModified(copy);
        copyText(*source, *copy);
    }

    place(*source, *copy, size);
    drawAtSizeOf(*source, *copy);
    source->rotateFromCopyOrHistory(rotation);
    copy->rotateFromCopyOrHistory(rotation);
    copy->redrawBorder();
    copy->keepLayerContained();
    return copy;
}

void LayerCopier::place(const kyCanvas_Layer& source, kyCanvas_Layer& copy, Point size)
{
    switch (source.drawType()) {
    case DrawingType::Hop:
        return continueFromEnd(source, *source.lineLayer(), copy);
    case DrawingType::Arrow:
        return continueFromEnd(source, *source.arrowLayer(), copy);
    case DrawingType::Line:
    case DrawingType::Ruler:
        return placeAlongside(source, copy, canvas_->copyDistance());
    case DrawingType::NumberLine:
        return placeAlongside(source, copy, 2 * canvas_->copyDistance());
    default:
        return stepAlongRow(source, copy, size);
    }
}

// Tries the next place in the row and, if that crosses the edge, turns the row and puts the copy
// straight below the source instead. With width 100 and copy distance 20, copies go 120 right
// until one passes the right edge; that one drops, and the following ones go 120 left.
void LayerCopier::stepAlongRow(const kyCanvas_Layer& source, kyCanvas_Layer& copy, Point size)
{
    const bool isMark = isMarkType(source.drawType());
    // A mark rebuilds its hop from its own direction each time. Other types do so while running
    // right; running left, they keep the length set at the turn.
    if (isMark)
        turnRow(pointCopyDirection_, isMark, size.x);
    else if (horizontalCopyHopSize_ > 0)
        turnRow(1, isMark, size.x);
    moveCopiedLayer(source, copy, horizontalCopyHopSize_, 0);

    const auto stage = canvas_->stage();
    const DockMargins margins = canvas_->dockMargins();
    const Rectangle box = copy.globalRect();
    const bool runsLeft = horizontalCopyHopSize_ < 0;
    if (runsLeft ? box.left() >= margins.left : box.right() <= stage->stageWidth() - margins.right - EDGE_INSET)
        return;

    turnRow(runsLeft ? 1 : -1, isMark, size.x);
    int drop = toInt(size.y + canvas_->copyDistance());
    // Taking off a stage height turns the drop into a climb back towards the top. At scale 1, a
    // drop of 120 on a stage 768 high becomes -648. A turn at the right edge doesn't make this
    // test.
    if (runsLeft && box.bottom() + size.y + drop > stage->stageHeight() - margins.bottom - EDGE_INSET)
        drop = toInt(drop - stage->stageHeight() / canvas_->editor()->currentScaleAdjustment());
    moveCopiedLayer(source, copy, 0, drop);
}

void LayerCopier::turnRow(int direction, bool isMark, double width)
{
    if (isMark)
        pointCopyDirection_ = direction;
    // Marks ignore their width: with copy distance 20 they hop 20 or -20, where an object 100 wide
    // hops 120 or -120.
    horizontalCopyHopSize_ = direction * toInt((isMark ? 0 : width) + canvas_->copyDistance());
}

} // namespace velmora::older
