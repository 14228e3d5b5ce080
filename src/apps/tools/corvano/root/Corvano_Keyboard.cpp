#include "apps/tools/corvano/root/Corvano_Keyboard.h"

namespace velmora {

DESCRIBE(Corvano_Keyboard) {}

void Corvano_Keyboard::zeroHandler(bool /*shift*/)
{
    // The framework's 0 without Shift is ten copies, and it ignores keys typed into a text field.
    Super::zeroHandler(false);
}

} // namespace velmora
