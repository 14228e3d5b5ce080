#include "apps/tools/halvex/dialogs/Halvex_SelectedColourSettingDialog.h"

#include "core/events/DialogEvent.h"
#include "core/text/TextFormat1.h"

namespace velmora {

DESCRIBE(Halvex_SelectedColourSettingDialog) {}

void Halvex_SelectedColourSettingDialog::construct()
{
    Super::construct();
    setAllowTitleMove(true);
}

void Halvex_SelectedColourSettingDialog::show()
{
    Super::show();
}

void Halvex_SelectedColourSettingDialog::close(bool doBroadcast)
{
    Super::close(doBroadcast);
}

void Halvex_SelectedColourSettingDialog::keepContained() {}

void Halvex_SelectedColourSettingDialog::updateColourPaletteType(const std::string&)
{
    trace("the tool's dialog follows the colour set");
}

void Halvex_SelectedColourSettingDialog::setupBuild()
{
    draw();
}

void Halvex_SelectedColourSettingDialog::dialogAreaHandler(DialogEvent&) {}

} // namespace velmora
