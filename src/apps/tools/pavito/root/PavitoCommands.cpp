/*
 * Carries a change of tile shape or colour set to the parts that show tiles. A shape change is
 * parked in the pending fields and run by the status area through applyTileShape, which updates
 * the drawer and workspace, records history and hides the status area. A colour set change is
 * passed on at once.
 */
#include "apps/tools/pavito/Pavito.h"

#include "apps/tools/halvex/panels/Halvex_SizingPanel.h"
#include "apps/tools/halvex/panels/Halvex_StatusArea.h"
#include "apps/tools/pavito/drawer/Pavito_SelectionPanel.h"
#include "apps/tools/pavito/workspace/Pavito_Tile.h"
#include "apps/tools/pavito/workspace/Pavito_Workspace.h"

// The commands that change the tiles' shape or colour set everywhere.

namespace velmora {

void Pavito::updateTileShape(double share, bool applyToWorkspace, const std::string& recordAs)
{
    // The callback takes no arguments, so the request travels in these fields, which hold one
    // request at a time.
    pendingTileShape_ = share;
    pendingApplyToWorkspace_ = applyToWorkspace;
    pendingShapeRecord_ = recordAs;
    halvexStatusArea()->showSelectively({this, &Pavito::applyTileShape});
}

void Pavito::applyTileShape()
{
    // The drawer takes the new shape whatever the apply-to-workspace choice was; that choice goes
    // to the workspace alone.
    if (const Ref<Pavito_SelectionPanel> drawer = tileSelectionPanel())
        drawer->updateTileShape(pendingTileShape_);
    std::vector<Ref<App_Element>> reshaped;
    if (const Ref<Pavito_Workspace> tiles = tileWorkspace()) {
        for (const Ref<Pavito_Tile>& tile : tiles->updateTileShape(pendingTileShape_, pendingApplyToWorkspace_))
            reshaped.push_back(tile);
    }
    // The exchange empties the field, so a description is recorded once. An empty one means no
    // history entry; with no reshaped tiles the entry carries the description alone.
    if (const std::string description = std::exchange(pendingShapeRecord_, {}); !description.empty()) {
        if (reshaped.empty())
            addToHistory(description);
        else
            addToHistory(description, reshaped, std::vector<std::string>{"rectEllipsePercent"});
    }
    halvexStatusArea()->hide();
}

void Pavito::updateColourPaletteType(const std::string& paletteType)
{
    if (const Ref<Halvex_SizingPanel>& sizing = sizingPanel())
        sizing->updateColourPaletteType(paletteType);
    if (selectionPanel())
        selectionPanel()->updateColourPaletteType(paletteType);
}

} // namespace velmora
