#pragma once

#include "apps/tools/halvex/panels/Halvex_ButtonBarPanel.h"

namespace velmora {

/// The settings, information and reset buttons of the currency tool.
class Corvano_ButtonBarPanel : public Halvex_ButtonBarPanel {
    REFLECTED(Corvano_ButtonBarPanel, Halvex_ButtonBarPanel)

public:
    /// The framework's reset, after which the labels follow the restored setting.
    void resetConfirmed() override;

protected:
    Ref<App_SettingsDialog> addAppSettingsDialog() override;
};

} // namespace velmora
