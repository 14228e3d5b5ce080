/*
 * Holds the measures that a layout shares: the stage size and free room stored by `setEdges`, and
 * the rules for how much room an area takes, open or shut. The layout itself is left to a
 * subclass.
 */
#include "apps/appKit/areas/App_AreaCollection_Skeleton.h"

#include "apps/appKit/areas/App_AreaSliding.h"

namespace velmora {

DESCRIBE(App_AreaCollection_Skeleton) {}

void App_AreaCollection_Skeleton::positionAreas()
{
    trace("This function (positionAreas) should be over-written by an extending class");
}

void App_AreaCollection_Skeleton::setEdges(Point size, const FreeRoom& freeRoom)
{
    size_ = size;
    freeRoom_ = freeRoom;
}

// An override of 0 counts and gives no width; only a negative or NaN one falls back to the scaled
// size.
double App_AreaCollection_Skeleton::actualDrawWidth(const Ref<App_Area>& area)
{
    return area->widthOveride() >= 0 ? area->widthOveride() : area->scaledSize().x;
}

double App_AreaCollection_Skeleton::actualDrawHeight(const Ref<App_Area>& area)
{
    return area->heightOveride() >= 0 ? area->heightOveride() : area->scaledSize().y;
}

// Only the edge that carries a drawer's tab depends on its state. Take x 5, width 200, offset 5
// and a right-hand tab 30 wide: open, the edge is 205 + 25 = 230; shut, it is 5 + 25 = 30. Where
// the tab may lie in the workspace it counts as 0, giving 205 and 0.
double App_AreaCollection_Skeleton::getAppAreasVisibleEdge(const App_AreaArrayType& record, AreaSide edge)
{
    const Ref<App_Area>& area = record.area;
    const bool vertical = isTopOrBottom(edge);
    const double start = vertical ? area->y() : area->x();
    const double end = start + (vertical ? actualDrawHeight(area) : actualDrawWidth(area));
    const double near = isLeading(edge) ? start : end;
    const Ref<App_AreaSliding> drawer = as<App_AreaSliding>(area);
    if (!drawer || drawer->toggleSide() != edge)
        return near;

    const double outward = isLeading(edge) ? -1 : 1;
    const double offset = vertical ? record.appParams.yOffset : record.appParams.xOffset;
    const bool tabTakesRoom = !drawer->allowToggleInWorkspace() && drawer->toggle();
    const double tab = !tabTakesRoom ? 0 : vertical ? drawer->toggle()->arrowHeight() : drawer->toggle()->arrowWidth();
    if (drawer->isOpen())
        return near + (tabTakesRoom ? outward * (tab - offset) : 0);
    const double far = isLeading(edge) ? end : start;
    return far + outward * (tab - offset);
}

} // namespace velmora
