#pragma once

#include "apps/tools/corvano/settings/OverlapRule.h"
#include "apps/tools/halvex/settings/Halvex_Settings.h"
#include "core/utils/CurrencyFormatter1.h"

namespace velmora {

class Corvano;
class Corvano_CurrencyZoomFactorValue;
class Corvano_OverlapWarningDialog;

/// The settings of the currency tool: which denominations the drawer offers, the value labels and their units, the
/// overlap rule and the one size step that sizes every coin and note, with the class slots of the tool's parts.
class Corvano_Settings : public Halvex_Settings {
    REFLECTED(Corvano_Settings, Halvex_Settings)

public:
    /// Every denomination but the 50-cent coin.
    static const std::vector<int>& standardValues();
    /// Bill width in pixels = `BILL_WIDTH_ZERO` + `BILL_WIDTH_PER_STEP` × size step.
    static constexpr double BILL_WIDTH_ZERO = 100;
    static constexpr double BILL_WIDTH_PER_STEP = 10;

    void construct() override;

    // The currency settings

    const std::vector<int>& currencyValuesToDisplay() const { return currencyValuesToDisplay_; }
    /// Keeps the denominations among the values, in ascending order. A missing or empty list is refused, except
    /// while a history entry or a document is applied: unticking every denomination records an empty drawer.
    void setCurrencyValuesToDisplay(const std::vector<int>& values);
    bool showCurrencyLabels() const { return showCurrencyLabels_; }
    void setShowCurrencyLabels(bool show);
    CurrencyLabelType currencyLabelType() const { return currencyLabelType_; }
    void setCurrencyLabelType(CurrencyLabelType type);
    OverlapRule overlapAllowed() const { return overlapAllowed_; }
    void setOverlapAllowed(OverlapRule rule);
    const Class* moneyDisplayClass() const { return moneyDisplayClass_; }
    void setMoneyDisplayClass(const Class* type);
    double currencyZoomFactor() const;
    /// Clamped by the stepper; broadcast under its own name only.
    void setCurrencyZoomFactor(double step);

    /// The currency size stepper, which is also the framework's object-size stepper.
    Ref<Corvano_CurrencyZoomFactorValue> currencyZoomFactorValue() const;
    double objectZoomFactor() const override { return currencyZoomFactor(); }
    void setObjectZoomFactor(double step) override { setCurrencyZoomFactor(step); }
    static double billWidthAt(double step) { return BILL_WIDTH_ZERO + BILL_WIDTH_PER_STEP * step; }
    static double elementSizeAt(double step) { return round(billWidthAt(step) / 4); }
    double billWidth() const { return billWidthAt(currencyZoomFactor()); }
    double elementSize() const override { return elementSizeAt(currencyZoomFactor()); }

    /// The number format of the labels in the present language.
    LanguageQuickSet languageQuickSet() const;

    // What the panels and the history call

    /// Adds or removes one denomination of the drawer; may leave the drawer empty.
    void changeValueDisplay(int currentValue, bool includeValue = true);
    void updateCurrencyValues(const std::vector<int>& oldValue);
    void updateLabels();
    void updateLabelType();
    void updateLanguageQuickSet(LanguageQuickSet code);
    void updateMoneyDisplayClass();
    /// Whether the layout broke the new rule, which is then put back.
    bool updateOverlapAllowed(OverlapRule oldValue);
    /// True: a change of rule was refused; false: the rule `oldValue` is being relaxed to "all".
    void showCorvano_OverlapWarningDialog(bool isOverlapChange, OverlapRule oldValue = OverlapRule::All);
    const Ref<Corvano_OverlapWarningDialog>& overlapWarningDialog() const { return overlapWarningDialog_; }

    void setDefaults() override;
    bool fromObject(const Record& settings) override;

private:
    Ref<Corvano> currencyRoot() const;

    std::vector<int> currencyValuesToDisplay_ = standardValues();
    bool showCurrencyLabels_ = false;
    CurrencyLabelType currencyLabelType_ = CurrencyLabelType::Mixed;
    OverlapRule overlapAllowed_ = OverlapRule::All;
    const Class* moneyDisplayClass_ = nullptr;
    bool applyingRecord_ = false;
    Ref<Corvano_OverlapWarningDialog> overlapWarningDialog_;
};

} // namespace velmora
