/*
 * Shows a `BitmapData` and keeps itself listed in that data's `viewers_`, so that a change to the
 * pixels comes back here as `invalidateContent`. The list holds bare pointers, so the setter and
 * the destructor both take the bitmap off it before they let the data go. Painting reads the
 * shared pixels directly and chooses the smoothing from the painter's scale.
 */
#include "platform/display/Bitmap.h"

#include "platform/display/qt/Pixels.h"

#include <QPainter>

namespace velmora {

DESCRIBE(Bitmap)
{
    info.property("bitmapData", &Bitmap::bitmapData, &Bitmap::setBitmapData);
    info.property("pixelSnapping", &Bitmap::pixelSnapping, &Bitmap::setPixelSnapping);
    info.property("smoothing", &Bitmap::smoothing, &Bitmap::setSmoothing);
}

Bitmap::Bitmap(const Ref<BitmapData>& bitmapData, PixelSnapping pixelSnapping, bool smoothing)
    : pixelSnapping_(pixelSnapping), smoothing_(smoothing)
{
    setBitmapData(bitmapData);
}

Bitmap::~Bitmap()
{
    if (bitmapData_)
        bitmapData_->viewers_.erase(this);
}

void Bitmap::setBitmapData(const Ref<BitmapData>& bitmapData)
{
    if (bitmapData_ == bitmapData)
        return;
    if (bitmapData_)
        bitmapData_->viewers_.erase(this);
    bitmapData_ = bitmapData;
    if (bitmapData_)
        bitmapData_->viewers_.insert(this);
    invalidateContent();
}

void Bitmap::setPixelSnapping(PixelSnapping snapping)
{
    if (std::exchange(pixelSnapping_, snapping) != snapping)
        invalidateContent();
}

void Bitmap::setSmoothing(bool smoothing)
{
    if (std::exchange(smoothing_, smoothing) != smoothing)
        invalidateContent();
}

std::optional<Rectangle> Bitmap::contentBounds() const
{
    // `paintContent` uses `bitmapData_` unchecked, so it relies on not being called when this
    // reports no content.
    if (!bitmapData_ || bitmapData_->width() == 0)
        return std::nullopt;
    return bitmapData_->rect();
}

void Bitmap::paintContent(QPainter& painter) const
{
    const QTransform& view = painter.transform();
    // The longer of the two transformed unit axes. At 0.5 across and 0.25 down it is 0.5, which is
    // below 1, so the picture is smoothed even with `smoothing_` off.
    const double scale = max(std::hypot(view.m11(), view.m12()), std::hypot(view.m21(), view.m22()));
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smoothing_ || scale < 1);
    painter.drawImage(QRectF(0, 0, bitmapData_->width(), bitmapData_->height()),
                      bitmapData_->pixels()->reducedFor(scale));
}

} // namespace velmora
