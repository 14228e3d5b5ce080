#pragma once

#include "apps/appKit/areas/App_AreaParameters.h"

namespace velmora {

class App_Area;

/// An area or workspace as it was registered. Every layout reads the parameters afresh.
struct App_AreaArrayType {
    Ref<App_Area> area;
    App_AreaParameters appParams;
};

} // namespace velmora
