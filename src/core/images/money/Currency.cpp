/*
 * Describes six properties through describeCurrency but lists only the three settable ones as
 * instance properties.
 */
#include "core/images/money/Currency.h"

namespace velmora {

DESCRIBE(Currency)
{
    describeCurrency(info);
}

INSTANCE_PROPERTIES(Currency, "valueInCents", "billWidth", "useEffectiveScaleFactor")

} // namespace velmora
