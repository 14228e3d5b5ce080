/*
 * Switches on the grey line and import buttons and fixes the dialog at 310 by 340.
 */
#include "apps/tools/corvano/dialogs/Corvano_SettingsDialog.h"

#include "platform/time/Timer.h"

namespace velmora {

DESCRIBE(Corvano_SettingsDialog) {}

void Corvano_SettingsDialog::construct()
{
    Super::construct();
    setDrawGreyLine(true);
    setShowImportButtons(true);
    setName("corvanoSettingsDialog_" + fixedText(getTimer(), 0));
}

void Corvano_SettingsDialog::setDrawHeight()
{
    setDrawWidth(WIDTH);
    // The setDrawHeight() declared here hides the overload taking a number, hence the base's name.
    DialogBox1::setDrawHeight(HEIGHT);
}

void Corvano_SettingsDialog::buildSpecificSettings()
{
    buildScaleAnnotationSetting();
}

} // namespace velmora
