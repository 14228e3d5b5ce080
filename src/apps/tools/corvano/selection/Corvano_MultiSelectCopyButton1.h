#pragma once

#include "apps/tools/halvex/selection/Halvex_MultiSelectCopyButton1.h"

namespace velmora {

/// The copy button of the currency tool, whose copies are counted on an open deposit slip.
class Corvano_MultiSelectCopyButton1 : public Halvex_MultiSelectCopyButton1 {
    REFLECTED(Corvano_MultiSelectCopyButton1, Halvex_MultiSelectCopyButton1)

public:
    Ref<App_MultiSelectObjectsArray> copySelected(bool moveOver = true) override;
};

} // namespace velmora
