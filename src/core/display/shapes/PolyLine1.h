#pragma once

#include "core/display/Draw1.h"

namespace velmora {

/// A path from a start point through a list of points.
class PolyLine1 : public Draw1 {
    REFLECTED(PolyLine1, Draw1)

public:
    void construct() override;
    const PropertyNames& instanceProperties() const override;
    void draw() override;

    /// x1, y1, x2, y2 and so on; a draw rounds them to twentieths of a pixel.
    const std::vector<double>& destinationArray() const { return destinationArray_; }
    void setDestinationArray(const std::vector<double>& value) { destinationArray_ = value; }
    double initialX() const { return initialX_; }
    void setInitialX(double value) { initialX_ = value; }
    double initialY() const { return initialY_; }
    void setInitialY(double value) { initialY_ = value; }
    unsigned numberOfSides() const { return numberOfSides_; }
    void setNumberOfSides(unsigned value) { numberOfSides_ = value; }
    /// Draws the path mirrored about x = 0; the stored points stay.
    bool reflectVertical() const { return reflectVertical_; }
    void setReflectVertical(bool value) { reflectVertical_ = value; }
    /// Draws the path mirrored about y = 0; the stored points stay.
    bool reflectHorizontal() const { return reflectHorizontal_; }
    void setReflectHorizontal(bool value) { reflectHorizontal_ = value; }
    /// The start and every destination, as last drawn.
    const std::vector<Point>& vertexArray() const { return vertexArray_; }

    std::vector<Point> midpointArray() const;
    /// The point `divisor` of the way between two vertices. Indexes wrap at `numberOfSides`.
    Point dividingPointOf(unsigned index1, unsigned index2, double divisor = 0.5) const;
    /// Mirrors the stored points about a vertical line.
    void reflectVertically(double reflectX = 0);
    /// Mirrors the stored points about a horizontal line.
    void reflectHorizontally(double reflectY = 0);

private:
    Point vertex(unsigned index) const;
    void mirrorDestinations(std::size_t axis, double about);

    std::vector<double> destinationArray_;
    double initialX_ = 0;
    double initialY_ = 0;
    unsigned numberOfSides_ = 0;
    bool reflectVertical_ = false;
    bool reflectHorizontal_ = false;
    std::vector<Point> vertexArray_;
};

} // namespace velmora
