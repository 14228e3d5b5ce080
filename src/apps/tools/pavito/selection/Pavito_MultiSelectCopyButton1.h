#pragma once

#include "apps/tools/halvex/selection/Halvex_MultiSelectCopyButton1.h"

namespace velmora {

/// The copy button of the tile tool, whose copies touch the tiles they copy.
class Pavito_MultiSelectCopyButton1 : public Halvex_MultiSelectCopyButton1 {
    REFLECTED(Pavito_MultiSelectCopyButton1, Halvex_MultiSelectCopyButton1)

public:
    void construct() override;
};

} // namespace velmora
