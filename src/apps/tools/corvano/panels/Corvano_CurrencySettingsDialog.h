#pragma once

#include "apps/appKit/dialogs/App_DialogBox1.h"
#include "core/utils/CurrencyFormatter1.h"

namespace velmora {

class Corvano_Settings;
class List1;
class ListEvent;

/// The "Choose Currency" check list: one row for each of the twelve denominations, ticked while the drawer offers it.
class Corvano_CurrencySettingsDialog : public App_DialogBox1 {
    REFLECTED(Corvano_CurrencySettingsDialog, App_DialogBox1)

public:
    static constexpr double WIDTH = 170;
    static constexpr double ROW_HEIGHT = 27;
    static constexpr double PICTURE_BILL_WIDTH = 40;

    void construct() override;
    void draw() override;
    /// Reads the settings afresh: language, units and the ticks.
    void show() override;
    void settingsChange(ListEvent& event);

    const Ref<List1>& currencyList() const { return currencyList_; }

private:
    Ref<Corvano_Settings> toolSettings() const;
    void buildList();
    /// The title in the present language, in a font small enough to keep clear of the close button.
    void showTitle();

    Ref<List1> currencyList_;
    CurrencyFormatter1 formatter_;
};

} // namespace velmora
