#pragma once

namespace velmora {

/// The modifier keys held during a piece of input.
struct Modifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

} // namespace velmora
