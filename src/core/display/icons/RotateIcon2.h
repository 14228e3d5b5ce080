/*
 * Declares an arc that gains its heads by overriding drawArc, the step the base draw runs between
 * opening and closing the drawing. Radius and angles stay with the base class.
 */
#pragma once

#include "core/display/icons/IconParts.h"
#include "core/display/shapes/Arc1.h"

namespace velmora {

class LineSegment1;

/// An arc with a head at each end. The heads do not turn with the angles.
class RotateIcon2 : public Arc1 {
    REFLECTED(RotateIcon2, Arc1)

public:
    void construct() override;

    double arrowWidth() const { return arrowWidth_; }
    void setArrowWidth(double value) { arrowWidth_ = value; }
    double arrowHeight() const { return arrowHeight_; }
    void setArrowHeight(double value) { arrowHeight_ = value; }

    // The four barbs are replaced on each draw, so fetch them again afterwards.
    Ref<LineSegment1> startLine1() const { return startLine1_; }
    Ref<LineSegment1> startLine2() const { return startLine2_; }
    Ref<LineSegment1> endLine1() const { return endLine1_; }
    Ref<LineSegment1> endLine2() const { return endLine2_; }

protected:
    void drawArc() override;

private:
    // `reach` is a signed offset from `tip`; negative values point left or up.
    Ref<LineSegment1> addBarb(Point tip, Point reach);

    double arrowWidth_ = 6;
    // Full spread of a head: 12 puts its barbs 6 to either side.
    double arrowHeight_ = 12;
    Ref<LineSegment1> startLine1_;
    Ref<LineSegment1> startLine2_;
    Ref<LineSegment1> endLine1_;
    Ref<LineSegment1> endLine2_;
    IconParts parts_;
};

} // namespace velmora
