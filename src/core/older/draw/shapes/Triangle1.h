#pragma once

#include "core/older/draw/DrawPrimitive.h"

namespace velmora::older {

/// The older library's triangle: it points "up", "left" or "right", and down for any other word.
class Triangle1 : public DrawPrimitive {
    REFLECTED(Triangle1, DrawPrimitive)

public:
    const std::string& triangleDirection() const { return triangleDirection_; }
    void setTriangleDirection(const std::string& direction) { triangleDirection_ = direction; }

    const PropertyNames& instanceProperties() const override;
    void draw() override;

private:
    std::string triangleDirection_ = "down";
};

} // namespace velmora::older
