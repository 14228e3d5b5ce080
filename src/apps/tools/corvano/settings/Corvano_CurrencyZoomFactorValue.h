#pragma once

#include "apps/tools/halvex/settings/Halvex_ZoomFactorValue.h"

namespace velmora {

/// The currency size step, within the bounds that the root's bill-width limits give, one whole step at a time.
class Corvano_CurrencyZoomFactorValue : public Halvex_ZoomFactorValue {
    REFLECTED(Corvano_CurrencyZoomFactorValue, Halvex_ZoomFactorValue)

public:
    void setMaxMinFromTool(const Ref<Halvex>& root) override;
    void setValue(double value) override;
    void setMinValue(double minValue) override;
    void setMaxValue(double maxValue) override;

private:
    /// Greys the lower panel's size buttons at the ends of the range.
    void updateSizeButtons() const;
};

} // namespace velmora
