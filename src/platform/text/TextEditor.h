#pragma once

#include "platform/object/Point.h"
#include "platform/text/StyledText.h"
#include "platform/time/Scheduler.h"

namespace velmora {

class EventDispatcher;
class KeyboardEvent;
class MouseEvent;
class TextField;

/// What the user does to one text field: selecting, moving the caret, typing, the clipboard and following links.
class TextEditor : public Object {
public:
    explicit TextEditor(TextField& field);

    void handlePress(const MouseEvent& event);
    void handleClick(const MouseEvent& event);
    /// Answers whether the key was one of the editing keys.
    bool handleKey(const KeyboardEvent& event);
    /// Puts the part of `characters` that the field admits in place of the selection.
    void enter(std::u32string_view characters);

    bool isCaretLit() const { return isCaretLit_; }
    /// Lights the caret if the field is editable and has the focus, and puts it out otherwise.
    void restartBlinking();

private:
    void handleDrag(const MouseEvent& event);
    void endDrag();
    int caretAt(Point stagePoint) const;

    bool handleCommand(const KeyboardEvent& event);
    bool handleDeletion(const KeyboardEvent& event);
    std::optional<int> caretAfter(const KeyboardEvent& event) const;
    int caretBeside(bool forward, bool byWord) const;
    int caretOnLine(int lineNumber) const;
    void moveCaret(int index, bool extendsSelection);

    void copy() const;
    void cut();
    std::u32string admitted(std::u32string_view characters) const;
    /// Replaces the selection and reports the change.
    void edit(std::u32string_view characters);

    void blink();

    Weak<TextField> field_;
    Weak<EventDispatcher> dragStage_;
    std::string pressedLink_;
    DelayedCall nextBlink_;
    int blinksLeft_ = 0;
    bool isCaretLit_ = false;
};

} // namespace velmora
