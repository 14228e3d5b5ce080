#pragma once

#include "apps/appKit/areas/App_Area.h"
#include "apps/appKit/settings/Localized.h"

namespace velmora {

class App_Button1;
class App_Localization;
class App_ToolTip1;

/// What the panels of buttons share: they centre their row and are never scaled above their design size.
class ButtonPanel : public App_Area {
    REFLECTED(ButtonPanel, App_Area)

public:
    void construct() override;

    /// The root's button size when the buttons were made.
    double buttonSize() const { return buttonSize_; }
    /// An icon's size as a share of the button's.
    double imageScale() const { return imageScale_; }
    void setImageScale(double share) { imageScale_ = share; }

protected:
    /// A button of the root's button size, not yet in the panel.
    Ref<App_Button1> makeButton(const Bag& bag = {});
    double iconSize() const { return imageScale_ * buttonSize_; }

    const App_Localization& texts() const;
    /// The side of the present language.
    const std::string& localized(const TextPair& pair) const;
    /// Does nothing where there are no tooltips.
    void setToolTipText(const Ref<App_ToolTip1>& toolTip, const TextPair& text) const;

private:
    double buttonSize_ = 40;
    double imageScale_ = 0.67;
};

} // namespace velmora
