#pragma once

#include "apps/tools/halvex/root/Halvex_Keyboard.h"

namespace velmora {

class Pavito;

/// The tile tool's shortcuts on the desktop, besides the framework's: C switches the compact copy controls,
/// Ctrl+E extends the selection by colour, Ctrl with a digit from 1 to 6 adds a tile of that cloner, with Shift
/// recolours the selection with it, and with Alt makes the selection square, round or rounded.
class Pavito_Keyboard : public Halvex_Keyboard {
    REFLECTED(Pavito_Keyboard, Halvex_Keyboard)

public:
    void C_Handler() override;
    void CTRL_E_Handler() override;
    void CTRL_1_Handler(KeyboardEvent& event) override;
    void CTRL_2_Handler(KeyboardEvent& event) override;
    void CTRL_3_Handler(KeyboardEvent& event) override;
    void CTRL_4_Handler(KeyboardEvent& event) override;
    void CTRL_5_Handler(KeyboardEvent& event) override;
    void CTRL_6_Handler(KeyboardEvent& event) override;

private:
    Ref<Pavito> tileRoot() const;
    /// Ctrl with the digit of a cloner, read for Shift and Alt.
    void clonerKey(unsigned position, const KeyboardEvent& event);
};

} // namespace velmora
