/*
 * Builds two opposite kinds of picture from nothing but a size: one of smooth colour with noise,
 * and one of flat areas with sharp-edged words.
 */
#pragma once

#include "platform/display/BitmapData.h"
#include "platform/text/TextField.h"

#include <algorithm>
#include <cmath>

namespace velmora {

/// An opaque picture like a photo: colour that changes smoothly across it, with a little grain.
inline Ref<BitmapData> photoLikeGradient(int width, int height)
{
    const auto pixels = make<BitmapData>(width, height, false);
    // The fixed seed gives the same grain on every call, so results for one size can be compared
    // between runs.
    std::uint32_t grain = 12345;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            grain = grain * 1103515245 + 12345;
            // The high bits are taken because the low bits of such a generator repeat after a few
            // steps. The remainder, 0 to 4, becomes -2 to 2, and one value shifts all three
            // channels of the pixel.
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

/// An opaque picture like a screenshot of a page: bars of colour, and black and coloured words on white.
inline Ref<BitmapData> screenshotLike(int width, int height)
{
    constexpr Colour INK[] = {0x000000, 0xC00000, 0x0040C0, 0x008000};
    constexpr double TITLE_BAR = 56;
    constexpr double SIDE_BAR = 220;
    constexpr double LABEL_WIDTH = 360;
    constexpr double LINE = 36;
    const auto pixels = make<BitmapData>(width, height, false, 0xFFFFFFFF);
    pixels->fillRect({0, 0, static_cast<double>(width), TITLE_BAR}, 0xFF2D5FA8);
    pixels->fillRect({0, TITLE_BAR, SIDE_BAR, height - TITLE_BAR}, 0xFFE8E8E8);
    const auto field = make<TextField>();
    field->setBoxSize(LABEL_WIDTH, LINE);
    field->setText("Count the tiles: 3 + 4 = 7, 25¢");
    std::size_t label = 0;
    // Rows start at y 74, and a label is drawn only where it fits whole. At width 1000 the labels
    // of a row begin at x 240 and 620; at 600 or less there are none.
    for (double y = TITLE_BAR + LINE / 2; y + LINE < height; y += LINE) {
        for (double x = SIDE_BAR + 20; x + LABEL_WIDTH < width; x += LABEL_WIDTH + 20) {
            field->setTextColor(INK[label++ % std::size(INK)]);
            pixels->draw(field, Matrix::translation(x, y));
        }
    }
    return pixels;
}

} // namespace velmora
