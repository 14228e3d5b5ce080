#pragma once

#include "apps/tools/halvex/drawer/Halvex_SelectionPanel.h"
#include "core/utils/CurrencyFormatter1.h"

namespace velmora {

class Corvano;
class Corvano_Display;
class Corvano_Settings;
class DropDown1;

/// The sliding cash drawer at the left of the window. It holds the drawer display, puts the multiplier picker into
/// the spare coin bin (or under the till when there is none), redraws the drawer when the size or the values on show
/// change, hands each released copy to the workspace, and passes label and language changes on to the drawer's
/// currencies.
class Corvano_SelectionPanel : public Halvex_SelectionPanel {
    REFLECTED(Corvano_SelectionPanel, Halvex_SelectionPanel)

public:
    static constexpr double REDRAW_DELAY_MS = 1000;
    static constexpr double FIRST_PICKER_DELAY_MS = 2000;

    void construct() override;
    void draw() override;

    Ref<Corvano_Display> currencyDisplay() const;
    const Ref<Corvano_Settings>& toolSettings() const { return toolSettings_; }
    /// Rebuilt by every redraw; empty before the first.
    const Ref<DropDown1>& multiplierPicker() const { return multiplierPicker_; }

    void displayValues(const std::vector<int>& values);
    void showLabels(bool show);
    void updateLabelType(CurrencyLabelType type);
    void updateLanguageQuickSet(LanguageQuickSet code);
    void switchLanguage() override;

    void updateObjectZoomFactor(double newZoomFactor, double newStepperValue) override;
    /// The whole redraw: drawer, picker, content, labels, size and tab.
    void updateCurrencyZoomFactor();
    void setToggleHeight(double length) override;
    void addMultiplierPickerToDisplay(double topButtonWidth = 30) override;
    void placeMultiplier() { updateCurrencyZoomFactor(); }

    void startObjectDrag(CloneEvent* event = nullptr) override;
    void cloneDragHandler(CloneEvent& event) override;
    void handleLanding(CloneEvent& event) override;
    void handleDrop(CloneEvent& event) override;
    void slidHandler(App_Event& event) override;

private:
    Ref<Corvano> currencyRoot() const;
    void configureDisplay();
    void enforceLabels();
    /// Redraws only when the tab's length has settled on another value than the last redraw left.
    void redrawForNewToggleHeight();

    Ref<Corvano_Settings> toolSettings_;
    Ref<DropDown1> multiplierPicker_;
    DelayedCall redrawTimer_;
    DelayedCall firstPickerTimer_;
    bool built_ = false;
    double toggleHeightDrawn_ = NaN;
};

} // namespace velmora
