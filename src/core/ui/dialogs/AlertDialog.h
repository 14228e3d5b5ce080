#pragma once

#include "core/ui/dialogs/DialogBox1.h"

namespace velmora {

/// A message with one button. It is shown once, and leaves the stage when it closes.
class AlertDialog : public DialogBox1 {
    REFLECTED(AlertDialog, DialogBox1)

public:
    /// Shows a new alert in the middle of the stage. The message is markup.
    static Ref<AlertDialog> showOn(const Ref<Stage>& stage, const std::string& title, const std::string& message,
                                   const std::string& buttonLabel, bool closeOnEnter = false);

    void close(bool doBroadcast = false) override;

private:
    void addMessage(const std::string& message);
    void addButton(const std::string& label);
};

} // namespace velmora
