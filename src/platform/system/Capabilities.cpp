/*
 * Answers questions about the device from one `Screen` held in the run's state, which `setScreen`
 * replaces whole, while the core count comes from the system at each call.
 */
#include "platform/system/Capabilities.h"

#include "platform/object/RunState.h"

#include <sched.h>

#include <algorithm>
#include <thread>

namespace velmora {

const Screen& Capabilities::screen()
{
    return runState<Screen>();
}

void Capabilities::setScreen(Screen screen)
{
    runState<Screen>() = std::move(screen);
}

std::string Capabilities::version()
{
    const DeviceKind device = screen().device;
    const std::string prefix = device == DeviceKind::android ? "AND" : device == DeviceKind::ios ? "IOS" : "LNX";
    return prefix + " 1.0";
}

std::string Capabilities::manufacturer()
{
    return "Velmora";
}

std::string Capabilities::playerType()
{
    return "Desktop";
}

int Capabilities::usableCores()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    // Process id 0 means the calling thread. The call fails when the machine's processor mask is
    // larger than `cpu_set_t`; the count below then stands in, and as that may be 0 for unknown,
    // at least 1 is returned.
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0)
        return std::max(1, CPU_COUNT(&allowed));
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

} // namespace velmora
