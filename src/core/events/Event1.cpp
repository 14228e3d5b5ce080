#include "core/events/Event1.h"

namespace velmora {

DESCRIBE(Event1) {}

} // namespace velmora
