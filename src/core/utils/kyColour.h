#pragma once

#include "core/utils/colours/ColourTable.h"

namespace velmora {

/// The system's named colours and its colour arithmetic.
struct kyColour : ColourTable {
    static constexpr Colour VELMORAGREEN = 0x9DF45E;
    static constexpr Colour CRAYOLA_Banana = 0xFFD12A;
    static constexpr Colour CRAYOLA_Onyx = 0x353839;

    /// The colour with an alpha byte above it; alpha is a fraction from 0 to 1.
    static std::uint32_t returnARGB(Colour colour, double alpha);
};

} // namespace velmora
