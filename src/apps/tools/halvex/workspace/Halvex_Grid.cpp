/*
 * Keeps an element's stored column and row in step with where the grid puts it, by letting the
 * lined grid do the positioning first and then writing the coordinates into the element.
 */
#include "apps/tools/halvex/workspace/Halvex_Grid.h"

#include "apps/tools/halvex/Halvex.h"
#include "apps/tools/halvex/workspace/Halvex_Element.h"
#include "platform/object/Trace.h"

namespace velmora {

DESCRIBE(Halvex_Grid)
{
    info.property("toolTarget", &Halvex_Grid::toolTarget, &Halvex_Grid::setToolTarget);
}

SnapResult Halvex_Grid::snapObjectToGrid(const Ref<DisplayObject>& obj)
{
    const auto element = as<Halvex_Element>(obj);
    if (!element)
        return {};
    const SnapResult result = Super::snapObjectToGrid(element);
    // Taken from the snap result, so they name the crossing that the base class chose.
    element->setGridX(result.newPoint.gridX);
    element->setGridY(result.newPoint.gridY);
    return result;
}

void Halvex_Grid::placeObjectByGridCoordinates(const Ref<DisplayObject>& obj, double gridX, double gridY)
{
    Super::placeObjectByGridCoordinates(obj, gridX, gridY);
    if (const auto element = as<Halvex_Element>(obj)) {
        element->setGridX(gridX);
        element->setGridY(gridY);
        return;
    }
    // The object has been placed by now but has nowhere to keep its coordinates; its chain of
    // parents is logged to show where it sits.
    warn("placed by grid coordinates, but no element: ", obj->name());
    for (Ref<DisplayObjectContainer> ancestor = obj->parent(); ancestor; ancestor = ancestor->parent())
        warn("  inside ", ancestor->name());
}

} // namespace velmora
