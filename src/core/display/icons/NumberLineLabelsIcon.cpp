/*
 * Supplies the number line, its ticks and its digits to icons that add their own figures.
 * Coordinates are in steps of a design grid, which unit() turns into lengths and thinPen() into a
 * ready pen. A glyph is drawn from its own top-left corner, and the same routine serves the number
 * labels and the labels of derived icons.
 */
#include "core/display/icons/NumberLineLabelsIcon.h"

#include "core/display/shapes/Pen.h"

namespace velmora {
namespace {

// The line itself ends at 20 of these steps.
constexpr double UNITS_ACROSS = 30;
constexpr double LABEL_TOP = 20;

} // namespace

DESCRIBE(NumberLineLabelsIcon)
{
    info.field("outlineThinness", &NumberLineLabelsIcon::outlineThinness_);
    info.field("objectColour", &NumberLineLabelsIcon::objectColour_);
    info.field("showNumLineLabels", &NumberLineLabelsIcon::showNumLineLabels_);
    info.field("showObjectPlusSign", &NumberLineLabelsIcon::showObjectPlusSign_);
    info.field("showNumberlinePlusSign", &NumberLineLabelsIcon::showNumberlinePlusSign_);
    info.field("useOnlyOnesAndTwo", &NumberLineLabelsIcon::useOnlyOnesAndTwo_);
    info.field("useVector", &NumberLineLabelsIcon::useVector_);
    info.field("neverDrawTheTwo", &NumberLineLabelsIcon::neverDrawTheTwo_);
    info.field("numMinorTicks", &NumberLineLabelsIcon::numMinorTicks_);
}

void NumberLineLabelsIcon::construct()
{
    Super::construct();
    setOutlineThickness(1);
}

// Width alone sets the scale in both directions, so the figures keep their proportions whatever
// the draw height.
double NumberLineLabelsIcon::unit() const
{
    return drawWidth() / UNITS_ACROSS;
}

// The line style belongs to the shared graphics, not to the pen, so finish with one pen before
// asking for the next. The anchor is in grid steps: at width 300 an anchor of 8, 20 puts the pen's
// origin at 80, 200.
Pen NumberLineLabelsIcon::thinPen(Colour colour, bool shown, Point anchor)
{
    graphics().lineStyle(outlineThinness_, colour, shown ? 1 : 0);
    return Pen(graphics(), {unit(), unit()}, anchor * unit());
}

void NumberLineLabelsIcon::drawLineAndTicks(bool shown)
{
    graphics().lineStyle(outlineThickness(), outlineColour(), shown ? 1 : 0);
    Pen(graphics(), {unit(), unit()}).line({0, 15}, {20, 15});

    const Pen pen = thinPen(outlineColour(), shown);
    pen.line({4, 13}, {4, 17});
    if (!useOnlyOnesAndTwo_)
        pen.line({10, 13}, {10, 17});
    pen.line({16, 13}, {16, 17});
}

void NumberLineLabelsIcon::drawNumberLabels()
{
    // Digits are 4 steps wide, so left is the tick's position less 2: 2, 8 and 14 go under the
    // ticks at 4, 10 and 16. The plus is centred 3 steps to the left of that, level with the
    // digit's middle.
    const auto label = [this](Glyph digit, double left, bool plusSign) {
        drawGlyph(digit, {left, LABEL_TOP}, outlineColour(), showNumLineLabels_);
        if (plusSign)
            drawGlyph(Glyph::Plus, {left - 3, LABEL_TOP + 1}, outlineColour(), showNumLineLabels_);
    };
    label(Glyph::One, 2, showNumberlinePlusSign_);
    if (useOnlyOnesAndTwo_) {
        // With the middle tick gone, the 2 moves under the last one.
        label(Glyph::Two, 14, showNumberlinePlusSign_);
    } else {
        label(Glyph::Two, 8, false);
        label(Glyph::Three, 14, false);
    }
}

void NumberLineLabelsIcon::drawGlyph(Glyph glyph, Point anchor, Colour colour, bool shown)
{
    const Pen pen = thinPen(colour, shown, anchor);
    switch (glyph) {
    case Glyph::Zero:
        pen.polygon({{0, 0}, {4, 0}, {4, 6}, {0, 6}});
        break;
    case Glyph::One:
        pen.line({2, 0}, {2, 6});
        break;
    case Glyph::Two:
        // Leaves no stroke at all, whereas a hidden glyph is still traced transparently. It also
        // applies to a 2 that a derived icon draws as its object label.
        if (!neverDrawTheTwo_)
            pen.path({{0, 1}, {1, 0}, {3, 0}, {4, 1}, {0, 6}, {4, 6}});
        break;
    case Glyph::Three:
        pen.path({{0, 0}, {4, 0}, {2, 2}, {4, 4}, {2, 6}, {0, 6}});
        break;
    case Glyph::Four:
        pen.path({{0, 0}, {0, 3}, {4, 3}});
        pen.line({3, 0}, {3, 6});
        break;
    case Glyph::Plus:
        pen.line({0, 0}, {0, 4});
        pen.line({-2, 2}, {2, 2});
        break;
    }
}

} // namespace velmora
