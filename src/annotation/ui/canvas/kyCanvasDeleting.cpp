// Copying, deleting and clearing, and the pictures that share the panel's trash button.

#include "annotation/ui/canvas/CanvasMultiSelector.h"
#include "annotation/ui/canvas/CanvasPictureLayer.h"
#include "annotation/ui/canvas/LayerCopier.h"
#include "annotation/ui/canvas/kyCanvas.h"
#include "annotation/ui/canvas/kyCanvas_textField.h"
#include "annotation/ui/controls/kyButtonSimple.h"
#include "annotation/ui/drawings/kyCanvas_Layer.h"
#include "annotation/ui/editor/kyCanvas_Editor.h"
#include "annotation/ui/panel/kyCanvas_AlertBox.h"
#include "annotation/ui/panel/kyCanvas_panel.h"
#include "core/events/ImageLayerEvent.h"
#include "core/older/events/kyEvent.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/system/Sound.h"

namespace velmora::older {

// Text entry is closed first, since the copy is about to replace the text object as the current
// one.
void kyCanvas::copyLayer(const Ref<kyCanvas_Layer>& source)
{
    if (textEditing_) {
        stopTextFieldInput();
        // Drops a pending delayed text call, so it can't act once the copy is selected.
        textFieldTouchTimeout_.cancel();
    }
    // The copier has already made the copy the current object; this moves the editor over to it.
    editor_->setEditorTo(copier_->copyLayer(source));
    setupShapeListeners();
}

void kyCanvas::setHorizontalStepSize()
{
    copier_->resetSteps();
}

// Needs a current object, as layer_ is read without a test. A freehand drawing counts without
// being selected if it is the one remembered in penDrawing_ and has content; an empty one doesn't.
bool kyCanvas::hasSomethingToDelete() const
{
    const auto selectorSquare = layer_->selectorRectangle();
    const bool penDrawing = mode_ == DrawingType::FreeDraw && layer_.get() == penDrawing_.get() && layer_->width() > 0;
    return textEditing_ || editor_->visible() || dragging_ || penDrawing ||
           (selectorSquare && selectorSquare->visible());
}

// Removes the current object if it is open, selected or being dragged. The flags that say so are
// cleared after the removal, because the checks and the text branch read them first.
bool kyCanvas::deleteSelected()
{
    // Answers true with nothing removed, which keeps clearCanvas from going on to the delete-all
    // question.
    if (!allowKeyboard_ && !tintLayer_->visible())
        return true;
    if (!thePanel_->isAnnotationOn() || !hasSomethingToDelete())
        return false;

    endRunningGesture();
    // The text object is going away, so its listeners and the focus are dropped directly instead
    // of through stopTextFieldInput.
    if (textEditing_) {
        canvasTextField_->cleanUpListeners();
        stage()->setFocus(nullptr);
        enableDrawingListeners();
    }
    drawing_ = false;
    const bool removed = removeThisLayer(layer_);
    clearOperationFlags();
    hideEditor();
    return removed;
}

// Takes the object off both the list and its container. An object not in the list is left
// untouched and gives false. layer_ isn't changed, so it may still refer to the removed object
// until another becomes current.
bool kyCanvas::removeThisLayer(const Ref<kyCanvas_Layer>& layer)
{
    // The argument may be the list's own entry.
    const Ref<kyCanvas_Layer> doomed = layer;
    if (std::erase(layers_, doomed) == 0) {
        warn("The layer to remove is not on the canvas");
        return false;
    }
    doomed->removeFromParent();
    doomed->setVisible(false);
    return true;
}

void kyCanvas::clearOperationFlags()
{
    // Goes through the setter because that also enables the panel's buttons and starts a new copy
    // row.
    setResizing(false);
    dragging_ = textEditing_ = changingInstantSetting_ = false;
}

bool kyCanvas::deleteSelectedPicture()
{
    const auto pictures = importedImageLayer();
    // A picture that has lost its selection still counts if it was remembered and is still on a
    // parent.
    const bool remembered = previouslySelectedImage_ && previouslySelectedImage_->parent();
    if (!pictures || !(pictures->selectedPicture() || remembered))
        return false;
    pictures->deleteSelected();
    return true;
}

// Tries the candidates in order and stops at the first that answers true. A deleted picture ends
// the action at once; the other outcomes all run through the closing steps below.
void kyCanvas::clearCanvas()
{
    if (deleteSelectedPicture())
        return;
    if (!(multiSelector_ && multiSelector_->deleteSelected()) && !deleteSelected())
        offerToDeleteAll();

    // What is still open is about to stop being the current object.
    endRunningGesture();
    stopTextFieldInput();
    // The flag is cleared before the drawing is finished. After a successful deleteSelected it is
    // already false, so a removed object isn't finished here.
    if (std::exchange(drawing_, false))
        finishFreehandLayer();
    clearOperationFlags();
    startMode();
    hideEditor();
}

// With content on the canvas this just asks, and the deletion waits for alertHandler. With none
// there is nothing to confirm, so it plays a sound and toggles selector mode.
void kyCanvas::offerToDeleteAll()
{
    if (anyValidLayersOutThere()) {
        stage()->addChild(thePanel_->alertBox());
        thePanel_->alertBox()->showAlert();
        return;
    }
    thePanel_->resetPickers();
    Sound("FunnyReverbBoing").play();
    thePanel_->toggleSelectorMode();
}

// The answer is compared with the exact button texts, English or French; a new label for "yes"
// must be added here. Any other answer deletes nothing, but the tint event below goes out either
// way if the tint is hidden.
void kyCanvas::alertHandler(const std::string& answer)
{
    if (answer == "Yes" || answer == "Oui" || answer == "D'accord")
        clearEverything();
    if (!tintLayer_->visible())
        kyEvent::fire(thePanel(), kyEvent::CANVAS_TINT_LAYER_HIDE, this, kyState::Selecting);
}

void kyCanvas::clearEverything(bool changeToPencil)
{
    endRunningGesture();
    stopTextFieldInput();
    // Must be worked out before the list is emptied below. It is true when, say, the list holds a
    // single untouched freehand object, and false when the list is empty or something has content.
    const bool onlyEmptyObjects = !layers_.empty() && !anyValidLayersOutThere();
    // The list is emptied before the loop starts, so the objects are taken down from a separate
    // list that nothing else can change.
    for (const auto& layer : std::exchange(layers_, {})) {
        layer->removeFromParent();
        layer->setVisible(false);
    }
    if (onlyEmptyObjects && changeToPencil) {
        thePanel_->resetPickers();
        thePanel_->toggleDrawMode();
    }

    drawing_ = false;
    clearOperationFlags();
    startMode();
    hideEditor();
    redrawHighlightBorder();
}

// Detaches from the previous layer first, so its drags no longer reach the canvas. Passing an
// empty reference just detaches.
void kyCanvas::setImportedImageLayer(const Ref<CanvasPictureLayer>& pictures)
{
    if (const auto previous = as<EventDispatcher>(importedImageLayer()))
        previous->removeEventListeners(this);
    importedImageLayer_ = pictures;
    if (const auto events = as<EventDispatcher>(pictures)) {
        events->addEventListener(ImageLayerEvent::START_DRAG, this, &kyCanvas::imageStartDragHandler);
        events->addEventListener(ImageLayerEvent::STOP_DRAG, this, &kyCanvas::imageStopDragHandler);
    }
}

void kyCanvas::imageStartDragHandler(const ImageLayerEvent& event)
{
    if (!event.resizing && thePanel_->isAnnotationOn())
        stage()->addEventListener(MouseEvent::MOUSE_MOVE, this, &kyCanvas::checkForRecycleOverlap);
    // Remembered for the stop handler, which doesn't take the event and so can't ask it.
    currentlyImageResizing_ = event.resizing;
}

bool kyCanvas::pointerIsOnTrash() const
{
    const auto trash = thePanel_->trashButton();
    const Point pointer = stage()->pointerPosition();
    return thePanel_->isAnnotationOn() && trash->visible() && trash->hitTestPoint(pointer.x, pointer.y);
}

void kyCanvas::checkForRecycleOverlap()
{
    if (pointerIsOnTrash())
        thePanel_->scaleUpTrashButton();
    else
        thePanel_->scaleDownTrashButton();
}

void kyCanvas::imageStopDragHandler()
{
    // The end of a resize must not delete the picture, even if the pointer is over the trash.
    if (!currentlyImageResizing_) {
        // Tested before the button shrinks back, so a release near the rim of the enlarged button
        // still counts as a hit.
        if (pointerIsOnTrash())
            importedImageLayer_->deleteSelected();
        stage()->removeEventListener(MouseEvent::MOUSE_MOVE, this, &kyCanvas::checkForRecycleOverlap);
        thePanel_->scaleDownTrashButton();
    }
    currentlyImageResizing_ = false;
}

} // namespace velmora::older
