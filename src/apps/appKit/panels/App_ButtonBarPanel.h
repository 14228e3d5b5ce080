#pragma once

#include "apps/appKit/panels/ButtonPanel.h"

namespace velmora {

class App_SettingsDialog;

/// The settings, information and reset buttons, and the steps of a reset.
class App_ButtonBarPanel : public ButtonPanel {
    REFLECTED(App_ButtonBarPanel, ButtonPanel)

public:
    void construct() override;
    void draw() override;
    /// Makes the tooltips.
    void setupLanguage();
    void switchLanguage();

    void settingsOnRelease();
    void infoOnRelease();
    /// Returns the application to its starting state.
    virtual void resetConfirmed();
    void resetCancelled() {}
    /// Resets without asking; with the flag, again and again until the layout has put the bar on the stage.
    void manualReset(bool repeatUntilOrganized = true);

    const Ref<App_Button1>& settingsButton() const { return settingsButton_; }
    const Ref<App_Button1>& infoButton() const { return infoButton_; }
    const Ref<App_Button1>& resetButton() const { return resetButton_; }
    const Ref<App_ToolTip1>& settingsButtonToolTip() const { return settingsButtonToolTip_; }
    const Ref<App_ToolTip1>& infoButtonToolTip() const { return infoButtonToolTip_; }
    const Ref<App_ToolTip1>& resetButtonToolTip() const { return resetButtonToolTip_; }
    /// Empty until the first click on the settings button.
    const Ref<App_SettingsDialog>& appSettingsDialog() const { return appSettingsDialog_; }

protected:
    /// Makes the settings dialog and puts it in the dialog area.
    virtual Ref<App_SettingsDialog> addAppSettingsDialog();
    /// Asks for confirmation.
    virtual void resetOnRelease();

private:
    void addButtons();
    void resetLater();

    Ref<App_Button1> settingsButton_;
    Ref<App_Button1> infoButton_;
    Ref<App_Button1> resetButton_;
    Ref<App_ToolTip1> settingsButtonToolTip_;
    Ref<App_ToolTip1> infoButtonToolTip_;
    Ref<App_ToolTip1> resetButtonToolTip_;
    Ref<App_SettingsDialog> appSettingsDialog_;
};

} // namespace velmora
