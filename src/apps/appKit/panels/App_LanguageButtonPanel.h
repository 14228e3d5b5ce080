#pragma once

#include "apps/appKit/panels/ButtonPanel.h"

namespace velmora {

/// The button that switches between English and French.
class App_LanguageButtonPanel : public ButtonPanel {
    REFLECTED(App_LanguageButtonPanel, ButtonPanel)

public:
    void draw() override;
    Ref<App_ToolTip1> addToolTip();
    /// Gives the button and its tooltip the texts of the current language.
    void adjustButton();
    void setLocalizationIndex(int index);

    const Ref<App_Button1>& langButton() const { return langButton_; }
    const Ref<App_ToolTip1>& langButtonToolTip() const { return langButtonToolTip_; }

private:
    void switchToOtherLanguage();

    Ref<App_Button1> langButton_;
    Ref<App_ToolTip1> langButtonToolTip_;
};

} // namespace velmora
