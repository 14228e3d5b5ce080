#pragma once

#include "apps/appKit/settings/Localized.h"
#include "core/ui/dialogs/DialogBox1.h"
#include "platform/text/TextField.h"

namespace velmora {

class App;
class App_Localization;

/// The base of the applications' dialogs. Showing one lowers the input shields, closing it tells the root, and a modal
/// one gives way to the pencil and picture buttons.
class App_DialogBox1 : public DialogBox1 {
    REFLECTED(App_DialogBox1, DialogBox1)

public:
    void show() override;
    void close(bool doBroadcast = false) override;
    void annotationButtonClickHandler();

    Ref<App> appTarget() const { return appTarget_; }
    virtual void setAppTarget(const Ref<App>& app);

protected:
    const App_Localization& texts() const;
    /// The side of the present language.
    const std::string& localized(const TextPair& pair) const;

    /// The bag of a text field that wraps at that width and is as high as its text.
    static Bag paragraphInit(double x, double y, double width, AutoSize anchor);
    /// The bag of a dialog's button: rounded and dark, whatever the background.
    static Bag buttonInit(double width, double height, const std::string& label = {});
    /// Which button a key stands for: Enter and 1 for the first, 2 to 4 for the next.
    static std::optional<std::size_t> buttonIndexOf(const KeyboardEvent& key);

private:
    Weak<App> appTarget_;
};

} // namespace velmora
