// The canvas's modes, its switching on and off, and the tint and border that show a drawing mode.

#include "annotation/ui/canvas/LayerCopier.h"
#include "annotation/ui/canvas/Placement.h"
#include "annotation/ui/canvas/kyCanvas.h"
#include "annotation/ui/canvas/kyCanvas_Keyboard.h"
#include "annotation/ui/canvas/kyCanvas_TouchEventManager.h"
#include "annotation/ui/drawings/kyCanvas_Layer.h"
#include "annotation/ui/editor/kyCanvas_Editor.h"
#include "annotation/ui/panel/ToolPanel.h"
#include "annotation/ui/panel/kyCanvas_AlertBox.h"
#include "annotation/ui/panel/kyCanvas_panel.h"
#include "annotation/ui/panel/kyCanvas_panelButtonActions.h"
#include "core/older/events/kyEvent.h"
#include "core/ui/buttons/CloseButton1.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"

namespace velmora::older {

namespace {

constexpr Milliseconds LATEST_SELECTION_DELAY = 300ms;
constexpr Milliseconds RESTICK_DELAY = 100ms;
constexpr Colour TINT_LAYER_COLOUR = 0x000000;
constexpr double TINT_LAYER_ALPHA = 0.2;

} // namespace

// Whatever runs under the old mode is wound up before mode_ changes: the gesture, the pen drawing
// and the text edit. An unknown mode is only traced and leaves mode_ as it was, but the winding up
// has been done by then.
void kyCanvas::changeMode(DrawingType newMode, bool setEditorToLatest)
{
    endRunningGesture();
    drawing_ = false;
    penDrawing_ = nullptr;
    textFieldTouchTimeout_.cancel();
    if (mode_ == DrawingType::FreeDraw && newMode != DrawingType::FreeDraw)
        leavePen();
    // Before the listeners are set, since the end of an edit makes its object pressable.
    if (textEditing_) {
        stopTextFieldInput();
        hideEditor();
    }

    if (isDrawingType(newMode)) {
        // enableDrawingListeners chooses between sampler and layers by mode_, so the mode has to
        // be set before it is called.
        mode_ = newMode;
        enableDrawingListeners();
        removeShapeListeners();
        hideEditor();
    } else if (newMode == DrawingType::NoCursor) {
        enterSelectorMode(setEditorToLatest);
    } else {
        trace("Error: Draw mode not recognized");
    }

    applyTintRule();
    setHorizontalStepSize();
    copier_->resetPointCopyDirection();
}

// Plays the user's release for a move or resize that is still under way. stopMoving drops the drag
// and its listener, then endOperation gets a made-up mouse-up and clears the remaining flags, so
// the real release finds no operation left to end.
void kyCanvas::endRunningGesture()
{
    sampler_->endGesture();
    if (!moving_ && !resizing_)
        return;
    stopMoving();
    endOperation(*make<MouseEvent>(MouseEvent::MOUSE_UP));
}

void kyCanvas::leavePen()
{
    const auto drawn = layer_->drawingLayer();
    // Either side is enough, since a perfectly level or upright stroke may measure 0 in the other
    // direction. A drawing with neither is not selected.
    if (drawn->width() > 0 || drawn->height() > 0) {
        layer_->setCacheAsBitmap(true);
        finishFreehandLayer();
        editor_->setEditorTo(layer_);
    }
    setupShapeListeners();
}

void kyCanvas::finishFreehandLayer()
{
    // If no stroke was made in pen mode, layer_ can still be an earlier object of another kind,
    // which must not be redrawn as a pen drawing.
    if (layer_->drawType() != DrawingType::FreeDraw)
        return;
    layer_->redraw();
    layer_->update();
    layer_->adjustRotationPositionAfterResize();
}

// mode_ is set first so that enableDrawingListeners takes its selector branch. A selection still
// pending from an earlier switch is cancelled even when no new one is wanted, so at most one is
// waiting.
void kyCanvas::enterSelectorMode(bool setEditorToLatest)
{
    mode_ = DrawingType::NoCursor;
    enableDrawingListeners();
    latestCreationTimeout_.cancel();
    if (setEditorToLatest)
        latestCreationTimeout_ = delayedCall(LATEST_SELECTION_DELAY, this, &kyCanvas::setEditorToLatestCreation);
    thePanel_->checkForPickerState();
}

// Switching off ends the gesture and the typing first, while the parts still take input. Switching
// on runs changeMode with the current mode, which attaches the listeners again without leaving the
// pen, and goes to draw mode when there is no valid layer to select.
void kyCanvas::setCanvasEnabled(bool enabled)
{
    if (!enabled) {
        endRunningGesture();
        stopTextFieldInput();
    }
    if (canvasKeyboard_)
        canvasKeyboard_->setupListeners(enabled);
    canvasEnabled_ = enabled;
    for (const auto& part : {tintLayer_, highlightBorder_, topContainer_, Ref<Sprite>(editor_)})
        part->setMouseEnabled(enabled);
    editor_->setVisible(false);

    applyTintRule();
    // Adding a child that is already there moves it to the front, which keeps the border above the
    // other children.
    addChild(highlightBorder_);
    if (const auto question = thePanel_->alertBox())
        question->hideAlert();

    if (enabled) {
        changeMode(mode_);
        if (!anyValidLayersOutThere())
            thePanel_->toggleDrawMode();
    } else {
        drawing_ = false;
        hideEditor();
        removeShapeListeners();
        disableDrawingListeners();
    }
    thePanel_->setMouseChildren(enabled);
}

void kyCanvas::applyTintRule()
{
    const bool shown = canvasEnabled_ && isDrawingType(mode_);
    // Must run before the tint's visibility is set, because it finds a change by comparing with
    // the old value.
    checkForTintDispatch(shown);
    tintLayer_->setVisible(shown);
    highlightBorder_->setVisible(shown);
    if (const auto closeButton = thePanel_->panelCloseButton())
        closeButton->setVisible(shown);
}

// Fires on a real change only, so applyTintRule can be called as often as needed without repeated
// events.
void kyCanvas::checkForTintDispatch(bool shown)
{
    if (shown == tintLayer_->visible())
        return;
    if (shown)
        kyEvent::fire(thePanel(), kyEvent::CANVAS_TINT_LAYER_SHOW, this, kyState::Drawing);
    else
        kyEvent::fire(thePanel(), kyEvent::CANVAS_TINT_LAYER_HIDE, this, kyState::Selecting);
}

// Does nothing off the stage, where there is no size to read. The size is stored first because
// both the tint and the border are drawn from it.
void kyCanvas::reactToResize()
{
    if (!stage())
        return;
    canvasSize_ = {stage()->stageWidth(), stage()->stageHeight()};
    drawTintLayer();
    applyTintRule();
    addChildAt(tintLayer_, 0);
    redrawHighlightBorder();
    if (editor_->visible())
        editor_->setEditorTo(layer_);
    adjustTintLayerScaleAndPosition(editor_->currentScaleAdjustment());

    // Each resize restarts the wait, so a quick run of them moves the panel once, 100 ms after the
    // last.
    reStickToSideTimeout_.cancel();
    reStickToSideTimeout_ = delayedCall(RESTICK_DELAY, this, &kyCanvas::restickThePanelNow);
}

void kyCanvas::drawTintLayer()
{
    Graphics& pen = tintLayer_->graphics();
    pen.clear();
    pen.beginFill(TINT_LAYER_COLOUR, TINT_LAYER_ALPHA);
    pen.drawRect(0, 0, canvasSize_.x, canvasSize_.y);
    pen.endFill();
}

void kyCanvas::drawBorder(double thickness)
{
    Graphics& pen = highlightBorder_->graphics();
    pen.clear();
    pen.lineStyle(thickness, kyCanvas_panel::HIGHLIGHT_COLOUR, thePanel_->highlightAlpha());
    pen.drawRect(0, 0, canvasSize_.x, canvasSize_.y);
}

void kyCanvas::redrawHighlightBorder()
{
    const auto tools = thePanel_->panel();
    // Half the thickness, scaled with the panel: 12 at a panel scale of 1.5 gives 9, and without a
    // panel it gives 6.
    drawBorder(thePanel_->highlightThickness() * (tools ? tools->myScale() : 1) / 2);
    applyTintRule();
    addChild(highlightBorder_);
}

// Cancels the canvas's zoom for the two covers: at a scale of 2 they are scaled by 0.5, and they
// are moved to where the global origin lies in canvas coordinates, so they keep covering the
// stage.
void kyCanvas::adjustTintLayerScaleAndPosition(double scale)
{
    for (const auto& cover : {tintLayer_, highlightBorder_}) {
        scaleTo(*cover, 1 / scale);
        moveTo(*cover, globalToLocal({}));
    }
}

void kyCanvas::restickThePanelNow()
{
    thePanel_->chooseSideToStickOn(thePanel_->buttonActions()->panelLocation());
}

} // namespace velmora::older
