#pragma once

#include "platform/object/Point.h"

#include <initializer_list>

namespace velmora {

class Graphics;

/// Draws figures given in design coordinates: the design point (u, v) lands at origin + (u × scale.x, v × scale.y).
class Pen {
public:
    /// One piece of a path: `{x, y}` is a straight line there, `{x, y, viaX, viaY}` a quadratic curve.
    struct Step {
        Step(double x, double y) : end{x, y} {}
        Step(double x, double y, double viaX, double viaY) : end{x, y}, via{viaX, viaY}, curved(true) {}

        Point end;
        Point via;
        bool curved = false;
    };

    explicit Pen(Graphics& graphics, Point scale = {1, 1}, Point origin = {})
        : graphics_(graphics), scale_(scale), origin_(origin)
    {}

    Point map(Point design) const { return origin_ + Point{design.x * scale_.x, design.y * scale_.y}; }

    void line(Point from, Point to) const;
    /// Starts a new outline at the first point and follows the other steps.
    void path(std::initializer_list<Step> steps) const;
    /// A path that ends with a straight line back to its first point.
    void polygon(std::initializer_list<Step> steps) const;

private:
    void moveTo(Point design) const;
    void follow(const Step& step) const;

    Graphics& graphics_;
    Point scale_;
    Point origin_;
};

} // namespace velmora
