#pragma once

#include "apps/tools/halvex/dialogs/Halvex_SettingsDialog.h"

namespace velmora {

/// The currency tool's settings dialog: the kit's rows, with the file buttons, and one specific setting, whether
/// annotation follows the workspace's size.
class Corvano_SettingsDialog : public Halvex_SettingsDialog {
    REFLECTED(Corvano_SettingsDialog, Halvex_SettingsDialog)

public:
    static constexpr double WIDTH = 310;
    static constexpr double HEIGHT = 340;

    void construct() override;
    void setDrawHeight() override;
    void buildSpecificSettings() override;
};

} // namespace velmora
