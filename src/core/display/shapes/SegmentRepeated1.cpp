/*
 * Draws parallel ticks at multiples of the separation, along x or y, each as long as the box is in
 * the other direction. `construct` sets an unfilled, thin grey outline look.
 */
#include "core/display/shapes/SegmentRepeated1.h"

#include "core/display/shapes/Pen.h"
#include "core/utils/kyColour.h"

namespace velmora {

DESCRIBE(SegmentRepeated1)
{
    info.field("orientation", &SegmentRepeated1::orientation_);
    info.field("separation", &SegmentRepeated1::separation_);
    info.field("drawFirst", &SegmentRepeated1::drawFirst_);
    info.field("drawLast", &SegmentRepeated1::drawLast_);
}

void SegmentRepeated1::construct()
{
    Super::construct();
    setFillType(FillType::None);
    setOutlineThickness(1);
    setOutlineColour(kyColour::DARKGREY);
    setLineStyleArrayInit({{"caps", "none"}});
}

INSTANCE_PROPERTIES(SegmentRepeated1, "orientation", "separation")

void SegmentRepeated1::draw()
{
    const bool horizontal = orientation_ == ShapeOrientation::Horizontal;
    const double length = horizontal ? drawWidth() : drawHeight();
    // A negative length makes the row run backwards from the origin, while the loop compares
    // absolute distances.
    const double step = length < 0 ? -separation_ : separation_;
    // With length 100 and separation 50, the limit is 100 and gives ticks at 0, 50 and 100.
    // Without the last tick it is 50.5, which stops after 50.
    const double end = std::abs(length) - (drawLast_ ? 0 : separation_ - 0.5);
    // A zero step or an infinite limit would keep the loop running for ever.
    const bool rowEnds = separation_ != 0 && isfinite(end);

    startDraw();
    const Pen pen(graphics());
    for (int i = drawFirst_ ? 0 : 1; rowEnds && std::abs(i * step) <= end; ++i) {
        if (horizontal)
            pen.line({i * step, 0}, {i * step, drawHeight()});
        else
            pen.line({0, i * step}, {drawWidth(), i * step});
    }
    endDraw();
}

} // namespace velmora
