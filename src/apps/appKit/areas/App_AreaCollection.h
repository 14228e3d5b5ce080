#pragma once

#include "apps/appKit/areas/App_AreaCollection_Skeleton.h"

namespace velmora {

class AreaPlacer;

/// The layout: scales and places each area once, in the order of registration, then gives the workspaces their room.
class App_AreaCollection : public App_AreaCollection_Skeleton {
    REFLECTED(App_AreaCollection, App_AreaCollection_Skeleton)

public:
    using App_AreaCollection_Skeleton::App_AreaCollection_Skeleton;

    /// May be called again from within, by an area that announces a new size.
    void positionAreas() override;

private:
    void placeAreas(AreaPlacer& placer);
    void placeWorkspace(const App_AreaArrayType& record);
    void reduceScaleFactor(double rowOverlap, double columnOverlap);
    void applyScaleOverride();
};

} // namespace velmora
