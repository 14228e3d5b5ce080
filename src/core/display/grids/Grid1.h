#pragma once

#include "core/display/DrawPrimitive1.h"

namespace velmora {

/// A point of a grid. What a kind of grid does not work out stays unset.
struct GridPoint {
    double x = NaN;
    double y = NaN;
    double gridX = NaN;
    double gridY = NaN;
    /// The nearest lattice point, inside the grid or not.
    double rawGridX = NaN;
    double rawGridY = NaN;
    /// The target itself, in cells.
    double realRawGridX = NaN;
    double realRawGridY = NaN;
};

/// The outcome of snapping one object.
struct SnapResult {
    bool hadChange = false;
    GridPoint newPoint;
};

/// The base of the grids: offsets, a snap to whole pixels, and the hooks for snapping and labels.
class Grid1 : public DrawPrimitive1 {
    REFLECTED(Grid1, DrawPrimitive1)

public:
    double xOffset() const { return xOffset_; }
    void setXOffset(double value) { xOffset_ = value; }
    double yOffset() const { return yOffset_; }
    void setYOffset(double value) { yOffset_ = value; }
    Ref<Sprite> gridLabelLayer() const { return gridLabelLayer_; }
    void setGridLabelLayer(const Ref<Sprite>& value) { gridLabelLayer_ = value; }
    bool showGridLabels() const { return showGridLabels_; }
    void setShowGridLabels(bool value) { showGridLabels_ = value; }

    virtual GridPoint getClosestPointTo(double targetX, double targetY, const Ref<DisplayObject>& obj = nullptr) const;
    virtual SnapResult snapObjectToGrid(const Ref<DisplayObject>& obj);
    virtual void snapAllObjectsToGrid();
    virtual double getGridHeight() const;
    virtual double getGridWidth() const;
    virtual void updateGridLabels(bool newValue);

private:
    double xOffset_ = 0;
    double yOffset_ = 0;
    Ref<Sprite> gridLabelLayer_;
    bool showGridLabels_ = false;
};

} // namespace velmora
