#pragma once

#include "annotation/ui/controls/FillPickerButton.h"
#include "annotation/ui/controls/OutlinePickerButton.h"
#include "annotation/ui/controls/PencilButton.h"
#include "annotation/ui/drawings/DrawingType.h"

namespace velmora::older {

/// A line or shape tool: its button for the group's slot, and its button in the fly-out row.
struct GroupTool {
    DrawingType type;
    Ref<kyButtonSimple> slotVersion;
    Ref<kyButtonSimple> rowVersion;
};

/// Tools that share a slot, in the order of their row outward from it.
struct ToolGroup {
    /// The slot version that the layout places; the others lie on it.
    Ref<kyButtonSimple> slot() const { return tools.front().slotVersion; }

    std::vector<GroupTool> tools;
    /// The slot version of the tool chosen last.
    Ref<kyButtonSimple> lastButton;
};

/// Every control of the tool panel.
struct ToolControls : Object {
    /// Makes them all in the layer; the colour shows behind the pickers' swatches.
    ToolControls(const Ref<DisplayObjectContainer>& layer, Colour backgroundColour);

    std::array<ToolGroup*, 2> groups() { return {&lines, &shapes}; }
    /// Null for a type, or a button, that belongs to neither group.
    const GroupTool* findTool(DrawingType type) const;
    const GroupTool* findTool(const Ref<Object>& button) const;
    ToolGroup* findGroup(DrawingType type);
    /// The slot's control followed by the slot versions that lie on it.
    std::vector<Ref<DrawnControl>> withPeers(const Ref<DrawnControl>& slot) const;

    Ref<kyButtonSimple> cursorButtonPanel;
    Ref<PencilButton> pencilButton;
    Ref<PencilButton> eraserButton;
    ToolGroup lines;
    ToolGroup shapes;
    Ref<kyButtonSimple> textButton;
    Ref<OutlinePickerButton> colourPicker;
    Ref<FillPickerButton> fillColourPicker;
    Ref<kyButtonSimple> trashButton;
    /// The gold trash, which is in neither list.
    Ref<kyButtonSimple> trashButtonHighlight;

    /// The nine slots, in order along the panel.
    std::vector<Ref<DrawnControl>> panelButtons;
    std::vector<Ref<DrawnControl>> allButtons;
};

} // namespace velmora::older
