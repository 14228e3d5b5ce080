#pragma once

#include "platform/object/Point.h"

namespace velmora {

class App_Area;

/// Gives the area the scale factor nearest to the root's at which it takes an allowed share of the stage.
void fitScaleFactor(App_Area& area, double rootFactor, Point stageSize);

} // namespace velmora
