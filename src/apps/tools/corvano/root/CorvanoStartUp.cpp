#include "apps/tools/corvano/drawer/Corvano_SelectionPanel.h"
#include "apps/tools/corvano/root/Corvano.h"

// The start-up: the cash drawer slides open once the first resize has settled.

namespace velmora {

namespace {

constexpr double OPENING_SECONDS = 1;

} // namespace

void Corvano::resizeTimerHandler(Event& tick)
{
    Super::resizeTimerHandler(tick);
    if (buildingForFirstTime())
        openDrawerAtStart();
}

void Corvano::openDrawerAtStart()
{
    const Ref<Halvex_SelectionPanel> drawer = selectionPanel();
    if (!drawer || openingDrawer_)
        return;
    openingDrawer_ = true;
    drawer->addEventListener(App_Event::APP_AREA_SLID, this, &Corvano::drawerShownAtBeginning);
    drawer->setAlpha(1);
    if (splashScreen())
        setAppVisible();
    drawer->openPanel(true, OPENING_SECONDS);
}

void Corvano::drawerShownAtBeginning(App_Event& event)
{
    if (const Ref<Halvex_SelectionPanel> drawer = selectionPanel())
        drawer->removeEventListener(App_Event::APP_AREA_SLID, this, &Corvano::drawerShownAtBeginning);
    Super::drawerShownAtBeginning(event);
    if (const Ref<Halvex_SelectionPanel> drawer = selectionPanel())
        drawer->addSlidHandler();
}

} // namespace velmora
