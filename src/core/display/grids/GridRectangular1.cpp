/*
 * Converts between pixels and cells for the rectangular grids and works out where the grid ends.
 * draw() shows nothing: it only stores the effective limits, from which the cell counts, the grid
 * size and the nearest corner are then derived. The limits start as NaN, and derived grids call
 * this draw() before their own drawing. They can also override how the limits are set.
 */
#include "core/display/grids/GridRectangular1.h"

#include "core/utils/ObjectUtil.h"
#include "platform/time/Scheduler.h"

namespace velmora {
namespace {

constexpr double STEPS_PER_CELL = 10000;
constexpr double STEPS_PER_PIXEL = 20;

// Keeps four decimals, so 10 pixels in cells of 30 are 0.3333.
double toCells(double distance, double cellSize)
{
    return round(STEPS_PER_CELL * distance / cellSize) / STEPS_PER_CELL;
}

// Rounds to steps of 0.05, so 12.34 becomes 247 / 20 = 12.35.
double toPixelSteps(double coordinate)
{
    return round(STEPS_PER_PIXEL * coordinate) / STEPS_PER_PIXEL;
}

} // namespace

DESCRIBE(GridRectangular1)
{
    info.field("cellWidth", &GridRectangular1::cellWidth_);
    info.field("cellHeight", &GridRectangular1::cellHeight_);
    info.field("showPartialCells", &GridRectangular1::showPartialCells_);
    info.field("effectiveWidth", &GridRectangular1::effectiveWidth_);
    info.field("effectiveHeight", &GridRectangular1::effectiveHeight_);
    // The counts have a getter only, because they follow from the limits, offsets and cell size.
    info.property("maxGridX", &GridRectangular1::maxGridX);
    info.property("maxGridY", &GridRectangular1::maxGridY);
}

void GridRectangular1::construct()
{
    Super::construct();
    setFillType(FillType::None);
    setOutlineThickness(1);
    // Only the whole part of the timer is used, so grids made in quick succession can share a
    // name.
    setName("GridRectangular1_" + numberText(std::floor(getTimer())));
}

void GridRectangular1::draw()
{
    setEffectiveDimensions();
}

double GridRectangular1::maxGridX() const
{
    // Rounding absorbs the room added for the last line: with no offset, a limit of 101 and cells
    // of 25, 4.04 becomes 4.
    return round((effectiveWidth_ - xOffset()) / cellWidth_);
}

double GridRectangular1::maxGridY() const
{
    return round((effectiveHeight_ - yOffset()) / cellHeight_);
}

double GridRectangular1::getGridX(double targetX) const
{
    return toCells(targetX - xOffset(), cellWidth_);
}

double GridRectangular1::getGridY(double targetY) const
{
    return toCells(targetY - yOffset(), cellHeight_);
}

double GridRectangular1::getClosestX(double gridX) const
{
    return toPixelSteps(gridX * cellWidth_ + xOffset());
}

double GridRectangular1::getClosestY(double gridY) const
{
    return toPixelSteps(gridY * cellHeight_ + yOffset());
}

GridPoint GridRectangular1::getClosestPointTo(double targetX, double targetY, const Ref<DisplayObject>&) const
{
    // The limit is one cell short of the end, so the result is the corner of a full cell: with no
    // offset, a limit of 101 and cells of 25, targets far to the right give round(76 / 25) = 3.
    // Targets before the offset give 0.
    const double column = max(round((min(targetX, effectiveWidth_ - cellWidth_) - xOffset()) / cellWidth_), 0);
    const double row = max(round((min(targetY, effectiveHeight_ - cellHeight_) - yOffset()) / cellHeight_), 0);
    return {.x = getClosestX(column), .y = getClosestY(row), .gridX = column, .gridY = row};
}

void GridRectangular1::placeObjectByGridCoordinates(const Ref<DisplayObject>& obj, double gridX, double gridY)
{
    obj->setX(getClosestX(gridX));
    obj->setY(getClosestY(gridY));
}

double GridRectangular1::getGridHeight() const
{
    return maxGridY() * cellHeight_;
}

double GridRectangular1::getGridWidth() const
{
    return maxGridX() * cellWidth_;
}

std::string GridRectangular1::toString() const
{
    return ObjectUtil::ObjectToString(this, {"name", "cellWidth", "cellHeight", "xOffset", "yOffset"});
}

void GridRectangular1::setEffectiveDimensions()
{
    // The limits are stored, so a new size, offset or outline thickness reaches them only at the
    // next draw().
    effectiveWidth_ = effectiveSize(drawWidth(), xOffset(), cellWidth_);
    effectiveHeight_ = effectiveSize(drawHeight(), yOffset(), cellHeight_);
}

double GridRectangular1::effectiveSize(double size, double offset, double step) const
{
    if (showPartialCells_)
        return size;
    // A size of 110, an offset of 5, a step of 25 and an outline of 1 give 4 * 25 + 1 + 5 = 106.
    return std::floor((size - offset) / step) * step + std::ceil(outlineThickness() / 2) + offset;
}

bool GridRectangular1::hasDrawableCells() const
{
    // Also false while the limits are still NaN, so it must be asked after
    // setEffectiveDimensions().
    return cellWidth_ > 0 && cellHeight_ > 0 && isfinite(getGridWidth()) && isfinite(getGridHeight());
}

} // namespace velmora
