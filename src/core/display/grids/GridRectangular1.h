#pragma once

#include "core/display/grids/Grid1.h"

namespace velmora {

/// An invisible grid of rectangular cells. It must be drawn once before it counts or snaps.
class GridRectangular1 : public Grid1 {
    REFLECTED(GridRectangular1, Grid1)

public:
    void construct() override;
    void draw() override;

    double cellWidth() const { return cellWidth_; }
    void setCellWidth(double value) { cellWidth_ = value; }
    double cellHeight() const { return cellHeight_; }
    void setCellHeight(double value) { cellHeight_ = value; }
    bool showPartialCells() const { return showPartialCells_; }
    void setShowPartialCells(bool value) { showPartialCells_ = value; }
    /// The right limit of the grid as last drawn.
    double effectiveWidth() const { return effectiveWidth_; }
    void setEffectiveWidth(double value) { effectiveWidth_ = value; }
    /// The bottom limit of the grid as last drawn.
    double effectiveHeight() const { return effectiveHeight_; }
    void setEffectiveHeight(double value) { effectiveHeight_ = value; }

    /// The number of whole cells across.
    virtual double maxGridX() const;
    /// The number of whole cells down.
    virtual double maxGridY() const;
    /// The fractional column of a coordinate.
    virtual double getGridX(double targetX) const;
    /// The fractional row of a coordinate.
    virtual double getGridY(double targetY) const;
    /// The coordinate of a column, to a twentieth of a pixel.
    double getClosestX(double gridX) const;
    /// The coordinate of a row, to a twentieth of a pixel.
    double getClosestY(double gridY) const;
    /// The nearest top-left corner of a whole cell.
    GridPoint getClosestPointTo(double targetX, double targetY, const Ref<DisplayObject>& obj = nullptr) const override;
    /// Does not keep the object inside the grid.
    virtual void placeObjectByGridCoordinates(const Ref<DisplayObject>& obj, double gridX, double gridY);
    double getGridHeight() const override;
    double getGridWidth() const override;
    std::string toString() const override;
    /// The offset, as many whole steps as fit in the rest of the size, and room for the last line.
    double effectiveSize(double size, double offset, double step) const;

protected:
    virtual void setEffectiveDimensions();
    /// Whether the cells have a real size and there is an end to them.
    bool hasDrawableCells() const;

private:
    double cellWidth_ = 25;
    double cellHeight_ = 25;
    bool showPartialCells_ = false;
    double effectiveWidth_ = NaN;
    double effectiveHeight_ = NaN;
};

} // namespace velmora
