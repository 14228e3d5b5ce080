#pragma once

#include "apps/appKit/areas/App_Area.h"

namespace velmora {

class App_ButtonFiring1;
class App_ToolTip1;
class Corvano;
class Corvano_Settings;

/// The row of two buttons below the top-left panel that make every coin and note one size step smaller or larger.
/// They repeat while held and grey out at the ends of the range.
class Corvano_CurrencySizingPanel : public App_Area {
    REFLECTED(Corvano_CurrencySizingPanel, App_Area)

public:
    void construct() override;
    void draw() override;

    Ref<Corvano> toolTarget() const { return toolTarget_; }
    void setToolTarget(const Ref<Corvano>& root) { toolTarget_ = root; }
    double buttonSize() const { return buttonSize_; }
    const Ref<App_ButtonFiring1>& decreaseButton() const { return decreaseButton_; }
    const Ref<App_ButtonFiring1>& increaseButton() const { return increaseButton_; }
    const Ref<App_ToolTip1>& decreaseButtonToolTip() const { return decreaseButtonToolTip_; }
    const Ref<App_ToolTip1>& increaseButtonToolTip() const { return increaseButtonToolTip_; }

    void decreaseSizeHandler();
    void increaseSizeHandler();
    void decreaseSizeAfterWait() { stepSize(-1); }
    void increaseSizeAfterWait() { stepSize(1); }
    void updateButtonAppearance();
    void switchLanguage();

private:
    Ref<App_ButtonFiring1> addButton(bool up);
    void requestStep(int direction);
    void stepSize(int direction);

    Weak<Corvano> toolTarget_;
    Ref<Corvano_Settings> toolSettings_;
    double buttonSize_ = 40;
    Ref<App_ButtonFiring1> decreaseButton_;
    Ref<App_ButtonFiring1> increaseButton_;
    Ref<App_ToolTip1> decreaseButtonToolTip_;
    Ref<App_ToolTip1> increaseButtonToolTip_;
};

} // namespace velmora
