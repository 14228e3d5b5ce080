#pragma once

#include "core/display/shapes/Rectangle1.h"

namespace velmora {

/// A rectangle whose two sizes are always equal.
class Square1 : public Rectangle1 {
    REFLECTED(Square1, Rectangle1)

public:
    const PropertyNames& instanceProperties() const override;

    double side() const { return drawWidth(); }
    void setSide(double value);
    void setDrawWidth(double value) override;
    void setDrawHeight(double value) override;
};

} // namespace velmora
