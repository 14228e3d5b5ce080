#pragma once

#include "annotation/ui/brushes/kyCanvas_Brush.h"

namespace velmora {
class Sprite;
}

namespace velmora::older {

/// Draws the triangle through the object's tail, middle and head.
class kyCanvas_BrushTriangle : public kyCanvas_Brush {
public:
    using kyCanvas_Brush::kyCanvas_Brush;

    std::vector<std::string_view> propertiesToSave() const override;
    /// Draws the visible triangle alone, on another layer.
    void drawOnRotatedLayer(Sprite& layer, const std::array<Point, 3>& corners) const;

protected:
    void draw(const kyCanvas_InteractionInstance& interaction) override;
};

} // namespace velmora::older
