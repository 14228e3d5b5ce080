#pragma once

#include "core/display/DrawPrimitive1.h"

namespace velmora {

/// A tick mark.
class Check1 : public DrawPrimitive1 {
    REFLECTED(Check1, DrawPrimitive1)

public:
    void construct() override;
    const PropertyNames& instanceProperties() const override;
    void draw() override;

    /// Where the tick touches the bottom edge; unset means a third of the width.
    double offsetX() const { return offsetX_; }
    void setOffsetX(double value) { offsetX_ = value; }
    /// Where the tick starts on the left edge; unset means a little below the middle.
    double offsetY() const { return offsetY_; }
    void setOffsetY(double value) { offsetY_ = value; }

private:
    double offsetX_ = NaN;
    double offsetY_ = NaN;
};

} // namespace velmora
