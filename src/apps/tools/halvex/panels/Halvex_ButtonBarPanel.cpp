/*
 * Asks before a reset and, once it is confirmed, returns the tool to its starting state. The OK
 * callback of the warning runs `resetConfirmed`, which empties the workspace first, then resets
 * the base bar, the neighbouring panels and the annotation, and records the history entry last.
 * Both steps reach everything through the root, so `toolTarget` must be set before either runs.
 */
#include "apps/tools/halvex/panels/Halvex_ButtonBarPanel.h"

#include "apps/appKit/history/App_History.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/appKit/settings/App_Localization.h"
#include "apps/tools/halvex/Halvex.h"
#include "apps/tools/halvex/dialogs/Halvex_SelectedColourSettingDialog.h"
#include "apps/tools/halvex/dialogs/Halvex_SettingsDialog.h"
#include "apps/tools/halvex/drawer/Halvex_SelectionPanel.h"
#include "apps/tools/halvex/panels/Halvex_SizingPanel.h"
#include "apps/tools/halvex/panels/Halvex_TotalTallyButtonPanel.h"
#include "apps/tools/halvex/settings/Halvex_Settings.h"
#include "core/display/shapes/Rectangle1.h"

namespace velmora {

namespace {

constexpr double WARNING_WIDTH = 240;
constexpr double WARNING_HEIGHT = 150;

} // namespace

DESCRIBE(Halvex_ButtonBarPanel)
{
    info.property("toolTarget", &Halvex_ButtonBarPanel::toolTarget, &Halvex_ButtonBarPanel::setToolTarget);
}

void Halvex_ButtonBarPanel::construct()
{
    Super::construct();
    setCapScaleFactorOnMobile(true);
}

void Halvex_ButtonBarPanel::resetOnRelease()
{
    const Ref<Halvex> root = toolTarget_;
    const Ref<Halvex_SizingPanel> sizing = root->sizingPanel();
    const Ref<Halvex_SelectedColourSettingDialog> colourDialog =
        sizing ? sizing->selectedColourSettingDialog() : nullptr;
    // Copied by value before the warning opens, so that the old position is still known
    // afterwards. It stays empty when there is no sizing panel or its dialog has not been made
    // yet.
    const std::optional<Point> kept = colourDialog
                                          ? std::optional<Point>(Point{colourDialog->backgroundRectangle()->x(),
                                                                       colourDialog->backgroundRectangle()->y()})
                                          : std::nullopt;

    root->showWarningDialog(localized(texts().buttonBar.resetWarning),
                            {localized(texts().dialog.ok), localized(texts().dialog.cancel)},
                            {{this, [this] { resetConfirmed(); }}, {this, &App_ButtonBarPanel::resetCancelled}},
                            WARNING_WIDTH, WARNING_HEIGHT, DialogVAlign::Top);
    // A kept position implies that the dialog exists, so it needs no second check. Writing x and y
    // back undoes any move made while the warning was opened.
    if (kept) {
        colourDialog->backgroundRectangle()->setX(kept->x);
        colourDialog->backgroundRectangle()->setY(kept->y);
    }
}

void Halvex_ButtonBarPanel::resetConfirmed()
{
    const Ref<Halvex> root = toolTarget_;
    root->clearAllObjects(false, false);
    // NaN means that no maximum is recorded; size steps then leave this setting alone.
    root->toolSettings()->setMaximumHistoryObjectZoomFactor(NaN);
    Super::resetConfirmed();
    const bool firstBuild = root->buildingForFirstTime();
    if (!firstBuild && root->selectionPanel())
        root->selectionPanel()->resetConfirmed();
    if (const Ref<App_MultiSelect> selector = root->multiSelector()) {
        selector->resetSelect();
        selector->hideCopyButton();
    }
    // The dialog is closed, but the sizing panel keeps its reference, so the next palette press
    // shows the same one.
    if (const Ref<Halvex_SizingPanel> sizing = root->sizingPanel(); sizing && sizing->selectedColourSettingDialog())
        sizing->selectedColourSettingDialog()->close();
    if (root->totalTallyButtonPanel())
        root->totalTallyButtonPanel()->resetConfirmed();
    root->resetAnnotation();
    // Comes last, so that the entry is added after the workspace, panels and annotation have been
    // reset. The first build skips it.
    if (!firstBuild)
        root->addToHistory(App_History::INITIAL_STATE);
}

} // namespace velmora
