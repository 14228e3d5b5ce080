#pragma once

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

namespace velmora {

/// Whether a bitmap is moved onto whole device pixels; `Auto` does so when it is shown at its own size.
enum class PixelSnapping { Auto, Never, Always };
TEXT_ENUM(PixelSnapping, "auto", "never", "always")

/// Shows a `BitmapData`, one unit to the pixel. It is hit anywhere in its box.
class Bitmap : public DisplayObject {
    REFLECTED(Bitmap, DisplayObject)

public:
    explicit Bitmap(const Ref<BitmapData>& bitmapData = nullptr, PixelSnapping pixelSnapping = PixelSnapping::Auto,
                    bool smoothing = false);
    ~Bitmap() override;

    const Ref<BitmapData>& bitmapData() const { return bitmapData_; }
    void setBitmapData(const Ref<BitmapData>& bitmapData);
    PixelSnapping pixelSnapping() const { return pixelSnapping_; }
    void setPixelSnapping(PixelSnapping snapping);
    /// Whether enlarged pixels are blended; a reduced bitmap always is.
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool smoothing);

protected:
    std::optional<Rectangle> contentBounds() const override;
    void paintContent(QPainter& painter) const override;

private:
    friend class BitmapData;

    Ref<BitmapData> bitmapData_;
    PixelSnapping pixelSnapping_;
    bool smoothing_;
};

} // namespace velmora
