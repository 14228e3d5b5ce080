#pragma once

#include "core/display/grids/GridRectangular1.h"

namespace velmora {

/// A rectangular grid shown as lines.
class GridLined1 : public GridRectangular1 {
    REFLECTED(GridLined1, GridRectangular1)

public:
    void construct() override;
    void draw() override;

private:
    void drawLines();
};

} // namespace velmora
