#pragma once

#include "apps/tools/halvex/panels/Halvex_SizingPanel.h"

namespace velmora {

/// The tile tool's size buttons: its painter's palette opens the tabbed change-selected dialog on the tab of the
/// present colour set. Its tooltips speak of tiles through the tile texts.
class Pavito_SizingPanel : public Halvex_SizingPanel {
    REFLECTED(Pavito_SizingPanel, Halvex_SizingPanel)

protected:
    void showSelectedColourDialog() override;
    void newSelectedColourSettingsDialog() override;
};

} // namespace velmora
