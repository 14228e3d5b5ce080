#pragma once

#include "platform/geom/Matrix.h"
#include "platform/object/Class.h"

#include <memory>
#include <unordered_set>

namespace velmora {

class Bitmap;
class DisplayObject;
class Pixels;

/// A grid of pixels. Copies share their memory until one of them is changed.
class BitmapData : public Object {
    REFLECTED(BitmapData, Object)

public:
    /// `fillColor` is 0xAARRGGBB. A size that is not positive, or far too large, gives a bitmap of 0 × 0.
    BitmapData(int width, int height, bool transparent = true, std::uint32_t fillColor = 0xFFFFFFFF);
    explicit BitmapData(std::shared_ptr<const Pixels> pixels);

    int width() const;
    int height() const;
    Rectangle rect() const;
    bool transparent() const;
    Ref<BitmapData> clone() const;

    /// 0 outside the bitmap. The 32-bit forms are 0xAARRGGBB.
    Colour getPixel(int x, int y) const;
    std::uint32_t getPixel32(int x, int y) const;
    void setPixel32(int x, int y, std::uint32_t argb);
    void fillRect(const Rectangle& area, std::uint32_t argb);
    /// Paints the object and its children over the pixels. `matrix` takes the place of the object's own position,
    /// scale and rotation; its own alpha, visibility and mask are passed over too.
    void draw(const Ref<DisplayObject>& source, const Matrix& matrix = {});

    /// For the platform's painters and codecs.
    const std::shared_ptr<const Pixels>& pixels() const { return pixels_; }

private:
    friend class Bitmap;

    template <class Change>
    void change(Change work);

    std::shared_ptr<const Pixels> pixels_;
    std::unordered_set<Bitmap*> viewers_;
};

} // namespace velmora
