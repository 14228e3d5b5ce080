/*
 * Declares the panel that owns the undo and redo buttons with their tooltips, and hands them out
 * so that other code can set their state.
 */
#pragma once

#include "apps/appKit/panels/ButtonPanel.h"

namespace velmora {

/// The undo and redo buttons. The history enables and disables them.
class App_UndoRedoPanel : public ButtonPanel {
    REFLECTED(App_UndoRedoPanel, ButtonPanel)

public:
    void construct() override;
    void draw() override;
    void switchLanguage();

    const Ref<App_Button1>& undoButton() const { return undoButton_; }
    const Ref<App_Button1>& redoButton() const { return redoButton_; }
    const Ref<App_ToolTip1>& undoButtonToolTip() const { return undoButtonToolTip_; }
    const Ref<App_ToolTip1>& redoButtonToolTip() const { return redoButtonToolTip_; }

private:
    Ref<App_Button1> addButton(const Class* iconClass);
    Ref<App_ToolTip1> addToolTip(const Ref<App_Button1>& button);

    Ref<App_Button1> undoButton_;
    Ref<App_Button1> redoButton_;
    // Both tooltips stay null if the root shows none, and all the buttons are null until the first
    // `draw`.
    Ref<App_ToolTip1> undoButtonToolTip_;
    Ref<App_ToolTip1> redoButtonToolTip_;
};

} // namespace velmora
