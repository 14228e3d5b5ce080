/*
 * Draws a folder as two filled shapes, the tabbed back and then the slanted front over it, and
 * adds an arrow child on request. Coordinates come from a 45 by 30 design and are scaled to the
 * box. The outline thickness and the fill colour are set by draw itself, so values given from
 * outside do not last.
 */
#include "core/display/icons/OpenFileIcon1.h"

#include "core/display/icons/IconFigures.h"
#include "core/display/shapes/Arrow1.h"
#include "core/display/shapes/Pen.h"

namespace velmora {
namespace {

constexpr double DESIGN_WIDTH = 45;
constexpr double DESIGN_HEIGHT = 30;
constexpr double ARROW_SHARE = 0.55;

} // namespace

DESCRIBE(OpenFileIcon1)
{
    info.field("frontFillColour", &OpenFileIcon1::frontFillColour_);
    info.field("backFillColour", &OpenFileIcon1::backFillColour_);
    info.field("showArrow", &OpenFileIcon1::showArrow_);
}

void OpenFileIcon1::construct()
{
    Super::construct();
    setDrawWidth(DESIGN_WIDTH);
    setDrawHeight(DESIGN_HEIGHT);
}

void OpenFileIcon1::draw()
{
    // Rounding puts the corners on whole units at any size.
    const auto across = [this](double units) { return round(units / DESIGN_WIDTH * drawWidth()); };
    const auto down = [this](double units) { return round(units / DESIGN_HEIGHT * drawHeight()); };
    const double left = across(2);
    const double right = drawWidth() - left;
    const double top = down(2);
    const double bottom = drawHeight() - top;
    const Pen pen(graphics());

    setOutlineThickness(round(4 / DESIGN_WIDTH * drawHeight()));
    setFillColour(backFillColour_);
    startDraw();
    pen.polygon({{left, top},
                 {across(10), top},
                 {across(12), down(6)},
                 {across(33), down(6)},
                 {across(33), bottom},
                 {left, bottom}});
    endDraw();

    // The front's lower edge is shifted left by this much. At 45 by 30 it is 43 - 35 = 8, so the
    // top runs from 13 to 43 and the bottom from 5 to 35.
    const double lean = right - across(35);
    setFillColour(frontFillColour_);
    startDraw(false);
    pen.polygon({{across(13), down(12)}, {right, down(12)}, {right - lean, bottom}, {across(13) - lean, bottom}});
    endDraw();

    // Runs even when no arrow is wanted, so that one from an earlier draw goes away.
    parts_.removeAll();
    arrow_ = showArrow_ ? parts_.add<Arrow1>(this, iconFigures::importArrowBag(*this, ARROW_SHARE)) : nullptr;
}

} // namespace velmora
