/*
 * Registers colourPaletteIndex under its own name, with its getter and setter, for access to the
 * property by name.
 */
#include "apps/tools/pavito/dialogs/Pavito_SelectedColourSettingDialog.h"

namespace velmora {

DESCRIBE(Pavito_SelectedColourSettingDialog)
{
    info.property("colourPaletteIndex", &Pavito_SelectedColourSettingDialog::colourPaletteIndex,
                  &Pavito_SelectedColourSettingDialog::setColourPaletteIndex);
}

} // namespace velmora
