#pragma once

#include "apps/appKit/selection/App_MultiSelectBackground.h"

namespace velmora {

/// The marquee of the tile tool: of a stack of tiles that a marquee catches, only the top one stays selected.
class Pavito_MultiSelectBackground : public App_MultiSelectBackground {
    REFLECTED(Pavito_MultiSelectBackground, App_MultiSelectBackground)

public:
    /// One selected tile as the filter sees it.
    struct StackRecord {
        Ref<App_Element> element;
        double gridX = 0;
        double gridY = 0;
        int depth = 0;
        bool deselect = false;
        int level = 1;
    };

    /// Flags every tile of a cell but the top one; with `keepLevels`, a lower tile stays when a tile kept anywhere
    /// has its level. The records come back sorted by cell and depth.
    static std::vector<StackRecord> filterStacks(std::vector<StackRecord> records, bool keepLevels);

    /// Unless Alt is held, keeps only the top tile of each stack the marquee caught.
    void completeMarqueeSelect(MouseEvent& event) override;
};

} // namespace velmora
