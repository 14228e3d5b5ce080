#pragma once

#include "core/images/money/Denominations.h"
#include "platform/object/Value.h"

namespace velmora {

class BitmapData;

enum class ImageSize { Nano, Tiny, Smaller, Small, MedSmall, Medium, Large, Max };
TEXT_ENUM(ImageSize, "nano", "tiny", "smaller", "small", "medsmall", "medium", "large", "max")

/// The pictures of the money: seven coins in eight sizes and five notes in six. Each is rasterised from its vector
/// master on first use and shared from then on, so no size is ever missing.
class CurrencyPictures {
public:
    /// The size of a money picture in pixels, and its width beside a note's.
    struct Metrics {
        int actualWidth;
        int actualHeight;
        /// Of the picture as drawn, to the bill width.
        double relativeWidth;
    };

    static Metrics metrics(unsigned valueInCents, ImageSize size);
    /// The size that suits a value where a note is `billWidth` pixels wide on the screen. `smallestCoin` is the first
    /// size that a coin may take.
    static ImageSize sizeFor(unsigned valueInCents, double billWidth, ImageSize smallestCoin);

    /// "cents500Tiny".
    static std::string name(unsigned valueInCents, ImageSize size);
    /// Of the size in `metrics`, or a whole multiple of it on a dense screen.
    static Ref<BitmapData> picture(unsigned valueInCents, ImageSize size);
};

} // namespace velmora
