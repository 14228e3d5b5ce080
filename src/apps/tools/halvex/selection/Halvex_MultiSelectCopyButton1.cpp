#include "apps/tools/halvex/selection/Halvex_MultiSelectCopyButton1.h"

#include "apps/appKit/areas/App_Area.h"

namespace velmora {

DESCRIBE(Halvex_MultiSelectCopyButton1) {}

void Halvex_MultiSelectCopyButton1::construct()
{
    Super::construct();
    setWhichSideToTarget(Side::FreshRight);
}

void Halvex_MultiSelectCopyButton1::setToolTarget(const Ref<Halvex>& root)
{
    toolTarget_ = root;
}

void Halvex_MultiSelectCopyButton1::multiSelectCopyButtonClickHandler()
{
    copyAfterWait();
}

void Halvex_MultiSelectCopyButton1::copyAfterWait()
{
    Super::multiSelectCopyButtonClickHandler();
}

Ref<App_MultiSelectObjectsArray> Halvex_MultiSelectCopyButton1::copySelected(bool moveOver)
{
    return Super::copySelected(moveOver);
}

Ref<App_Area> Halvex_MultiSelectCopyButton1::toolSelectionPanelObjectForDimensions() const
{
    return nullptr;
}

double Halvex_MultiSelectCopyButton1::optionalPanelWidthIfOpen(Point, double, double) const
{
    return 0;
}

void Halvex_MultiSelectCopyButton1::handleSelectionMove() {}

} // namespace velmora
