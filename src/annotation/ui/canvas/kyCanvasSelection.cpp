// Selector mode: pressing, moving and deselecting objects, and the way into and out of text entry.

#include "annotation/ui/canvas/LayerCopier.h"
#include "annotation/ui/canvas/Placement.h"
#include "annotation/ui/canvas/kyCanvas.h"
#include "annotation/ui/canvas/kyCanvas_textField.h"
#include "annotation/ui/drawings/kyCanvas_Layer.h"
#include "annotation/ui/editor/kyCanvas_Editor.h"
#include "annotation/ui/panel/kyCanvas_panel.h"
#include "core/older/events/kyEvent.h"
#include "core/older/mobile/SystemUtil.h"
#include "core/ui/dialogs/DialogBox1.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"

#include <algorithm>

namespace velmora::older {

namespace {

constexpr Milliseconds PICKER_CHECK_DELAY = 100ms;
constexpr Milliseconds SHIELD_PERIOD = 500ms;
constexpr Milliseconds TEXT_RESELECTION_DELAY = 500ms;
/// In milliseconds.
constexpr double SECOND_PRESS_LIMIT = 400;
/// A press on a text that travels no further along either axis is a tap.
constexpr double TAP_SLOP = 10;

// Climbs from the object that was hit to the root, so that a release on a button or label inside a
// dialog counts as one on the dialog.
bool landsOnADialog(const MouseEvent& release)
{
    for (Ref<DisplayObject> object = release.target<DisplayObject>(); object; object = object->parent()) {
        if (is<DialogBox1>(object))
            return true;
    }
    return false;
}

void setPointerInput(Sprite& sprite, bool on)
{
    sprite.setMouseEnabled(on);
    sprite.setMouseChildren(on);
    sprite.setButtonMode(on);
}

bool pointerIsInBoxOf(const DisplayObject& object)
{
    const Point pointer = Stage::current()->pointerPosition();
    return object.hitTestPoint(pointer.x, pointer.y);
}

} // namespace

// Hides the editor without clearing its current layer, which endOperation still reads. The picker
// check is put off and restarted, so several calls in a row lead to one check; during a drag it is
// left out, because endOperation makes it at the end.
void kyCanvas::hideEditor()
{
    if (const auto selected = editor_->currentLayer())
        selected->hideSelectorRectangle();
    editor_->setVisible(false);
    if (!dragging_) {
        pickerCheckTimeout_.cancel();
        pickerCheckTimeout_ = delayedCall(PICKER_CHECK_DELAY, thePanel_, &kyCanvas_panel::checkForPickerState);
    }
    editor_->setMouseEnabled(false);
}

// Prefers the layer touched last, if it is still on display. Otherwise it searches from the newest
// back for a visible layer with some width: with A, B and a hidden C it picks B. If none fits, the
// selection stays as it is.
void kyCanvas::setEditorToLatestCreation()
{
    // By now the user may have chosen a tool or taken hold of something.
    if (!inSelectorMode() || dragging_ || resizing_)
        return;
    Ref<kyCanvas_Layer> latest = editor_->lastLayerTouched();
    if (!latest || !latest->parent()) {
        const auto newest = std::find_if(layers_.rbegin(), layers_.rend(),
                                         [](const auto& layer) { return layer->visible() && layer->width() > 0; });
        if (newest == layers_.rend())
            return;
        latest = *newest;
    }
    layer_ = latest;
    editor_->setEditorTo(layer_);
}

void kyCanvas::deselectAllFor(Milliseconds period)
{
    // The typing ends first, so that the edited text is closed before the editor is disabled for
    // the period.
    if (textEditing_) {
        stopTextFieldInput();
        hideEditor();
    }
    enableDrawingListeners();
    editor_->hideAndDisable(period);
}

// Makes the layers pressable in selector mode only. In any other mode it does the opposite, so
// callers need not check the mode themselves.
void kyCanvas::setupShapeListeners()
{
    if (!inSelectorMode()) {
        hideEditor();
        removeShapeListeners();
        return;
    }
    listenToStage();
    for (const auto& layer : layers_)
        makePressable(layer);
}

// Also called for a single layer by makePressable, so that a layer added on its own has its moves
// and releases heard. Without a stage nothing is attached.
void kyCanvas::listenToStage()
{
    if (const auto stage = this->stage()) {
        stage->addEventListener(MouseEvent::MOUSE_UP, this, &kyCanvas::onStageClick);
        stage->addEventListener(MouseEvent::MOUSE_MOVE, this, &kyCanvas::onStageMove);
    }
}

void kyCanvas::makePressable(const Ref<kyCanvas_Layer>& layer)
{
    listenToStage();
    setPointerInput(*layer, true);
    // The field never takes the pointer itself; the text entry works it.
    if (layer->drawType() == DrawingType::Textfield)
        setPointerInput(*layer->drawingLayer(), false);
    layer->addEventListener(MouseEvent::MOUSE_DOWN, this, &kyCanvas::startMove);
}

// The counterpart of makePressable for every layer: besides the listeners it takes away pointer
// input, so that presses pass through the objects to what lies below.
void kyCanvas::removeShapeListeners()
{
    if (const auto stage = this->stage()) {
        stage->removeEventListener(MouseEvent::MOUSE_UP, this, &kyCanvas::onStageClick);
        stage->removeEventListener(MouseEvent::MOUSE_MOVE, this, &kyCanvas::onStageMove);
    }
    for (const auto& layer : layers_) {
        layer->removeEventListener(MouseEvent::MOUSE_DOWN, this, &kyCanvas::startMove);
        setPointerInput(*layer, false);
        setPointerInput(*layer->drawingLayer(), false);
        layer->hideSelectorRectangle();
    }
}

Ref<Sprite> kyCanvas::getCorrectMovingLayer() const
{
    return layer_->movingLayer();
}

// Decides first whether the press belongs to the text being edited, because that test reads
// layer_, which pickUp replaces. Typing is also stopped before the pick-up, while layer_ is still
// the old object. The drag then runs until endMove hears the release.
void kyCanvas::startMove(MouseEvent& event)
{
    textFieldTouchTimeout_.cancel();
    if (passPressToTextEntry())
        return;
    stopTextFieldInput();
    stage()->setFocus(nullptr);
    pickUp(event.currentTarget<kyCanvas_Layer>());
    // Kept in stage coordinates for endTextPress, which measures from here whether the press was a
    // tap or a move.
    layer_->drawingLayer()->setStartMoveX(event.stageX);
    layer_->drawingLayer()->setStartMoveY(event.stageY);

    disableDrawingListeners();
    hideEditor();
    getCorrectMovingLayer()->startDrag();
    copier_->resetPointCopyDirection();
    stage()->addEventListener(MouseEvent::MOUSE_UP, this, &kyCanvas::endMove);
    // Two flags, because two handlers answer the release: stopMoving clears moving_ for endMove,
    // and endOperation clears dragging_ for onStageClick.
    moving_ = dragging_ = true;
    kyEvent::fire(thePanel(), kyEvent::CANVAS_OBJECT_SELECTED, this, kyState::Drawing);
}

// True means that the press is used up and must start no move. On iOS it is used up as well, but
// the cursor is not set from here.
bool kyCanvas::passPressToTextEntry()
{
    if (!textEditing_ || !textFieldHitTestCheck())
        return false;
    if (!SystemUtil::isIOS()) {
        const Point pointer = pointerIn(*currentTextField());
        canvasTextField_->setTheCursorPosition(pointer.x, pointer.y);
        canvasTextField_->startSelectionListening();
    }
    return true;
}

// Two presses on the same layer less than 400 ms apart send it to the bottom; any other press
// raises it to the top of its container. Presses at 1000 and 1350 count as a pair, presses at 1000
// and 1400 do not. The old touch time has to be read before the new one is stored.
void kyCanvas::pickUp(const Ref<kyCanvas_Layer>& layer)
{
    const bool secondPress =
        watchedForSecondPress_ == layer && getTimer() - layer->lastTouchTime() < SECOND_PRESS_LIMIT;
    layer_ = layer;
    watchedForSecondPress_ = layer;
    layer->setLastTouchTime(getTimer());
    if (secondPress)
        sendLayerToBottom();
    else
        containerFor(layer->drawType())->addChild(layer);
}

void kyCanvas::sendLayerToBottom()
{
    bottomContainer_->addChildAt(layer_, 0);
}

// Clears the flag while testing it, so a second call is harmless and the listener and the drag are
// released once.
void kyCanvas::stopMoving()
{
    if (!std::exchange(moving_, false))
        return;
    stage()->removeEventListener(MouseEvent::MOUSE_UP, this, &kyCanvas::endMove);
    stopDrag();
}

void kyCanvas::endMove()
{
    if (!moving_)
        return;
    stopMoving();
    // Comes before the editor is set, as a tap may start text editing here.
    if (layer_->drawType() == DrawingType::Textfield)
        endTextPress();
    editor_->setEditorTo(layer_);
    setHorizontalStepSize();
}

// Tells a tap from a move: a travel of (8, -9) inside the text's box opens the text for editing,
// while (11, 0) or a release outside the box only drops the focus.
void kyCanvas::endTextPress()
{
    const auto drawn = layer_->drawingLayer();
    const Point travel = stage()->pointerPosition() - Point{drawn->startMoveX(), drawn->startMoveY()};
    if (std::abs(travel.x) > TAP_SLOP || std::abs(travel.y) > TAP_SLOP || !textFieldHitTestCheck()) {
        stage()->setFocus(nullptr);
    } else if (!textEditing_) {
        // Forgetting the layer keeps a quick next press from being taken as the second of a pair,
        // which would send the text to the bottom. The shield then swallows presses for half a
        // second.
        watchedForSecondPress_ = nullptr;
        wholeAppShieldUp();
        delayedCall(SHIELD_PERIOD, this, &kyCanvas::wholeAppShieldDown);
        editCurrentText();
    }
}

void kyCanvas::onStageMove(MouseEvent& event)
{
    if (resizing_)
        resizingMoveFuntion_(event);
}

void kyCanvas::onStageClick(MouseEvent& event)
{
    // Either flag swallows exactly one release; both are reset, so the next one is handled as
    // usual.
    if (clickingOnNumberlineLabel_ || ignoreCompletely_) {
        clickingOnNumberlineLabel_ = ignoreCompletely_ = false;
        return;
    }
    // A press on a dialog is the dialog's: it leaves the drawing behind it selected, and the keys as they were.
    const bool onADialog = landsOnADialog(event);
    if (!onADialog)
        allowKeyboard_ = true;
    // A running operation is ended even when the release lands on a dialog, or the object would
    // stay attached to the pointer. Only the deselection is left out there.
    if (dragging_ || resizing_ || changingInstantSetting_)
        endOperation(event);
    else if (!onADialog && editor_->noPickersVisible())
        deselectOnRelease();
}

// The resize handler runs while resizing_ is still set, and the flags fall only after the editor
// has been placed. The picker check comes last, because hideEditor leaves it out as long as
// dragging_ is set.
void kyCanvas::endOperation(MouseEvent& event)
{
    if (resizing_)
        resizingEndFuntion_(event);
    // After a move the editor is still set to the previous selection; otherwise the editor knows best.
    if (const auto selected = editor_->currentLayer(); !dragging_ && !textEditing_ && selected && selected->parent())
        layer_ = selected;
    if (textEditing_)
        canvasTextField_->smartTextFieldEnabling();
    else if (dragging_ || layer_ == editor_->currentLayer())
        editor_->setEditorTo(layer_);
    setResizing(false);
    dragging_ = changingInstantSetting_ = false;
    thePanel_->checkForPickerState();
}

// A release inside the border box of the text being edited neither ends its typing nor hides the
// editor. In a drawing mode the sampler is attached again and the layers are made unpressable,
// whatever became of the selection.
void kyCanvas::deselectOnRelease()
{
    if (!inSelectorMode())
        enableDrawingListeners();
    if (!textEditing_) {
        hideEditor();
    } else if (!pointerIsInBoxOf(*layer_->drawingLayer()->borderLayer())) {
        // The text stays chosen: a release elsewhere, on the undo or redo button say, ends its typing and lets go
        // of nothing else, so it records no step of its own.
        stopTextFieldInput();
        editor_->setEditorTo(layer_, kyCanvas_Editor::Choice::Kept);
    }
    if (!inSelectorMode())
        removeShapeListeners();
}

// The sprite and its listeners are made once and reused, while the shape is redrawn on each call
// to follow the current size. The border's bounds are taken in canvas coordinates, so its scale
// and position are accounted for.
void kyCanvas::wholeAppShieldUp()
{
    if (!wholeAppShield_) {
        wholeAppShield_ = make<Sprite>();
        wholeAppShield_->setName("_noTouchRectangle");
        wholeAppShield_->addEventListener(MouseEvent::MOUSE_DOWN, this, &kyCanvas::blockTouch);
        wholeAppShield_->addEventListener(MouseEvent::MOUSE_UP, this, &kyCanvas::blockTouch);
    }
    const Rectangle cover = highlightBorder_->getBounds(this);
    Graphics& pen = wholeAppShield_->graphics();
    pen.clear();
    // Fully transparent: the fill is there to catch the pointer, not to be seen.
    pen.beginFill(0xFF0000, 0);
    pen.drawRect(cover.x, cover.y, cover.width, cover.height);
    pen.endFill();
    wholeAppShield_->setVisible(true);
    addChild(wholeAppShield_);
}

void kyCanvas::wholeAppShieldDown()
{
    if (wholeAppShield_)
        wholeAppShield_->setVisible(false);
}

void kyCanvas::blockTouch(MouseEvent& event)
{
    event.stopPropagation();
    event.preventDefault();
    // The press has already taken the focus away, and a swallowed press must change nothing.
    if (textEditing_)
        currentTextField()->requestSoftKeyboard();
}

// layer_ must be a text layer. Its field is handed over before the focus call, so that the text
// entry already works on the right field.
void kyCanvas::editCurrentText()
{
    removeShapeListeners();
    canvasTextField_->setCurrentTextField(layer_->drawingLayer()->myTextField());
    canvasTextField_->textFieldGotFocus();
}

Ref<TextField> kyCanvas::currentTextField() const
{
    return canvasTextField_->currentTextField();
}

void kyCanvas::stopTextFieldInput(bool checkSnugUp)
{
    canvasTextField_->stopTextFieldInput(checkSnugUp);
}

void kyCanvas::checkForTextFieldSnugUp()
{
    canvasTextField_->checkForTextFieldSnugUp();
}

void kyCanvas::updateTextFieldDimensionValues()
{
    canvasTextField_->updateTextFieldDimensionValues();
}

// Pointer and bounds are both in the inner layer's own coordinates, so a rotated text is tested
// against its real box and not against the larger upright one around it. The pointer is passed as
// a rectangle of no size.
bool kyCanvas::textFieldHitTestCheck() const
{
    const auto inner = layer_->drawingLayer()->insideBorderLayer();
    const Point pointer = pointerIn(*inner);
    return inner->getBounds(inner).touches({pointer.x, pointer.y, 0, 0});
}

// On Android and iOS each call restarts the wait; elsewhere it only cancels one that is pending.
void kyCanvas::scheduleTextReselection()
{
    textFieldTouchTimeout_.cancel();
    if (SystemUtil::isAndroid() || SystemUtil::isIOS())
        textFieldTouchTimeout_ = delayedCall(TEXT_RESELECTION_DELAY, this, &kyCanvas::setEditorToLastTextfieldTouched);
}

void kyCanvas::setEditorToLastTextfieldTouched()
{
    const auto text = lastTextFieldLayerModified();
    // Half a second has passed since the call was scheduled, so anything the user has begun or
    // selected meanwhile wins over the reselection.
    const bool busy = textEditing_ || resizing_ || dragging_ || drawing_ || editor_->visible();
    if (busy || mode_ == DrawingType::FreeDraw || !text || !text->parent())
        return;
    layer_ = text;
    editor_->setEditorTo(text);
}

} // namespace velmora::older
