/*
 * Takes one text object through an edit in stages. textFieldGotFocus notes the press point and
 * rotation, sets the object upright and may move it clear of the on-screen keyboard; a delayed
 * selectAllText then opens the field for typing and places the caret or selection;
 * stopTextFieldInput closes the field and puts position and rotation back. edited_ is set from the
 * first stage to the last and marks that an edit is running. Separately, the class keeps the
 * application's text size limits and the last noted measures of a text.
 */
#include "annotation/ui/canvas/kyCanvas_textField.h"

#include "annotation/ui/brushes/kyCanvas_Brush.h"
#include "annotation/ui/canvas/Placement.h"
#include "annotation/ui/canvas/SoftKeyboardRoom.h"
#include "annotation/ui/canvas/kyCanvas.h"
#include "annotation/ui/drawings/kyCanvas_Layer.h"
#include "annotation/ui/editor/kyCanvas_Editor.h"
#include "core/older/mobile/SystemUtil.h"
#include "core/ui/sizing/RotationWheel1.h"
#include "platform/events/MouseEvent.h"
#include "platform/events/SoftKeyboardEvent.h"
#include "platform/text/TextField.h"

#include <algorithm>

namespace velmora::older {

namespace {

constexpr Milliseconds START_DELAY = 100ms;
constexpr Milliseconds IOS_START_RELAYOUT = 500ms;
constexpr Milliseconds IOS_CHANGE_RELAYOUT = 100ms;
constexpr double IOS_EXTRA_WIDTH = 10;
/// Where a lifted field's top edge goes, as a share of the stage's height.
constexpr double LIFTED_TOP = 0.15;
/// The field's two margins together.
constexpr double TEXT_MARGINS = 10;
/// An x that lies on the first character of any line.
constexpr double LINE_START_X = 10;
constexpr double SLACK_BELOW_TEXT = 10;
constexpr int NO_CHARACTER = -1;
constexpr double SIZE_STEPS = 10;

/// The range of the text sizes that the field offers, and the step between them.
struct TextSizeLimits {
    int smallest = 6;
    int largest = 40;
    int step = 2;
};

double smallestTextInches(double diagonal)
{
    if (diagonal < 5)
        return 0.05;
    if (diagonal > 5 && diagonal < 8)
        return 0.06;
    return diagonal > 8 && diagonal < 10 ? 0.08 : 0.1;
}

/// The field of a text object; empty for any other.
Ref<TextField> fieldOf(const kyCanvas_Layer& layer)
{
    return layer.drawingLayer()->myTextField();
}

} // namespace

int kyCanvas_textField::MIN_TEXT_SIZE()
{
    return runState<TextSizeLimits>().smallest;
}

int kyCanvas_textField::MAX_TEXT_SIZE()
{
    return runState<TextSizeLimits>().largest;
}

int kyCanvas_textField::STEP_TEXT_SIZE()
{
    return runState<TextSizeLimits>().step;
}

void kyCanvas_textField::raiseMaxTextSize(int size)
{
    runState<TextSizeLimits>().largest = std::max(MAX_TEXT_SIZE(), size);
}

// Halving, rounding and doubling keeps the smallest size even, and the step splits the range into
// about ten. With a button size of 40 and a smallest text of 12.6 pixels, the limits are 80 and 2
// * round(6.3) = 12, and the step is round(68 / 10) = 7.
void kyCanvas_textField::setTextSizeLimitsFromScreen()
{
    TextSizeLimits& limits = runState<TextSizeLimits>();
    const double smallest = SystemUtil::inchesToPixels(smallestTextInches(SystemUtil::diagonalScreensize()));
    limits.largest = 2 * SystemUtil::getButtonSize();
    limits.smallest = 2 * toInt(round(smallest / 2));
    limits.step = toInt(round((limits.largest - limits.smallest) / SIZE_STEPS));
}

kyCanvas_textField::kyCanvas_textField(const Ref<kyCanvas>& canvas) : canvas_(canvas) {}

void kyCanvas_textField::setCurrentTextField(const Ref<TextField>& field)
{
    field_ = field;
    if (field)
        field->setNeedsSoftKeyboard(false);
}

void kyCanvas_textField::textFieldGotFocus()
{
    edited_ = canvas_->layer();
    canvas_->setTextEditing(true);
    if (canvas_->drawMode() == DrawingType::Textfield)
        canvas_->hideEditor();
    canvas_->disableTouchEvents();
    // Read before the object is turned and lifted; afterwards the same pointer would lie over
    // another part of the text.
    pressPoint_ = pointerIn(*field_);
    updateTextFieldDimensionValues();

    // Stored even when it is 0, because stopTextFieldInput turns the object back to this value
    // without a check.
    startRotation_ = edited_->currentRotation();
    if (startRotation_ != 0)
        edited_->rotateLayer(0);
    if (SystemUtil::isAndroid())
        liftAboveSoftKeyboard();

    // A second focus within the delay restarts the wait, so selectAllText runs once.
    startStep_.cancel();
    startStep_ = delayedCall(START_DELAY, this, &kyCanvas_textField::selectAllText);
}

void kyCanvas_textField::liftAboveSoftKeyboard()
{
    const auto stage = canvas_->stage();
    const auto moving = edited_->movingLayer();
    if (!liesUnderSoftKeyboard(*stage, moving->localToGlobal({0, field_->height() / 2}).y))
        return;
    canvas_->hideEditor();
    const Point target = edited_->globalToLocal({stage->stageWidth() / 2, LIFTED_TOP * stage->stageHeight()});
    const Point fieldOrigin = edited_->globalToLocal(field_->localToGlobal({}));
    // Brings the middle of the field's top edge to the target. With the target at (300, 90) and a
    // field 100 wide whose origin is at (200, 400), the lift is (50, -310): the left edge goes to
    // 250 and the middle to 300.
    lift_ = target - fieldOrigin - Point{field_->width() / 2, 0};
    moveTo(*moving, positionOf(*moving) + lift_);
}

void kyCanvas_textField::putLiftBack()
{
    // By its offset: the box may have grown, or gone into the rotation layer, since it was lifted.
    const auto moving = edited_->movingLayer();
    // Emptying lift_ in the same step makes a second call, or one after an edit that was not
    // lifted, move the object by nothing.
    moveTo(*moving, positionOf(*moving) - std::exchange(lift_, {}));
}

void kyCanvas_textField::selectAllText()
{
    field_->setType(TextFieldType::Input);
    const auto holder = edited_->drawingLayer()->parent();
    // The field gets pointer events of its own only while its holder lets them through to its
    // children.
    holder->setMouseEnabled(true);
    holder->setMouseChildren(true);
    field_->setSelectable(true);
    canvas_->editor()->rotationRectangle()->setVisible(false);
    field_->setNeedsSoftKeyboard(false);
    field_->requestSoftKeyboard();

    // The placeholder is selected whole, so the first typed character replaces it. Any other text
    // keeps its content and gets the caret where the press landed.
    if (field_->text().find(kyCanvas_Brush::defaultTextMessage()) != std::string::npos)
        field_->setSelection(0, field_->length());
    else
        setTheCursorPosition(pressPoint_.x, pressPoint_.y);

    edited_->redrawBorder();
    if (SystemUtil::isIOS()) {
        edited_->set_width(edited_->_width() + IOS_EXTRA_WIDTH);
        edited_->redrawBorder();
        redrawBorderLater(IOS_START_RELAYOUT);
    }

    field_->addEventListener(SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE, this,
                             &kyCanvas_textField::handleSoftKeyboardClosed);
    field_->addEventListener(Event::CHANGE, this, &kyCanvas_textField::textInputCapture);
    if (canvas_->inSelectorMode())
        canvas_->setupShapeListeners();
}

// The border is redrawn before the measures are noted, so that the noted box belongs to the new
// text and not to the one before the change.
void kyCanvas_textField::textInputCapture()
{
    edited_->redrawBorder();
    updateTextFieldDimensionValues();
    edited_->adjustRotationPositionAfterResize();
    if (SystemUtil::isIOS())
        redrawBorderLater(IOS_CHANGE_RELAYOUT);
    else
        canvas_->editor()->positionEditor();
}

void kyCanvas_textField::redrawBorderLater(Milliseconds delay)
{
    // One redraw waits at a time: changes that follow each other faster than the delay keep
    // putting it off until typing pauses.
    borderRedraw_.cancel();
    borderRedraw_ = delayedCall(delay, edited_, &kyCanvas_Layer::redrawBorder);
}

void kyCanvas_textField::handleSoftKeyboardClosed()
{
    stopTextFieldInput();
    canvas_->hideEditor();
    canvas_->enableDrawingListeners();
}

void kyCanvas_textField::stopTextFieldInput(bool checkForSnugUp)
{
    // edited_ is weak and is cleared below, so this reference carries the object through the
    // remaining steps.
    const Ref<kyCanvas_Layer> layer = edited_;
    if (!layer)
        return;
    stopListeningToField();
    // Must come before edited_ is cleared, since it moves the object through that field. With
    // edited_ empty, a further call made during the steps below ends at the check above.
    putLiftBack();
    edited_ = nullptr;

    field_->setSelectable(false);
    field_->setSelection(0, 0);
    field_->setType(TextFieldType::Dynamic);
    layer->rotateLayer(startRotation_);
    layer->redrawBorder();
    canvas_->setLastTextFieldLayerModified(layer);
    canvas_->scheduleTextReselection();

    // Only a box in its first edit shrinks to its text, so later edits keep the size that the user
    // gave it. Text 80 wide and 20 high asks for a border of 90 by 20. The flag is cleared even if
    // the shrinking was held back, so the chance comes once.
    const bool firstEdit = layer->drawingLayer()->firstTimeEditingTextField();
    if (firstEdit && checkForSnugUp && !canvas_->resizing() && !canvas_->changingInstantSetting())
        layer->snugUpBorder(field_->textWidth() + TEXT_MARGINS, field_->textHeight());
    layer->drawingLayer()->setFirstTimeEditingTextField(false);

    canvas_->setTextEditing(false);
    canvas_->stage()->setFocus(nullptr);
    smartTextFieldEnabling();
    canvas_->setDragging(false);
}

// Unlike stopTextFieldInput, this restores neither position nor rotation, as the object is going
// away. lift_ is emptied so that the next edited object is not moved by this one's offset.
void kyCanvas_textField::cleanUpListeners()
{
    if (!edited_)
        return;
    stopListeningToField();
    borderRedraw_.cancel();
    field_->removeFromParent();
    lift_ = {};
    field_ = nullptr;
    edited_ = nullptr;
}

// Needs both field_ and edited_. The delayed start is cancelled too, or selectAllText could open
// the field after the edit has ended.
void kyCanvas_textField::stopListeningToField()
{
    startStep_.cancel();
    field_->removeEventListeners(this);
    edited_->removeEventListeners(this);
}

void kyCanvas_textField::smartTextFieldEnabling()
{
    canvas_->makePressable(canvas_->layer());
}

// Finds the character for a point, also when the point lies to the right of a short line. It then
// looks up the line by a point near its left edge and returns the line's last character: for
// "Hello" and its break, at offset 0 with length 6, that is index 5, so the caret stands after the
// "o". The last line has no break to stand before, so it gives NO_CHARACTER, which
// setTheCursorPosition reads as the end of the text.
int kyCanvas_textField::indexAt(Point point) const
{
    if (point.y - SLACK_BELOW_TEXT > field_->textHeight())
        return NO_CHARACTER;
    const int under = field_->getCharIndexAtPoint(point.x, point.y);
    if (under != NO_CHARACTER && point.x <= field_->textWidth())
        return under;
    const int first = field_->getCharIndexAtPoint(LINE_START_X, point.y);
    if (first == NO_CHARACTER)
        return NO_CHARACTER;
    const int line = field_->getLineIndexOfChar(first);
    if (line == field_->numLines() - 1)
        return NO_CHARACTER;
    return field_->getLineOffset(line) + field_->getLineLength(line) - 1;
}

void kyCanvas_textField::setTheCursorPosition(double x, double y)
{
    field_->setSelectable(true);
    const int index = indexAt({x, y});
    // This index is also the fixed end from which extendSelection selects.
    lastCursorIndex_ = index == NO_CHARACTER ? field_->length() : index;
    field_->setSelection(lastCursorIndex_, lastCursorIndex_);
}

void kyCanvas_textField::startSelectionListening()
{
    edited_->addEventListener(MouseEvent::MOUSE_MOVE, this, &kyCanvas_textField::extendSelection);
    canvas_->stage()->addEventListener(MouseEvent::MOUSE_UP, this, &kyCanvas_textField::stopSelectionListening);
    canvas_->setIgnoreCompletely(true);
}

void kyCanvas_textField::extendSelection()
{
    // Off the text, the last index that was found decides: 0 or 1 means that the pointer left near
    // the start, so the selection runs to the start, and otherwise to the end. Ordering the two
    // ends allows dragging backwards: from a caret at 8 to index 3 selects 3 to 8.
    int index = indexAt(pointerIn(*field_));
    if (index != NO_CHARACTER)
        lastGoodPosition_ = index;
    else
        index = lastGoodPosition_ < 2 ? 0 : field_->length();
    field_->setSelection(std::min(lastCursorIndex_, index), std::max(lastCursorIndex_, index));
}

void kyCanvas_textField::stopSelectionListening()
{
    // The edit can end during the drag. The stage listener outlasts it, so that the release still
    // makes the canvas respond again.
    if (edited_)
        edited_->removeEventListeners(this);
    canvas_->stage()->removeEventListeners(this);
    canvas_->setIgnoreCompletely(false);
}

void kyCanvas_textField::updateTextFieldDimensionValues()
{
    const auto layer = canvas_->layer();
    if (const auto field = fieldOf(*layer))
        dimensions_ = {field->text(), field->textWidth(), field->textHeight(), layer->_width(), layer->_height()};
}

void kyCanvas_textField::checkForTextFieldSnugUp()
{
    const auto layer = canvas_->layer();
    const auto field = fieldOf(*layer);
    // The noted measures fit one text in an upright box, so a changed text or a turned object is
    // left as it is.
    if (!field || !dimensions_ || layer->currentRotation() != 0 || field->text() != dimensions_->text)
        return;
    layer->snugUpBorder(dimensions_->textWidth, dimensions_->textHeight, dimensions_->boxWidth, dimensions_->boxHeight);
}

} // namespace velmora::older
