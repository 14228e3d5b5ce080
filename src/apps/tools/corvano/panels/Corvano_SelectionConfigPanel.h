#pragma once

#include "apps/tools/halvex/panels/Halvex_SizingPanel.h"
#include "core/utils/CurrencyFormatter1.h"

namespace velmora {

class Corvano;
class Corvano_CurrencySettingsDialog;
class Corvano_Settings;

/// The three buttons at the top left: "123" shows or hides the value labels, "$/¢" steps their units, and the coin
/// with a check box opens the choice of denominations. For the framework it still relays the size buttons' state and
/// the size steps, to the lower sizing panel.
class Corvano_SelectionConfigPanel : public Halvex_SizingPanel {
    REFLECTED(Corvano_SelectionConfigPanel, Halvex_SizingPanel)

public:
    static constexpr double INERT_ALPHA = 0.5;

    void draw() override;
    void switchLanguage() override;

    /// The "123" highlight, the state of "$/¢" and the tooltips follow whether labels show.
    void setButtonProperties(bool labelsShown);
    /// The "$/¢" dot of the units.
    void updateLabelType(CurrencyLabelType type);

    const Ref<App_Button1>& showLabelsButton() const { return showLabelsButton_; }
    /// The width the drawer's multiplier picker may take.
    const Ref<App_Button1>& labelsButton() const { return showLabelsButton_; }
    const Ref<App_Button1>& labelTypeToggleButton() const { return labelTypeToggleButton_; }
    const Ref<App_Button1>& currencySettingsButton() const { return currencySettingsButton_; }
    const Ref<App_ToolTip1>& showLabelsToolTip() const { return showLabelsToolTip_; }
    const Ref<App_ToolTip1>& labelTypeToolTip() const { return labelTypeToolTip_; }
    const Ref<App_ToolTip1>& currencySettingsToolTip() const { return currencySettingsToolTip_; }
    const Ref<Corvano_CurrencySettingsDialog>& currencySettingsDialog() const { return currencySettingsDialog_; }

private:
    Ref<Corvano> currencyRoot() const;
    Ref<App_ToolTip1> addToolTip(const Ref<App_Button1>& button, const std::string& text) const;
    void createButtons();
    void labelsOnRelease();
    void unitsOnRelease();
    void unitsOnRollOver();
    void currencyOnRelease();
    void flipLabels();
    void stepUnits();
    std::string labelsToolTipText() const;

    Ref<Corvano_Settings> toolSettings_;
    Ref<App_Button1> showLabelsButton_;
    Ref<App_Button1> labelTypeToggleButton_;
    Ref<App_Button1> currencySettingsButton_;
    Ref<App_ToolTip1> showLabelsToolTip_;
    Ref<App_ToolTip1> labelTypeToolTip_;
    Ref<App_ToolTip1> currencySettingsToolTip_;
    Ref<Corvano_CurrencySettingsDialog> currencySettingsDialog_;
};

} // namespace velmora
