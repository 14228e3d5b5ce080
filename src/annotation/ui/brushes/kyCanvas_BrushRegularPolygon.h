#pragma once

#include "annotation/ui/brushes/BoxBrush.h"

namespace velmora::older {

/// Draws a regular polygon inscribed in a square.
class kyCanvas_BrushRegularPolygon : public BoxBrush {
public:
    using BoxBrush::BoxBrush;

    std::vector<std::string_view> propertiesToSave() const override;
    /// Draws the object's present number of sides.
    void drawRegularPolygon();

protected:
    void draw(const kyCanvas_InteractionInstance& interaction) override;
};

} // namespace velmora::older
