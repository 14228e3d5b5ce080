#pragma once

#include "core/display/StyledSprite.h"
#include "core/images/money/CurrencyPictures.h"
#include "platform/display/Bitmap.h"

namespace velmora {

/// Makes either library's `Draw1` the picture of one coin or note: a note is one bill width wide, and a coin keeps its
/// true size beside it. Changes show at the next `draw`.
template <class Base>
class CurrencyDrawing : public Base, public Denominations {
public:
    unsigned valueInCents() const { return valueInCents_; }
    /// Refuses a value that is no denomination.
    void setValueInCents(unsigned value)
    {
        if (valueIndex(value))
            valueInCents_ = value;
        else
            trace("WARNING: invalid valueInCents ", value);
    }
    double billWidth() const { return billWidth_; }
    void setBillWidth(double width) { billWidth_ = width; }
    /// Whether the picture's size is chosen by the width on the screen rather than by `billWidth` alone.
    bool useEffectiveScaleFactor() const { return useEffectiveScaleFactor_; }
    void setUseEffectiveScaleFactor(bool use) { useEffectiveScaleFactor_ = use; }

    /// NaN until the first draw.
    double actualWidth() const { return actualWidth_; }
    double actualHeight() const { return actualHeight_; }
    const Ref<Bitmap>& currencyImage() const { return currencyImage_; }
    ImageSize imageSize() const { return imageSize_; }

    void draw() override
    {
        const double scale = useEffectiveScaleFactor_ ? Base::getEffectiveScale(this, this->root()).scaleX : 1;
        imageSize_ = CurrencyPictures::sizeFor(valueInCents_, scale * billWidth_, smallestCoin_);
        const CurrencyPictures::Metrics metrics = CurrencyPictures::metrics(valueInCents_, imageSize_);
        actualWidth_ = billWidth_ * metrics.relativeWidth;
        actualHeight_ = actualWidth_ * metrics.actualHeight / metrics.actualWidth;

        const Ref<BitmapData> picture = CurrencyPictures::picture(valueInCents_, imageSize_);
        currencyImage_->setBitmapData(picture);
        currencyImage_->setScaleX(actualWidth_ / picture->width());
        currencyImage_->setScaleY(actualWidth_ / picture->width());
        this->addChild(currencyImage_);
    }

protected:
    explicit CurrencyDrawing(ImageSize smallestCoin) : smallestCoin_(smallestCoin) { this->setMouseChildren(false); }

    template <class Info>
    static void describeCurrency(Info& info)
    {
        using Self = CurrencyDrawing;
        info.property("valueInCents", &Self::valueInCents, &Self::setValueInCents);
        info.field("billWidth", &Self::billWidth_);
        info.field("useEffectiveScaleFactor", &Self::useEffectiveScaleFactor_);
        info.property("actualWidth", &Self::actualWidth);
        info.property("actualHeight", &Self::actualHeight);
        info.property("imageSize", &Self::imageSize);
    }

private:
    Ref<Bitmap> currencyImage_ = make<Bitmap>(nullptr, PixelSnapping::Never, true);
    unsigned valueInCents_ = LARGEST_COIN;
    double billWidth_ = 150;
    double actualWidth_ = NaN;
    double actualHeight_ = NaN;
    bool useEffectiveScaleFactor_ = true;
    ImageSize imageSize_ = ImageSize::Small;
    ImageSize smallestCoin_;
};

} // namespace velmora
