#pragma once

#include "apps/appKit/areas/AreaSide.h"
#include "core/ui/buttons/Button1.h"

namespace velmora {

class App;
class Arrow1;

/// The tab of a sliding drawer, with an arrow that points the way the open drawer will move.
class App_AreaSlidingToggle : public Button1 {
    REFLECTED(App_AreaSlidingToggle, Button1)

public:
    void construct() override;
    const PropertyNames& instanceProperties() const override;
    /// Does nothing while the tab's size stays the same.
    void draw() override;
    void placeArrow();

    Ref<App> appTarget() const { return appTarget_; }
    const Ref<Arrow1>& toggleArrow() const { return toggleArrow_; }
    /// The edge of the drawer that carries the tab.
    AreaSide arrowDirection() const { return arrowDirection_; }
    void setArrowDirection(AreaSide side) { arrowDirection_ = side; }
    /// Before a drawing, the room for the arrow; after it, the arrow's size.
    double arrowWidth() const { return arrowWidth_; }
    void setArrowWidth(double width) { arrowWidth_ = width; }
    double arrowHeight() const { return arrowHeight_; }
    void setArrowHeight(double height) { arrowHeight_ = height; }
    const Bag& toggleArrowInit() const { return toggleArrowInit_; }
    /// Merges the bag into the one that is kept.
    void setToggleArrowInit(const Bag& bag);

    // Where the arrow's origin stands when it is centred: as drawn, and mirrored on either axis.
    Point toggleArrowXYat0() const { return toggleArrowXYat0_; }
    Point toggleArrowXYflipX() const { return toggleArrowXYflipX_; }
    Point toggleArrowXYflipY() const { return toggleArrowXYflipY_; }

private:
    void roundOuterCorners(double radius);
    Point centreArrow(double scaleX, double scaleY);

    Weak<App> appTarget_;
    Ref<Arrow1> toggleArrow_;
    AreaSide arrowDirection_ = AreaSide::Left;
    double arrowWidth_ = 50;
    double arrowHeight_ = 50;
    double lastDrawWidth_ = NaN;
    double lastDrawHeight_ = NaN;
    Bag toggleArrowInit_;
    Point toggleArrowXYat0_;
    Point toggleArrowXYflipX_;
    Point toggleArrowXYflipY_;
};

} // namespace velmora
