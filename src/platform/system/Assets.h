#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace velmora {

/// The files built into the program: all of the `assets` folder, named by their path in it ("sounds/pop.wav"), and
/// the fonts ("fonts/LiberationSans-Regular.ttf", "-Bold", "-Italic", "-BoldItalic"; likewise "LiberationSerif").
class Assets {
public:
    static bool exists(std::string_view name);

    /// The asset's content, which lasts as long as the process; empty if there is no such asset.
    static std::span<const std::uint8_t> bytes(std::string_view name);
};

} // namespace velmora
