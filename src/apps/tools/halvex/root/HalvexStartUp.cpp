#include "apps/tools/halvex/Halvex.h"

// Start-up: building the screen, the busy-wait calibration and the drawer's first close and opening.

namespace velmora {

void Halvex::checkForInit() {}

void Halvex::init(const Ref<Event>& /*event*/) {}

void Halvex::manualReset() {}

void Halvex::setAppVisible() {}

void Halvex::showOpeningDialog() {}

void Halvex::openPanelFirstTime() {}

void Halvex::shieldsDown()
{
    Super::shieldsDown();
}

void Halvex::showSelectionPanel() {}

void Halvex::instantiateSettings() {}

void Halvex::createWorkspace()
{
    trace("a counting tool makes its own workspace");
}

void Halvex::createAppHistory() {}

void Halvex::createLowerSizingPanel()
{
    trace("a tool with a lower sizing panel makes it");
}

void Halvex::addSelectionPanelArea(Align, VAlign, RelativeSlot, double, double) {}

void Halvex::drawerShownAtBeginning(App_Event&) {}

void Halvex::resizeTimerHandler(Event& tick)
{
    Super::resizeTimerHandler(tick);
}

void Halvex::loadFromOpenFilePath()
{
    Super::loadFromOpenFilePath();
}

void Halvex::proceedWithInvocation()
{
    Super::proceedWithInvocation();
}

void Halvex::createSelectionPanel() {}

void Halvex::createImageLayer() {}

Ref<App_Area> Halvex::createToolArea(const Class*, const Bag&, bool)
{
    return nullptr;
}

Bag Halvex::buttonRowBag(double) const
{
    return {};
}

} // namespace velmora
