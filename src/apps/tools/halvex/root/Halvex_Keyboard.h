#pragma once

#include "apps/appKit/root/App_Keyboard.h"

namespace velmora {

class Halvex;

/// The keyboard shortcuts of a counting tool on the desktop: the element size, the multiplier and the end of a
/// keyboard move. The hooks for C, Ctrl+E and Ctrl with a digit stay for the tool.
class Halvex_Keyboard : public App_Keyboard {
    REFLECTED(Halvex_Keyboard, App_Keyboard)

public:
    void setAppTarget(const Ref<App>& app) override;
    Ref<Halvex> toolTarget() const { return toolTarget_; }

    void zoomInHandler() override;
    void zoomOutHandler() override;
    void oneHandler() override;
    void twoHandler() override;
    void fiveHandler() override;
    void zeroHandler(bool shift) override;
    void ENTER_Handler(bool shift) override;

private:
    void setMultiplier(double copies);

    Weak<Halvex> toolTarget_;
};

} // namespace velmora
