/*
 * Draws the tab of a drawer with a gradient arrow in its middle. A change of size sends draw() on
 * to placeArrow(), which rounds the corners on the tab's outer edge, draws the button, and then
 * sizes and centres the arrow. The fields that hold the arrow's room before a drawing are
 * overwritten with the arrow's own size. The origins kept at the end tell where the arrow must
 * stand to look centred when it is mirrored.
 */
#include "apps/appKit/areas/App_AreaSlidingToggle.h"

#include "apps/appKit/App.h"
#include "core/display/shapes/Arrow1.h"
#include "core/display/shapes/RoundedRectComplex1.h"
#include "core/ui/buttons/FaceInit.h"

namespace velmora {

namespace {

/// The corner radius as a share of the room along the tab.
constexpr double CORNER_SHARE = 9.0 / 60;
/// What the arrow leaves free across the tab.
constexpr double ARROW_CLEARANCE = 5;

ShapeDirection awayFrom(AreaSide side)
{
    if (isTopOrBottom(side))
        return isLeading(side) ? ShapeDirection::Down : ShapeDirection::Up;
    return isLeading(side) ? ShapeDirection::Right : ShapeDirection::Left;
}

} // namespace

DESCRIBE(App_AreaSlidingToggle)
{
    info.field("appTarget", &App_AreaSlidingToggle::appTarget_);
    info.field("arrowDirection", &App_AreaSlidingToggle::arrowDirection_);
    info.field("arrowWidth", &App_AreaSlidingToggle::arrowWidth_);
    info.field("arrowHeight", &App_AreaSlidingToggle::arrowHeight_);
    // Goes through the setter, so a bag assigned by name is merged into the kept one as well.
    info.property("toggleArrowInit", &App_AreaSlidingToggle::toggleArrowInit,
                  &App_AreaSlidingToggle::setToggleArrowInit);
}

INSTANCE_PROPERTIES(App_AreaSlidingToggle, "arrowWidth", "arrowHeight")

void App_AreaSlidingToggle::construct()
{
    Super::construct();
    setShapeCreatorClass(classOf<RoundedRectComplex1>());
    toggleArrow_ = make<Arrow1>();
    toggleArrowInit_ = {{"bodyLengthPercentage", 0.38},
                        {"bodyWidthPercentage", 0.53},
                        {"outlineThickness", 1},
                        {"outlineColour", 0x666666},
                        {"fillType", FillType::Gradient},
                        {"beginGradientFillArrayInit",
                         {{"colors", List{0xFFFFFF, 0xBBBBBB}}, {"alphas", List{1, 1}}, {"ratios", List{115, 230}}}}};
}

void App_AreaSlidingToggle::setToggleArrowInit(const Bag& bag)
{
    toggleArrowInit_ = mergedInit(toggleArrowInit_, bag);
}

void App_AreaSlidingToggle::draw()
{
    // The last size starts as NaN, which equals nothing, so the first call always draws.
    if (shapeInit()["drawWidth"].toNumber() != lastDrawWidth_ ||
        shapeInit()["drawHeight"].toNumber() != lastDrawHeight_)
        placeArrow();
}

void App_AreaSlidingToggle::placeArrow()
{
    // These refer to the fields themselves, so the room is used up here: with the tab on the left
    // edge, 50 by 50 becomes an arrow 45 wide and 25 high. The room has to be set anew before
    // another call, or the arrow shrinks further.
    double& along = isTopOrBottom(arrowDirection_) ? arrowWidth_ : arrowHeight_;
    double& across = isTopOrBottom(arrowDirection_) ? arrowHeight_ : arrowWidth_;
    // Has to precede the halving, because the radius is a share of the full length: 60 gives 9.
    roundOuterCorners(round(CORNER_SHARE * along));
    along /= 2;
    across -= ARROW_CLEARANCE;

    Super::draw();
    lastDrawWidth_ = shape()->drawWidth();
    lastDrawHeight_ = shape()->drawHeight();

    displayLayer()->addChild(toggleArrow_);
    toggleArrow_->setProps(toggleArrowInit_.with({{"drawWidth", arrowWidth_},
                                                  {"drawHeight", arrowHeight_},
                                                  {"direction", awayFrom(arrowDirection_)},
                                                  {"rotation", 0}}));
    // Each call also moves the arrow, so the unmirrored one comes last and leaves it as drawn.
    toggleArrowXYflipX_ = centreArrow(-1, 1);
    toggleArrowXYflipY_ = centreArrow(1, -1);
    toggleArrowXYat0_ = centreArrow(1, 1);
}

void App_AreaSlidingToggle::roundOuterCorners(double radius)
{
    const auto between = [&](AreaSide one, AreaSide other) {
        return arrowDirection_ == one || arrowDirection_ == other ? radius : 0;
    };
    setShapeInit({{"topLeftRad", between(AreaSide::Top, AreaSide::Left)},
                  {"topRightRad", between(AreaSide::Top, AreaSide::Right)},
                  {"bottomLeftRad", between(AreaSide::Bottom, AreaSide::Left)},
                  {"bottomRightRad", between(AreaSide::Bottom, AreaSide::Right)}});
}

Point App_AreaSlidingToggle::centreArrow(double scaleX, double scaleY)
{
    // A mirrored arrow extends backwards from its origin. In a tab 50 wide, an arrow 20 wide has
    // its origin at 15, or at 35 when scaleX is -1, and covers 15 to 35 either way.
    const Point origin{(lastDrawWidth_ - scaleX * arrowWidth_) / 2, (lastDrawHeight_ - scaleY * arrowHeight_) / 2};
    toggleArrow_->assign({{"scaleX", scaleX}, {"scaleY", scaleY}, {"x", origin.x}, {"y", origin.y}});
    return origin;
}

} // namespace velmora
