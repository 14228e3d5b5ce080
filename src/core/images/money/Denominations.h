#pragma once

#include "platform/object/Numbers.h"
#include <array>
#include <optional>

namespace velmora {

/// The twelve coins and bank notes. A value's position in the list is its value index.
struct Denominations {
    static constexpr std::array<unsigned, 12> validValuesArray = {1,   5,   10,   25,   50,   100,
                                                                  200, 500, 1000, 2000, 5000, 10000};
    static constexpr std::size_t COIN_COUNT = 7;
    static constexpr unsigned LARGEST_COIN = 200;

    /// A note's height, and the width of the largest coin, as fractions of the bill width.
    static constexpr double NOTE_ASPECT_RATIO = 458.0 / 1000;
    static constexpr double LARGEST_COIN_RATIO = 1167.0 / 2500;

    static constexpr bool isNote(double valueInCents) { return valueInCents > LARGEST_COIN; }

    static constexpr std::optional<std::size_t> valueIndex(double valueInCents)
    {
        for (std::size_t i = 0; i < validValuesArray.size(); ++i) {
            if (validValuesArray[i] == valueInCents)
                return i;
        }
        return std::nullopt;
    }
};

} // namespace velmora
