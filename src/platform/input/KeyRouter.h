#pragma once

#include "platform/events/KeyboardEvent.h"

namespace velmora {

class InteractiveObject;
class Stage;
class TextInputClient;

/// One key going down or up.
struct KeyStroke {
    int keyCode = 0;
    int charCode = 0;
    /// What the key types, in UTF-8; empty for a key that types nothing.
    std::string text;
    Modifiers held;
};

/// Sends keys and typed text to the object with the focus, and moves the focus on Tab.
class KeyRouter {
public:
    explicit KeyRouter(Stage& stage) : stage_(stage) {}

    /// Called again, without a release between, while a held key repeats.
    void press(const KeyStroke& stroke);
    void release(const KeyStroke& stroke);
    /// From a dead key or an input method.
    void commitText(const std::string& text);
    void setPreeditText(const std::string& text);

    /// The object with the focus when it takes text at present.
    Ref<TextInputClient> textClient() const;
    /// Whether a press on the object gives it the focus.
    static bool takesFocus(const Ref<InteractiveObject>& object);

private:
    Ref<KeyboardEvent> send(EventType<KeyboardEvent> type, const KeyStroke& stroke);
    void moveFocus(bool backwards);

    Stage& stage_;
};

} // namespace velmora
