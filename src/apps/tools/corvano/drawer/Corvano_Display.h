#pragma once

#include "apps/tools/halvex/drawer/Halvex_Display.h"
#include "core/utils/CurrencyFormatter1.h"

namespace velmora {

class Corvano_CashDrawer;

/// The drawer's display: it wraps the one cash drawer, passes its copies' events on to the drawer panel and its
/// label and language changes to the drawer's currencies.
class Corvano_Display : public Halvex_Display {
    REFLECTED(Corvano_Display, Halvex_Display)

public:
    void draw() override;

    const Ref<Corvano_CashDrawer>& cashDrawer() const { return cashDrawer_; }
    LanguageQuickSet languageQuickSet() const;
    void setLanguageQuickSet(LanguageQuickSet code);
    double billWidth() const;
    void setBillWidth(double width);
    /// Empty before the drawer exists.
    std::vector<int> currencyValuesToDisplay() const;
    void setCurrencyValuesToDisplay(const std::vector<int>& values);

    void showLabels(bool show);
    void updateLabelType(CurrencyLabelType type);
    void updateLanguageQuickSet(LanguageQuickSet code);
    /// Passes the event on, then lays the copy's label out again.
    void reDispatchCurrency(CloneEvent& event);

private:
    Ref<Corvano_CashDrawer> cashDrawer_;
    LanguageQuickSet languageQuickSet_ = LanguageQuickSet::C;
    double billWidth_ = 100;
};

} // namespace velmora
