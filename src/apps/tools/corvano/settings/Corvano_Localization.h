#pragma once

#include "apps/tools/halvex/settings/Halvex_Localization.h"

namespace velmora {

namespace corvanoTexts {

struct CurrencySizing {
    struct {
        TextPair decrease;
        TextPair increase;
    } tooltips;
};

struct SelectionConfig {
    struct {
        TextPair showLabels;
        TextPair hideLabels;
        TextPair changeUnits;
        TextPair changeUnitsMixed;
        TextPair changeUnitsDollars;
        TextPair changeUnitsCents;
        TextPair chooseCurrency;
    } tooltips;
};

struct CurrencySettingsDialog {
    TextPair chooseCurrency;
};

} // namespace corvanoTexts

/// The texts that the currency tool adds to the framework's and the kit's, or puts in place of theirs.
class Corvano_Localization : public Halvex_Localization {
    REFLECTED(Corvano_Localization, Halvex_Localization)

public:
    Corvano_Localization();

    corvanoTexts::CurrencySizing currencySizing;
    corvanoTexts::SelectionConfig selectionConfig;
    corvanoTexts::CurrencySettingsDialog currencySettingsDialog;
    /// The deposit slip's heading over the denominations.
    TextPair totalCurrency;
    /// Whose drawings the coins and notes are.
    TextPair informationPermission;
};

} // namespace velmora
