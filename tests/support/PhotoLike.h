#pragma once

#include "platform/display/BitmapData.h"

#include <algorithm>
#include <cmath>

namespace velmora {

/// An opaque picture like a photo: colour that changes smoothly across it, with a little grain.
inline Ref<BitmapData> photoLikeGradient(int width, int height)
{
    const auto pixels = make<BitmapData>(width, height, false);
    std::uint32_t grain = 12345;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            grain = grain * 1103515245 + 12345;
            const int jitter = static_cast<int>((grain >> 16) % 5) - 2;
            const double across = static_cast<double>(x) / width;
            const double down = static_cast<double>(y) / height;
            const auto channel = [jitter](double value) {
                return static_cast<std::uint32_t>(std::clamp(static_cast<int>(value) + jitter, 0, 255));
            };
            const std::uint32_t red = channel(60 + 150 * across + 20 * std::sin(9 * down));
            const std::uint32_t green = channel(90 + 100 * down + 30 * std::sin(7 * across + 3 * down));
            const std::uint32_t blue = channel(200 - 120 * across * down);
            pixels->setPixel32(x, y, 0xFF000000 | red << 16 | green << 8 | blue);
        }
    }
    return pixels;
}

} // namespace velmora
