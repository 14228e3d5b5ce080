#include "core/events/ToolTipEvent.h"

namespace velmora {

DESCRIBE(ToolTipEvent) {}

} // namespace velmora
