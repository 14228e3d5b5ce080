#include "apps/tools/halvex/panels/Halvex_ButtonBarPanel.h"

#include "apps/tools/halvex/Halvex.h"

namespace velmora {

DESCRIBE(Halvex_ButtonBarPanel)
{
    info.property("toolTarget", &Halvex_ButtonBarPanel::toolTarget, &Halvex_ButtonBarPanel::setToolTarget);
}

void Halvex_ButtonBarPanel::construct()
{
    Super::construct();
    setCapScaleFactorOnMobile(true);
}

void Halvex_ButtonBarPanel::resetConfirmed()
{
    Super::resetConfirmed();
}

void Halvex_ButtonBarPanel::resetOnRelease()
{
    Super::resetOnRelease();
}

} // namespace velmora
