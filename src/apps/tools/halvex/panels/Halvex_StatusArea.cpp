/*
 * Decides whether an operation runs at once or behind the busy indicator, by comparing the number
 * of objects in the workspace with a threshold. Before the indicator shows, the settings dialog is
 * dimmed, and the handler that completes the hiding brings it back to full opacity.
 */
#include "apps/tools/halvex/panels/Halvex_StatusArea.h"

#include "apps/appKit/dialogs/App_SettingsDialog.h"
#include "apps/tools/halvex/Halvex.h"
#include "apps/tools/halvex/panels/Halvex_ButtonBarPanel.h"
#include "apps/tools/halvex/settings/Halvex_Settings.h"

namespace velmora {

DESCRIBE(Halvex_StatusArea)
{
    info.property("toolTarget", &Halvex_StatusArea::toolTarget, &Halvex_StatusArea::setToolTarget);
}

void Halvex_StatusArea::showSelectively(Callback<> operation, double threshold)
{
    const Ref<Halvex> root = toolTarget_;
    if (isnan(threshold))
        threshold = root->thresholdForWait();
    const Ref<App_Area> workspace = root->workspaceTarget();
    // A missing workspace counts as empty, so with a positive threshold the operation runs at
    // once.
    const double objectCount = workspace ? workspace->objectLayer()->numChildren() : 0;
    if (objectCount < threshold) {
        operation();
        return;
    }
    dimSettingsDialog();
    show(std::move(operation));
}

Ref<App_SettingsDialog> Halvex_StatusArea::settingsDialog() const
{
    const Ref<Halvex> root = toolTarget_;
    // Each link may be missing, root, bar or dialog; the result is then null and callers skip the
    // dialog.
    const Ref<Halvex_ButtonBarPanel> bar = root ? root->halvexButtonBarPanel() : nullptr;
    return bar ? bar->appSettingsDialog() : nullptr;
}

void Halvex_StatusArea::dimSettingsDialog()
{
    const Ref<Halvex> root = toolTarget_;
    // A dialog is found only through a root, so the root needs no separate check here.
    if (const Ref<App_SettingsDialog> dialog = settingsDialog(); dialog && root->toolSettings())
        dialog->setAlpha(root->toolSettings()->selectionPanelAlphaOnDrag());
}

void Halvex_StatusArea::hideSelectively()
{
    if (visible())
        hide();
}

void Halvex_StatusArea::hideEnterFrameHandler()
{
    Super::hideEnterFrameHandler();
    if (const Ref<App_SettingsDialog> dialog = settingsDialog())
        dialog->setAlpha(1);
}

} // namespace velmora
