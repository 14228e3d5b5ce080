/*
 * Draws a start point and a flat list of x, y pairs as one path, and records the points as drawn.
 * The midpoint and dividing-point queries read that record, so they need a draw first and describe
 * the latest one. Mirroring comes in two forms: the flags act only on what is drawn, while the
 * reflect methods change the stored points.
 */
#include "core/display/shapes/PolyLine1.h"

#include "core/display/shapes/Pen.h"
#include "platform/object/Trace.h"

namespace velmora {
namespace {

constexpr double STEPS_PER_PIXEL = 20;
constexpr std::size_t X_AXIS = 0;
constexpr std::size_t Y_AXIS = 1;

} // namespace

DESCRIBE(PolyLine1)
{
    info.field("destinationArray", &PolyLine1::destinationArray_);
    info.field("initialX", &PolyLine1::initialX_);
    info.field("initialY", &PolyLine1::initialY_);
    info.field("numberOfSides", &PolyLine1::numberOfSides_);
    info.field("reflectVertical", &PolyLine1::reflectVertical_);
    info.field("reflectHorizontal", &PolyLine1::reflectHorizontal_);
    info.property("vertexArray", &PolyLine1::vertexArray);
    info.property("midpointArray", &PolyLine1::midpointArray);
}

void PolyLine1::construct()
{
    Super::construct();
    setFillType(FillType::None);
    setOutlineThickness(1);
}

INSTANCE_PROPERTIES(PolyLine1, "destinationArray")

void PolyLine1::draw()
{
    // A trailing x without its y is dropped: five numbers give two points.
    const std::size_t count = destinationArray_.size() / 2;
    if (count == 0) {
        warn("a polyline needs a destinationArray with at least one point");
        // Leaves before anything changes, so the earlier drawing and its vertices stay.
        return;
    }
    numberOfSides_ = static_cast<unsigned>(count);
    for (double& value : destinationArray_)
        value = round(STEPS_PER_PIXEL * value) / STEPS_PER_PIXEL;

    // Mirroring about the vertical line x = 0 negates x, and mirroring about y = 0 negates y.
    const Pen mirror(graphics(), {reflectVertical_ ? -1.0 : 1.0, reflectHorizontal_ ? -1.0 : 1.0});
    // Starting the list afresh with the start point gives it one entry more than there are sides.
    vertexArray_ = {mirror.map({initialX_, initialY_})};
    startDraw();
    graphics().moveTo(vertexArray_.front().x, vertexArray_.front().y);
    for (std::size_t i = 0; i < count; ++i) {
        const Point next = mirror.map({destinationArray_[2 * i], destinationArray_[2 * i + 1]});
        vertexArray_.push_back(next);
        graphics().lineTo(next.x, next.y);
    }
    endDraw();
}

std::vector<Point> PolyLine1::midpointArray() const
{
    std::vector<Point> midpoints;
    for (unsigned i = 0; i < numberOfSides_; ++i)
        midpoints.push_back(dividingPointOf(i, i + 1));
    return midpoints;
}

Point PolyLine1::dividingPointOf(unsigned index1, unsigned index2, double divisor) const
{
    // A divisor of 0 gives the first vertex and 1 the second; 0.25 between x = 0 and x = 8 gives
    // 2.
    return vertex(index1) * (1 - divisor) + vertex(index2) * divisor;
}

void PolyLine1::reflectVertically(double reflectX)
{
    // Mirrored about 10, an x of 3 becomes 17. The recorded vertices keep their old places until
    // the next draw.
    initialX_ = 2 * reflectX - initialX_;
    mirrorDestinations(X_AXIS, reflectX);
}

void PolyLine1::reflectHorizontally(double reflectY)
{
    initialY_ = 2 * reflectY - initialY_;
    mirrorDestinations(Y_AXIS, reflectY);
}

Point PolyLine1::vertex(unsigned index) const
{
    // In a four-sided figure that returns to its start, index 4 wraps to vertex 0, which is the
    // same point. With no sides the remainder is skipped, as it would divide by zero.
    const unsigned wrapped = numberOfSides_ > 0 ? index % numberOfSides_ : index;
    return wrapped < vertexArray_.size() ? vertexArray_[wrapped] : Point{NaN, NaN};
}

void PolyLine1::mirrorDestinations(std::size_t axis, double about)
{
    // Starting at the axis and stepping by two touches only that coordinate; i / 2 is the index of
    // the point it belongs to.
    for (std::size_t i = axis; i < destinationArray_.size() && i / 2 < numberOfSides_; i += 2)
        destinationArray_[i] = 2 * about - destinationArray_[i];
}

} // namespace velmora
