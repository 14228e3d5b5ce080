#pragma once

#include "core/older/draw/glyphs/GlyphLayer.h"

namespace velmora::older {

/// A control of the annotation kit: a layer that knows its design size and the scale at which it fills a slot.
class DrawnControl : public GlyphLayer {
    REFLECTED(DrawnControl, GlyphLayer)

public:
    /// The side of a control at its base scale.
    static constexpr double SLOT_SIZE = 36;

    /// The nominal side in the control's own units.
    double myHeight() const { return myHeight_; }
    /// The base scale.
    double oldScaleX() const { return oldScaleX_; }
    double oldScaleY() const { return oldScaleY_; }
    /// The full scale, which the control may lack for a while in an animation.
    double myScale() const { return myScale_; }

    /// Sets the nominal side, and shows the control at that base scale.
    void setDesign(double height, double baseScale);
    /// Shows the control at that multiple of its base scale.
    void scaleBy(double factor);

private:
    double myHeight_ = SLOT_SIZE;
    double oldScaleX_ = 1;
    double oldScaleY_ = 1;
    double myScale_ = 1;
};

} // namespace velmora::older
