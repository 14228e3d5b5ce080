#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace velmora {

/// One file that the build has put into the program.
struct EmbeddedAsset {
    std::string_view name;
    const std::uint8_t* begin;
    const std::uint8_t* end;
};

/// Defined in the source that cmake/Assets.cmake generates.
std::span<const EmbeddedAsset> embeddedAssets();

} // namespace velmora
