#pragma once

#include "platform/object/Point.h"
#include "platform/object/Ref.h"

#include <string>

namespace velmora {

class BitmapData;

/// A packaged vector drawing, such as `SvgAsset("money/cents25.svg")`. Using one that is missing or broken throws.
class SvgAsset {
public:
    explicit SvgAsset(std::string name) : name_(std::move(name)) {}

    /// The width and height of its view box.
    Point size() const;
    /// The drawing stretched over a new transparent bitmap of that many pixels.
    Ref<BitmapData> rasterise(int width, int height) const;

private:
    std::string name_;
};

} // namespace velmora
