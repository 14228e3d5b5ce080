#pragma once

#include "apps/tools/halvex/selection/Halvex_MultiSelect.h"

namespace velmora {

/// The selection of coins and notes: round highlights for coins and square ones for notes, every panel quiet during a
/// drag, a copy button kept clear of the drawer's tab, and the overlap rule checked when a selection is cleared.
class Corvano_MultiSelect : public Halvex_MultiSelect {
    REFLECTED(Corvano_MultiSelect, Halvex_MultiSelect)

public:
    static constexpr double HIGHLIGHT_ALPHA = 0.5;

    void construct() override;
    void drawHighlight(const Ref<App_Element>& element, const Ref<Sprite>& highlight = nullptr) override;
    void mouseEnableOtherAppPanels(bool enabled) override;
    std::optional<SelectionExtents> showCopyButtonIfNeeded() override;
    void checkOverlapAfterMultiSelectMoveOrCopy() override;

protected:
    std::vector<Ref<DisplayObjectContainer>> otherAppPanels() const override;
    /// Past the drawer's tab, which stands out beside the drawer's box.
    void moveCopyButtonOffToolPanels() override;
};

} // namespace velmora
