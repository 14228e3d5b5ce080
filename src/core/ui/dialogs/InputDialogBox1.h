#pragma once

#include "core/ui/dialogs/DialogBox1.h"

namespace velmora {

class Button1;

/// Asks for one line of text. It closes with `DialogReason::KeyPress` when the text is confirmed, and keeps the text
/// for its next showing.
class InputDialogBox1 : public DialogBox1 {
    REFLECTED(InputDialogBox1, DialogBox1)

public:
    /// The geometry of a dialog laid out in units of `buttonSize`, apart from its place and width.
    static Bag sizedFor(double buttonSize);

    void construct() override;
    void draw() override;
    void show() override;
    void close(bool doBroadcast = false) override;
    void keyHandler(KeyboardEvent& event) override;

    std::string inputText() const;
    void setInputText(const std::string& text);
    const Ref<TextField1>& inputField() const { return inputField_; }
    const Ref<Button1>& okButton() const { return okButton_; }

private:
    std::string okLabel() const;
    void layOutText();
    void layOutButton();
    void watchForReturn();
    void confirm();

    std::string textPrompt_;
    std::string okButtonLabel_;
    /// Chooses the OK label when none is given.
    int localizationIndex_ = 0;
    double buttonSize_ = 24;
    std::optional<std::string> restrict_;

    Ref<TextField1> prompt_;
    Ref<TextField1> inputField_;
    Ref<Button1> okButton_;
    std::string textBeforeChange_;
};

} // namespace velmora
