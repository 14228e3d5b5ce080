#pragma once

#include "apps/appKit/dialogs/App_DialogBox1.h"

namespace velmora {

class Button1;

/// A message with a row of buttons, each of which calls its function and closes the dialog.
class App_WarningDialog : public App_DialogBox1 {
    REFLECTED(App_WarningDialog, App_DialogBox1)

public:
    void construct() override;
    void draw() override;
    /// The message is markup.
    virtual void showWarning(const std::string& message, bool closeOnClickOutside = true);
    void show() override;
    void close(bool doBroadcast = false) override;
    void keyHandler(KeyboardEvent& event) override;

    /// Takes effect at the next drawing.
    const std::vector<std::string>& labelArray() const { return labelArray_; }
    void setLabelArray(const std::vector<std::string>& labels) { labelArray_ = labels; }
    /// A button without a function only closes the dialog.
    const std::vector<Callback<>>& functionArray() const { return functionArray_; }
    void setFunctionArray(const std::vector<Callback<>>& functions) { functionArray_ = functions; }
    /// The button that Enter chooses: the first, unless a question puts its safest answer elsewhere in the row.
    std::size_t defaultButtonIndex() const { return defaultButtonIndex_; }
    void setDefaultButtonIndex(std::size_t index) { defaultButtonIndex_ = index; }
    /// Whose keyboard shortcuts are off while the dialog shows.
    Ref<App> keyboardShortcutHandler() const { return keyboardShortcutHandler_; }
    void setKeyboardShortcutHandler(const Ref<App>& handler) { keyboardShortcutHandler_ = handler; }

    const Ref<TextField1>& messageTextField() const { return messageTextField_; }
    const std::vector<Ref<Button1>>& buttonArray() const { return buttonArray_; }
    unsigned buttonIndexClicked() const { return buttonIndexClicked_; }

protected:
    virtual void makeTitle();
    virtual void makeMessage();
    virtual void clickHandler(MouseEvent& click);

    /// Calls the function of that button, if it has one.
    void callFunction(std::size_t index);
    /// A length that was designed for the standard title bar, scaled to this dialog's.
    double scaled(double length) const;
    const Ref<Sprite>& buttonLayer() const { return buttonLayer_; }

private:
    void makeButtons();
    void placeButtons();
    void choose(std::size_t index, DialogReason reason);

    Ref<TextField1> messageTextField_;
    Weak<App> keyboardShortcutHandler_;
    std::vector<std::string> labelArray_;
    std::vector<Callback<>> functionArray_;
    std::vector<Ref<Button1>> buttonArray_;
    Ref<Sprite> buttonLayer_;
    unsigned buttonIndexClicked_ = 0;
    std::size_t defaultButtonIndex_ = 0;
};

} // namespace velmora
