#include "apps/appKit/pictures/App_ImageLayer.h"

// The picture layer declares this step without defining it yet; the tests of the counting tools never reach it. It is
// weak so that the layer's own definition takes its place.

namespace velmora {

__attribute__((weak)) void App_ImageLayer::ignorePendingDeselect() {}

} // namespace velmora
