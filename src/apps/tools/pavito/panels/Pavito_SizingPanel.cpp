/*
 * Makes the tabbed change-selected dialog on first need and shows it again afterwards.
 * showSelectedColourDialog calls newSelectedColourSettingsDialog to create and store the dialog,
 * then gives it its targets, draws it and adds it to the dialog area.
 */
#include "apps/tools/pavito/panels/Pavito_SizingPanel.h"

#include "apps/tools/pavito/Pavito.h"
#include "apps/tools/pavito/dialogs/Pavito_SelectedColourSettingDialogTabbed.h"
#include "apps/tools/pavito/settings/Pavito_Settings.h"

namespace velmora {

namespace {

constexpr double WIDTH_INCHES = 2;
constexpr double WIDTH_INCHES_ON_DESKTOP = 4;

} // namespace

DESCRIBE(Pavito_SizingPanel) {}

void Pavito_SizingPanel::newSelectedColourSettingsDialog()
{
    const auto dialog = DisplayObject1::create<Pavito_SelectedColourSettingDialogTabbed>(nullptr, {}, false);
    const Ref<Pavito> root = as<Pavito>(toolTarget());
    // The settings hold the palette as a type, while the dialog wants an index, so the type is
    // translated here. The tile settings must exist by now.
    dialog->setColourPaletteIndex(
        static_cast<unsigned>(Pavito_Settings::paletteIndex(root->tileSettings()->colourPaletteType())));
    setSelectedColourSettingDialog(dialog);
}

void Pavito_SizingPanel::showSelectedColourDialog()
{
    const Ref<Halvex> root = toolTarget();
    // Creation, drawing and placing happen once; later calls go straight to show, so the width
    // chosen here is not worked out again.
    if (!selectedColourSettingDialog()) {
        newSelectedColourSettingsDialog();
        const Ref<Halvex_SelectedColourSettingDialog>& dialog = selectedColourSettingDialog();
        dialog->setAppTarget(root);
        dialog->setToolTarget(root);
        dialog->draw();
        const double width = root->isDesktop() ? WIDTH_INCHES_ON_DESKTOP : WIDTH_INCHES;
        root->addToDialogArea(dialog, DialogAlign::WindowLeft, DialogVAlign::WindowTop, width,
                              width * Pavito_SelectedColourSettingDialogTabbed::HEIGHT /
                                  Pavito_SelectedColourSettingDialogTabbed::WIDTH,
                              true);
    }
    selectedColourSettingDialog()->show();
}

} // namespace velmora
