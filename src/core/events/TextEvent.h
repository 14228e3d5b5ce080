#pragma once

#include "core/events/Event1.h"

namespace velmora {

class TextField;

/// How an edited text was committed.
enum class CommitType { None, Enter, Focus, StageMouseDown, SoftKeyboardDeactivate };
TEXT_ENUM(CommitType, "", "enter", "focus", "stageMouseDown", "softKeyboardDeactivate")

/// What a `TextEvent` carries: the field, how it was committed, and its text before and after.
struct TextPayload {
    Ref<TextField> textField;
    CommitType commitType = CommitType::None;
    std::string oldValue;
    std::string newValue;
};

/// A watched text field was edited, committed, entered or left.
class TextEvent : public Event1, public TextPayload {
    REFLECTED(TextEvent, Event1)

public:
    using Payload = TextPayload;

    static constexpr EventType<TextEvent> TEXT_CHANGE{"text_change"};
    static constexpr EventType<TextEvent> TEXT_COMMIT{"text_commit"};
    static constexpr EventType<TextEvent> TEXT_FOCUS_IN{"text_focus_in"};
    static constexpr EventType<TextEvent> TEXT_FOCUS_OUT{"text_focus_out"};

    using Event1::Event1;

    const PropertyNames& instanceProperties() const override;
};

} // namespace velmora
