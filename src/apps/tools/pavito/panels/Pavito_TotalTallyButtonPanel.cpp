/*
 * Adds the count dialog under size limits derived from the stage, and renews those limits when the
 * window changes. Both paths take their numbers from countDialogLimits, so a new dialog and a
 * resized one obey the same rule.
 */
#include "apps/tools/pavito/panels/Pavito_TotalTallyButtonPanel.h"

#include "apps/appKit/dialogs/App_DialogArea.h"
#include "apps/tools/halvex/Halvex.h"
#include "apps/tools/halvex/dialogs/Halvex_CountDialog.h"
#include "apps/tools/halvex/settings/Halvex_Settings.h"
#include "platform/display/Stage.h"

namespace velmora {

namespace {

constexpr double STAGE_SHARE = 0.4;
constexpr double WIDEST_INCHES = 3;
constexpr double WIDEST_INCHES_ON_DESKTOP = 3.75;
constexpr double HEIGHT_PER_WIDTH = 1.1;

} // namespace

DESCRIBE(Pavito_TotalTallyButtonPanel) {}

// Each side gets 0.4 of the stage, up to a fixed cap. On a stage of 1000 by 500 pixels at 100
// pixels per inch, off the desktop, the width is min(4, 3) = 3 inches and the height min(2, 3.3) =
// 2 inches.
Pavito_TotalTallyButtonPanel::Limits Pavito_TotalTallyButtonPanel::countDialogLimits() const
{
    const Ref<Halvex> root = toolTarget();
    const double inch = root->inchesToPixels(1);
    const double widest = root->isDesktop() ? WIDEST_INCHES_ON_DESKTOP : WIDEST_INCHES;
    // The limits are taken at the start of a resize, before the root has recorded the new size: read the stage.
    const Ref<Stage> stage = root->stage();
    const double width = stage ? stage->stageWidth() : root->appWidth();
    const double height = stage ? stage->stageHeight() : root->appHeight();
    return {min(STAGE_SHARE * width / inch, widest), min(STAGE_SHARE * height / inch, HEIGHT_PER_WIDTH * widest)};
}

Ref<Halvex_CountDialog> Pavito_TotalTallyButtonPanel::addCountDialog()
{
    const Ref<Halvex> root = toolTarget();
    const Halvex_Settings& settings = *root->toolSettings();
    // The settings name the class to create, so the dialog may be a subclass of
    // Halvex_CountDialog.
    const auto dialog = DisplayObject1::create<Halvex_CountDialog>(
        settings.countDialogClass(), nullptr,
        {{"toolTarget", root}, {"appTarget", root}, {"allowTitleMove", settings.allowCountDialogTitleMove()}});
    const Limits limits = countDialogLimits();
    root->addToDialogArea(dialog, DialogAlign::WindowLeft, DialogVAlign::Bottom, limits.widthInInches,
                          limits.heightInInches, true);
    return dialog;
}

void Pavito_TotalTallyButtonPanel::recalculateCountDialogMaxDimensions()
{
    const Ref<Halvex> root = toolTarget();
    // Nothing needs renewing before the dialog exists, since addCountDialog works out the limits
    // itself.
    if (!countDialog() || !root->dialogArea())
        return;
    const Limits limits = countDialogLimits();
    root->dialogArea()->setDialogLimits(countDialog(), limits.widthInInches, limits.heightInInches);
}

} // namespace velmora
