#pragma once

#include "apps/appKit/panels/App_ButtonBarPanel.h"

namespace velmora {

class Halvex;
class Halvex_SettingsDialog;

/// The settings, information and reset buttons of a counting tool, with its reset warning and the full reset that
/// brings the tool back to its starting state. Each tool derives its bar from this one to supply its settings dialog.
class Halvex_ButtonBarPanel : public App_ButtonBarPanel {
    REFLECTED(Halvex_ButtonBarPanel, App_ButtonBarPanel)

public:
    void construct() override;
    Ref<Halvex> toolTarget() const { return toolTarget_; }
    void setToolTarget(const Ref<Halvex>& root) { toolTarget_ = root; }
    /// The tool's settings dialog, once the settings button has been pressed.
    const Ref<Halvex_SettingsDialog>& settingsDialog() const { return settingsDialog_; }
    void setSettingsDialog(const Ref<Halvex_SettingsDialog>& dialog) { settingsDialog_ = dialog; }

    /// Empties the workspace and returns every setting, panel and the history to the start. Tools call it first.
    void resetConfirmed() override;

protected:
    /// Asks with the root's warning dialog, leaving an open selected-colour dialog where it was.
    void resetOnRelease() override;

private:
    Weak<Halvex> toolTarget_;
    Ref<Halvex_SettingsDialog> settingsDialog_;
};

} // namespace velmora
