/*
 * Turns a canvas object, keeps it on the stage and converts its points between drawing, object and
 * stage coordinates. Objects other than triangles turn by nesting the drawing in a rotation layer,
 * centred on that layer's origin; from then on the rotation layer is what moves. A triangle turns
 * through a twin drawn on the rotation layer, and stopRotation writes the turned corners back and
 * removes the twin. For triangles, rotateLayer and stopRotation therefore form a pair, with
 * allPoints_ and lastKnownRotation_ carrying the state between them.
 */
#include "annotation/ui/drawings/kyCanvas_Layer.h"

#include "annotation/ui/brushes/kyCanvas_BrushTriangle.h"
#include "annotation/ui/canvas/kyCanvas.h"
#include "annotation/ui/canvas/kyCanvas_InteractionInstance.h"
#include "annotation/ui/editor/kyCanvas_Editor.h"
#include "annotation/ui/editor/kyCanvas_EditorRotating.h"
#include "annotation/ui/panel/kyCanvas_panel.h"
#include "core/older/mobile/SystemUtil.h"
#include "core/ui/sizing/RotationWheel1.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"

namespace velmora::older {

namespace {

Point positionOf(const DisplayObject& object)
{
    return {object.x(), object.y()};
}

void moveTo(DisplayObject& object, Point position)
{
    object.setX(position.x);
    object.setY(position.y);
}

/// Wraps an object round the edges of the stage. Each check moves it when it has left by that side, and says so.
class Containment {
public:
    explicit Containment(kyCanvas_Layer& layer)
        : layer_(layer), scale_(layer.editor()->currentScaleAdjustment()),
          buffer_(SystemUtil::getButtonSize() / scale_), margins_(layer.canvas()->dockMargins()),
          width_(layer.stage()->stageWidth()), height_(layer.stage()->stageHeight())
    {}

    // A sideways wrap also moves the object down by one buffer, and a vertical wrap moves it right
    // by one. That extra shift can itself push it over an edge, hence the follow-up check.
    void containLayer() const
    {
        for (const auto check : {&Containment::checkLeftEscape, &Containment::checkRightEscape}) {
            if ((this->*check)()) {
                move({0, buffer_});
                checkBottomEscape();
            }
        }
        for (const auto check : {&Containment::checkTopEscape, &Containment::checkBottomEscape}) {
            if ((this->*check)()) {
                move({buffer_, 0});
                checkRightEscape();
            }
        }
    }

private:
    bool checkLeftEscape() const
    {
        // Each check measures the box anew, because an earlier one may have moved the object. At
        // scale 1, with a stage 1000 wide, no left margin and a buffer of 40, a box from -5 to 95
        // moves by 1000 - 40 - 95 = 865, to 860 to 960.
        const Rectangle box = layer_.globalRect();
        return wrapIf(box.left() < margins_.left, {width_ - buffer_ - box.right(), 0});
    }

    bool checkRightEscape() const
    {
        const Rectangle box = layer_.globalRect();
        return wrapIf(box.right() > width_ - margins_.right,
                      {buffer_ + margins_.right + margins_.left - box.left(), 0});
    }

    bool checkBottomEscape() const
    {
        const Rectangle box = layer_.globalRect();
        return wrapIf(box.bottom() > height_ - margins_.bottom, {0, buffer_ + margins_.top - box.top()});
    }

    bool checkTopEscape() const
    {
        const Rectangle box = layer_.globalRect();
        return wrapIf(box.top() < margins_.top, {0, height_ - buffer_ - margins_.bottom - box.bottom()});
    }

    bool wrapIf(bool escaped, Point stageShift) const
    {
        if (escaped)
            move(stageShift / scale_);
        return escaped;
    }

    void move(Point shift) const { moveTo(*layer_.movingLayer(), positionOf(*layer_.movingLayer()) + shift); }

    kyCanvas_Layer& layer_;
    double scale_;
    double buffer_;
    DockMargins margins_;
    double width_;
    double height_;
};

} // namespace

// Once the drawing is nested, its own position only centres it on the pivot, so a move has to go
// to the rotation layer.
Ref<Sprite> kyCanvas_Layer::movingLayer() const
{
    return isInRotationLayer() ? rotationLayer_ : Ref<Sprite>(drawingLayer_);
}

// Gives the top left corner the box has without its turn: a 100 by 60 box with its pivot at (200,
// 150) gives (150, 120).
Point kyCanvas_Layer::unturnedOrigin() const
{
    if (!isInRotationLayer())
        return drawingLayer_->position();
    const Point half = boxSize() / 2;
    // The pen and the eraser take a freehand drawing's box off the pivot.
    const bool offPivot = drawType_ == DrawingType::FreeDraw && drawingLayer_->position() != -half;
    return (offPivot ? toObject(half) : positionOf(*rotationLayer_)) - half;
}

Rectangle kyCanvas_Layer::globalRect() const
{
    return drawingLayer_->getRect(stage().get());
}

std::array<Point, 2> kyCanvas_Layer::getObjectExtremePoints() const
{
    const Point third = drawType_ == DrawingType::Triangle ? middle_ : head_;
    const auto [left, right] = std::minmax({head_.x, tail_.x, third.x});
    const auto [top, bottom] = std::minmax({head_.y, tail_.y, third.y});
    return {drawingLayer_->localToGlobal({left, top}), drawingLayer_->localToGlobal({right, bottom})};
}

double kyCanvas_Layer::getTriangleWidth() const
{
    const auto [topLeft, bottomRight] = getObjectExtremePoints();
    return bottomRight.x - topLeft.x;
}

double kyCanvas_Layer::getTriangleHeight() const
{
    const auto [topLeft, bottomRight] = getObjectExtremePoints();
    return bottomRight.y - topLeft.y;
}

void kyCanvas_Layer::setTriangleWidthAndHeight()
{
    setDimensions(getTriangleWidth(), getTriangleHeight());
}

// The handles sit beyond the ends by the brush's cushion: ends at (100, 0) and (0, 0) with a
// cushion of 10 give (110, 0) and (-10, 0). Coinciding ends have no direction and would divide by
// zero.
std::array<Point, 2> kyCanvas_Layer::getLinearResizerPositions() const
{
    const Point head = drawingLayer_->localToGlobal(head_);
    const Point tail = drawingLayer_->localToGlobal(tail_);
    if (head == tail || !lastBrushUsed_)
        return {head, tail};
    const Point outwards = (head - tail) / Point::distance(head, tail) * lastBrushUsed_->cushionAtEnds();
    return {head + outwards, tail - outwards};
}

// Undoes getLinearResizerPositions: it pulls the handles in by the cushion and returns the ends in
// the drawing's coordinates. Coinciding handles leave the present ends as they are.
std::array<Point, 2> kyCanvas_Layer::getDrawPositionsBasedOnGlobalPoints(Point headHandle, Point tailHandle,
                                                                         double cushion, double orthogonalOffset) const
{
    if (headHandle == tailHandle)
        return {head_, tail_};
    if (cushion == NOT_GIVEN)
        cushion = lastBrushUsed_ ? lastBrushUsed_->cushionAtEnds() : 0;
    const Point along = (headHandle - tailHandle) / Point::distance(headHandle, tailHandle);
    // The absolute values point the offset upwards or to the right whichever way the line runs: an
    // offset of 5 gives (0, -5) for a level line and (5, 0) for an upright one.
    const Point sideways = Point{std::abs(along.y), -std::abs(along.x)} * orthogonalOffset;
    return {drawingLayer_->globalToLocal(headHandle - along * cushion + sideways),
            drawingLayer_->globalToLocal(tailHandle + along * cushion + sideways)};
}

void kyCanvas_Layer::keepLayerContained()
{
    if (stage())
        Containment(*this).containLayer();
}

void kyCanvas_Layer::rotateLayer(double degrees)
{
    if (drawType_ == DrawingType::Triangle) {
        if (!currentlyRotating_)
            beginTriangleTurn();
    } else if (!isInRotationLayer()) {
        addChildAt(rotationLayer_, 0);
        // The pivot is worked out from the drawing's old position, so it must be placed before the
        // drawing is centred on it.
        moveTo(*rotationLayer_, drawingLayer_->position() + boxSize() / 2);
        rotationLayer_->addChild(drawingLayer_);
        drawingLayer_->setPosition(-boxSize() / 2);
    }
    rotationLayer_->setRotation(degrees);
    lastKnownRotation_ = degrees;

    const Ref<TextField> field = drawingLayer_->myTextField();
    if (field && degrees != 0 && !field->embedFonts())
        redrawBorder();
}

/// Shows a twin of the triangle on the rotation layer, which turns about the centroid.
void kyCanvas_Layer::beginTriangleTurn()
{
    if (!is<kyCanvas_BrushTriangle>(lastBrushUsed_))
        redraw();
    currentlyRotating_ = true;
    addChild(rotationLayer_);
    // The angle and the pivot are reset before the corners are converted, since a leftover angle
    // would be worked into allPoints_ and spoil the turn.
    rotationLayer_->setRotation(0);
    moveTo(*rotationLayer_, toObject((head_ + tail_ + middle_) / 3));
    allPoints_ = getGlobalTrianglePoints();
    as<kyCanvas_BrushTriangle>(lastBrushUsed_)->drawOnRotatedLayer(*rotationLayer_, allPoints_);
    drawingLayer_->setVisible(false);

    if (!editor_->visible())
        return;
    const Ref<kyCanvas_EditorRotating> wheel = editor_->rotationWheelLayer();
    editor_->changeResizerVisibility(false);
    wheel->fadeInRotationWheel();
    wheel->rotatingWheel()->setVisible(true);
    canvas_->thePanel()->editorControlsLayer()->addChild(wheel->rotatingWheel());
}

std::array<Point, 3> kyCanvas_Layer::getGlobalTrianglePoints() const
{
    std::array corners{head_, tail_, middle_};
    for (Point& corner : corners)
        corner = rotationLayer_->globalToLocal(drawingLayer_->localToGlobal(corner));
    return corners;
}

void kyCanvas_Layer::setGlobalTrianglePoints()
{
    // Without a turn, the way through the stage would only add rounding errors.
    if (rotationLayer_->rotation() == 0)
        return;
    // The stored corners date from before the turn; passing them through the turned rotation layer
    // is what applies the angle.
    const auto turned = [this](Point corner) {
        return drawingLayer_->globalToLocal(rotationLayer_->localToGlobal(corner));
    };
    head_ = turned(allPoints_[0]);
    tail_ = turned(allPoints_[1]);
    middle_ = turned(allPoints_[2]);
    lastBrushUsed_->apply(drawingLayer_, {});
}

void kyCanvas_Layer::stopRotation()
{
    if (!std::exchange(currentlyRotating_, false) || drawType_ != DrawingType::Triangle)
        return;
    // The corners absorb each turn, so the total is kept here: a turn of 30 on top of an offset of
    // 45 gives 75.
    lastTotalRotation_ = lastKnownRotation_ + editor_->rotationWheelLayer()->triangleOffset();
    // The corners are read through the rotation layer, so this must come before that layer is
    // removed. The dimensions follow because they are measured from the new corners.
    setGlobalTrianglePoints();
    rotationLayer_->graphics().clear();
    rotationLayer_->removeFromParent();
    setTriangleWidthAndHeight();
    drawingLayer_->setVisible(true);
    editor_->positionEditor();
}

void kyCanvas_Layer::rotateFromCopyOrHistory(double degrees)
{
    rotateLayer(degrees);
    stopRotation();
}

void kyCanvas_Layer::adjustRotationPositionAfterResize()
{
    // Boxes are drawn from whole pixels; following those small shifts would make the object creep.
    constexpr double TOLERANCE = 1;
    if (!isInRotationLayer())
        return;
    // The centre is taken while the drawing still has its old offset. If an unturned box with its
    // pivot at 200 grows from 100 to 120 wide, the pivot moves to 210 and the offset to -60, so
    // the left edge stays at 150.
    const Point centre = toObject(boxSize() / 2);
    if (std::abs(rotationLayer_->x() - centre.x) > TOLERANCE)
        rotationLayer_->setX(centre.x);
    if (std::abs(rotationLayer_->y() - centre.y) > TOLERANCE)
        rotationLayer_->setY(centre.y);
    drawingLayer_->setPosition(-boxSize() / 2);
}

void kyCanvas_Layer::reverseRotation()
{
    if (!isInRotationLayer())
        return;
    // The origin is worked out from the rotation layer only while the drawing is nested there, so
    // it is read before the drawing is handed back.
    drawingLayer_->setPosition(unturnedOrigin());
    addChildAt(drawingLayer_, 0);
}

} // namespace velmora::older
