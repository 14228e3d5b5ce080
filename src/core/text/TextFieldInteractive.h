#pragma once

#include "core/events/TextEvent.h"
#include "platform/time/Scheduler.h"

namespace velmora {

class FocusEvent;
class KeyboardEvent;
class MouseEvent;
class TextField;

/// Watches an editable field and raises `TextEvent`s on it: changes, focus in and out, and one commit for each
/// changed text. Made with `make<TextFieldInteractive>(field)`, it lives as long as the field.
class TextFieldInteractive : public Object {
    REFLECTED(TextFieldInteractive, Object)

public:
    explicit TextFieldInteractive(const Ref<TextField>& field, bool loseFocusOnCommit = true);
    void construct() override;

    bool loseFocusOnCommit() const { return loseFocusOnCommit_; }
    void setLoseFocusOnCommit(bool loseFocus) { loseFocusOnCommit_ = loseFocus; }
    const std::string& name() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    /// The text last committed. An owner that sets the field's text itself writes it here first.
    const std::string& oldValue() const { return oldValue_; }
    void setOldValue(const std::string& value) { oldValue_ = value; }

    bool hasFocus() const;
    /// Watches for presses outside the field, from the moment it is on a stage.
    void addStageCommitListener();

private:
    void report(EventType<TextEvent> type);
    void requestCommit(CommitType type);
    void handleFocusOut(const FocusEvent& event);
    void handleKeyUp(const KeyboardEvent& event);
    void handleStagePress(const MouseEvent& event);
    void setEditable(bool editable);

    Weak<TextField> field_;
    bool loseFocusOnCommit_;
    std::string name_ = "noNameSet";
    std::string oldValue_;
    int commitCount_ = 0;
    DelayedCall reopening_;
};

} // namespace velmora
