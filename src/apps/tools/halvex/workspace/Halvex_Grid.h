#pragma once

#include "core/display/grids/GridLined1.h"

namespace velmora {

class Halvex;

/// The lined square grid of a counting tool's workspace. Whenever it snaps or places an element it writes the
/// element's column and row into the element, so that `gridX` and `gridY` name the crossing it was last put on.
class Halvex_Grid : public GridLined1 {
    REFLECTED(Halvex_Grid, GridLined1)

public:
    Ref<Halvex> toolTarget() const { return toolTarget_; }
    void setToolTarget(const Ref<Halvex>& root) { toolTarget_ = root; }

    /// Only elements snap; anything else gets an empty result and stays where it is.
    SnapResult snapObjectToGrid(const Ref<DisplayObject>& obj) override;
    /// Does not keep the object inside the grid.
    void placeObjectByGridCoordinates(const Ref<DisplayObject>& obj, double gridX, double gridY) override;

private:
    Weak<Halvex> toolTarget_;
};

} // namespace velmora
