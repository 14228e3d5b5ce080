#include "platform/display/Shape.h"

namespace velmora {

DESCRIBE(Shape) {}

} // namespace velmora
