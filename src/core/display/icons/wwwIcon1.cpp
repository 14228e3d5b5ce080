/*
 * Composes a globe from child shapes and strokes nothing itself. The circle is made once in
 * construct and updated by each draw, while the lines, label and optional arrow are parts that are
 * removed and made anew. Positions and sizes derive from the globe's centre and radius, and
 * colours from the colour scheme.
 */
#include "core/display/icons/wwwIcon1.h"

#include "core/display/icons/IconFigures.h"
#include "core/display/shapes/Arc1.h"
#include "core/display/shapes/Arrow1.h"
#include "core/display/shapes/Circle1.h"
#include "core/display/shapes/LineSegment1.h"
#include "core/text/TextField1.h"
#include "core/text/TextFormat1.h"
#include "core/utils/ColourScheme1.h"

namespace velmora {
namespace {

// Radius of the circles behind the curved grid lines, in globe radii. Larger than the globe, so
// the lines bend only slightly.
constexpr double ARC_RADII = 3;
constexpr double STUB_RADII = 0.6;
constexpr double ARROW_SHARE = 0.7;

} // namespace

DESCRIBE(wwwIcon1)
{
    info.field("showArrow", &wwwIcon1::showArrow_);
    info.field("colourScheme", &wwwIcon1::colourScheme_);
}

void wwwIcon1::construct()
{
    Super::construct();
    setDrawWidth(35);
    setDrawHeight(30);
    setOutlineThickness(2);
    // draw reads its colours through this pointer, so it has to be set before the first draw.
    colourScheme_ = ColourScheme1::DARK();
    circle_ = DisplayObject1::create<Circle1>(this, {}, false);
}

void wwwIcon1::draw()
{
    const double radius = globeRadius();
    // The circle is placed by the corner of its box: at 35 by 30 the centre is (17.5, 15) and the
    // radius 13, giving (4.5, 2).
    circle_->setProps(lineBag().with({{"x", globeCentre().x - radius},
                                      {"y", globeCentre().y - radius},
                                      {"radius", radius},
                                      {"fillColour", colourScheme_->textColour()}}));

    parts_.removeAll();
    middleLineTop_ = addMeridianStub(-1);
    // The centre lies 3.5 radii below the globe's and the arc has radius 3, so its top passes half
    // a radius below the middle.
    horizArc1_ = addArc({0, 3.5}, 75, 105);
    addLabel();
    middleLineBottom_ = addMeridianStub(1);
    horizArc2_ = addArc({0, -3.5}, 255, 285);
    // Each upright curve comes in two pieces. The gap from 173 to 187 degrees keeps the line out
    // of the label.
    vertArc1_ = addArc({2.4, 0}, 163, 173);
    vertArc1b_ = addArc({2.4, 0}, 187, 197);
    vertArc2_ = addArc({-2.4, 0}, 7, 17);
    vertArc2b_ = addArc({-2.4, 0}, 343, 353);
    arrow_ = showArrow_ ? parts_.add<Arrow1>(this, iconFigures::importArrowBag(*this, ARROW_SHARE)) : nullptr;
}

double wwwIcon1::globeRadius() const
{
    // Follows the height alone: 30 gives 13, whatever the width.
    return 13 * drawHeight() / 30;
}

Point wwwIcon1::globeCentre() const
{
    return {drawWidth() / 2, drawHeight() / 2};
}

Bag wwwIcon1::lineBag() const
{
    return {{"outlineColour", colourScheme_->fillColourBottom()}, {"outlineThickness", outlineThickness()}};
}

Ref<LineSegment1> wwwIcon1::addMeridianStub(double side)
{
    // Signed, so one formula serves both poles. At radius 13 the top stub runs 7.8 down from -13
    // and the bottom one 7.8 up from +13.
    const double pole = side * globeRadius();
    return parts_.add<LineSegment1>(this, lineBag().with({{"x", globeCentre().x},
                                                          {"y", globeCentre().y + pole},
                                                          {"drawWidth", 0},
                                                          {"drawHeight", -STUB_RADII * pole}}));
}

Ref<Arc1> wwwIcon1::addArc(Point centreInRadii, double from, double to)
{
    // Arc1 puts its centre one radius right of and below its position, so that radius is
    // subtracted first. An offset of (0, 3.5) gives a corner at (-3, 0.5) globe radii from the
    // centre.
    const Point corner = globeCentre() + (centreInRadii - Point{ARC_RADII, ARC_RADII}) * globeRadius();
    return parts_.add<Arc1>(this, lineBag().with({{"x", corner.x},
                                                  {"y", corner.y},
                                                  {"radius", ARC_RADII * globeRadius()},
                                                  {"initialAngle", from},
                                                  {"terminalAngle", to}}));
}

void wwwIcon1::addLabel()
{
    const auto format = TextFormat1::create({{"standardType", "title"},
                                             {"align", "center"},
                                             {"color", colourScheme_->fillColourBottom()},
                                             {"size", std::floor(11 * drawHeight() / 30)}});
    label_ = parts_.add<TextField1>(this, {{"autoSize", "none"},
                                           {"width", drawWidth()},
                                           {"height", 0.4 * drawHeight()},
                                           {"defaultTextFormat", format},
                                           {"htmlText", "www"}});
    DisplayObject1::place(label_);
    // Must follow place, since it shifts the position set there: up 1.5 at height 30.
    label_->setY(label_->y() - drawHeight() / 20);
}

} // namespace velmora
