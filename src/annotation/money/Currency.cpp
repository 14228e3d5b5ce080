/*
 * Registers the money through the shared describeCurrency() and names its instance properties.
 */
#include "annotation/money/Currency.h"

namespace velmora::older {

DESCRIBE(Currency)
{
    describeCurrency(info);
}

INSTANCE_PROPERTIES(Currency, "valueInCents", "billWidth")

} // namespace velmora::older
