/*
 * Declares a globe icon assembled from child shapes. The references to lines, label and arrow are
 * reassigned by each draw, so they should be fetched again after one; the circle is the same
 * object throughout.
 */
#pragma once

#include "core/display/DrawPrimitive1.h"
#include "core/display/icons/IconParts.h"

namespace velmora {

class Arc1;
class Arrow1;
class Circle1;
class ColourScheme1;
class LineSegment1;
class TextField1;

/// A globe with "www" over its middle.
class wwwIcon1 : public DrawPrimitive1 {
    REFLECTED(wwwIcon1, DrawPrimitive1)

public:
    void construct() override;
    void draw() override;

    bool showArrow() const { return showArrow_; }
    void setShowArrow(bool value) { showArrow_ = value; }
    Ref<ColourScheme1> colourScheme() const { return colourScheme_; }
    // Must not be null when draw runs, as the line, fill and label colours are read from it. The
    // new colours show at the next draw.
    void setColourScheme(const Ref<ColourScheme1>& value) { colourScheme_ = value; }

    Ref<Circle1> circle() const { return circle_; }
    Ref<LineSegment1> middleLineTop() const { return middleLineTop_; }
    Ref<LineSegment1> middleLineBottom() const { return middleLineBottom_; }
    Ref<Arc1> horizArc1() const { return horizArc1_; }
    Ref<Arc1> horizArc2() const { return horizArc2_; }
    // vertArc1 and vertArc1b are the upper and lower pieces of the left curve; vertArc2 and
    // vertArc2b are those of the right.
    Ref<Arc1> vertArc1() const { return vertArc1_; }
    Ref<Arc1> vertArc1b() const { return vertArc1b_; }
    Ref<Arc1> vertArc2() const { return vertArc2_; }
    Ref<Arc1> vertArc2b() const { return vertArc2b_; }
    Ref<TextField1> label() const { return label_; }
    // Null after a draw with showArrow_ off.
    Ref<Arrow1> arrow() const { return arrow_; }

private:
    double globeRadius() const;
    Point globeCentre() const;
    Bag lineBag() const;
    // `side` is -1 for the top pole and 1 for the bottom one.
    Ref<LineSegment1> addMeridianStub(double side);
    // The centre is an offset from the globe's centre in globe radii, with y pointing down; the
    // angles are in degrees.
    Ref<Arc1> addArc(Point centreInRadii, double from, double to);
    void addLabel();

    bool showArrow_ = false;
    Ref<ColourScheme1> colourScheme_;
    Ref<Circle1> circle_;
    Ref<LineSegment1> middleLineTop_;
    Ref<LineSegment1> middleLineBottom_;
    Ref<Arc1> horizArc1_;
    Ref<Arc1> horizArc2_;
    Ref<Arc1> vertArc1_;
    Ref<Arc1> vertArc1b_;
    Ref<Arc1> vertArc2_;
    Ref<Arc1> vertArc2b_;
    Ref<TextField1> label_;
    Ref<Arrow1> arrow_;
    IconParts parts_;
};

} // namespace velmora
