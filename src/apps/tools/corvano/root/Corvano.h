#pragma once

#include "apps/tools/halvex/Halvex.h"

namespace velmora {

class Corvano_CurrencySizingPanel;
class Corvano_InfoDialog;
class Corvano_SelectionConfigPanel;
class Corvano_SelectionPanel;
class Corvano_Settings;
class Corvano_Workspace;

/// The root of the currency tool: it fills the framework's hooks with the currency classes, derives the range of
/// bill widths from the stage and the screen density, chooses the size the tool starts with, sets the selection up for
/// coins and notes and opens the cash drawer at start. Its sources are in `root`.
class Corvano : public Halvex {
    REFLECTED(Corvano, Halvex)

public:
    static constexpr double NOTE_RATIO = 458.0 / 1000;

    void construct() override;

    // The currency parts, each empty until the framework's build has made it.

    Ref<Corvano_Settings> currencySettings() const;
    Ref<Corvano_Workspace> currencyWorkspace() const;
    Ref<Corvano_SelectionPanel> cashDrawerPanel() const;
    /// The framework's sizing panel, once the lower panel exists.
    Ref<Corvano_SelectionConfigPanel> selectionConfigPanel() const { return selectionConfigPanel_; }
    Ref<Corvano_CurrencySizingPanel> currencySizingPanel() const;

    // Sizes, in pixels

    /// Half an inch, never below 60; each reading is kept.
    double minBillWidth();
    /// The widest note whose tallest drawer fits the stage; each reading is kept.
    double maxBillWidth();
    double lastMinBillWidth() const { return minBillWidth_; }
    double lastMaxBillWidth() const { return maxBillWidth_; }
    double maxBillWidthInEitherOrientation() const { return maxBillWidthInEitherOrientation_; }
    void setMinBillWidth();
    void setMaxBillWidth();
    void setDefaultZoomFactor() override;
    /// Makes the size step of that bill width the default one.
    void setCurrencyZoomFactor(double newBillWidth, bool setDefaultOnly);
    /// The element sizes of the bill-width limits, so the framework judges currency by currency measures.
    double minElementSize() override;
    double maxElementSize() override;
    /// The cell of the smallest currency the window allows now.
    double smallestCellWidthAllowed() const override;

    void recalculateMultiSelectorMargins() override;
    void changeLocalization(int language) override;
    void showInfoDialog() override;
    void initiateMultiSelect(const Class* multiSelectClass, const Ref<Sprite1>& backgroundLayer,
                             const Ref<DisplayObjectContainer>& objectLayer) override;

protected:
    void instantiateSettings() override;
    void createWorkspace() override;
    void createAppHistory() override;
    void createLowerSizingPanel() override;
    void resizeTimerHandler(Event& tick) override;
    void drawerShownAtBeginning(App_Event& event) override;

private:
    Ref<Corvano_SelectionConfigPanel> selectionConfigPanel_;
    Ref<Corvano_InfoDialog> corvanoInfoDialog_;
    double minBillWidth_ = NaN;
    double maxBillWidth_ = NaN;
    double maxBillWidthInEitherOrientation_ = NaN;
};

} // namespace velmora
