/*
 * Turns key presses into calls on the sizing panel, the settings and the keyboard move. The size
 * keys go to the panel's own step handlers and do nothing when there is no panel, while the digit
 * keys meet in one private method that writes the multiplier to the settings. The tool is held
 * weakly, and its target has to be set before a key arrives, since the handlers use it directly.
 */
#include "apps/tools/halvex/root/Halvex_Keyboard.h"

#include "apps/tools/halvex/Halvex.h"
#include "apps/tools/halvex/panels/Halvex_SizingPanel.h"
#include "apps/tools/halvex/settings/Halvex_Settings.h"

namespace velmora {

namespace {

constexpr double ONE_COPY = 1;
constexpr double TWO_COPIES = 2;
constexpr double FIVE_COPIES = 5;
constexpr double TEN_COPIES = 10;
constexpr double HUNDRED_COPIES = 100;

} // namespace

DESCRIBE(Halvex_Keyboard) {}

void Halvex_Keyboard::setAppTarget(const Ref<App>& app)
{
    toolTarget_ = as<Halvex>(app);
    Super::setAppTarget(app);
}

void Halvex_Keyboard::zoomInHandler()
{
    if (const Ref<Halvex_SizingPanel> panel = Ref<Halvex>(toolTarget_)->sizingPanel())
        panel->increaseSizeHandler();
}

void Halvex_Keyboard::zoomOutHandler()
{
    if (const Ref<Halvex_SizingPanel> panel = Ref<Halvex>(toolTarget_)->sizingPanel())
        panel->decreaseSizeHandler();
}

void Halvex_Keyboard::oneHandler()
{
    setMultiplier(ONE_COPY);
}

void Halvex_Keyboard::twoHandler()
{
    setMultiplier(TWO_COPIES);
}

void Halvex_Keyboard::fiveHandler()
{
    setMultiplier(FIVE_COPIES);
}

void Halvex_Keyboard::zeroHandler(bool shift)
{
    // The 0 key stands for 10 copies and Shift with 0 for 100.
    setMultiplier(shift ? HUNDRED_COPIES : TEN_COPIES);
}

void Halvex_Keyboard::ENTER_Handler(bool /*shift*/)
{
    stopMove();
}

void Halvex_Keyboard::setMultiplier(double copies)
{
    Ref<Halvex>(toolTarget_)->toolSettings()->setMultiplier(copies);
}

} // namespace velmora
