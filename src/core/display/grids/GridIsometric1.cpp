/*
 * Shows a lattice of dots with every second row shifted, and snaps to half columns and whole rows.
 * The dots come from a pool in the run state that all these grids share, so layOutDots() adopts,
 * moves and hides existing dots and creates new ones only when the pool is too small. The
 * effective size must be worked out before the layout, because the number of dots depends on it.
 */
#include "core/display/grids/GridIsometric1.h"

#include "core/display/shapes/Circle1.h"
#include "platform/object/RunState.h"

namespace velmora {
namespace {

constexpr double STEPS_PER_PIXEL = 20;
constexpr double SMALLEST_DOT_RADIUS = 2;

/// The dots of all isometric grids; drawing one grid takes them from any other.
struct DotPool {
    std::vector<Ref<Circle1>> dots;
};

// Rounds to the nearest half: 1.3 cells become round(2.6) / 2 = 1.5.
double toHalves(double cells)
{
    return round(2 * cells) / 2;
}

void putAt(Circle1& dot, Point position, bool visible)
{
    dot.setX(position.x);
    dot.setY(position.y);
    dot.setVisible(visible);
}

} // namespace

DESCRIBE(GridIsometric1) {}

void GridIsometric1::draw()
{
    Super::draw();
    layOutDots();
    endDraw();
}

double GridIsometric1::maxGridX() const
{
    // Counts in half columns and drops the room left for the outline: with no offset, cells of 25
    // and a limit of 113.5, 9.08 halves become 4.5.
    return std::floor(2 * (effectiveWidth() - xOffset()) / cellWidth()) / 2;
}

double GridIsometric1::maxGridY() const
{
    return std::floor((effectiveHeight() - yOffset()) / cellHeight());
}

double GridIsometric1::getGridX(double targetX) const
{
    const double steps = STEPS_PER_PIXEL * cellWidth();
    return round(steps * Super::getGridX(targetX)) / steps;
}

double GridIsometric1::getGridY(double targetY) const
{
    // Splits the position into the nearest row and a pixel remainder, which may be negative: with
    // no offset and rows of 25, 65 gives row 3 and -10, so 2.6.
    const double row = round(Super::getGridY(targetY));
    const double beyond = targetY - yOffset() - row * cellHeight();
    const double steps = round(STEPS_PER_PIXEL * cellHeight());
    return row + round(steps * beyond) / steps / cellHeight();
}

GridPoint GridIsometric1::getClosestPointTo(double targetX, double targetY, const Ref<DisplayObject>&) const
{
    // The column and row are held between 0 and the effective size, while the raw values below are
    // not: with no offset and cells of 25, a target at -30 gives column 0 but raw column -1.
    const double column = max(toHalves((min(targetX, effectiveWidth()) - xOffset()) / cellWidth()), 0);
    const double row = max(round((min(targetY, effectiveHeight()) - yOffset()) / cellHeight()), 0);
    const Point cells{(targetX - xOffset()) / cellWidth(), (targetY - yOffset()) / cellHeight()};
    return {.x = getClosestX(column),
            .y = getClosestY(row),
            .gridX = column,
            .gridY = row,
            .rawGridX = toHalves(cells.x),
            .rawGridY = round(cells.y),
            .realRawGridX = cells.x,
            .realRawGridY = cells.y};
}

void GridIsometric1::setEffectiveDimensions()
{
    Super::setEffectiveDimensions();
    // Replaces the width just set by the base class, counting in half cells so that a shifted
    // row's last half step is kept.
    setEffectiveWidth(effectiveSize(drawWidth(), xOffset(), cellWidth() / 2));
}

std::size_t GridIsometric1::dotsNeeded() const
{
    const double across = std::ceil((drawWidth() - xOffset()) / cellWidth());
    const double down = std::ceil(1 + (drawHeight() - yOffset()) / cellHeight());
    // A result of 0 makes layOutDots() put every pooled dot away; testing first also keeps an
    // endless size out of the conversion.
    return hasDrawableCells() && across > 0 && down > 0 ? toUint(across * down) : 0;
}

void GridIsometric1::layOutDots()
{
    const double radius = max(SMALLEST_DOT_RADIUS, toInt(round(outlineThickness() / 2)));
    const std::size_t needed = dotsNeeded();
    auto& dots = runState<DotPool>().dots;
    while (dots.size() < needed)
        dots.push_back(DisplayObject1::create<Circle1>(this, {{"radius", radius}, {"fillColour", outlineColour()}}));

    // Dots start one radius before the lattice point on both axes, so a larger dot stays centred
    // on it.
    Point next{xOffset() - radius, yOffset() - radius};
    bool oddRow = false;
    for (std::size_t i = 0; i < dots.size(); ++i) {
        const Ref<Circle1>& dot = dots[i];
        // The position stops advancing here, so once a row lies below the grid all remaining dots
        // are put away too.
        if (needed == 0 || i > needed || next.y > drawHeight()) {
            dot->removeFromParent();
            putAt(*dot, {xOffset(), yOffset()}, false);
            continue;
        }
        addChild(dot);
        // A pooled dot may have been made for a grid with another outline thickness.
        if (dot->radius() != radius)
            dot->setProps({{"radius", radius}});
        putAt(*dot, next, true);

        next.x += cellWidth();
        if (next.x > drawWidth()) {
            oddRow = !oddRow;
            // With no offset, cells of 25 and a radius of 2, even rows start at -2 and odd rows at
            // 10.5.
            next = {xOffset() - radius + (oddRow ? cellWidth() / 2 : 0), next.y + cellHeight()};
        }
    }
}

} // namespace velmora
