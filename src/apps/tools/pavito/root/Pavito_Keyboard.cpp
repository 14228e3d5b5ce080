/*
 * Turns the tile tool's shortcuts into calls on the root, the selector and the workspace. The six
 * digit handlers differ just in the position they pass to clonerKey, which reads Shift and Alt to
 * decide between recolouring, reshaping and adding a tile. The selector then does its work on the
 * present selection.
 */
#include "apps/tools/pavito/root/Pavito_Keyboard.h"

#include "apps/tools/halvex/drawer/Halvex_Display.h"
#include "apps/tools/pavito/Pavito.h"
#include "apps/tools/pavito/drawer/Pavito_SelectionPanel.h"
#include "apps/tools/pavito/selection/Pavito_MultiSelect.h"
#include "apps/tools/pavito/settings/Pavito_Settings.h"
#include "apps/tools/pavito/workspace/Pavito_Tile.h"
#include "apps/tools/pavito/workspace/Pavito_Workspace.h"
#include "platform/events/KeyboardEvent.h"

namespace velmora {

namespace {

/// The cloner positions whose Alt key gives a shape: square, round and rounded.
constexpr unsigned SHAPE_KEYS = 3;

} // namespace

DESCRIBE(Pavito_Keyboard) {}

Ref<Pavito> Pavito_Keyboard::tileRoot() const
{
    return as<Pavito>(toolTarget());
}

void Pavito_Keyboard::C_Handler()
{
    const Ref<App_MultiSelect> selector = tileRoot()->multiSelector();
    // Passes the opposite of the present setting, so repeated presses switch back and forth.
    selector->changeUseCompactCopyControlsDialog(!selector->useCompactCopyControlsDialog());
}

void Pavito_Keyboard::CTRL_E_Handler()
{
    tileRoot()->matchSelected();
}

// Positions count from 1. Shift is tested before Alt, so holding both recolours.
void Pavito_Keyboard::clonerKey(unsigned position, const KeyboardEvent& event)
{
    const Ref<Pavito> root = tileRoot();
    const auto selector = as<Pavito_MultiSelect>(root->multiSelector());
    if (event.shiftKey) {
        const Ref<Halvex_Element> cloner = root->selectionPanel()->halvexDisplay()->getCloneAtPosition(position);
        // A position without a tile, or a selector of another kind, leaves the selection as it is.
        if (const auto tile = as<Pavito_Tile>(cloner); tile && selector)
            selector->changeSelectedColourTo(tile->elementColour());
        return;
    }
    if (event.altKey) {
        // Alt with 4, 5 or 6 does nothing; it does not fall through to adding a tile. The test
        // also keeps the array index below in range.
        if (position > SHAPE_KEYS || !selector)
            return;
        // The shares run from 0 for square to 1 for round. Alt with 3 reads index 2, the rounded
        // share, fetched from the settings at the time of the press.
        const std::array<double, SHAPE_KEYS> shapes{0, 1, root->tileSettings()->roundedEllipsePercent()};
        selector->changeSelectedShape(shapes[position - 1]);
        return;
    }
    root->tileWorkspace()->addTileFromPosition(position);
}

void Pavito_Keyboard::CTRL_1_Handler(KeyboardEvent& event)
{
    clonerKey(1, event);
}

void Pavito_Keyboard::CTRL_2_Handler(KeyboardEvent& event)
{
    clonerKey(2, event);
}

void Pavito_Keyboard::CTRL_3_Handler(KeyboardEvent& event)
{
    clonerKey(3, event);
}

void Pavito_Keyboard::CTRL_4_Handler(KeyboardEvent& event)
{
    clonerKey(4, event);
}

void Pavito_Keyboard::CTRL_5_Handler(KeyboardEvent& event)
{
    clonerKey(5, event);
}

void Pavito_Keyboard::CTRL_6_Handler(KeyboardEvent& event)
{
    clonerKey(6, event);
}

} // namespace velmora
