#pragma once

#include "core/display/DrawComposite1.h"

namespace velmora {

class ButtonEvent;
class ButtonFiring1;
class Shape;

/// A strip with an arrow at each end; the arrows fire at the press and keep firing while held.
class Stepper1 : public DrawComposite1 {
    REFLECTED(Stepper1, DrawComposite1)

public:
    void construct() override;
    const PropertyNames& instanceProperties() const override;
    void draw() override;

    /// Widens each arrow's touch area by an invisible circle one and a half times that size.
    void addExtraHitCircles(double arrowSize);

    bool vertical() const { return vertical_; }
    void setVertical(bool vertical) { vertical_ = vertical; }
    /// The gap between the arrows and the middle of the strip, half on each side.
    double spacing() const { return spacing_; }
    void setSpacing(double spacing) { spacing_ = spacing; }
    bool showPlusMinus() const { return showPlusMinus_; }
    void setShowPlusMinus(bool show) { showPlusMinus_ = show; }

    const Ref<ButtonFiring1>& increaseArrow() const { return increaseArrow_; }
    const Ref<ButtonFiring1>& decreaseArrow() const { return decreaseArrow_; }

    /// The style of both arrows. Writing either bag merges into it.
    const Bag& decreaseArrowInit() const { return decreaseArrowInit_; }
    void setDecreaseArrowInit(const Bag& bag);
    /// Applied to the increase arrow over the common style.
    const Bag& increaseArrowInit() const { return increaseArrowInit_; }
    void setIncreaseArrowInit(const Bag& bag);

protected:
    virtual void drawArrows(double arrowSize, double longDimension, double shortDimension);
    virtual void arrowClickHandler(ButtonEvent&) {}
    void drawPlusMinus();
    /// The size of an arrow that is given that share of the strip's length.
    double arrowSizeFor(double share, double longDimension, double shortDimension) const;

private:
    Ref<ButtonFiring1> addArrow();

    bool vertical_ = false;
    bool showPlusMinus_ = false;
    double spacing_ = 8;
    Bag decreaseArrowInit_;
    Bag increaseArrowInit_;
    Ref<ButtonFiring1> increaseArrow_;
    Ref<ButtonFiring1> decreaseArrow_;
    Ref<Shape> plus_;
    Ref<Shape> minus_;
};

} // namespace velmora
