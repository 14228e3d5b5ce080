#include "apps/tools/halvex/panels/Halvex_TotalTallyButtonPanel.h"

#include "apps/appKit/buttons/App_Button1.h"
#include "apps/appKit/buttons/App_ToolTip1.h"
#include "apps/tools/halvex/dialogs/Halvex_CountDialog.h"

namespace velmora {

DESCRIBE(Halvex_TotalTallyButtonPanel) {}

void Halvex_TotalTallyButtonPanel::construct()
{
    Super::construct();
    setCapScaleFactorOnMobile(true);
}

void Halvex_TotalTallyButtonPanel::draw()
{
    Super::draw();
}

void Halvex_TotalTallyButtonPanel::displayCountDialog(Event*) {}
void Halvex_TotalTallyButtonPanel::switchLanguage() {}

void Halvex_TotalTallyButtonPanel::resetConfirmed()
{
    if (countDialog_)
        countDialog_->close();
}

void Halvex_TotalTallyButtonPanel::createTotalTallyButton() {}

Ref<Halvex_CountDialog> Halvex_TotalTallyButtonPanel::addCountDialog()
{
    return nullptr;
}

} // namespace velmora
