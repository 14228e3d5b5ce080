#include "apps/tools/halvex/root/Halvex_Keyboard.h"

#include "apps/tools/halvex/Halvex.h"

namespace velmora {

DESCRIBE(Halvex_Keyboard) {}

void Halvex_Keyboard::setAppTarget(const Ref<App>& app)
{
    toolTarget_ = as<Halvex>(app);
    Super::setAppTarget(app);
}

void Halvex_Keyboard::zoomInHandler() {}

void Halvex_Keyboard::zoomOutHandler() {}

void Halvex_Keyboard::oneHandler() {}

void Halvex_Keyboard::twoHandler() {}

void Halvex_Keyboard::fiveHandler() {}

void Halvex_Keyboard::zeroHandler(bool) {}

void Halvex_Keyboard::ENTER_Handler(bool shift)
{
    Super::ENTER_Handler(shift);
}

void Halvex_Keyboard::setMultiplier(double) {}

} // namespace velmora
