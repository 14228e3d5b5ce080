#pragma once

#include "platform/object/Numbers.h"

#include <string_view>
#include <vector>

namespace velmora {

/// One entry of a palette.
struct NamedColour {
    std::string_view name;
    Colour colour;
};

using Palette = std::vector<NamedColour>;

/// The palette of that exact name, in its order; empty when there is none.
Palette paletteNamed(std::string_view name);

} // namespace velmora
