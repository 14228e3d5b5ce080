#include "apps/tools/corvano/drawer/Corvano_SelectionPanel.h"
#include "apps/tools/corvano/root/Corvano.h"

// The start-up: the cash drawer slides open as soon as the framework has closed it after the first resize.

namespace velmora {

void Corvano::resizeTimerHandler(Event& tick)
{
    Super::resizeTimerHandler(tick);
    if (listeningForDrawerClose() && selectionPanel() && !selectionPanel()->isOpen())
        openPanelFirstTime();
}

void Corvano::drawerShownAtBeginning(App_Event& event)
{
    Super::drawerShownAtBeginning(event);
    if (const Ref<Halvex_SelectionPanel> drawer = selectionPanel())
        drawer->addSlidHandler();
}

} // namespace velmora
