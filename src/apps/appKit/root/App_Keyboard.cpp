/*
 * Turns key presses on the stage into actions on selected elements or pictures, the history and
 * files. A press passes the checks for blocked input and typing, then goes to the keys that work
 * with or without a chord, and last to the chord or plain table. Ctrl or a held space bar makes a
 * chord. Successive move keys form one open move, whose starting places are kept; stopMove closes
 * it and records it as a single history step, so handlers that act on the work call it first.
 */
#include "apps/appKit/root/App_Keyboard.h"

#include "annotation/ui/canvas/kyCanvas.h"
#include "annotation/ui/panel/kyCanvas_panel.h"
#include "apps/appKit/App.h"
#include "apps/appKit/App_Element.h"
#include "apps/appKit/history/App_History.h"
#include "apps/appKit/panels/App_RecycleArea.h"
#include "apps/appKit/root/PictureCalls.h"
#include "apps/appKit/selection/App_CompactCopyControlsDialog.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/appKit/selection/App_MultiSelectCopyButton1.h"
#include "apps/appKit/selection/App_MultiSelectObjects.h"
#include "apps/appKit/settings/App_Settings.h"
#include "core/ui/sizing/RotationWheel1.h"
#include "core/ui/sizing/thumbs/ThumbRotating1.h"
#include "core/utils/SystemUtil.h"
#include "platform/display/Stage.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/events/MouseEvent.h"

namespace velmora {

namespace {

using Key = KeyCode;

/// A digit of the keypad counts as that of the main row.
int withoutKeypad(int key)
{
    // The digits run in the same order in both ranges, so NUMPAD_7 becomes NUMBER_7. Other keypad
    // keys pass through, which is why plus and minus are tested separately later.
    return key >= Key::NUMPAD_0 && key <= Key::NUMPAD_9 ? key - Key::NUMPAD_0 + Key::NUMBER_0 : key;
}

bool isShown(const Ref<DisplayObject>& control)
{
    return control && control->visible();
}

bool isPictureSelected(App& app)
{
    return app.imageLayer() && PictureCalls::hasSelection(app);
}

} // namespace

DESCRIBE(App_Keyboard)
{
    info.property("appTarget", &App_Keyboard::appTarget, &App_Keyboard::setAppTarget);
}

// The application must already be on a stage, as both listeners are attached there.
void App_Keyboard::setAppTarget(const Ref<App>& app)
{
    appTarget_ = app;
    app->setAppKeyboard(this);
    app->stage()->addEventListener(KeyboardEvent::KEY_DOWN, this, &App_Keyboard::keyDownHandler);
    app->stage()->addEventListener(KeyboardEvent::KEY_UP, this, &App_Keyboard::keyUpHandler);
}

void App_Keyboard::keyDownHandler(KeyboardEvent& event)
{
    if (!appTarget_->keyboardShortcutsEnabled() || !appTarget_->allowInteraction())
        return;
    // The raw code is kept for the custom handlers, which can therefore still tell a keypad digit
    // from one of the main row.
    keyCode_ = event.keyCode;
    // Read before the flag is updated below, so the first press of the space bar is not itself a
    // chord. A space typed into text returns before the flag is set.
    const bool chord = event.ctrlKey || spaceBarActive_;
    if (isTypingOrAnnotating())
        return;
    spaceBarActive_ |= keyCode_ == Key::SPACE;
    shiftKeyActive_ |= event.shiftKey;

    const int key = withoutKeypad(keyCode_);
    if (handleAnyKey(key, chord))
        return;
    if (chord)
        handleChord(key, event);
    else
        handlePlainKey(key, event.shiftKey);
}

// Not held back by the checks in keyDownHandler: a key released while shortcuts are off must still
// clear its flag, or it would seem held afterwards.
void App_Keyboard::keyUpHandler(KeyboardEvent& event)
{
    if (event.keyCode == Key::SPACE)
        spaceBarActive_ = false;
    else if (event.keyCode == Key::SHIFT)
        shiftKeyActive_ = false;
}

// Any one of the three is enough. Without this, typing a D would move the selection and a
// backspace would delete it.
bool App_Keyboard::isTypingOrAnnotating() const
{
    return appTarget_->annotationTintLayerVisible() || appTarget_->annotationLayer()->canvas()->textEditing() ||
           SystemUtil::isFocusOnInputTextField(appTarget_->stage());
}

// Returns true when the key has been used up, so neither table sees it. F fits all even in a
// chord, whereas X deletes only in a chord and otherwise goes on to the plain table.
bool App_Keyboard::handleAnyKey(int key, bool chord)
{
    if (key == Key::BACKSPACE || key == Key::DELETE || (key == Key::X && chord))
        deleteHandler();
    else if (key == Key::ESCAPE)
        deselectAllHandler();
    else if (key == Key::F)
        fitAllHandler();
    else if (key == Key::EQUAL || key == Key::NUMPAD_ADD)
        zoomInHandler();
    else if (key == Key::MINUS || key == Key::NUMPAD_SUBTRACT)
        zoomOutHandler();
    else
        return false;
    return true;
}

// clang-format off
void App_Keyboard::handlePlainKey(int key, bool shift)
{
    // Two groups of letters double the arrow keys: A, S, D, W and J, K, L, I.
    switch (key) {
    case Key::A: case Key::J: case Key::LEFT:  return moveLeftHandler();
    case Key::S: case Key::K: case Key::DOWN:  return moveDownHandler();
    case Key::D: case Key::L: case Key::RIGHT: return moveRightHandler();
    case Key::W: case Key::I: case Key::UP:    return moveUpHandler();
    case Key::V:        return reflectVerticalHandler(shift);
    case Key::H:        return reflectHorizontalHandler(shift);
    case Key::NUMBER_1: return oneHandler();
    case Key::NUMBER_2: return twoHandler();
    case Key::NUMBER_5: return fiveHandler();
    case Key::NUMBER_0: return zeroHandler(shift);
    case Key::C:        return C_Handler();
    case Key::ENTER:    return ENTER_Handler(shift);
    default:            return handleCustomKeyPress(keyCode_, shift);
    }
}

void App_Keyboard::handleChord(int key, KeyboardEvent& event)
{
    const bool shift = event.shiftKey;
    switch (key) {
    case Key::A:        return shift ? selectOmittedHandler() : selectAllHandler();
    case Key::C:        return copyHandler();
    case Key::Z:        return undoHandler();
    case Key::Y:        return redoHandler();
    case Key::R:        return rotateHandler();
    case Key::E:        return CTRL_E_Handler();
    case Key::N:        return CTRL_N_Handler();
    case Key::NUMBER_0: return CTRL_0_Handler(event);
    case Key::NUMBER_1: return CTRL_1_Handler(event);
    case Key::NUMBER_2: return CTRL_2_Handler(event);
    case Key::NUMBER_3: return CTRL_3_Handler(event);
    case Key::NUMBER_4: return CTRL_4_Handler(event);
    case Key::NUMBER_5: return CTRL_5_Handler(event);
    case Key::NUMBER_6: return CTRL_6_Handler(event);
    case Key::S:        return saveHandler();
    case Key::O:        return shift ? openFileFromWWW(false) : openHandler(false);
    case Key::I:        return shift ? openFileFromWWW(true) : openHandler(true);
    default:            return handleCustomCtrlKeyPress(keyCode_, shift);
    }
}
// clang-format on

Ref<App_MultiSelect> App_Keyboard::selectorAfterMove()
{
    // An open move is recorded before the caller changes the selection or the elements. The
    // selector may be null, so callers test it.
    stopMove();
    return appTarget_->multiSelector();
}

void App_Keyboard::deleteHandler()
{
    stopMove();
    if (const auto bin = appTarget_->recycleArea())
        bin->recycleOnRelease();
}

void App_Keyboard::selectAllHandler()
{
    if (const auto selector = selectorAfterMove())
        selector->selectAll();
}

void App_Keyboard::selectOmittedHandler()
{
    if (const auto selector = selectorAfterMove())
        selector->selectOmitted();
}

void App_Keyboard::deselectAllHandler()
{
    stopMove();
    appTarget_->deselectAll(true, true, true, true);
}

void App_Keyboard::copyHandler()
{
    const auto selector = selectorAfterMove();
    // Elements come before pictures here. The button's handler is also used when only the compact
    // dialog is shown, so both controls copy in the same way.
    if (selector && (isShown(selector->copyButton()) || isShown(appTarget_->compactCopyControlsDialog())))
        selector->copyButton()->multiSelectCopyButtonClickHandler();
    else if (isPictureSelected(*appTarget_))
        PictureCalls::copySelected(*appTarget_);
}

void App_Keyboard::undoHandler()
{
    const Ref<App_History> history = appTarget_->appHistory();
    // Set before stopMove, so that a step recorded by closing the move is added with the flag
    // already on. If undo() reports false the flag is taken back here; otherwise this method
    // leaves it set.
    history->setUndoInProgress(true);
    stopMove();
    if (!history->undo())
        history->setUndoInProgress(false);
}

void App_Keyboard::redoHandler()
{
    appTarget_->appHistory()->redo();
}

void App_Keyboard::rotateHandler()
{
    const auto selector = selectorAfterMove();
    const auto compact = appTarget_->compactCopyControlsDialog();
    // Pictures come first here, unlike in copyHandler. Elements turn only while a rotation control
    // is on show, either the wheel or the compact dialog's button.
    if (isPictureSelected(*appTarget_))
        PictureCalls::rotateSelected(*appTarget_);
    else if (selector && (isShown(selector->rotationWheel()) || (isShown(compact) && isShown(compact->rotateButton()))))
        rotateSelectedElements();
}

void App_Keyboard::rotateSelectedElements()
{
    const Ref<App_MultiSelect> selector = appTarget_->multiSelector();
    // The snap angle is in degrees and the wheel works in radians: 15 becomes about 0.262, which
    // is taken off the present angle.
    const double step = appTarget_->appSettings()->baseAngleForSnap() * PI / 180;
    selector->setRotateInProgress(true);
    selector->handleWheelRotation(selector->rotationWheel()->rotationAngle() - step, true);
    selector->setRotateInProgress(false);
}

void App_Keyboard::reflectVerticalHandler(bool shift)
{
    if (const auto selector = selectorAfterMove())
        shift ? selector->reflectSelectedVerticalLeft() : selector->reflectSelectedVerticalRight();
}

void App_Keyboard::reflectHorizontalHandler(bool shift)
{
    if (const auto selector = selectorAfterMove())
        shift ? selector->reflectSelectedHorizontalUp() : selector->reflectSelectedHorizontalDown();
}

void App_Keyboard::saveHandler()
{
    // Closes the move first, so that its step is in the history before the file is saved.
    stopMove();
    if (appTarget_->appSettings()->useFileButtons())
        appTarget_->appHistory()->saveFile();
}

void App_Keyboard::openHandler(bool doImport)
{
    if (!appTarget_->appSettings()->useFileButtons())
        return;
    appTarget_->appHistory()->openFile(doImport);
    // If the space bar is released while another window has the focus, keyUpHandler may not hear
    // of it, and the next plain key would count as a chord.
    spaceBarActive_ = false;
}

void App_Keyboard::openFileFromWWW(bool doImport)
{
    const Ref<App_Settings> settings = appTarget_->appSettings();
    if (settings->useFileButtons())
        appTarget_->appHistory()->openFileFromWWW(settings->fileFromWWWSuggestion(), doImport);
}

// A selected picture takes the step, and elements move only if there is none. In both cases the
// start is noted before anything moves.
void App_Keyboard::moveOneStep(Direction direction)
{
    if (isPictureSelected(*appTarget_)) {
        startImageMove();
        PictureCalls::moveSelected(*appTarget_, direction);
        return;
    }
    const Ref<App_MultiSelect> selector = appTarget_->multiSelector();
    if (!selector)
        return;
    startMove();
    switch (direction) {
    case Direction::Left:
        return selector->moveLeftHandler();
    case Direction::Down:
        return selector->moveDownHandler();
    case Direction::Right:
        return selector->moveRightHandler();
    case Direction::Up:
        return selector->moveUpHandler();
    }
}

void App_Keyboard::startMove()
{
    const auto selection = appTarget_->multiSelector()->multiSelectObjectsArray();
    // Further steps of the same move stop here, so the saved places remain those from before the
    // first step. An empty selection opens no move.
    if (isMoving_ || selection->empty())
        return;
    // A copy, so the step can still name the moved elements after the selection has changed.
    movingSet_.assign(selection->begin(), selection->end());
    saveMovingSetOriginalLocations();
    isMoving_ = true;
    watchForEndOfMove();
}

void App_Keyboard::saveMovingSetOriginalLocations()
{
    movingSetB4MoveLocations_.clear();
    for (const Ref<DisplayObject>& object : movingSet_)
        movingSetB4MoveLocations_.push_back({object, object->x(), object->y()});
}

// Compares exactly: an element moved from x 100 to 101 and back to 100 is in its old place. A lost
// object or a differing count makes the answer false.
bool App_Keyboard::isMovingSetBackInSameLocation() const
{
    return movingSet_.size() == movingSetB4MoveLocations_.size() &&
           std::ranges::all_of(movingSetB4MoveLocations_, [](const Location& start) {
               return start.obj && start.obj->x() == start.x && start.obj->y() == start.y;
           });
}

// Does nothing when no move is open, so handlers can call it without asking. If no element move is
// open, it closes a picture move instead.
void App_Keyboard::stopMove(const std::string& description, const Value& objectsAltered)
{
    if (!isMoving_) {
        stopImageMove();
        return;
    }
    // Cleared before the step is added, so a call that comes back here meanwhile does not record
    // it twice. The listeners are updated next because they follow this flag.
    isMoving_ = false;
    watchForEndOfMove();
    const Ref<App_Settings> settings = appTarget_->appSettings();
    // With steps recorded one by one, a closing step would repeat them.
    if (settings->recordIndividualKeyboardMovesToHistory())
        return;
    // A move that ends where it began is left out unless redundant moves are wanted. When no
    // objects are passed, the moving set is recorded.
    if (settings->recordRedundantKeyboardMovesToHistory() || !isMovingSetBackInSameLocation())
        appTarget_->addToHistory(description, objectsAltered.isAbsent() ? Value(movingSet_) : objectsAltered,
                                 App_MultiSelectObjects::movePropertiesArray());
}

void App_Keyboard::startImageMove()
{
    if (isImageMoving_ || !isPictureSelected(*appTarget_))
        return;
    // Taken before the first step, because recordMove needs the placement from which the picture
    // started.
    startDragObject_ = PictureCalls::placementOfSelected(*appTarget_);
    isImageMoving_ = true;
    watchForEndOfMove();
}

void App_Keyboard::stopImageMove()
{
    if (!isImageMoving_)
        return;
    // The catalog reads `isImageMoving` while it records the step.
    PictureCalls::recordMove(*appTarget_, startDragObject_);
    isImageMoving_ = false;
    watchForEndOfMove();
}

// Brings the listeners into line with the two flags, so it has to be called after either changes.
// A press of the mouse matters to both kinds of move, a change of selection only to a move of
// elements.
void App_Keyboard::watchForEndOfMove()
{
    const auto end = &App_Keyboard::endMoveOnInterruption;
    const Ref<Stage> stage = appTarget_->stage();
    if (isMoving_ || isImageMoving_)
        stage->addEventListener(MouseEvent::MOUSE_DOWN, this, end);
    else
        stage->removeEventListener(MouseEvent::MOUSE_DOWN, this, end);
    if (isMoving_)
        appTarget_->addEventListener(App_Event::MULTI_SELECT_CHANGE, this, end);
    else
        appTarget_->removeEventListener(App_Event::MULTI_SELECT_CHANGE, this, end);
}

} // namespace velmora
