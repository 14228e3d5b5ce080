#pragma once

#include "apps/tools/halvex/root/Halvex_Keyboard.h"

namespace velmora {

/// The currency tool's shortcuts on the desktop: the framework's, except that 0 gives ten copies with or without
/// Shift, there being no hundred.
class Corvano_Keyboard : public Halvex_Keyboard {
    REFLECTED(Corvano_Keyboard, Halvex_Keyboard)

public:
    static constexpr double TEN_COPIES = 10;

    void zeroHandler(bool shift = false) override;
};

} // namespace velmora
