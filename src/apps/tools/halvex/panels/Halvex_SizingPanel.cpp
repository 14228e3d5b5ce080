#include "apps/tools/halvex/panels/Halvex_SizingPanel.h"

#include "apps/appKit/buttons/App_ButtonFiring1.h"
#include "apps/appKit/buttons/App_ToolTip1.h"
#include "apps/tools/halvex/dialogs/Halvex_SelectedColourSettingDialog.h"

namespace velmora {

DESCRIBE(Halvex_SizingPanel) {}

void Halvex_SizingPanel::construct()
{
    Super::construct();
    setCapScaleFactorOnMobile(true);
}

void Halvex_SizingPanel::draw()
{
    superDraw();
}

void Halvex_SizingPanel::superDraw()
{
    Super::draw();
}

void Halvex_SizingPanel::decreaseSizeHandler(Event*, double) {}
void Halvex_SizingPanel::increaseSizeHandler(Event*, double) {}
void Halvex_SizingPanel::decreaseSizeAfterWait() {}
void Halvex_SizingPanel::increaseSizeAfterWait() {}
void Halvex_SizingPanel::updateButtonAppearance() {}

void Halvex_SizingPanel::updateColourPaletteType(const std::string& newValue)
{
    if (selectedColourSettingDialog_)
        selectedColourSettingDialog_->updateColourPaletteType(newValue);
}

void Halvex_SizingPanel::switchLanguage() {}
void Halvex_SizingPanel::createAdditionalButtons() {}
void Halvex_SizingPanel::showSelectedColourDialog() {}
void Halvex_SizingPanel::newSelectedColourSettingsDialog() {}

Ref<App_ButtonFiring1> Halvex_SizingPanel::addSizeButton(Step)
{
    return nullptr;
}

Ref<App_Button1> Halvex_SizingPanel::addRoundButton()
{
    return nullptr;
}

Ref<App_ToolTip1> Halvex_SizingPanel::addToolTip(const Ref<App_Button1>&, double)
{
    return nullptr;
}

void Halvex_SizingPanel::requestStep(Step, double) {}
void Halvex_SizingPanel::performStep(Step) {}
void Halvex_SizingPanel::showEnabled(App_Button1&, bool) {}

} // namespace velmora
