/*
 * Keeps a composite's nominal size and outline in step with its main shape. The setters write the
 * shape, a kept bag and a remembered value; the getters ask the shape first and fall back on the
 * bag. Alignment goes by the shape instead of the whole object, unless actual dimensions are
 * requested.
 */
#include "core/display/DrawComposite1.h"

#include "core/display/shapes/Rectangle1.h"
#include "core/utils/Object1.h"

namespace velmora {

namespace {

constexpr double DISABLED_MULTIPLIER = 0.18;
constexpr double DISABLED_OFFSET = 100;
/// How far the main shape may measure from its nominal size without a warning.
constexpr double SIZE_TOLERANCE = 0.49;

// Multipliers are replaced but offsets are added to. From a neutral tint, a channel of 0 becomes
// 100 and one of 200 becomes 200 * 0.18 + 100 = 136, which narrows the contrast. Alpha is
// untouched.
ColorTransform greyedOut(ColorTransform tint)
{
    tint.redMultiplier = tint.greenMultiplier = tint.blueMultiplier = DISABLED_MULTIPLIER;
    tint.redOffset += DISABLED_OFFSET;
    tint.greenOffset += DISABLED_OFFSET;
    tint.blueOffset += DISABLED_OFFSET;
    return tint;
}

} // namespace

DESCRIBE(DrawComposite1)
{
    info.property("enabled", &DrawComposite1::enabled, &DrawComposite1::setEnabled);
    info.field("reportActualDimensions", &DrawComposite1::reportActualDimensions_);
    info.property("drawWidth", &DrawComposite1::drawWidth, &DrawComposite1::setDrawWidth);
    info.property("drawHeight", &DrawComposite1::drawHeight, &DrawComposite1::setDrawHeight);
    info.property("shape", &DrawComposite1::shape);
    info.property("shapeInit", &DrawComposite1::shapeInit, &DrawComposite1::setShapeInit);
}

INSTANCE_PROPERTIES(DrawComposite1, "enabled", "reportActualDimensions", "drawWidth", "drawHeight", "shapeInit")

void DrawComposite1::construct()
{
    Super::construct();
    shape_ = make<Rectangle1>();
}

void DrawComposite1::setShapeInit(const Bag& bag)
{
    Object1::merge(shapeInit_, bag);
    // Looks in the merged bag, so a size given earlier still counts when the new bag leaves it
    // out. The shape itself is not changed here.
    if (const Value* const width = shapeInit_.find("drawWidth"))
        keptWidth_ = width->toNumber();
    if (const Value* const height = shapeInit_.find("drawHeight"))
        keptHeight_ = height->toNumber();
}

void DrawComposite1::setEnabled(bool enabled)
{
    // Without this return, disabling twice would add the grey offset again, 200 in place of 100.
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    setColorTransform(enabled ? ColorTransform{} : greyedOut(colorTransform()));
    setMouseEnabled(enabled);
    setMouseChildren(enabled);
}

double DrawComposite1::shapeMeasure(std::string_view name) const
{
    const double own = shape_ ? shape_->get(name).toNumber() : NaN;
    // Zero and NaN both count as not set on the shape: with 0 there and 80 in the bag, the result
    // is 80.
    return own != 0 && !isnan(own) ? own : shapeInit_[name].toNumber();
}

void DrawComposite1::changeShapeMeasure(std::string_view name, double& kept, double value)
{
    // NaN equals nothing, so the first outline thickness gets past this test even though the kept
    // one starts as NaN.
    if (value == kept)
        return;
    if (shape_)
        shape_->set(name, value);
    shapeInit_.set(name, value);
    kept = value;
}

double DrawComposite1::drawWidth() const
{
    return shapeMeasure("drawWidth");
}

void DrawComposite1::setDrawWidth(double width)
{
    changeShapeMeasure("drawWidth", keptWidth_, width);
}

double DrawComposite1::drawHeight() const
{
    return shapeMeasure("drawHeight");
}

void DrawComposite1::setDrawHeight(double height)
{
    changeShapeMeasure("drawHeight", keptHeight_, height);
}

double DrawComposite1::outlineThickness() const
{
    return shapeMeasure("outlineThickness");
}

void DrawComposite1::setOutlineThickness(double thickness)
{
    changeShapeMeasure("outlineThickness", keptOutlineThickness_, thickness);
}

BoundsObject DrawComposite1::getBoundsObject(const Ref<DisplayObject>& targetSpace) const
{
    BoundsObject bounds = Super::getBoundsObject(targetSpace);
    bounds.outlineThickness = outlineThickness();
    // The full bounds stand in this case, but with the outline filled in, from which place derives
    // its inset.
    if (reportActualDimensions_ || !shape_)
        return bounds;

    const double outline = isnan(bounds.outlineThickness) ? 0 : bounds.outlineThickness;
    const Rectangle measured = shape_->getBounds(targetSpace);
    bounds.effectiveX = measured.x;
    bounds.effectiveY = measured.y;
    // The outline is added once because half of it lies outside each side: a width of 100 with an
    // outline of 2 gives 102.
    bounds.childEffectiveWidth = drawWidth() + outline;
    bounds.childEffectiveHeight = drawHeight() + outline;
    // Against 102, a measured 102.4 passes and 102.5 warns. The warning leaves the record as it
    // is, with the nominal size.
    if (std::abs(bounds.childEffectiveWidth - measured.width) > SIZE_TOLERANCE ||
        std::abs(bounds.childEffectiveHeight - measured.height) > SIZE_TOLERANCE)
        warn("the main shape of ", getClassName(), " does not measure its nominal size");
    return bounds;
}

} // namespace velmora
