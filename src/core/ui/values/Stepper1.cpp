/*
 * Lays out a strip with a decrease and an increase arrow and sends their clicks to
 * arrowClickHandler, which does nothing until a derived class overrides it. draw works out the
 * long and the short side from the orientation, derives one arrow size and hands it to the virtual
 * drawArrows, where a derived class can put in its own. Style bags and flags are only stored when
 * set and show at the next draw.
 */
#include "core/ui/values/Stepper1.h"

#include "core/display/shapes/Arrow1.h"
#include "core/display/shapes/Circle1.h"
#include "core/events/ButtonEvent.h"
#include "core/ui/buttons/ButtonFiring1.h"
#include "core/ui/buttons/FaceInit.h"
#include "core/utils/kyColour.h"
#include "platform/display/Shape.h"

namespace velmora {
namespace {

constexpr double ARROW_SHARE = 0.5;
/// A glyph's length as a share of its arrow's width.
constexpr double GLYPH_SHARE = 0.382;
constexpr double THINNEST_GLYPH = 2;
constexpr double HIT_CIRCLE_FACTOR = 1.5;

/// Where an arrow points, and the end of the strip at which it stands.
struct ArrowSeat {
    ShapeDirection direction;
    Align align;
    VAlign vAlign;
};
constexpr ArrowSeat LEFT{ShapeDirection::Left, Align::Left, VAlign::Middle};
constexpr ArrowSeat RIGHT{ShapeDirection::Right, Align::Right, VAlign::Middle};
constexpr ArrowSeat TOP{ShapeDirection::Up, Align::Centre, VAlign::Top};
constexpr ArrowSeat BOTTOM{ShapeDirection::Down, Align::Centre, VAlign::Bottom};

void drawArrow(ButtonFiring1& arrow, double size, const ArrowSeat& seat, const Bag& style)
{
    // Size and direction are given before the style, whose "doShapeDraw" entry asks for the shape
    // to be drawn.
    arrow.setShapeInit({{"drawWidth", size}, {"drawHeight", size}, {"direction", seat.direction}});
    arrow.setProps(style, true, seat.align, seat.vAlign);
}

/// Begins a glyph with its horizontal stroke, `shift` away from the middle of the arrow.
void beginGlyph(const Ref<Shape>& glyph, ButtonFiring1& arrow, double length, Point shift)
{
    arrow.addChild(glyph);
    glyph->setX(arrow.drawWidth() / 2 + shift.x);
    glyph->setY(arrow.drawHeight() / 2 + shift.y);
    Graphics& pen = glyph->graphics();
    // The same shape serves at each draw, so the former strokes are wiped first.
    pen.clear();
    // An arrow of 20 has a glyph 7.64 long; a quarter of that is 1.91, so the least thickness of 2
    // applies.
    pen.lineStyle(max(length / 4, THINNEST_GLYPH), arrow.shape()->outlineColour());
    pen.moveTo(-length / 2, 0);
    pen.lineTo(length / 2, 0);
}

/// `across` runs from 0, flush with the arrow's left, to 1, flush with its right.
void addHitCircle(const Ref<ButtonFiring1>& arrow, double diameter, double across)
{
    // A circle of 30 on an arrow 20 wide gets x = -10 for an `across` of 1, so it juts out on the
    // left only; 0.5 gives -5, the same on both sides.
    DisplayObject1::create<Circle1>(arrow, {{"radius", diameter / 2},
                                            {"alpha", 0},
                                            {"x", across * (arrow->drawWidth() - diameter)},
                                            {"y", (arrow->drawHeight() - diameter) / 2}});
}

} // namespace

DESCRIBE(Stepper1)
{
    info.field("vertical", &Stepper1::vertical_);
    info.field("spacing", &Stepper1::spacing_);
    info.field("showPlusMinus", &Stepper1::showPlusMinus_);
    info.property("decreaseArrowInit", &Stepper1::decreaseArrowInit, &Stepper1::setDecreaseArrowInit);
    info.property("increaseArrowInit", &Stepper1::increaseArrowInit, &Stepper1::setIncreaseArrowInit);
}

INSTANCE_PROPERTIES(Stepper1, "vertical", "spacing", "showPlusMinus", "decreaseArrowInit", "increaseArrowInit")

void Stepper1::construct()
{
    Super::construct();
    setDrawWidth(100);
    setDrawHeight(20);
    // Neither filled nor outlined: the strip only gives the stepper something to be aligned by.
    shape()->setFillType(FillType::None);
    addChild(shape());
    decreaseArrowInit_ = {
        {"shapeCreatorClass", classOf<Arrow1>()},
        {"shapeInit",
         {{"fillColour", kyColour::QUORLBLUE}, {"bodyWidthPercentage", 0.5}, {"bodyLengthPercentage", 0.25}}},
        {"doShapeDraw", true}};
    decreaseArrow_ = addArrow();
    increaseArrow_ = addArrow();
    // The glyphs join their arrows only when they are first drawn.
    plus_ = make<Shape>();
    minus_ = make<Shape>();
}

Ref<ButtonFiring1> Stepper1::addArrow()
{
    const auto arrow = DisplayObject1::create<ButtonFiring1>(this, {}, false);
    // The handler is virtual, so the click reaches the override of the derived class.
    arrow->addEventListener(ButtonEvent::CLICK_FIRE, this, &Stepper1::arrowClickHandler);
    return arrow;
}

void Stepper1::setDecreaseArrowInit(const Bag& bag)
{
    decreaseArrowInit_ = mergedInit(decreaseArrowInit_, bag);
}

void Stepper1::setIncreaseArrowInit(const Bag& bag)
{
    increaseArrowInit_ = mergedInit(increaseArrowInit_, bag);
}

void Stepper1::draw()
{
    shape()->setProps(shapeInit());
    const double longDimension = vertical_ ? drawHeight() : drawWidth();
    const double shortDimension = vertical_ ? drawWidth() : drawHeight();
    drawArrows(arrowSizeFor(ARROW_SHARE, longDimension, shortDimension), longDimension, shortDimension);
}

double Stepper1::arrowSizeFor(double share, double longDimension, double shortDimension) const
{
    // Half the spacing is taken from each arrow: a strip 40 long with a spacing of 8 gives 20 - 4
    // = 16, and 16 + 8 + 16 fills it. The short side is the upper limit, so on a strip of 100 by
    // 20 the arrows are 20, not 46.
    return min(share * longDimension - spacing_ / 2, shortDimension);
}

void Stepper1::drawArrows(double arrowSize, double, double)
{
    drawArrow(*decreaseArrow_, arrowSize, vertical_ ? BOTTOM : LEFT, decreaseArrowInit_);
    // The common style comes first and the increase arrow's own entries over it, so an empty
    // second bag makes both arrows alike.
    drawArrow(*increaseArrow_, arrowSize, vertical_ ? TOP : RIGHT, mergedInit(decreaseArrowInit_, increaseArrowInit_));
    // Set in both cases, since glyphs from an earlier draw stay in the arrows after the flag is
    // switched off.
    plus_->setVisible(showPlusMinus_);
    minus_->setVisible(showPlusMinus_);
    if (showPlusMinus_)
        drawPlusMinus();
}

void Stepper1::drawPlusMinus()
{
    // Read from the arrow, which therefore has to be sized before the glyphs are drawn.
    const double length = GLYPH_SHARE * decreaseArrow_->drawWidth();
    // The opposite shifts move both glyphs a sixth of their length toward the middle of the strip,
    // away from the arrows' points.
    const Point towardDecrease = vertical_ ? Point{0, length / 6} : Point{-length / 6, 0};
    beginGlyph(minus_, *decreaseArrow_, length, -towardDecrease);
    beginGlyph(plus_, *increaseArrow_, length, towardDecrease);
    // The plus is the same horizontal stroke with a vertical one added in the line style already
    // set.
    plus_->graphics().moveTo(0, -length / 2);
    plus_->graphics().lineTo(0, length / 2);
}

void Stepper1::addExtraHitCircles(double arrowSize)
{
    // The arrows must have been drawn, as the circles are placed by their size. On a horizontal
    // strip the circles stay flush with the outer ends and widen the area inwards; on a vertical
    // one they are centred across it.
    const double diameter = HIT_CIRCLE_FACTOR * arrowSize;
    addHitCircle(increaseArrow_, diameter, vertical_ ? 0.5 : 1);
    addHitCircle(decreaseArrow_, diameter, vertical_ ? 0.5 : 0);
}

} // namespace velmora
