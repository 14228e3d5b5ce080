#pragma once

#include "core/text/ToolTip1.h"

namespace velmora {

class App;

/// The tooltip of the panels and dialogs, sized by the root's button size.
class App_ToolTip1 : public ToolTip1 {
    REFLECTED(App_ToolTip1, ToolTip1)

public:
    /// The bag gives "buttonTarget" and "text", and may give "offsetX" and "offsetY". The tip goes on the root's
    /// tooltip layer or, without a root, beside its target.
    static Ref<App_ToolTip1> createToolTip(const Ref<App>& app, const Bag& bag, Align align = Align::Centre,
                                           VAlign vAlign = VAlign::Bottom);

    void construct() override;
};

} // namespace velmora
