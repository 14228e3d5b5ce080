#pragma once

#include "apps/appKit/selection/App_MultiSelectCopyButton1.h"

namespace velmora {

class App_Area;
class Halvex;

/// The copy button of a counting tool: small selections are copied at once and large ones behind the busy
/// indicator, the count follows, and copies may be kept out of the column of the open drawer.
class Halvex_MultiSelectCopyButton1 : public App_MultiSelectCopyButton1 {
    REFLECTED(Halvex_MultiSelectCopyButton1, App_MultiSelectCopyButton1)

public:
    void construct() override;

    Ref<Halvex> toolTarget() const { return toolTarget_; }
    /// Also restarts the search after every move of the selection, while the button is on the display.
    void setToolTarget(const Ref<Halvex>& root);

    /// Nothing while the busy indicator shows.
    void multiSelectCopyButtonClickHandler() override;
    /// The kit's copy, then the busy indicator goes.
    void copyAfterWait();
    Ref<App_MultiSelectObjectsArray> copySelected(bool moveOver = true) override;

    /// The area whose size the drawer's column takes: the drawer.
    virtual Ref<App_Area> toolSelectionPanelObjectForDimensions() const;

protected:
    double optionalPanelWidthIfOpen(Point centre, double width, double height) const override;

private:
    void handleSelectionMove();

    Weak<Halvex> toolTarget_;
};

} // namespace velmora
