/*
 * Draws an outlined square with an X mark and a round press area, both sized from the square's
 * side. construct() creates the two parts without drawing them, and each draw() works out their
 * geometry again, so a changed side or press factor reaches them at the next drawing.
 */
#include "core/ui/buttons/CloseButton1.h"

#include "core/display/shapes/Circle1.h"
#include "core/display/shapes/X1.h"
#include "core/utils/kyColour.h"

namespace velmora {

namespace {

constexpr double DEFAULT_SIDE = 20;
constexpr Colour OUTLINE = 0x173D7B;
constexpr Colour FILL = 0x90ABD8;
/// The mark's side as a share of the square's.
constexpr double MARK_SHARE = 0.6;

} // namespace

DESCRIBE(CloseButton1)
{
    info.field("hitAreaPercentage", &CloseButton1::hitAreaPercentage_);
    info.property("x1Init", &CloseButton1::setX1Init);
}

void CloseButton1::construct()
{
    Super::construct();
    setSide(DEFAULT_SIDE);
    setOutlineThickness(2);
    setOutlineColour(OUTLINE);
    setFillColour(FILL);
    setMouseEnabled(true);
    setMouseChildren(false);
    setButtonMode(true);

    closeButtonHitArea_ =
        DisplayObject1::create<Circle1>(this, {{"fillColour", kyColour::BLACK}, {"solidFillAlpha", 0}}, false);
    fitHitArea();
    x1_ = DisplayObject1::create<X1>(this, {}, false);
}

void CloseButton1::setX1Init(const Bag& bag)
{
    x1_->setProps(bag, false);
}

void CloseButton1::draw()
{
    Super::draw();
    // A side of 20 gives a mark of 12 with an inset of 4. The keys set below replace a position,
    // size or outline that came through setX1Init().
    const double markSide = MARK_SHARE * side();
    const double inset = (side() - markSide) / 2;
    x1_->setProps({{"x", inset},
                   {"y", inset},
                   {"drawWidth", markSide},
                   {"drawHeight", markSide},
                   {"outlineThickness", outlineThickness()},
                   {"outlineColour", outlineColour()}});
    fitHitArea();
}

void CloseButton1::fitHitArea()
{
    // A side of 20 and a factor of 2 give a diameter of 40 and an offset of -10.
    const double diameter = side() * hitAreaPercentage_;
    const double offset = (side() - diameter) / 2;
    closeButtonHitArea_->setProps({{"x", offset}, {"y", offset}, {"radius", diameter / 2}});
}

} // namespace velmora
