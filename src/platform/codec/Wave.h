#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace velmora {

/// The sound in a WAV file of 16-bit PCM.
struct Wave {
    int channels = 0;
    int sampleRate = 0;
    std::span<const std::uint8_t> samples; ///< Points into the file.

    /// None for any other kind of file.
    static std::optional<Wave> parse(std::span<const std::uint8_t> file);
};

} // namespace velmora
