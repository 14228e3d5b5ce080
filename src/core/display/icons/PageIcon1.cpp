/*
 * Draws a sheet with a cut corner, rules it, and lays the folded flap on top. The order matters,
 * because the flap has to cover the ends of lines that run beneath it.
 */
#include "core/display/icons/PageIcon1.h"

#include "core/display/shapes/Pen.h"

namespace velmora {
namespace {

constexpr int FEWEST_LINES = 3;

} // namespace

DESCRIBE(PageIcon1) {}

void PageIcon1::construct()
{
    Super::construct();
    setOutlineThickness(1);
}

void PageIcon1::draw()
{
    const double w = drawWidth();
    const double h = drawHeight();
    // Based on the shorter side and rounded up: 100 by 50 gives 15.
    const double fold = toInt(std::ceil(5 * min(w, h) / 17));
    const Pen pen(graphics());

    startDraw();
    pen.polygon({{0, 0}, {w - fold, 0}, {w, fold}, {w, h}, {0, h}});
    endDraw();

    drawRuling();

    startDraw(false);
    pen.polygon({{w - fold, 0}, {w - fold, fold}, {w, fold}});
    endDraw();
}

void PageIcon1::drawRuling()
{
    double spacing = toInt(std::ceil(4 * outlineThickness()));
    int count = toInt(drawHeight() / (spacing + 2));
    if (count < FEWEST_LINES) {
        count = FEWEST_LINES;
        spacing = toInt(drawHeight() / (FEWEST_LINES + 1));
    }
    const double margin = toInt(2 * outlineThickness());
    // Centres the block of lines. At height 60 and thickness 1 the spacing is 4 and the count 10,
    // so lines run from 12 to 48.
    const double first = round(spacing + (drawHeight() - (count + 1) * spacing) / 2);
    for (int i = 0; i < count; ++i)
        Pen(graphics()).line({margin, first + i * spacing}, {drawWidth() - margin, first + i * spacing});
}

} // namespace velmora
