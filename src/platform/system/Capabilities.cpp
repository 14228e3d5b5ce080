#include "platform/system/Capabilities.h"

#include "platform/object/RunState.h"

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

} // namespace velmora
