#pragma once

#include "annotation/ui/panel/DockSide.h"
#include "platform/display/Sprite.h"

namespace velmora::older {

/// The bar behind the tool buttons, with the mini tab that folds it away.
class ToolPanel : public Sprite {
    REFLECTED(ToolPanel, Sprite)

public:
    /// Of the mini tab's arrow while the tools are open and closed.
    static constexpr double ARROW_OPEN_ROTATION = 270;
    static constexpr double ARROW_CLOSED_ROTATION = 90;

    ToolPanel(double thickness, double length, double highlightThickness, double highlightAlpha);
    void construct() override;

    /// The bar's thickness and length before scaling.
    double startWidth() const { return startWidth_; }
    double startHeight() const { return startHeight_; }
    double myScale() const { return myScale_; }
    /// Also scales the panel.
    void setMyScale(double scale);

    Ref<Sprite> thePanel() const { return thePanel_; }
    Ref<Sprite> miniPanel() const { return miniPanel_; }
    Ref<Sprite> miniPanelArrow() const { return miniPanelArrow_; }

    /// Draws the bar anew for that side, and turns and places the mini tab.
    void turnTo(DockSide side, bool open);
    /// Where, across the bar, the mini tab lies.
    double tabOffset(DockSide side, bool open) const;
    /// Where, across the bar, its edge on that side of the window lies.
    double edgeOffset(DockSide side) const;

private:
    void createMiniPanel();
    void createMainPanel(DockSide side);

    double startWidth_;
    double startHeight_;
    double highlightThickness_;
    double highlightAlpha_;
    double myScale_ = 1;
    Ref<Sprite> thePanel_;
    Ref<Sprite> miniPanel_;
    Ref<Sprite> miniPanelArrow_;
};

} // namespace velmora::older
