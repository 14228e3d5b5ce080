#pragma once

#include "apps/tools/halvex/dialogs/Halvex_SelectedColourSettingDialog.h"

namespace velmora {

/// The tile tool's change-selected dialog frame: it knows which colour set its tabs open on.
class Pavito_SelectedColourSettingDialog : public Halvex_SelectedColourSettingDialog {
    REFLECTED(Pavito_SelectedColourSettingDialog, Halvex_SelectedColourSettingDialog)

public:
    /// 0 "Few", 1 "Many", 2 "Bead": the tab that is active when the tabs are built.
    unsigned colourPaletteIndex() const { return colourPaletteIndex_; }
    void setColourPaletteIndex(unsigned index) { colourPaletteIndex_ = index; }

private:
    unsigned colourPaletteIndex_ = 0;
};

} // namespace velmora
