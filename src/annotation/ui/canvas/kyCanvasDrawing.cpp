// From a gesture to an annotation object: the press, its updates and the commit.

#include "annotation/ui/brushes/kyCanvas_Brush.h"
#include "annotation/ui/canvas/Placement.h"
#include "annotation/ui/canvas/kyCanvas.h"
#include "annotation/ui/canvas/kyCanvas_TouchEventManager.h"
#include "annotation/ui/drawings/kyCanvas_Layer.h"
#include "annotation/ui/editor/kyCanvas_Editor.h"
#include "annotation/ui/panel/kyCanvas_panel.h"
#include "core/older/events/kyEvent.h"

namespace velmora::older {

namespace {

// Shorter than the delay below, so after a shape the end of drawing is announced before the panel
// switches to selector mode.
constexpr Milliseconds END_DRAW_DELAY = 50ms;
constexpr Milliseconds SELECTOR_MODE_DELAY = 100ms;

} // namespace

// The sampler and the pressable layers exclude each other: in a drawing mode the sampler takes the
// gestures, in selector mode it is detached and the layers take the presses instead.
void kyCanvas::enableDrawingListeners()
{
    if (!inSelectorMode()) {
        sampler_->addListeners();
        return;
    }
    sampler_->removeListeners();
    setupShapeListeners();
}

void kyCanvas::disableDrawingListeners()
{
    sampler_->removeListeners();
}

void kyCanvas::enableTouchEvents()
{
    if (editor_->noPickersVisible())
        enableDrawingListeners();
}

void kyCanvas::finishDrawing(MouseEvent& event)
{
    sampler_->onTouchEnd(event);
}

void kyCanvas::startMode()
{
    if (!inSelectorMode())
        addNewLayer(mode_);
}

// The gesture must hold at least one point, since value() throws on an empty path. The first call
// opens a layer and later calls go on drawing on it. For a shape commitShape ends this by clearing
// drawing_; in pen mode drawing_ stays set, so stroke after stroke lands on one layer until the
// mode changes.
void kyCanvas::drawInteraction(const kyCanvas_InteractionInstance& gesture)
{
    thePanel_->hideSelectorButtons();
    thePanel_->hideColourPickerPanels();
    // A second update proves that the gesture is more than a dismissing tap, so a layer that
    // openLayer left hidden is shown now and will be committed.
    if (drawing_) {
        editorWasVisible_ = false;
        layer_->setVisible(true);
    } else {
        openLayer();
    }
    // finalizeInteraction clears freeDrawing_ but not drawing_, so each stroke gets a hand drawing
    // layer of its own inside the shared layer.
    if (mode_ == DrawingType::FreeDraw && !freeDrawing_)
        beginStroke();

    const Point latest = gesture.getPathEndPoint().value();
    eraserCircle_->setVisible(brush_->eraserActive());
    if (brush_->eraserActive())
        followWithEraser(latest);
    if (mode_ == DrawingType::Triangle)
        setTriangleCorners(gesture.getFirstPoint().value(), latest);
    brush_->apply(layer_->drawingLayer(), gesture);
}

void kyCanvas::openLayer()
{
    removeShapeListeners();
    hideEditor();
    startMode();
    drawing_ = true;
    if (mode_ == DrawingType::FreeDraw)
        penDrawing_ = layer_;
    // A tap that only dismisses the editor leaves no drawing behind.
    layer_->setVisible(!editorWasVisible_);
    layer_->setColour(brush_->color());
    layer_->setTxtSize(brush_->txtSize());
    layer_->setThickness(brush_->outlineThickness());
    layer_->setFillColour(brush_->fillColour());
    layer_->setFillAlpha(brush_->fillAlpha());
    layer_->setOutlineAlpha(brush_->alpha());
    kyEvent::fire(this, kyEvent::CANVAS_START_DRAW, this, kyState::Drawing);
}

void kyCanvas::beginStroke()
{
    freeDrawing_ = true;
    layer_->prepForARedraw();
    kyEvent::fire(this, kyEvent::CANVAS_START_DRAW, this, kyState::Drawing);
    layer_->addHandDrawingLayer();
}

// The circle is placed by its corner, so the radius is taken off to centre it: with a width of 40
// and the point at (100, 80) it goes to (80, 60).
void kyCanvas::followWithEraser(Point point)
{
    // The eraser works on all drawings, not just on layer_; finalizeInteraction switches it off
    // again.
    for (const auto& freehand : allDrawingLayers())
        freehand->toggleEraserLayer(true);
    const double radius = eraserCircle_->width() / 2;
    moveTo(*eraserCircle_, point - Point{radius, radius});
    brush_->setEraserCircle(eraserCircle_);
}

// Mirrors the head about the apex to get an upright triangle with a level base. With a unit of 10,
// an apex at (100, 100) and the pointer at (130, 150), the head is (130, 150) and the middle (70,
// 150). A pointer at (105, 110) is less than 20 away in height, so the default applies: head (90,
// 120), middle (110, 120).
void kyCanvas::setTriangleCorners(Point apex, Point latest)
{
    const double unit = copyDistance();
    const Point head = std::abs(latest.y - apex.y) < 2 * unit ? apex + Point{-unit, 2 * unit} : latest;
    layer_->setTail(apex);
    layer_->setHead(head);
    layer_->setMiddle({2 * apex.x - head.x, head.y});
}

void kyCanvas::finalizeInteraction()
{
    // Held here so that the clean-up below still reaches this gesture's layer if the commit leads
    // to another one in layer_.
    const Ref<kyCanvas_Layer> drawn = layer_;
    if (mode_ == DrawingType::FreeDraw)
        brush_->setUseMoveTo(true);
    else
        commitShape();

    drawn->setFirstTimeDrawing(false);
    freeDrawing_ = false;
    delayedCall(END_DRAW_DELAY, this, &kyCanvas::dispatchEndDraw);
    eraserCircle_->setVisible(false);
    // Not only those with content: a drawing that the eraser has just emptied must be measured again too.
    for (const auto& freehand : layers_) {
        if (freehand->drawType() == DrawingType::FreeDraw)
            freehand->toggleEraserLayer(false);
    }
    drawn->toggleEraserLayer(false);
    setHorizontalStepSize();
}

// Clears drawing_ before anything else, so that the next gesture opens a new layer even when this
// one is hidden and the commit stops early.
void kyCanvas::commitShape()
{
    drawing_ = false;
    if (!layer_->visible())
        return;
    editor_->setEditorTo(layer_);
    // changeMode ends a running text edit, so a text switches the panel at once and before its
    // editing starts, not after the delay that shapes use.
    if (mode_ == DrawingType::Textfield) {
        thePanel_->toggleSelectorMode();
        layer_->drawingLayer()->setFirstTimeEditingTextField(true);
        editCurrentText();
        layer_->redrawBorder();
        return;
    }

    if (isMarkType(mode_)) {
        hideEditor();
        layer_->showSelectorRectangle();
    }
    layer_->redraw();
    if (isLineType(mode_) && editor_->currentLayer() == layer_)
        editor_->snapLinesToHorizontalOrVertical();
    delayedCall(SELECTOR_MODE_DELAY, thePanel_, &kyCanvas_panel::toggleSelectorMode);
}

void kyCanvas::dispatchEndDraw()
{
    kyEvent::fire(this, kyEvent::CANVAS_END_DRAW, this, kyState::Waiting);
}

// The switch to draw mode comes first because changeMode clears drawing_ and penDrawing_, which
// are set below. With drawing_ set, the next gesture skips openLayer and continues on this layer.
void kyCanvas::startDrawingOnExistingFreeDrawLayer(const Ref<kyCanvas_Layer>& layer)
{
    thePanel_->toggleDrawMode();
    layer_ = layer;
    penDrawing_ = layer_;
    // Moving the layer to the end makes it the newest for setEditorToLatestCreation, which
    // searches from the back. A layer that was not in the list is reported and added all the same.
    if (std::erase(layers_, layer_) == 0)
        warn("Drawing layer not found!");
    layers_.push_back(layer_);
    layer_->prepForARedraw();
    removeShapeListeners();
    hideEditor();
    drawing_ = true;
    // leavePen turns the bitmap cache on again once the pen is put down.
    layer_->setCacheAsBitmap(false);
}

} // namespace velmora::older
