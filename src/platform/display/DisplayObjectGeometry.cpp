#include "platform/display/DisplayObject.h"

#include "platform/display/Drawing.h"
#include "platform/display/HitTester.h"

namespace velmora {

namespace {

/// Boxes that touch but for rounding errors still touch.
constexpr double TOUCH_TOLERANCE = 1e-7;

/// One side of an object's box, as it contributes to a size in the parent's space.
struct Side {
    double length;
    double scale;
    /// How much of its length lies along the direction measured.
    double share;
};

/// The scale of `side` that makes the two sides together measure `size`; NaN when there is none.
double scaleToSpan(double size, const Side& side, const Side& other)
{
    if (side.length == 0 || !isfinite(size))
        return NaN;
    const double rest = other.share == 0 ? 0 : other.length * std::abs(other.scale) * other.share;
    return (rest > 0 ? max(0, size - rest) : size) / (side.length * side.share);
}

/// Scales whichever of the object's axes lies more along the parent's `direction` so that it spans `size` there.
void resize(DisplayObject& object, double size, Point direction)
{
    Matrix unturn;
    unturn.rotate(-toRadians(object.rotation()));
    const Point along = unturn.transformPoint(direction);
    const Rectangle box = object.getBounds(&object);
    const Side across{box.width, object.scaleX(), std::abs(along.x)};
    const Side down{box.height, object.scaleY(), std::abs(along.y)};
    const bool byX = across.share >= down.share;
    const double scale = byX ? scaleToSpan(size, across, down) : scaleToSpan(size, down, across);
    if (isnan(scale))
        return;
    // An override of a scale setter may well set the size.
    if (byX)
        object.DisplayObject::setScaleX(scale);
    else
        object.DisplayObject::setScaleY(scale);
}

} // namespace

double DisplayObject::width() const
{
    return measure(matrix_, Strokes::Included).value_or(Rectangle{}).width;
}

double DisplayObject::height() const
{
    return measure(matrix_, Strokes::Included).value_or(Rectangle{}).height;
}

void DisplayObject::setWidth(double width)
{
    resize(*this, width, {1, 0});
}

void DisplayObject::setHeight(double height)
{
    resize(*this, height, {0, 1});
}

Matrix DisplayObject::concatenatedMatrix() const
{
    Matrix result = matrix_;
    for (const DisplayObject* node = parent_; node; node = node->parent_)
        result.concat(node->matrix_);
    return result;
}

/// Goes no higher than the nearest common ancestor, so that what lies above costs no precision. Null is the stage.
Matrix DisplayObject::matrixTo(const DisplayObject* space) const
{
    const auto holdsSpace = [space](const DisplayObject* candidate) {
        const DisplayObject* node = space;
        while (node && node != candidate)
            node = node->parent_;
        return node != nullptr;
    };
    Matrix up;
    const DisplayObject* common = this;
    for (; common && !holdsSpace(common); common = common->parent_)
        up.concat(common->matrix_);
    if (common == space)
        return up;
    Matrix down;
    for (const DisplayObject* node = space; node != common; node = node->parent_)
        down.concat(node->matrix_);
    return up.then(down.inverted());
}

Matrix DisplayObject::maskMatrix() const
{
    const DisplayObject& mask = *maskNode();
    return mask.parent_ ? mask.matrixTo(parent_) : mask.matrix_;
}

Point DisplayObject::localToGlobal(Point point) const
{
    return concatenatedMatrix().transformPoint(point);
}

Point DisplayObject::globalToLocal(Point point) const
{
    return concatenatedMatrix().inverted().transformPoint(point);
}

Rectangle DisplayObject::getBounds(const DisplayObject* space) const
{
    return measure(matrixTo(space ? space : this), Strokes::Included).value_or(Rectangle{});
}

Rectangle DisplayObject::getRect(const DisplayObject* space) const
{
    return measure(matrixTo(space ? space : this), Strokes::LeftOut).value_or(Rectangle{});
}

const std::optional<Rectangle>& DisplayObject::localBounds() const
{
    if (!boundsKnown_) {
        refuseOnBand("measures a display object");
        localBounds_ = measureParts({}, Strokes::Included);
        boundsKnown_ = true;
    }
    return localBounds_;
}

std::optional<Rectangle> DisplayObject::measure(const Matrix& toSpace, Strokes strokes) const
{
    // The box round turned parts is tighter than the turned box round all of them.
    if (strokes == Strokes::LeftOut || !toSpace.keepsAxes())
        return measureParts(toSpace, strokes);
    const std::optional<Rectangle>& bounds = localBounds();
    return bounds ? std::optional(toSpace.transformBox(*bounds)) : std::nullopt;
}

std::optional<Rectangle> DisplayObject::measureParts(const Matrix& toSpace, Strokes strokes) const
{
    std::optional<Rectangle> total;
    if (const Drawing* own = drawing())
        total = strokes == Strokes::Included ? own->boundsWithStrokes() : own->boundsWithoutStrokes();
    else
        total = contentBounds();
    if (total)
        total = toSpace.transformBox(*total);
    for (const DisplayObject* child : childNodes())
        include(total, child->measure(child->matrix_.then(toSpace), strokes));
    return total;
}

bool DisplayObject::contentContains(Point point) const
{
    const std::optional<Rectangle> bounds = contentBounds();
    return bounds && bounds->containsPoint(point);
}

bool DisplayObject::hitTestObject(const Ref<DisplayObject>& other) const
{
    const auto own = measure(concatenatedMatrix(), Strokes::Included);
    const auto others = other->measure(other->concatenatedMatrix(), Strokes::Included);
    return own && others && own->inflated(TOUCH_TOLERANCE, TOUCH_TOLERANCE).touches(*others);
}

bool DisplayObject::hitTestPoint(double x, double y, bool shapeFlag) const
{
    if (shapeFlag)
        return HitTester({x, y}).hitsShape(*this);
    const auto bounds = measure(concatenatedMatrix(), Strokes::Included);
    return bounds && bounds->inflated(TOUCH_TOLERANCE, TOUCH_TOLERANCE).touches({x, y, 0, 0});
}

} // namespace velmora
