#include "annotation/ui/editor/kyCanvas_EditorResizers.h"

#include "annotation/ui/brushes/kyCanvas_BrushHop.h"
#include "annotation/ui/brushes/kyCanvas_BrushRuler.h"
#include "annotation/ui/canvas/Placement.h"
#include "annotation/ui/canvas/kyCanvas.h"
#include "annotation/ui/controls/kyCanvas_panelButtons.h"
#include "annotation/ui/drawings/kyCanvas_Layer.h"
#include "annotation/ui/editor/kyCanvas_Editor.h"
#include "core/older/draw/shapes/Triangle1.h"
#include "core/ui/sizing/RotationWheel1.h"
#include "core/ui/values/NumberStepper1.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"

namespace velmora::older {

namespace {

using Handles = kyCanvas_EditorResizers;

constexpr Milliseconds TRAILING_REDRAW_DELAY = 100ms;
constexpr double SMALLEST_RULER_SPACING = 2;
/// How far the hop handle may go either way, in lengths of the hop.
constexpr double HOP_REACH = 10;

/// The side of the box that a handle moves on each axis: -1 the left or top, 1 the right or bottom, 0 neither.
constexpr Point SIDES[Handles::BOX_HANDLES] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

bool isCorner(Point sides)
{
    return sides.x != 0 && sides.y != 0;
}

} // namespace

kyCanvas_EditorResizers::kyCanvas_EditorResizers(const Ref<kyCanvas_Editor>& editor, const Ref<kyCanvas>& canvas,
                                                 int circleSize)
    : editor_(editor), theCanvas_(canvas), circleSize_(circleSize)
{}

void kyCanvas_EditorResizers::construct()
{
    Object::construct();
    createBoxHandles();
    createLineHandles();
    createFlyOut();
    createSteppers();
}

Ref<kyCanvas_Layer> kyCanvas_EditorResizers::selected() const
{
    return editor_->currentLayer();
}

Ref<Sprite> kyCanvas_EditorResizers::makeHandle() const
{
    const Ref<Sprite> handle = kyCanvas_panelButtons::createResizerCircle(editor_.lock(), circleSize_);
    handle->setButtonMode(true);
    return handle;
}

void kyCanvas_EditorResizers::createBoxHandles()
{
    for (int index = 0; index < BOX_HANDLES; ++index) {
        const auto handle = static_cast<BoxHandle>(index);
        boxResizers_[handle] = makeHandle();
        boxResizers_[handle]->addEventListener(MouseEvent::MOUSE_DOWN, this, [this, handle] { resizeStart(handle); });
    }
}

void kyCanvas_EditorResizers::createLineHandles()
{
    for (Ref<Sprite>* vertex : {&resizerHead_, &resizerTail_, &resizerMiddle_}) {
        *vertex = makeHandle();
        (*vertex)->addEventListener(MouseEvent::MOUSE_DOWN, this, &Handles::vertexDragStart);
    }
    hopResizer_ = makeHandle();
    hopResizer_->addEventListener(MouseEvent::MOUSE_DOWN, this, &Handles::hopResizeStart);

    unitResizer_ = make<Sprite>();
    editor_->addChild(unitResizer_);
    DisplayObject1::create<Triangle1>(unitResizer_, {{"x", -circleSize_},
                                                     {"y", -2 * circleSize_},
                                                     {"drawWidth", 2 * circleSize_},
                                                     {"drawHeight", 2 * circleSize_},
                                                     {"outlineColour", 0x333333},
                                                     {"outlineThickness", 1}});
    unitResizer_->addEventListener(MouseEvent::MOUSE_DOWN, this, &Handles::unitResizeStart);

    // Something else may swallow the release before it reaches the stage.
    for (const auto& handle : {hopResizer_, unitResizer_})
        handle->addEventListener(MouseEvent::RELEASE_OUTSIDE, this, &Handles::settingDragEnd);
}

void kyCanvas_EditorResizers::changeResizerVisibility(bool showResizer, bool showPerfectResizers)
{
    for (std::size_t handle = 0; handle < BOX_HANDLES; ++handle)
        boxResizers_[handle]->setVisible(showResizer && (isCorner(SIDES[handle]) || !showPerfectResizers));
    if (showResizer)
        return;
    const Ref<Sprite> others[] = {
        editor_->rotationRectangle(), resizerHead_, resizerTail_, resizerMiddle_, xStepper_, yStepper_};
    for (const auto& control : others)
        control->setVisible(false);
}

void kyCanvas_EditorResizers::changeBoxResizerParent(const Ref<DisplayObjectContainer>& container)
{
    for (const auto& handle : boxResizers_)
        container->addChild(handle);
}

void kyCanvas_EditorResizers::positionResizerCircles(Point topLeft, double thickness, double width, double height)
{
    const double gap = 2 * circleSize_ + thickness;
    const Point centre = topLeft + Point{width, height} / 2;
    for (std::size_t handle = 0; handle < BOX_HANDLES; ++handle) {
        const Point sides = SIDES[handle];
        moveTo(*boxResizers_[handle], centre + Point{sides.x * (width / 2 + gap), sides.y * (height / 2 + gap)});
    }
}

Handles::ExtremePoints kyCanvas_EditorResizers::getExtremeResizerPoints() const
{
    // Handles that are level but for rounding count as level, so that the row stays put at quarter turns.
    constexpr double TOLERANCE = 1e-6;
    const Point first = boxResizers_[TL]->localToGlobal({});
    ExtremePoints extremes{first, first};
    for (const auto& handle : boxResizers_) {
        const Point centre = handle->localToGlobal({});
        if (centre.y > extremes.lowest.y + TOLERANCE)
            extremes.lowest = centre;
        if (centre.y < extremes.highest.y - TOLERANCE)
            extremes.highest = centre;
    }
    return extremes;
}

void kyCanvas_EditorResizers::beginHandleDrag(const Ref<Sprite>& handle, Callback<MouseEvent&> onMove,
                                              Callback<MouseEvent&> onEnd)
{
    draggedHandle_ = handle;
    theCanvas_->setResizing(true);
    theCanvas_->stopTextFieldInput();
    theCanvas_->disableDrawingListeners();
    theCanvas_->setResizingMoveFuntion(std::move(onMove));
    theCanvas_->setResizingEndFuntion(std::move(onEnd));
    selected()->setCacheAsBitmap(false);
    editor_->changeResizerVisibility(false);
    editor_->box()->setVisible(false);
    handle->setVisible(true);
    handle->startDrag();
}

void kyCanvas_EditorResizers::endHandleDrag()
{
    std::exchange(draggedHandle_, nullptr)->stopDrag();
    theCanvas_->updateTextFieldDimensionValues();
    selected()->setCacheAsBitmap(true);
    editor_->positionEditor();
    theCanvas_->enableDrawingListeners();
}

void kyCanvas_EditorResizers::resizeStart(BoxHandle handle)
{
    beginHandleDrag(boxResizers_[handle], {this, &Handles::resizeMove}, {this, &Handles::resizeEnd});
    const auto layer = selected();
    boxPress_ = {handle, positionOf(*draggedHandle_), layer->drawingLayer()->position(),
                 Point(layer->_width(), layer->_height())};
}

void kyCanvas_EditorResizers::resizeMove()
{
    // Escape hides the editor and takes the handle out of the turned clip; the drag then rests until its release.
    if (!editor_->visible())
        return;
    const auto layer = selected();
    const auto drawn = layer->drawingLayer();
    const Point sides = SIDES[boxPress_.handle];
    const Point travel = (positionOf(*draggedHandle_) - boxPress_.handlePosition) / editor_->currentScaleAdjustment();
    const bool text = layer->drawType() == DrawingType::Textfield;
    const bool sidewaysText = text && drawn->textRotation() != 0 && drawn->textRotation() != 180;

    if (sides.x != 0)
        drawn->setX(boxPress_.origin.x + (sides.x < 0 ? travel.x : 0));
    if (sides.y != 0)
        drawn->setY(boxPress_.origin.y + (sides.y < 0 ? travel.y : 0));
    // A text's brush may have grown the box in the step before.
    if (sides.x != 0 || sidewaysText)
        layer->set_width(boxPress_.size.x + sides.x * travel.x);
    if (sides.y != 0 || text)
        layer->set_height(boxPress_.size.y + sides.y * travel.y);

    layer->redraw();
    redrawTimeout_.cancel();
    redrawTimeout_ = delayedCall(TRAILING_REDRAW_DELAY, layer, &kyCanvas_Layer::redraw);
}

void kyCanvas_EditorResizers::resizeEnd()
{
    selected()->adjustRotationPositionAfterResize();
    endHandleDrag();
}

void kyCanvas_EditorResizers::vertexDragStart(const MouseEvent& event)
{
    const auto handle = event.currentTarget<Sprite>();
    beginHandleDrag(handle, {this, &Handles::vertexDragMove}, {this, &Handles::vertexDragEnd});
    if (handle != resizerMiddle_) {
        selected()->setNumberLineFontSize(NaN);
        selected()->setLabelsVisibleEvery(NaN);
    }
}

void kyCanvas_EditorResizers::vertexDragMove()
{
    const auto layer = selected();
    const auto [head, tail] =
        layer->getDrawPositionsBasedOnGlobalPoints(resizerHead_->localToGlobal({}), resizerTail_->localToGlobal({}));
    if (draggedHandle_ == resizerHead_)
        layer->setHead(head);
    else if (draggedHandle_ == resizerTail_)
        layer->setTail(tail);
    else
        layer->setMiddle(layer->drawingLayer()->globalToLocal(resizerMiddle_->localToGlobal({})));
    layer->redraw();
}

void kyCanvas_EditorResizers::vertexDragEnd()
{
    if (draggedHandle_ != resizerMiddle_)
        editor_->snapLinesToHorizontalOrVertical(draggedHandle_ == resizerHead_);
    theCanvas_->setResizing(false);
    endHandleDrag();
}

void kyCanvas_EditorResizers::beginSettingDrag(MouseEvent& press, const Rectangle& bounds, void (Handles::*onMove)())
{
    // The handle lies inside the object, which must not start to move.
    press.stopPropagation();
    draggedHandle_ = press.currentTarget<Sprite>();
    draggedHandle_->startDrag(false, bounds);
    Stage::current()->addEventListener(MouseEvent::MOUSE_MOVE, this, onMove);
    Stage::current()->addEventListener(MouseEvent::MOUSE_UP, this, &Handles::settingDragEnd);
}

void kyCanvas_EditorResizers::unitResizeStart(MouseEvent& event)
{
    if (rulerBrush_)
        beginSettingDrag(event, {0, 0, rulerBrush_->rWidth(), 0}, &Handles::unitResizeMove);
}

void kyCanvas_EditorResizers::unitResizeMove()
{
    if (!rulerBrush_)
        return;
    selected()->setRulerSpacing(max(SMALLEST_RULER_SPACING, round(selected()->lineLayer()->mouseX())));
    rulerBrush_->redrawLine();
    rulerBrush_->rotateLine();
}

void kyCanvas_EditorResizers::hopResizeStart(MouseEvent& event)
{
    if (!hopBrush_)
        return;
    const double length = hopBrush_->rWidth();
    beginSettingDrag(event, {length / 2, -HOP_REACH * length, 0, 2 * HOP_REACH * length}, &Handles::hopResizeMove);
}

void kyCanvas_EditorResizers::hopResizeMove()
{
    if (!hopBrush_)
        return;
    selected()->setHopSpacing(-round(selected()->lineLayer()->mouseY()));
    hopBrush_->drawHop();
    hopBrush_->rotateHop();
}

void kyCanvas_EditorResizers::settingDragEnd()
{
    if (!draggedHandle_)
        return;
    std::exchange(draggedHandle_, nullptr)->stopDrag();
    Stage::current()->removeEventListeners(this, MouseEvent::MOUSE_MOVE);
    Stage::current()->removeEventListener(MouseEvent::MOUSE_UP, this, &Handles::settingDragEnd);
    editor_->setEditorTo(selected());
}

} // namespace velmora::older
