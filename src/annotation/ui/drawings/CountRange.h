#pragma once

#include <algorithm>

namespace velmora::older {

/// The whole numbers that a setting of a drawing may take.
struct CountRange {
    int lowest;
    int highest;

    constexpr int hold(int value) const { return std::clamp(value, lowest, highest); }
};

inline constexpr CountRange POLYGON_SIDES{3, 20};
inline constexpr CountRange GRID_DIVISIONS{1, 100};
inline constexpr CountRange NUMBER_LINE_PARTITIONS{1, 100};

} // namespace velmora::older
