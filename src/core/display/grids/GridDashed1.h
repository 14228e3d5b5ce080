#pragma once

#include "core/display/grids/GridRectangular1.h"

namespace velmora {

/// A rectangular grid shown as dashes: the picture of one cell, repeated.
class GridDashed1 : public GridRectangular1 {
    REFLECTED(GridDashed1, GridRectangular1)

public:
    void draw() override;

    double dashesPerCell() const { return dashesPerCell_; }
    void setDashesPerCell(double value) { dashesPerCell_ = value; }

private:
    Ref<Sprite> makeCellPicture() const;

    double dashesPerCell_ = 3;
};

} // namespace velmora
