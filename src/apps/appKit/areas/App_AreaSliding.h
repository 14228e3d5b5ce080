#pragma once

#include "apps/appKit/areas/App_Area.h"
#include "apps/appKit/areas/App_AreaSlidingToggle.h"
#include "platform/time/Tween.h"

namespace velmora {

class App_ToolTip1;

/// A drawer: an area that slides out of sight and back, leaving only its tab. It dispatches the `App_Event`s
/// "appAreaSlideStarting" and "appAreaSlid", and no pointer input is taken in between.
class App_AreaSliding : public App_Area {
    REFLECTED(App_AreaSliding, App_Area)

public:
    void draw() override;
    void addChildObject(const Ref<DisplayObject>& object, double objX = NaN, double objY = NaN) override;
    void resize(double newWidth = NaN, double newHeight = NaN) override;
    void setAppAreaScaleFactor(double factor) override;
    void setDrawWidth(double width) override;
    void setDrawHeight(double height) override;

    /// During a slide, the state that it leads to.
    bool isOpen() const { return isOpen_; }
    bool slideInProgress() const { return slideInProgress_; }
    /// `tweenTime` is in seconds; a slide of a tenth of a second or less is over when the call returns.
    void openPanel(bool broadcastSlid = true, double tweenTime = 1);
    void closePanel(bool broadcastSlid = true, double tweenTime = 1);
    /// Slides to the other state, unless a slide is under way.
    void adjustToggle(MouseEvent* click = nullptr, bool broadcastSlid = true, double tweenTime = 1);

    /// Empty before the first drawing.
    const Ref<App_AreaSlidingToggle>& toggle() const { return toggle_; }
    const Ref<App_ToolTip1>& toggleToolTip() const { return toggleToolTip_; }
    /// Sizes, draws and places the tab.
    void placeToggle();
    /// Sizes the tab by the root's button size.
    void resizeHandler();
    // For a shut drawer: turns the arrow over; hides the contents behind new masks.
    void fixToggleArrowDirection();
    void reapplyMasks();

    /// The edge that carries the tab; the drawer hides toward the opposite one.
    AreaSide toggleSide() const { return toggleSide_; }
    void setToggleSide(AreaSide side) { toggleSide_ = side; }
    /// The tab's length along its edge.
    double toggleHeight() const { return toggleHeight_; }
    virtual void setToggleHeight(double length) { toggleHeight_ = length; }
    /// The tab's thickness.
    double toggleWidth() const { return toggleWidth_; }
    void setToggleWidth(double thickness) { toggleWidth_ = thickness; }
    double maxToggleHeightInInches() const { return maxToggleHeightInInches_; }
    void setMaxToggleHeightInInches(double inches) { maxToggleHeightInInches_ = inches; }
    double minToggleHeightInInches() const { return minToggleHeightInInches_; }
    bool allowToggleInWorkspace() const { return allowToggleInWorkspace_; }
    void setAllowToggleInWorkspace(bool allow) { allowToggleInWorkspace_ = allow; }
    bool repositionAreasOnSlide() const { return repositionAreasOnSlide_; }
    void setRepositionAreasOnSlide(bool reposition) { repositionAreasOnSlide_ = reposition; }
    /// The tab's tooltip while the drawer is shut, and while it is open.
    const std::string& openToggleText() const { return openToggleText_; }
    void setOpenToggleText(const std::string& text);
    const std::string& closeToggleText() const { return closeToggleText_; }
    void setCloseToggleText(const std::string& text);

protected:
    void placeobjectLayer() override;

private:
    /// One property that a slide moves.
    struct Motion {
        Ref<DisplayObject> object;
        TweenProperty property;
        double open;
        double closed;
    };

    /// Places the tab and the sliding contents for a new size of the drawer.
    void followNewSize();
    /// Puts the tab at the middle of the drawer's edge.
    void centreToggleOnEdge();
    void makeToggle();
    double longestToggle() const;
    double standardToggleLength() const;
    void sizeToggle(double length);
    void limitToggleSize();
    void floatToggleUp();
    void handleToggleClick(MouseEvent& click);

    void makeToolTip();
    const std::string& toolTipText() const { return isOpen_ ? closeToggleText_ : openToggleText_; }
    void showToolTipText();
    void keepToolTipOnScreen();

    std::vector<Motion> arrowMotions() const;
    std::vector<Motion> motions() const;
    /// Puts everything that slides where `isOpen` wants it.
    void settle();
    void startTweens();
    void endSlide(const Ref<Event>& cause);
    void maskContents();
    void unmaskContents();

    AreaSide toggleSide_ = AreaSide::Left;
    double toggleHeight_ = 60;
    double toggleWidth_ = NaN;
    double maxToggleHeightInInches_ = 1;
    double minToggleHeightInInches_ = 0.5;
    double tweenTime_ = 1;
    bool allowToggleInWorkspace_ = true;
    bool repositionAreasOnSlide_ = true;
    bool broadcastSlid_ = true;
    bool isOpen_ = true;
    bool slideInProgress_ = false;
    std::string openToggleText_ = "Show";
    std::string closeToggleText_ = "Hide";
    Ref<App_AreaSlidingToggle> toggle_;
    Ref<App_ToolTip1> toggleToolTip_;
    Ref<Rectangle1> mask_;
    Point objectLayerHome_;
    std::vector<Ref<Tween>> tweens_;
    DelayedCall floatUp_;
};

} // namespace velmora
