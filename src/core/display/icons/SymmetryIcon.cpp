/*
 * Builds the triangles and the axis that symmetry icons have in common, all as parts laid out from
 * the current draw size. drawTriangles clears the parts and drawAxis adds to them, so the axis
 * must be drawn after the triangles or it is removed again.
 */
#include "core/display/icons/SymmetryIcon.h"

#include "core/display/shapes/DropDashLineSegment1.h"
#include "core/display/shapes/Triangle1.h"
#include "core/display/shapes/TriangleRight1.h"

namespace velmora {

DESCRIBE(SymmetryIcon)
{
    info.field("gutterPercent", &SymmetryIcon::gutterPercent_);
    info.field("marginPercent", &SymmetryIcon::marginPercent_);
    info.field("makeLineSolid", &SymmetryIcon::makeLineSolid_);
    info.field("beforeOutline", &SymmetryIcon::beforeOutline_);
    info.field("afterOutline", &SymmetryIcon::afterOutline_);
    info.field("lineThickness", &SymmetryIcon::lineThickness_);
    info.field("lineColour", &SymmetryIcon::lineColour_);
    info.field("beforeFill", &SymmetryIcon::beforeFill_);
    info.field("afterFill", &SymmetryIcon::afterFill_);
}

void SymmetryIcon::construct()
{
    Super::construct();
    setOutlineThickness(1);
}

void SymmetryIcon::drawTriangles(bool showBefore, TriangleKind after)
{
    // NaN marks an unset colour. The outline colour is stored here, so later draws keep it even if
    // the outline colour changes.
    if (isnan(beforeOutline_))
        beforeOutline_ = outlineColour();
    if (isnan(afterOutline_))
        afterOutline_ = outlineColour();
    parts_.removeAll();

    Bag beforeBag = triangleBag(0, beforeFill_).with({{"hypotenuseQuadrant", 2}});
    // A hidden triangle is still created, fully transparent, so triangleBefore_ refers to a part
    // either way.
    beforeBag.setAll(showBefore ? outlineBag(beforeOutline_) : Bag{{"alpha", 0}});
    triangleBefore_ = parts_.add<TriangleRight1>(this, beforeBag);

    // At width 100 with the default gutter and line this is 50 + 10 + 1 = 61. The triangle is 39
    // wide, so it ends exactly at the right edge.
    const double afterLeft = drawWidth() / 2 + gutterPercent_ * drawWidth() + lineThickness_;
    const Bag afterBag = triangleBag(afterLeft, afterFill_).with(outlineBag(afterOutline_));
    if (after == TriangleKind::Isosceles)
        triangleAfter_ = parts_.add<Triangle1>(this, afterBag.with({{"triangleDirection", ShapeDirection::Right}}));
    else
        triangleAfter_ = parts_.add<TriangleRight1>(this, afterBag);
}

void SymmetryIcon::drawAxis()
{
    const double h = drawHeight();
    // Gaps are at least 3: height 100 gives 3, height 200 gives 4.
    const double space = makeLineSolid_ ? 0 : max(3, round(h / 50));
    // Runs upwards from the bottom edge, hence the negative height, and one gap past the top. A
    // solid line is a single dash of full height with no gap.
    lineOfSymmetry_ = parts_.add<DropDashLineSegment1>(this, {{"x", drawWidth() / 2},
                                                              {"y", h},
                                                              {"drawWidth", 0},
                                                              {"drawHeight", -(h + space)},
                                                              {"dashSize", makeLineSolid_ ? h : space},
                                                              {"spaceSize", space},
                                                              {"outlineThickness", lineThickness_},
                                                              {"outlineColour", lineColour_}});
}

Bag SymmetryIcon::triangleBag(double left, Colour fill) const
{
    // The margin is a share of the height and is taken off at top and bottom: height 100 leaves
    // 80.
    const double margin = marginPercent_ * drawHeight();
    return {{"x", left},
            {"y", margin},
            {"drawWidth", drawWidth() / 2 - gutterPercent_ * drawWidth() - lineThickness_},
            {"drawHeight", drawHeight() - 2 * margin},
            {"fillColour", fill}};
}

Bag SymmetryIcon::outlineBag(double colour) const
{
    // The triangles use the icon's outline thickness; lineThickness_ belongs to the axis.
    return {{"lineStyleArrayInit", {{"thickness", outlineThickness()}, {"color", colour}, {"joints", "miter"}}}};
}

} // namespace velmora
