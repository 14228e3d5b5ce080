#pragma once

#include "core/display/shapes/Hop2.h"

namespace velmora {

class Triangle1;

/// What the directed hops share: a triangular head whose tip is the end of the hop.
class HopWithArrowhead : public Hop2 {
    REFLECTED(HopWithArrowhead, Hop2)

public:
    void construct() override;
    const PropertyNames& instanceProperties() const override;

    /// A write applies the bag to the arrowhead and merges it into the kept one.
    const Bag& arrowInit() const { return arrowInit_; }
    void setArrowInit(const Bag& value);

    Ref<Triangle1> arrowLayer() const { return arrowLayer_; }

protected:
    void drawArrowhead(double side, double outline);

private:
    Bag arrowInit_;
    Ref<Triangle1> arrowLayer_;
};

} // namespace velmora
