/*
 * Keeps an outline and a fill in two forms: style records, which `startDraw` hands to the pen, and
 * init bags, which `getInitObj` reads to describe the object to a clone. Most setters therefore
 * write to both. The gradient record is built on first need from the current fill colour, gradient
 * type and gradient box. Drawing code calls `startDraw`, draws its shapes, then calls `endDraw`.
 */
#include "core/display/StyledSprite.h"

#include "core/display/SpaceConversions.h"
#include "core/utils/Object1.h"
#include "core/utils/kyColour.h"

namespace velmora {

namespace {

constexpr double GRADIENT_BRIGHTENING_PERCENT = 40;
/// Of 255: the gradient reaches the fill colour here and keeps it to the end.
constexpr double GRADIENT_END_RATIO = 200;

// Returns two colours, to match the two alphas and two ratios that `gradient` sets beside them.
std::vector<Colour> gradientDownTo(Colour colour)
{
    return {kyColour::brighten(colour, GRADIENT_BRIGHTENING_PERCENT), colour};
}

/// Kept bags are written into later, so they are never shared with whoever gave them.
Bag ownCopy(const Bag& bag)
{
    return bag.empty() ? Bag() : bag.copy();
}

// Flips `scale` only when the signs differ: own -2 with scale 3 gives -3, and own -2 with scale -3
// stays -3. An own scale of 0 leaves it alone.
double withSignOf(double own, double scale)
{
    return scale * own < 0 ? -scale : scale;
}

} // namespace

DESCRIBE(StyledSprite)
{
    using Self = StyledSprite;
    info.property("outlineColour", &Self::outlineColour, &Self::setOutlineColour);
    info.property("outlineThickness", &Self::outlineThickness, &Self::setOutlineThickness);
    info.property("fillColour", &Self::fillColour, &Self::setFillColour);
    info.property("solidFillAlpha", &Self::setSolidFillAlpha);
    info.property("fillType", &Self::fillType, &Self::setFillType);
    info.property("gradientType", &Self::gradientType, &Self::setGradientType);
    info.property("lineStyleArrayInit", &Self::lineStyleArrayInit, &Self::setLineStyleArrayInit);
    info.property("beginFillArrayInit", &Self::beginFillArrayInit, &Self::setBeginFillArrayInit);
    info.property("beginGradientFillArrayInit", &Self::beginGradientFillArrayInit,
                  &Self::setBeginGradientFillArrayInit);
    info.property("createGradientBoxArrayInit", &Self::createGradientBoxArrayInit,
                  &Self::setCreateGradientBoxArrayInit);
}

StyledSprite::StyledSprite()
{
    setMouseEnabled(false);
}

StyledSprite::~StyledSprite() = default;

void StyledSprite::setOutlineColour(Colour colour)
{
    line_.color = colour;
    // The record is what gets drawn and the bag is what a clone receives. Without this line a copy
    // would lose the colour.
    lineInit_.set("color", colour);
}

void StyledSprite::setOutlineThickness(double thickness)
{
    line_.thickness = thickness;
    lineInit_.set("thickness", thickness);
}

void StyledSprite::setFillColour(Colour colour)
{
    fillColour_ = fill_.color = colour;
    // A gradient not made yet needs no update, as `gradient` reads `fillColour_` when it builds
    // one. An existing one gets new colours only and keeps its alphas and ratios.
    if (gradient_)
        gradient_->colors = gradientDownTo(colour);
}

void StyledSprite::setSolidFillAlpha(double alpha)
{
    fill_.alpha = alpha;
    fillInit_.set("alpha", alpha);
}

void StyledSprite::setGradientType(GradientType type)
{
    gradientType_ = type;
    if (gradient_)
        gradient_->type = type;
}

BeginGradientFillArray& StyledSprite::gradient() const
{
    if (!gradient_) {
        gradient_ = std::make_unique<BeginGradientFillArray>(BeginGradientFillArray{
            gradientType_, gradientDownTo(fillColour_), {1, 1}, {0, GRADIENT_END_RATIO}, gradientBox_.toMatrix()});
    }
    return *gradient_;
}

void StyledSprite::setLineStyleArrayInit(const Bag& bag)
{
    applyLineStyle(bag);
    // Merged, not replaced: {color: 0xFF0000} followed by {thickness: 2} leaves both in the kept
    // bag. The other three init setters replace theirs.
    Object1::merge(lineInit_, bag);
}

void StyledSprite::setBeginFillArrayInit(const Bag& bag)
{
    fill_.setProps(bag);
    fillInit_ = ownCopy(bag);
}

void StyledSprite::setBeginGradientFillArrayInit(const Bag& bag)
{
    // Calling `gradient` would build the record, so an empty bag skips it and only clears the kept
    // bag.
    if (!bag.empty())
        gradient().setProps(bag);
    gradientInit_ = ownCopy(bag);
}

void StyledSprite::setCreateGradientBoxArrayInit(const Bag& bag)
{
    gradientBox_.setProps(bag);
    gradientBoxInit_ = ownCopy(bag);
}

void StyledSprite::setProps(const Bag& bag, bool, Align, VAlign)
{
    assign(bag);
}

void StyledSprite::startDraw(bool doClear, const std::optional<LineStyleArray>& line,
                             const std::optional<BeginFillArray>& fill, std::optional<BeginGradientFillArray> gradient,
                             const std::optional<CreateGradientBoxArray>& gradientBox)
{
    Graphics& pen = graphics();
    if (doClear)
        pen.clear();
    line.value_or(line_).applyTo(pen);
    if (fillType_ == FillType::Solid) {
        fill.value_or(fill_).applyTo(pen);
    } else if (fillType_ == FillType::Gradient) {
        // `gradient` was passed by value, so the matrix written below lands in this call's copy
        // and not in the caller's record.
        BeginGradientFillArray& inUse = gradient ? *gradient : this->gradient();
        // The matrix is worked out again at each gradient draw, so a changed gradient box shows at
        // the next one, and a matrix written straight into the record is replaced.
        inUse.matrix = gradientBox.value_or(gradientBox_).toMatrix();
        inUse.applyTo(pen);
    }
}

void StyledSprite::endDraw()
{
    // Tests the type as it is now, so the fill type must not change between `startDraw` and
    // `endDraw`.
    if (fillType_ != FillType::None)
        graphics().endFill();
}

Point StyledSprite::localToGlobalCoordinates(double x, double y) const
{
    return localToGlobal({x, y});
}

Point StyledSprite::globalToLocalCoordinates(double x, double y) const
{
    return globalToLocal({x, y});
}

Point StyledSprite::localToLocalCoordinates(double x, double y, const Ref<DisplayObject>& other) const
{
    return SpaceConversions::localToLocalCoordinates(this, x, y, other);
}

EffectiveScale StyledSprite::getEffectiveScale(const Ref<DisplayObject>& object, const Ref<DisplayObject>& relativeTo)
{
    const Matrix toStage = object->concatenatedMatrix();
    // With x stretched by 6 on the stage and `relativeTo` at 3, the result is 6 / 3 = 2, or -2 if
    // the object's own scaleX is negative. Without `relativeTo` the divisor is 1 on both axes.
    const EffectiveScale divisor = relativeTo ? getEffectiveScale(relativeTo) : EffectiveScale{};
    return {withSignOf(object->scaleX(), toStage.stretchX() / divisor.scaleX),
            withSignOf(object->scaleY(), toStage.stretchY() / divisor.scaleY)};
}

void StyledSprite::makePointerTarget(bool verbose)
{
    const auto note = [verbose](bool changes, std::string_view change) {
        if (verbose && changes)
            warn("enforceMouseEnabling turns ", change);
    };
    // Each note comes before its setter because it compares against the state that the setter is
    // about to change.
    note(!mouseEnabled(), "mouseEnabled on");
    setMouseEnabled(true);
    note(!buttonMode(), "buttonMode on");
    setButtonMode(true);
    note(!useHandCursor(), "useHandCursor on");
    setUseHandCursor(true);
    note(mouseChildren(), "mouseChildren off");
    setMouseChildren(false);
    // Climbs until there is no parent, since a single ancestor with `mouseChildren` off would keep
    // the pointer from reaching this object.
    for (Ref<DisplayObjectContainer> ancestor = parent(); ancestor; ancestor = ancestor->parent()) {
        note(!ancestor->mouseChildren(), "mouseChildren on in an ancestor");
        ancestor->setMouseChildren(true);
    }
}

} // namespace velmora
