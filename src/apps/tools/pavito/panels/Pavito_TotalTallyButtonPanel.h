#pragma once

#include "apps/tools/halvex/panels/Halvex_TotalTallyButtonPanel.h"

namespace velmora {

/// The tile tool's count button: its count dialog is held to limits that follow the window.
class Pavito_TotalTallyButtonPanel : public Halvex_TotalTallyButtonPanel {
    REFLECTED(Pavito_TotalTallyButtonPanel, Halvex_TotalTallyButtonPanel)

public:
    /// The largest the count dialog may be.
    struct Limits {
        double widthInInches = 0;
        double heightInInches = 0;
    };

    /// The size limits of the count dialog for the present stage.
    Limits countDialogLimits() const;
    /// Gives a count dialog that exists the limits of the present stage.
    void recalculateCountDialogMaxDimensions();

protected:
    Ref<Halvex_CountDialog> addCountDialog() override;
};

} // namespace velmora
