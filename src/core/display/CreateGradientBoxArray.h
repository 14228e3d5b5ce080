#pragma once

#include "platform/geom/Matrix.h"

namespace velmora {

/// The box that a gradient spans, as the arguments from which its transform is built.
struct CreateGradientBoxArray {
    double width = NaN;
    double height = NaN;
    /// In radians.
    double rotation = 0;
    double tx = 0;
    double ty = 0;

    static CreateGradientBoxArray create(const Bag& bag = {});
    void setProps(const Bag& bag = {});
    Matrix toMatrix() const { return Matrix::gradientBox(width, height, rotation, tx, ty); }
};

} // namespace velmora
