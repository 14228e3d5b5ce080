/*
 * Registers the base event class with the reflection system; it describes no properties of its
 * own.
 */
#include "core/older/events/Event1.h"

namespace velmora::older {

DESCRIBE(Event1) {}

} // namespace velmora::older
