#pragma once

#include "annotation/ui/brushes/BoxBrush.h"

namespace velmora {
class GridLined1;
}

namespace velmora::older {

/// Draws a rectangle divided into equal cells, and places the editor's column and row steppers on it.
class kyCanvas_BrushGrid : public BoxBrush {
public:
    using BoxBrush::BoxBrush;

    std::vector<std::string_view> propertiesToSave() const override;

protected:
    void draw(const kyCanvas_InteractionInstance& interaction) override;

private:
    void placeSteppers(const GridLined1& grid) const;
};

} // namespace velmora::older
