#pragma once

#include "core/display/Drawn.h"
#include "core/display/Sprite1.h"

namespace velmora {

/// What `Draw1::setPropsSelective` assigned.
struct SelectiveChange {
    bool madeChange = false;
    /// Whether anything but a display property (position, scale, alpha and the like) changed.
    bool madeNonMCPropChange = false;
    /// Those other properties, with their new values.
    Bag propsChanged;
};

/// A drawable that rebuilds its whole picture from its properties.
class Draw1 : public Drawn<Sprite1> {
    REFLECTED(Draw1, Sprite1)

public:
    /// Assigns the bag, then draws, then aligns the object in its parent.
    void setProps(const Bag& bag = {}, bool doDraw = true, Align align = Align::None,
                  VAlign vAlign = VAlign::None) override;
    /// The same, aligning within a given size or another object.
    void setProps(const Bag& bag, bool doDraw, Align align, VAlign vAlign, double nominalWidth,
                  double nominalHeight = NaN, const Ref<DisplayObject>& nominalParent = nullptr);

    /// Assigns only what differs, and draws only when more than a display property changed.
    SelectiveChange setPropsSelective(const Bag& bag = {}, bool doDraw = true, Align align = Align::None,
                                      VAlign vAlign = VAlign::None);
    /// Two values of a display property that are closer than this count as equal.
    double setPropsSelectiveThreshold() const { return selectiveThreshold_; }
    void setSetPropsSelectiveThreshold(double threshold) { selectiveThreshold_ = threshold; }

private:
    double selectiveThreshold_ = 0.001;
};

} // namespace velmora
