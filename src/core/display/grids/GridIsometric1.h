#pragma once

#include "core/display/grids/GridRectangular1.h"

namespace velmora {

/// A grid of dots whose odd rows are shifted by half a cell; it snaps to half cells across.
class GridIsometric1 : public GridRectangular1 {
    REFLECTED(GridIsometric1, GridRectangular1)

public:
    void draw() override;

    double maxGridX() const override;
    double maxGridY() const override;
    double getGridX(double targetX) const override;
    double getGridY(double targetY) const override;
    GridPoint getClosestPointTo(double targetX, double targetY, const Ref<DisplayObject>& obj = nullptr) const override;

protected:
    void setEffectiveDimensions() override;

private:
    std::size_t dotsNeeded() const;
    void layOutDots();
};

} // namespace velmora
