#pragma once

#include "apps/appKit/areas/App_AreaArrayType.h"
#include "apps/appKit/areas/AreaSide.h"

namespace velmora {

class App;

/// The edges of what the areas at the sides leave of the stage.
struct FreeRoom {
    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;
};

/// The registered areas and workspaces, their measures, and the edges that the last layout left behind.
class App_AreaCollection_Skeleton : public Object {
    REFLECTED(App_AreaCollection_Skeleton, Object)

public:
    explicit App_AreaCollection_Skeleton(const Ref<App>& app) : appTarget_(app) {}

    virtual void positionAreas();

    Ref<App> appTarget() const { return appTarget_; }
    /// In the order of registration. Records are only ever appended.
    std::vector<App_AreaArrayType>& appAreasArray() { return appAreasArray_; }
    std::vector<App_AreaArrayType>& appWorkspacesArray() { return appWorkspacesArray_; }

    double xLeft() const { return 0; }
    double xCentre() const { return size_.x / 2; }
    double xRight() const { return size_.x; }
    double yTop() const { return 0; }
    double yMiddle() const { return size_.y / 2; }
    double yBottom() const { return size_.y; }

    // The room that the areas at the sides leave free.
    double xHugLeft() const { return freeRoom_.left; }
    double xHugRight() const { return freeRoom_.right; }
    double yHugTop() const { return freeRoom_.top; }
    double yHugBottom() const { return freeRoom_.bottom; }

    /// The size of an area in the layout, without a drawer's tab.
    static double actualDrawWidth(const Ref<App_Area>& area);
    static double actualDrawHeight(const Ref<App_Area>& area);
    /// Where the room that the area takes ends; a shut drawer takes none.
    static double getAppAreasVisibleEdge(const App_AreaArrayType& record, AreaSide edge);

protected:
    void setEdges(Point size, const FreeRoom& freeRoom);

private:
    Weak<App> appTarget_;
    std::vector<App_AreaArrayType> appAreasArray_;
    std::vector<App_AreaArrayType> appWorkspacesArray_;
    Point size_;
    FreeRoom freeRoom_;
};

} // namespace velmora
