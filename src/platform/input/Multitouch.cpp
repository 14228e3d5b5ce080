/*
 * Reads and writes the touch mode in run state, where TouchRouter looks before it dispatches.
 */
#include "platform/input/Multitouch.h"

#include "platform/object/RunState.h"

namespace velmora {

MultitouchInputMode Multitouch::inputMode()
{
    return runState<MultitouchInputMode>();
}

void Multitouch::setInputMode(MultitouchInputMode mode)
{
    runState<MultitouchInputMode>() = mode;
}

} // namespace velmora
