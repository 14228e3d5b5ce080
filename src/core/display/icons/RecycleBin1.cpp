#include "core/display/icons/RecycleBin1.h"

#include "core/display/shapes/Pen.h"
#include "core/utils/kyColour.h"

namespace velmora {
namespace {

constexpr double BACK_WALL_DARKENING = 35;

/// Three arrows chasing each other. Each doubles back once, which draws the fold of its band.
void traceSymbol(const Pen& pen)
{
    pen.polygon({{0.18, 0.27},
                 {0.33, 0},
                 {0.63, 0},
                 {0.70, 0.05, 0.68, 0},
                 {0.75, 0.15},
                 {0.83, 0.11},
                 {0.72, 0.31},
                 {0.50, 0.30},
                 {0.56, 0.27},
                 {0.51, 0.165},
                 {0.58, 0},
                 {0.51, 0.165},
                 {0.38, 0.38}});
    pen.polygon({{0.63, 0.41},
                 {0.83, 0.30},
                 {0.95, 0.52},
                 {0.95, 0.58, 0.97, 0.55},
                 {0.80, 0.83},
                 {0.76, 0.85, 0.78, 0.86},
                 {0.645, 0.855},
                 {0.645, 0.95},
                 {0.52, 0.74},
                 {0.645, 0.555},
                 {0.645, 0.63},
                 {0.915, 0.63},
                 {0.76, 0.63}});
    pen.polygon({{0.48, 0.83},
                 {0.25, 0.83},
                 {0.18, 0.81, 0.205, 0.82},
                 {0.04, 0.56},
                 {0.04, 0.51, 0.02, 0.535},
                 {0.11, 0.405},
                 {0.03, 0.36},
                 {0.26, 0.36},
                 {0.36, 0.56},
                 {0.30, 0.515},
                 {0.15, 0.75},
                 {0.235, 0.63},
                 {0.48, 0.63}});
}

} // namespace

DESCRIBE(RecycleBin1)
{
    info.field("symbolFillColour", &RecycleBin1::symbolFillColour_);
    info.field("symbolOutlineColour", &RecycleBin1::symbolOutlineColour_);
    info.field("symbolOutlineThickness", &RecycleBin1::symbolOutlineThickness_);
    info.field("darkerFillColour", &RecycleBin1::darkerFillColour_);
}

void RecycleBin1::construct()
{
    Super::construct();
    setFillColour(0x3333FF);
    setOutlineColour(0x033299);
    setOutlineThickness(2);
}

INSTANCE_PROPERTIES(RecycleBin1, "symbolFillColour", "symbolOutlineColour", "symbolOutlineThickness",
                    "darkerFillColour")

void RecycleBin1::draw()
{
    const Point size{drawWidth(), drawHeight()};
    const Pen pen(graphics(), size);
    graphics().clear();
    graphics().lineStyle(outlineThickness(), outlineColour());

    graphics().beginFill(fillColour());
    pen.polygon({{0, 0.2}, {0.1, 1}, {0.9, 1}, {1, 0.2}});
    pen.polygon({{0, 0.2}, {0.1, 0}, {0.1, 0.2}});
    pen.polygon({{1, 0.2}, {0.9, 0}, {0.9, 0.2}});
    graphics().endFill();

    graphics().beginFill(darkerFillColour_ != 0 ? darkerFillColour_
                                                : kyColour::darken(fillColour(), BACK_WALL_DARKENING));
    pen.polygon({{0.1, 0}, {0.9, 0}, {0.9, 0.2}, {0.1, 0.2}});
    graphics().endFill();

    graphics().lineStyle(symbolOutlineThickness_, symbolOutlineColour_);
    graphics().beginFill(symbolFillColour_);
    traceSymbol(Pen(graphics(), size / 2, {size.x / 4, size.y / 2.6}));
    graphics().endFill();
}

} // namespace velmora
