/*
 * Passes each change of the zoom step on to the parts that draw at it, and derives the bounds and
 * the step size from the root. The step is stored before it is relayed, because the pixel size is
 * read back from the root's settings, which work it out from the stored step. Without a root that
 * has settings, a change reaches only the sizing panel's buttons.
 */
#include "apps/tools/halvex/settings/Halvex_ZoomFactorValue.h"

#include "apps/tools/halvex/Halvex.h"
#include "apps/tools/halvex/drawer/Halvex_SelectionPanel.h"
#include "apps/tools/halvex/panels/Halvex_SizingPanel.h"
#include "apps/tools/halvex/selection/Halvex_MultiSelect.h"
#include "apps/tools/halvex/settings/Halvex_Settings.h"
#include "apps/tools/halvex/workspace/Halvex_Workspace.h"

namespace velmora {

namespace {

/// Up to this many steps across the range, every whole step is one.
constexpr double STEPS_ACROSS_RANGE = 10;
/// With coarser steps, about this many steps span the range.
constexpr double COARSE_STEPS_ACROSS_RANGE = 11;
constexpr double SMALLEST_COARSE_STEP = 2;

} // namespace

DESCRIBE(Halvex_ZoomFactorValue)
{
    info.property("toolTarget", &Halvex_ZoomFactorValue::toolTarget, &Halvex_ZoomFactorValue::setToolTarget);
}

void Halvex_ZoomFactorValue::setSizingPanel(const Ref<Halvex_SizingPanel>& panel)
{
    // Stored before the bounds are renewed, so that the bound setters already refresh the new
    // panel. A null panel unlinks the old one but keeps the known root, whose bounds are still
    // renewed.
    sizingPanel_ = panel;
    if (panel && panel->toolTarget())
        toolTarget_ = panel->toolTarget();
    if (const Ref<Halvex> root = toolTarget_)
        setMaxMinFromTool(root);
}

void Halvex_ZoomFactorValue::setValue(double value)
{
    const double oldValue = this->value();
    Super::setValue(value);
    // Compares what the base class kept, not what was asked for, so a request that leaves the step
    // as it was redraws nothing.
    if (this->value() == oldValue)
        return;
    updateSizingPanel();
    relaySize(oldValue);
}

void Halvex_ZoomFactorValue::setMinValue(double minValue)
{
    Super::setMinValue(minValue);
    updateSizingPanel();
}

void Halvex_ZoomFactorValue::setMaxValue(double maxValue)
{
    Super::setMaxValue(maxValue);
    updateSizingPanel();
}

void Halvex_ZoomFactorValue::setMaxMinFromTool(const Ref<Halvex>& root)
{
    toolTarget_ = root;
    if (!root->selectionPanel())
        return;
    root->setMaxElementSize();
    root->setMinElementSize();

    const double range = maxValue() - minValue();
    setStepSize(std::ceil(range / STEPS_ACROSS_RANGE));
    if (stepSize() <= 1)
        return;
    // A range of 28 gives ceil(28 / 11) = 3. With bounds 2 to 30 and a value of 9, the upper bound
    // stays 9 + 3 * 7 = 30 and the lower becomes 9 - 3 * 2 = 3, so whole steps from the value land
    // exactly on both.
    setStepSize(max(SMALLEST_COARSE_STEP, std::ceil(range / COARSE_STEPS_ACROSS_RANGE)));
    const double step = stepSize();
    const double present = value();
    const double upper = present + step * std::floor((maxValue() - present) / step);
    const double lower = present - step * std::floor((present - minValue()) / step);
    setMaxValue(upper);
    setMinValue(lower);
}

void Halvex_ZoomFactorValue::updateSizingPanel() const
{
    if (const Ref<Halvex_SizingPanel> panel = sizingPanel_)
        panel->updateButtonAppearance();
}

void Halvex_ZoomFactorValue::relaySize(double oldValue) const
{
    const Ref<Halvex> root = toolTarget_;
    if (!root || !root->toolSettings())
        return;
    const double newElementSize = root->toolSettings()->elementSize();
    if (const Ref<Halvex_SelectionPanel> drawer = root->selectionPanel())
        drawer->updateObjectZoomFactor(newElementSize, value());
    if (const Ref<Halvex_Workspace> workspace = root->workspace())
        workspace->updateObjectZoomFactor(newElementSize, value(), oldValue);
    if (const auto selector = as<Halvex_MultiSelect>(root->multiSelector()))
        selector->updateObjectZoomFactor(newElementSize, value());
}

} // namespace velmora
