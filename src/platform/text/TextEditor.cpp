/*
 * Turns presses, drags, keys and clipboard commands into changes of a field's selection and text.
 * Caret movement ends in the field's setSelection, which calls back here to restart the blinking.
 * Entered text is filtered by admitted and then handed to edit, which replaces the selection and
 * dispatches the change event; deletions and cuts go to edit directly. The field owns the text,
 * anchor and caret, while the editor keeps the pressed link, the drag and the blink timer.
 */
#include "platform/text/TextEditor.h"

#include "platform/display/Stage.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/events/MouseEvent.h"
#include "platform/system/Browser.h"
#include "platform/text/Clipboard.h"
#include "platform/text/Restriction.h"
#include "platform/text/TextField.h"
#include "platform/text/Unicode.h"
#include "platform/text/qt/TextLayout.h"

namespace velmora {

namespace {

constexpr Milliseconds blinkInterval = 500ms;
/// The caret then stays lit, so that a field left alone lets the program sleep. Even, to end lit.
constexpr int blinksAfterActivity = 20;
/// Far above any label, and low enough that pasting a whole book cannot stall the program.
constexpr int longestEnteredText = 20'000;

/// Ctrl with Alt is how some keyboards type their third characters.
bool isChord(const KeyboardEvent& event)
{
    return event.ctrlKey && !event.altKey;
}

bool isControl(char32_t character)
{
    return character < U' ' || character == U'\x7F';
}

} // namespace

// The field owns its editor, so the reference back is weak; two owning references would keep each
// other alive.
TextEditor::TextEditor(TextField& field) : field_(&field) {}

void TextEditor::handlePress(const MouseEvent& event)
{
    // Remembered before the selectability test, so that links work in plain labels too.
    // handleClick follows the link only if the release is over the same address, so pressing one
    // link and releasing on another opens nothing.
    pressedLink_ = field_->linkAt({event.localX, event.localY});
    if (!field_->isSelectableByPointer())
        return;
    // A field that already has the focus gets no new focus event, so the press itself has to ask
    // for the keyboard.
    if (field_->acceptsTextInput() && field_->isFocused())
        field_->requestSoftKeyboard();

    const int index = caretAt(event.stagePoint());
    if (event.clickCount >= 2) {
        // Two clicks select the word, three or more the whole text. Neither starts a drag, which
        // would at once replace that selection.
        const TextRange range = event.clickCount == 2 ? field_->layout().wordAt(index) : field_->content_.whole();
        field_->setSelection(range.begin, range.end);
        return;
    }
    moveCaret(index, event.shiftKey);
    // The drag listens on the stage, since the pointer may leave the field before the button is
    // released.
    dragStage_ = field_->stage();
    if (dragStage_) {
        dragStage_->addEventListener(MouseEvent::MOUSE_MOVE, this, &TextEditor::handleDrag);
        dragStage_->addEventListener(MouseEvent::MOUSE_UP, this, &TextEditor::endDrag);
    }
}

void TextEditor::handleDrag(const MouseEvent& event)
{
    // A move with the button up means that the release went unseen, so it ends the drag as a
    // release would.
    if (event.buttonDown && field_)
        moveCaret(caretAt(event.stagePoint()), true);
    else
        endDrag();
}

void TextEditor::endDrag()
{
    if (dragStage_)
        dragStage_->removeEventListeners(this);
}

void TextEditor::handleClick(const MouseEvent& event)
{
    if (!pressedLink_.empty() && pressedLink_ == field_->linkAt({event.localX, event.localY}))
        navigateToURL(pressedLink_);
}

int TextEditor::caretAt(Point stagePoint) const
{
    // Starts from stage coordinates because, during a drag, the event's local ones may belong to
    // another object.
    const Point point = field_->globalToLocal(stagePoint) - field_->textOrigin();
    const TextLayout& layout = field_->layout();
    return layout.caretNear(layout.lines()[layout.lineNear(point.y)], point.x);
}

// A selectable field without input still gets caret movement and copying; Enter and deletion need
// input. Commands come before deletion because Shift+Delete cuts, and handleDeletion would take it
// for a plain Delete.
bool TextEditor::handleKey(const KeyboardEvent& event)
{
    if (!field_->selectable() && !field_->acceptsTextInput())
        return false;
    if (const std::optional<int> caret = caretAfter(event)) {
        moveCaret(*caret, event.shiftKey);
        return true;
    }
    if (handleCommand(event))
        return true;
    if (!field_->acceptsTextInput())
        return false;
    if (event.keyCode != KeyCode::ENTER)
        return handleDeletion(event);
    // Exactly this text tells admitted that it is the Enter key, which the restriction cannot
    // refuse. The key counts as handled even in a single-line field, where the break is dropped.
    enter(U"\r");
    return true;
}

// Answers true for a recognised command even when it has no effect, such as pasting into a field
// that takes no input, which enter turns away.
bool TextEditor::handleCommand(const KeyboardEvent& event)
{
    const auto isChordOf = [&](int keyCode) { return isChord(event) && event.keyCode == keyCode; };
    const auto isShifted = [&](int keyCode) { return event.shiftKey && event.keyCode == keyCode; };

    if (isChordOf(KeyCode::A))
        field_->setSelection(0, field_->length());
    else if (isChordOf(KeyCode::C) || isChordOf(KeyCode::INSERT))
        copy();
    else if (isChordOf(KeyCode::X) || isShifted(KeyCode::DELETE))
        cut();
    else if (isChordOf(KeyCode::V) || isShifted(KeyCode::INSERT))
        enter(decodeText(Clipboard::text()));
    else
        return false;
    return true;
}

bool TextEditor::handleDeletion(const KeyboardEvent& event)
{
    if (event.keyCode != KeyCode::BACKSPACE && event.keyCode != KeyCode::DELETE)
        return false;
    // With nothing selected, the character or word beside the caret is selected first, so that
    // edit removes it. If the caret cannot move, the selection stays empty and edit does nothing.
    if (field_->selection().isEmpty())
        field_->setSelection(field_->caretIndex(), caretBeside(event.keyCode == KeyCode::DELETE, isChord(event)));
    edit({});
    return true;
}

std::optional<int> TextEditor::caretAfter(const KeyboardEvent& event) const
{
    const TextLayout& layout = field_->layout();
    const int lineNumber = layout.lineOf(field_->caretIndex());
    const TextLayout::Line& line = layout.lines()[lineNumber];
    const TextRange selection = field_->selection();
    // Left or Right without Shift drops a selection at its edge instead of stepping on: with 2 to
    // 6 selected, Right puts the caret at 6.
    const bool collapses = !selection.isEmpty() && !event.shiftKey;

    switch (event.keyCode) {
    case KeyCode::LEFT:
        return collapses ? selection.begin : caretBeside(false, isChord(event));
    case KeyCode::RIGHT:
        return collapses ? selection.end : caretBeside(true, isChord(event));
    case KeyCode::UP:
        return caretOnLine(lineNumber - 1);
    case KeyCode::DOWN:
        return caretOnLine(lineNumber + 1);
    case KeyCode::HOME:
        return isChord(event) ? 0 : line.range.begin;
    case KeyCode::END:
        // The point infinitely far right lets caretNear decide which position is the last on this
        // line.
        return isChord(event) ? field_->length() : layout.caretNear(line, Infinity);
    default:
        return std::nullopt;
    }
}

int TextEditor::caretBeside(bool forward, bool byWord) const
{
    const TextLayout& layout = field_->layout();
    const auto step = byWord ? TextLayout::Step::Word : TextLayout::Step::Character;
    return forward ? layout.nextCaret(field_->caretIndex(), step) : layout.previousCaret(field_->caretIndex(), step);
}

// Going above the first line leads to the start of the text, and below the last to its end.
// Otherwise the caret keeps its x as nearly as the line allows. That x is read from the present
// caret, so after a short line the movement goes on from there.
int TextEditor::caretOnLine(int lineNumber) const
{
    if (lineNumber < 0)
        return 0;
    if (lineNumber >= field_->numLines())
        return field_->length();
    const TextLayout& layout = field_->layout();
    const int caret = field_->caretIndex();
    return layout.caretNear(layout.lines()[lineNumber], layout.caretX(layout.lines()[layout.lineOf(caret)], caret));
}

void TextEditor::moveCaret(int index, bool extendsSelection)
{
    field_->setSelection(extendsSelection ? field_->anchor_ : index, index);
    // Needed here because setSelection scrolls only in fields that accept input.
    field_->scrollToCaret();
}

void TextEditor::copy() const
{
    if (field_->selection().isEmpty() || field_->displayAsPassword())
        return;
    std::string text = field_->selectedText();
    // Replacing single bytes is sound in UTF-8, where bytes of longer characters never equal an
    // ASCII one.
    std::ranges::replace(text, '\r', '\n');
    Clipboard::setText(text);
}

void TextEditor::cut()
{
    copy();
    // copy refuses a password, so cutting one would delete it without leaving a copy.
    if (field_->acceptsTextInput() && !field_->displayAsPassword())
        edit({});
}

void TextEditor::enter(std::u32string_view characters)
{
    if (!field_->acceptsTextInput())
        return;
    // A refused key leaves the selection standing.
    if (const std::u32string allowed = admitted(characters); !allowed.empty())
        edit(allowed);
}

std::u32string TextEditor::admitted(std::u32string_view characters) const
{
    const int limit = field_->maxChars() > 0 ? field_->maxChars() : longestEnteredText;
    // The selection is about to be replaced, so it counts as room: a full field of 10 with 3
    // selected takes 3. Text set by the program may exceed the limit and make this negative, hence
    // the signed comparison below.
    const int room = limit - field_->length() + field_->selection().length();
    const Restriction restriction(field_->restrict().value_or("^"));
    const bool isEnterKey = characters == U"\r";

    std::u32string result;
    for (const char32_t character : characters) {
        if (std::ssize(result) >= room)
            break;
        if (isLineBreak(character)) {
            // Breaks of either kind are stored as "\r". A single-line field drops them, so "a\nb"
            // enters as "ab".
            if (field_->multiline() && (isEnterKey || restriction.admit(U'\r')))
                result += U'\r';
        } else if (const auto allowed = restriction.admit(character == U'\t' ? U' ' : character)) {
            // A tab has become a space by now, so a restriction that refuses spaces refuses tabs
            // as well.
            if (!isControl(*allowed))
                result += *allowed;
        }
    }
    return result;
}

void TextEditor::edit(std::u32string_view characters)
{
    // A listener to the change may let go of the field; this reference keeps it until the dispatch
    // is over.
    const Ref<TextField> field = field_;
    if (characters.empty() && field->selection().isEmpty())
        return;
    field->replaceSelection(characters);
    field->dispatchEvent(make<Event>(Event::CHANGE, true));
}

void TextEditor::restartBlinking()
{
    // Cancelled first, or the old timer would run beside the new one and toggle the caret twice as
    // often.
    nextBlink_.cancel();
    isCaretLit_ = field_->acceptsTextInput() && field_->isFocused();
    blinksLeft_ = blinksAfterActivity;
    if (isCaretLit_)
        nextBlink_ = delayedCall(blinkInterval, this, &TextEditor::blink);
    // Repaints even when the caret is out, because setSelection relies on this to show a changed
    // selection.
    field_->invalidateContent();
}

void TextEditor::blink()
{
    isCaretLit_ = !isCaretLit_;
    if (field_->selection().isEmpty())
        field_->invalidateContent();
    // Twenty toggles of 500 ms make ten seconds, after which no further call is scheduled.
    if (--blinksLeft_ > 0)
        nextBlink_ = delayedCall(blinkInterval, this, &TextEditor::blink);
}

} // namespace velmora
