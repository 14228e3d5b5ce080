#pragma once

#include "platform/geom/Rectangle.h"
#include "platform/input/Mouse.h"
#include "platform/object/Point.h"

#include <string>

namespace velmora {

class KeyboardEvent;

/// Implemented by an interactive object that takes typed text while it has the focus.
class TextInputClient {
public:
    virtual ~TextInputClient() = default;

    /// False while the object is not editable: it then gets no text, no input method and no Tab stop of its own.
    virtual bool acceptsTextInput() const = 0;
    /// Typed or composed text (UTF-8, free of control characters). It replaces any pre-edit text.
    virtual void commitText(const std::string& text) = 0;
    /// The text being composed at the caret; empty when composition ends.
    virtual void setPreeditText(const std::string& text) = 0;
    /// The default action of a key press that no listener prevented: arrows, Backspace, Enter, clipboard chords.
    /// Answers whether the key was used; if not, its character (if any) goes to `commitText`.
    virtual bool handleEditKey(const KeyboardEvent& event) = 0;
    /// In the object's own coordinates.
    virtual Rectangle caretRectangle() const = 0;
    /// The cursor while the pointer is over the object at `local`; `automatic` leaves the choice to its ancestors.
    virtual MouseCursor cursorAt(Point local) const = 0;
};

} // namespace velmora
