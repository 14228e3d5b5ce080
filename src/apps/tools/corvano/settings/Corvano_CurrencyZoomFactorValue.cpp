/*
 * Keeps the bounds of the size step in line with the root's bill-width limits and has the lower
 * panel's size buttons redrawn whenever the value or a bound is set. The rounding matches
 * setMinBillWidth() and setMaxBillWidth() in the root, so a change to one belongs in the other
 * too.
 */
#include "apps/tools/corvano/settings/Corvano_CurrencyZoomFactorValue.h"

#include "apps/tools/corvano/panels/Corvano_CurrencySizingPanel.h"
#include "apps/tools/corvano/root/Corvano.h"
#include "apps/tools/corvano/settings/Corvano_Settings.h"

namespace velmora {

DESCRIBE(Corvano_CurrencyZoomFactorValue) {}

void Corvano_CurrencyZoomFactorValue::setMaxMinFromTool(const Ref<Halvex>& root)
{
    // Stored first because the setters below find the size buttons through it.
    setToolTarget(root);
    const Ref<Corvano> currencyRoot = as<Corvano>(root);
    if (!currencyRoot)
        return;
    // The maximum first: the minimum wins when the range is empty.
    setMaxValue(std::floor((currencyRoot->maxBillWidth() - Corvano_Settings::BILL_WIDTH_ZERO) /
                           Corvano_Settings::BILL_WIDTH_PER_STEP));
    setMinValue(std::ceil((currencyRoot->minBillWidth() - Corvano_Settings::BILL_WIDTH_ZERO) /
                          Corvano_Settings::BILL_WIDTH_PER_STEP));
    // Sends the present value through the setter again now that both bounds are new.
    setValue(value());
}

void Corvano_CurrencyZoomFactorValue::setValue(double value)
{
    Super::setValue(value);
    updateSizeButtons();
}

void Corvano_CurrencyZoomFactorValue::setMinValue(double minValue)
{
    Super::setMinValue(minValue);
    updateSizeButtons();
}

void Corvano_CurrencyZoomFactorValue::setMaxValue(double maxValue)
{
    Super::setMaxValue(maxValue);
    updateSizeButtons();
}

void Corvano_CurrencyZoomFactorValue::updateSizeButtons() const
{
    // Does nothing while the root or its lower panel is absent, so values can be set before the
    // panel is built.
    const auto root = as<Corvano>(toolTarget());
    if (const auto panel = root ? root->currencySizingPanel() : nullptr)
        panel->updateButtonAppearance();
}

} // namespace velmora
