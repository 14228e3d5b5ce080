/*
 * Packs an alpha fraction and a colour into one ARGB number.
 */
#include "core/utils/kyColour.h"

namespace velmora {

std::uint32_t kyColour::returnARGB(Colour colour, double alpha)
{
    // The colour's top byte must be zero for the sum to hold; alpha 0.2 gives 51, or 0x33.
    return (toUint(round(alpha * 255)) << 24) + colour;
}

} // namespace velmora
