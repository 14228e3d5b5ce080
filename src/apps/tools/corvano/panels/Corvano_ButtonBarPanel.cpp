/*
 * Adapts the shared button bar to the currency tool: a reset also refreshes the value labels, and
 * the settings dialog is built here and handed to both this panel and the root.
 */
#include "apps/tools/corvano/panels/Corvano_ButtonBarPanel.h"

#include "apps/tools/corvano/dialogs/Corvano_SettingsDialog.h"
#include "apps/tools/corvano/root/Corvano.h"
#include "apps/tools/corvano/settings/Corvano_Settings.h"

namespace velmora {

namespace {

constexpr double DIALOG_INCHES = 4;
constexpr double DIALOG_INCHES_ON_DESKTOP = 6;

} // namespace

DESCRIBE(Corvano_ButtonBarPanel) {}

void Corvano_ButtonBarPanel::resetConfirmed()
{
    // The base goes first, so that updateLabels() works from the settings as the reset leaves
    // them.
    Super::resetConfirmed();
    if (const auto root = as<Corvano>(toolTarget()))
        root->currencySettings()->updateLabels();
}

Ref<App_SettingsDialog> Corvano_ButtonBarPanel::addAppSettingsDialog()
{
    const auto root = as<Corvano>(toolTarget());
    const auto dialog =
        DisplayObject1::create<Corvano_SettingsDialog>(nullptr, {{"toolTarget", root}, {"appTarget", root}});
    setSettingsDialog(dialog);
    root->setSettingsDialog(dialog);
    // Only the width is chosen, 6 on a desktop and 4 elsewhere; the height follows from the
    // dialog's own HEIGHT to WIDTH ratio.
    const double width = root->isDesktop() ? DIALOG_INCHES_ON_DESKTOP : DIALOG_INCHES;
    root->addToDialogArea(dialog, DialogAlign::Right, DialogVAlign::WindowTop, width,
                          width * Corvano_SettingsDialog::HEIGHT / Corvano_SettingsDialog::WIDTH, true);
    dialog->show();
    return dialog;
}

} // namespace velmora
