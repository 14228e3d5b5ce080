/*
 * Works out colour changes in doubles and makes bytes only at the end. A chain built by then() is
 * neither rounded nor clamped, so an offset may pass beyond 0 to 255 midway; color() and apply()
 * bring it back through one helper.
 */
#include "platform/geom/ColorTransform.h"

namespace velmora {

namespace {

std::uint32_t toChannel(double value)
{
    // Clamping comes first, so the sum stays between 0.5 and 255.5 and cutting off its fraction
    // rounds to nearest: 127.5 gives 128, 300 gives 255.
    return toUint(clamp(value, 0, 255) + 0.5);
}

} // namespace

Colour ColorTransform::color() const
{
    return toChannel(redOffset) << 16 | toChannel(greenOffset) << 8 | toChannel(blueOffset);
}

void ColorTransform::setColor(Colour colour)
{
    redMultiplier = greenMultiplier = blueMultiplier = 0;
    redOffset = colour >> 16 & 0xFF;
    greenOffset = colour >> 8 & 0xFF;
    blueOffset = colour & 0xFF;
}

ColorTransform ColorTransform::then(const ColorTransform& next) const
{
    // An earlier offset is scaled by the later multiplier: 100 followed by × 0.5 + 10 gives 60.
    return {redMultiplier * next.redMultiplier,
            greenMultiplier * next.greenMultiplier,
            blueMultiplier * next.blueMultiplier,
            alphaMultiplier * next.alphaMultiplier,
            redOffset * next.redMultiplier + next.redOffset,
            greenOffset * next.greenMultiplier + next.greenOffset,
            blueOffset * next.blueMultiplier + next.blueOffset,
            alphaOffset * next.alphaMultiplier + next.alphaOffset};
}

std::uint32_t ColorTransform::apply(std::uint32_t argb) const
{
    const auto channel = [argb](int shift, double multiplier, double offset) {
        // The result is clamped before it is shifted, so no channel spills into its neighbour.
        return toChannel((argb >> shift & 0xFF) * multiplier + offset) << shift;
    };
    return channel(24, alphaMultiplier, alphaOffset) | channel(16, redMultiplier, redOffset) |
           channel(8, greenMultiplier, greenOffset) | channel(0, blueMultiplier, blueOffset);
}

bool ColorTransform::onlyFades() const
{
    // The other seven fields must equal their defaults exactly; the identity passes too.
    return *this == ColorTransform{.alphaMultiplier = alphaMultiplier};
}

} // namespace velmora
