#pragma once

#include "core/display/DrawPrimitive1.h"
#include "core/display/icons/IconParts.h"

namespace velmora {

class DrawPrimitive1;
class DropDashLineSegment1;
class TriangleRight1;

/// What the reflect and flip icons share: a triangle on either side of a dashed vertical axis.
class SymmetryIcon : public DrawPrimitive1 {
    REFLECTED(SymmetryIcon, DrawPrimitive1)

public:
    void construct() override;

    double gutterPercent() const { return gutterPercent_; }
    void setGutterPercent(double value) { gutterPercent_ = value; }
    double marginPercent() const { return marginPercent_; }
    void setMarginPercent(double value) { marginPercent_ = value; }
    bool makeLineSolid() const { return makeLineSolid_; }
    void setMakeLineSolid(bool value) { makeLineSolid_ = value; }
    /// A colour; while unset, a draw fills in the outline colour.
    double beforeOutline() const { return beforeOutline_; }
    void setBeforeOutline(double value) { beforeOutline_ = value; }
    /// A colour; while unset, a draw fills in the outline colour.
    double afterOutline() const { return afterOutline_; }
    void setAfterOutline(double value) { afterOutline_ = value; }
    double lineThickness() const { return lineThickness_; }
    void setLineThickness(double value) { lineThickness_ = value; }
    /// A colour; black while unset.
    double lineColour() const { return lineColour_; }
    void setLineColour(double value) { lineColour_ = value; }
    Colour beforeFill() const { return beforeFill_; }
    void setBeforeFill(Colour value) { beforeFill_ = value; }
    Colour afterFill() const { return afterFill_; }
    void setAfterFill(Colour value) { afterFill_ = value; }

    Ref<TriangleRight1> triangleBefore() const { return triangleBefore_; }
    Ref<DrawPrimitive1> triangleAfter() const { return triangleAfter_; }
    Ref<DropDashLineSegment1> lineOfSymmetry() const { return lineOfSymmetry_; }

protected:
    enum class TriangleKind { Right, Isosceles };

    /// Replaces all parts by the two triangles.
    void drawTriangles(bool showBefore, TriangleKind after);
    void drawAxis();
    IconParts& parts() { return parts_; }

private:
    Bag triangleBag(double left, Colour fill) const;
    Bag outlineBag(double colour) const;

    double gutterPercent_ = 0.1;
    double marginPercent_ = 0.1;
    bool makeLineSolid_ = false;
    double beforeOutline_ = NaN;
    double afterOutline_ = NaN;
    double lineThickness_ = 1;
    double lineColour_ = NaN;
    Colour beforeFill_ = 0x0000FF;
    Colour afterFill_ = 0x0000FF;
    Ref<TriangleRight1> triangleBefore_;
    Ref<DrawPrimitive1> triangleAfter_;
    Ref<DropDashLineSegment1> lineOfSymmetry_;
    IconParts parts_;
};

} // namespace velmora
