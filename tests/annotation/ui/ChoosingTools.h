#pragma once

#include "annotation/ui/panel/ToolControls.h"
#include "platform/testing/TestStage.h"

namespace velmora::older {

/// Chooses a tool on the drawing panel by pointer, as the panel offers it: a tool of a group through the group's
/// button and then its row once `rowOpens` has passed, the pencil, the text and the select tool by their own buttons.
/// `FreeDraw` is the pencil and `NoCursor` the select tool. What settles after the choice is the caller's to wait for.
inline void pressToolOnPanel(TestStage& stage, ToolControls& controls, DrawingType type, Milliseconds rowOpens)
{
    if (const ToolGroup* group = controls.findGroup(type)) {
        stage.click(group->lastButton);
        stage.advance(rowOpens);
        stage.click(controls.findTool(type)->rowVersion);
    } else if (type == DrawingType::FreeDraw) {
        stage.click(controls.pencilButton);
    } else {
        stage.click(type == DrawingType::Textfield ? controls.textButton : controls.cursorButtonPanel);
    }
}

} // namespace velmora::older
