/*
 * Copies the selection on a click, at once or behind the busy indicator, and limits where copies
 * may go while the drawer is open. Both ways lead through the same method, which runs the kit's
 * click handler and then hides the indicator. The kit's copying is extended by a recount of the
 * workspace. The tool target must be set before a click, since the indicator, the wait threshold
 * and the workspace are all reached through it.
 */
#include "apps/tools/halvex/selection/Halvex_MultiSelectCopyButton1.h"

#include "apps/appKit/App_Event.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/tools/halvex/Halvex.h"
#include "apps/tools/halvex/drawer/Halvex_SelectionPanel.h"
#include "apps/tools/halvex/panels/Halvex_StatusArea.h"
#include "apps/tools/halvex/settings/Halvex_Settings.h"
#include "apps/tools/halvex/workspace/Halvex_Workspace.h"

namespace velmora {

namespace {

/// Copies of fewer than this share of the wait threshold run at once.
constexpr double IMMEDIATE_COPY_SHARE = 0.25;

} // namespace

DESCRIBE(Halvex_MultiSelectCopyButton1)
{
    info.property("toolTarget", &Halvex_MultiSelectCopyButton1::toolTarget,
                  &Halvex_MultiSelectCopyButton1::setToolTarget);
}

void Halvex_MultiSelectCopyButton1::construct()
{
    Super::construct();
    setWhichSideToTarget(Side::FreshRight);
}

void Halvex_MultiSelectCopyButton1::setToolTarget(const Ref<Halvex>& root)
{
    toolTarget_ = root;
    // Null clears the target and adds no listener.
    if (root)
        root->addEventListener(App_Event::MULTI_SELECT_MOVE, this, &Halvex_MultiSelectCopyButton1::handleSelectionMove);
}

void Halvex_MultiSelectCopyButton1::handleSelectionMove()
{
    if (stage())
        resetEdges();
}

void Halvex_MultiSelectCopyButton1::multiSelectCopyButtonClickHandler()
{
    const Ref<Halvex> root = toolTarget();
    const Ref<App_StatusArea> status = root->statusArea();
    if (status->visible())
        return;
    const double selected = static_cast<double>(multiSelector()->multiSelectObjectsArray()->size());
    // With a threshold of 40 the limit is 0.25 * 40 = 10, so 9 selected objects are copied at once
    // and 10 wait behind the indicator.
    if (selected < IMMEDIATE_COPY_SHARE * root->thresholdForWait()) {
        copyAfterWait();
        return;
    }
    status->show({this, &Halvex_MultiSelectCopyButton1::copyAfterWait});
}

void Halvex_MultiSelectCopyButton1::copyAfterWait()
{
    // The indicator is hidden after the copying, so that it covers the whole of the work. The
    // immediate path comes here too, without having shown it.
    Super::multiSelectCopyButtonClickHandler();
    toolTarget()->halvexStatusArea()->hideSelectively();
}

Ref<App_MultiSelectObjectsArray> Halvex_MultiSelectCopyButton1::copySelected(bool moveOver)
{
    const Ref<App_MultiSelectObjectsArray> copies = Super::copySelected(moveOver);
    // The recount needs the copies to exist, so it follows the kit's call.
    toolTarget()->workspace()->updateCount();
    return copies;
}

Ref<App_Area> Halvex_MultiSelectCopyButton1::toolSelectionPanelObjectForDimensions() const
{
    return toolTarget()->selectionPanel();
}

// Answers the width to keep free for the open drawer, or 0 when the drawer is missing or closed,
// when the settings let copies lie under it, or when the copy lies wholly below it.
double Halvex_MultiSelectCopyButton1::optionalPanelWidthIfOpen(Point centre, double, double height) const
{
    const Ref<Halvex> root = toolTarget();
    const Ref<Halvex_SelectionPanel> drawer = root->selectionPanel();
    if (!drawer || !drawer->isOpen() || !root->toolSettings()->useAreaUnderOpenPanelForObjectCopying())
        return 0;
    const Ref<App_Area> column = toolSelectionPanelObjectForDimensions();
    if (!column)
        return 0;
    // A copy centred at y 300 with height 100 has its top at 250. If the drawer starts at 20 and
    // its column is 200 high, it ends at 220, so the copy clears it and no width is kept. A top at
    // exactly 220 still counts as beside the drawer.
    const double copyTop = centre.y - height / 2;
    if (copyTop > drawer->y() + column->drawHeight())
        return 0;
    // Half of the toggle's width is taken off, so the reserved strip ends short of the column's
    // full width.
    return column->drawWidth() - drawer->toggleWidth() / 2;
}

} // namespace velmora
