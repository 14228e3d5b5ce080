#pragma once

#include "apps/tools/halvex/panels/Halvex_TotalTallyButtonPanel.h"

namespace velmora {

/// The "#" button of the currency tool, whose open deposit slip follows a change of language at once.
class Corvano_TotalTallyButtonPanel : public Halvex_TotalTallyButtonPanel {
    REFLECTED(Corvano_TotalTallyButtonPanel, Halvex_TotalTallyButtonPanel)

public:
    void switchLanguage();
};

} // namespace velmora
