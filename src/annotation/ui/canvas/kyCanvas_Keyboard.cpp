/*
 * Turns key presses heard on the stage into actions on the canvas and its selected object. A key
 * first has to pass two gates: the canvas must be enabled, and the key must not be typed into a
 * text field. It then runs a shortcut or, if shortcuts are not allowed yet and the tint is
 * showing, only sends the panel to selector mode. The space bar's state is kept between events,
 * since it changes what later keys mean.
 */
#include "annotation/ui/canvas/kyCanvas_Keyboard.h"

#include "annotation/ui/canvas/kyCanvas.h"
#include "annotation/ui/canvas/kyCanvas_textField.h"
#include "annotation/ui/drawings/kyCanvas_Layer.h"
#include "annotation/ui/editor/kyCanvas_Editor.h"
#include "annotation/ui/panel/kyCanvas_panel.h"
#include "core/older/mobile/SystemUtil.h"
#include "core/ui/sizing/RotationWheel1.h"
#include "platform/display/Stage.h"
#include "platform/events/KeyCode.h"
#include "platform/events/KeyboardEvent.h"

namespace velmora::older {

namespace {

constexpr Milliseconds ESCAPE_DESELECTION = 10ms;
constexpr double QUARTER_TURN = 90;

/// Whether an object is selected, and no handle of it is being dragged.
bool hasRestingSelection(const kyCanvas& canvas)
{
    return canvas.editor()->visible() && !canvas.resizing();
}

} // namespace

// The step is half a button and is stored as a whole number, so a button size of 45 gives 22.
kyCanvas_Keyboard::kyCanvas_Keyboard(const Ref<kyCanvas>& canvas)
    : canvas_(canvas), keyboardMovementAmount_(SystemUtil::getButtonSize() / 2)
{}

void kyCanvas_Keyboard::setupListeners(bool on)
{
    const auto stage = Stage::current();
    if (!on) {
        stage->removeEventListeners(this);
        // The release of the space bar is not heard once the listeners are gone, so the key would
        // otherwise count as held after switching on again.
        spaceBarActive_ = false;
        return;
    }
    stage->addEventListener(KeyboardEvent::KEY_DOWN, this, &kyCanvas_Keyboard::onKeyDownDetected);
    stage->addEventListener(KeyboardEvent::KEY_UP, this, &kyCanvas_Keyboard::onKeyUpDetected);
}

void kyCanvas_Keyboard::onKeyDownDetected(const KeyboardEvent& event)
{
    if (!canvas_->canvasEnabled() || isTypedIntoAField(event))
        return;
    if (canvas_->allowKeyboard())
        runShortcut(event);
    else if (canvas_->tintLayer()->visible())
        canvas_->thePanel()->toggleSelectorMode();
}

bool kyCanvas_Keyboard::isTypedIntoAField(const KeyboardEvent& event) const
{
    // The stage hears every key, wherever the focus is: a key typed into a text field is the field's, as it is for
    // the application's shortcuts. Only Escape goes on from a text of the canvas, whose editing it ends.
    const auto stage = Stage::current();
    if (!SystemUtil::isFocusOnInputTextField(stage))
        return false;
    const bool inOwnText = canvas_->textEditing() && stage->focus() == canvas_->canvasTextField()->currentTextField();
    return !(inOwnText && event.keyCode == KeyCode::ESCAPE);
}

void kyCanvas_Keyboard::onKeyUpDetected(const KeyboardEvent& event)
{
    if (event.keyCode == KeyCode::SPACE)
        spaceBarActive_ = false;
}

// The order matters: shortcuts with a modifier are tested before the bare letters, some of which
// nudge. The space bar sets its flag first and so counts as modified itself, which keeps it from
// reaching the nudge keys. Shift turns with R, but with an arrow key it does nothing.
void kyCanvas_Keyboard::runShortcut(const KeyboardEvent& event)
{
    const int key = event.keyCode;
    if (key == KeyCode::SPACE)
        spaceBarActive_ = true;
    const bool command = event.ctrlKey || spaceBarActive_;
    const bool modified = command || event.shiftKey;

    if (key == KeyCode::BACKSPACE || key == KeyCode::DELETE || (key == KeyCode::X && command))
        deleteSelection();
    else if (key == KeyCode::C && command)
        copySelection();
    else if (key == KeyCode::R && modified)
        turnSelection();
    else if (key == KeyCode::ESCAPE)
        canvas_->deselectAllFor(ESCAPE_DESELECTION);
    else if (!modified && !canvas_->textEditing())
        runNudgeKey(key);
}

void kyCanvas_Keyboard::runNudgeKey(int key)
{
    if (key == KeyCode::J || key == KeyCode::A || key == KeyCode::LEFT)
        moveLeftHandler();
    else if (key == KeyCode::K || key == KeyCode::S || key == KeyCode::DOWN)
        moveDownHandler();
    else if (key == KeyCode::L || key == KeyCode::D || key == KeyCode::RIGHT)
        moveRightHandler();
    else if (key == KeyCode::I || key == KeyCode::W || key == KeyCode::UP)
        moveUpHandler();
}

// The key is left alone during typing or in text mode, and also when the tool has a recycle bin or
// a multi-selector, unless the tint is showing. In that last case the canvas acts on it after all.
void kyCanvas_Keyboard::deleteSelection()
{
    const bool typing = canvas_->drawMode() == DrawingType::Textfield || canvas_->textEditing();
    const bool toolDeletes =
        (canvas_->toolHasRecycleBin() || canvas_->multiSelector()) && !canvas_->tintLayer()->visible();
    if (typing || toolDeletes)
        trace("The canvas leaves this delete key alone");
    else
        canvas_->clearCanvas();
}

void kyCanvas_Keyboard::copySelection()
{
    if (!hasRestingSelection(*canvas_) || canvas_->textEditing())
        return;
    canvas_->hideEditor();
    canvas_->copyLayer(canvas_->layer());
}

// Needs a visible rotation handle, so objects without one are not turned. A triangle is passed the
// quarter turn itself, the others a new angle: from a last known rotation of 30 they go to -60.
// The editor is then placed again to follow the object.
void kyCanvas_Keyboard::turnSelection()
{
    const auto editor = canvas_->editor();
    if (!editor->visible() || !editor->rotationRectangle()->visible())
        return;
    const auto layer = canvas_->layer();
    if (layer->drawType() == DrawingType::Triangle)
        layer->rotateFromCopyOrHistory(QUARTER_TURN);
    else
        layer->rotateLayer(layer->lastKnownRotation() - QUARTER_TURN);
    editor->positionEditor();
}

// With a step of 22, a left nudge takes x from 100 to 78 and leaves y alone. It shifts the same
// sprite that a drag moves, and does nothing while a handle is being dragged.
void kyCanvas_Keyboard::nudge(Point direction)
{
    if (!hasRestingSelection(*canvas_))
        return;
    const auto moving = canvas_->getCorrectMovingLayer();
    moving->setX(moving->x() + direction.x * keyboardMovementAmount_);
    moving->setY(moving->y() + direction.y * keyboardMovementAmount_);
    canvas_->editor()->positionEditor();
}

} // namespace velmora::older
