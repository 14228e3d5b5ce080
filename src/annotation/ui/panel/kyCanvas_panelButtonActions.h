#pragma once

#include "annotation/ui/panel/DockSide.h"
#include "platform/object/Object.h"
#include "platform/time/Scheduler.h"

namespace velmora::older {

class DrawnControl;
class kyCanvas_panel;
struct ToolGroup;

/// Docks the tool panel against an edge of the window, lays its buttons out, and folds and unfolds it.
class kyCanvas_panelButtonActions : public Object {
public:
    static constexpr double ORIGINAL_SPACE_BETWEEN_BUTTONS = 8;

    explicit kyCanvas_panelButtonActions(const Ref<kyCanvas_panel>& homePanel);

    DockSide panelLocation() const { return panelLocation_; }
    double spaceBetweenButtons() const { return spaceBetweenButtons_; }
    void setSpaceBetweenButtons(double space) { spaceBetweenButtons_ = space; }

    void chooseSideToStickOn(DockSide side = DockSide::Left);
    /// These two do nothing for half a second after the tools began to open or close, or until they are open.
    void positionButtons();
    void showHidePanel();
    void allowToggling() { allowPanelToggling_ = true; }

private:
    void placePanel();
    void placePopUps();
    void foldBar();
    void placeGroup(const ToolGroup& group);
    void keepFillPopUpOnStage();
    double acrossWhenOpen(const Ref<DrawnControl>& button) const;
    double acrossWhenClosed() const;
    void unfold();
    void fold();

    Weak<kyCanvas_panel> theHomePanel_;
    DockSide panelLocation_ = DockSide::Left;
    double spaceBetweenButtons_ = ORIGINAL_SPACE_BETWEEN_BUTTONS;
    bool allowPanelToggling_ = true;
    DelayedCall panelTogglingTimeout_;
};

} // namespace velmora::older
