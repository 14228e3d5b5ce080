/*
 * Gives grids a base behaviour: the nearest grid point is the target rounded to whole coordinates,
 * and the grid's size is its nominal draw size. Snapping many objects and updating labels only
 * warn here.
 */
#include "core/display/grids/Grid1.h"

#include "platform/object/Trace.h"

namespace velmora {

DESCRIBE(Grid1)
{
    info.field("xOffset", &Grid1::xOffset_);
    info.field("yOffset", &Grid1::yOffset_);
    info.field("gridLabelLayer", &Grid1::gridLabelLayer_);
    info.field("showGridLabels", &Grid1::showGridLabels_);
}

GridPoint Grid1::getClosestPointTo(double targetX, double targetY, const Ref<DisplayObject>&) const
{
    return {.x = round(targetX), .y = round(targetY)};
}

SnapResult Grid1::snapObjectToGrid(const Ref<DisplayObject>& obj)
{
    const GridPoint point = getClosestPointTo(obj->x(), obj->y(), obj);
    // Compared before the setters run, as afterwards the positions would match. An object at
    // (10.4, 7) goes to (10, 7) and counts as moved.
    const bool moved = point.x != obj->x() || point.y != obj->y();
    obj->setX(point.x);
    obj->setY(point.y);
    return {moved, point};
}

void Grid1::snapAllObjectsToGrid()
{
    warn("snapAllObjectsToGrid should be overridden");
}

double Grid1::getGridHeight() const
{
    return drawHeight();
}

double Grid1::getGridWidth() const
{
    return drawWidth();
}

void Grid1::updateGridLabels(bool)
{
    warn("updateGridLabels should be overridden");
}

} // namespace velmora
