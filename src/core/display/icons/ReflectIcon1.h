#pragma once

#include "core/display/icons/SymmetryIcon.h"

namespace velmora {

/// What a reflect icon shows beyond its axis.
enum class ReflectedFigure { Arrow, Isosceles, Right };
TEXT_ENUM(ReflectedFigure, "arrow", "isosceles", "right")

/// A curved arrow jumping over a dashed axis from left to right.
class ReflectIcon1 : public SymmetryIcon {
    REFLECTED(ReflectIcon1, SymmetryIcon)

public:
    void draw() override;

    ReflectedFigure preferredTriangle() const { return preferredTriangle_; }
    void setPreferredTriangle(ReflectedFigure value) { preferredTriangle_ = value; }

private:
    void drawArrow();

    ReflectedFigure preferredTriangle_ = ReflectedFigure::Arrow;
};

} // namespace velmora
