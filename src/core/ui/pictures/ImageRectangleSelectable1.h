#pragma once

#include "core/ui/sizing/RectangleSelectable1.h"

namespace velmora {

class ImageContainer1;

/// The invisible frame that takes the presses on a placed picture.
class ImageRectangleSelectable1 : public RectangleSelectable1 {
    REFLECTED(ImageRectangleSelectable1, RectangleSelectable1)

public:
    void construct() override;
    const PropertyNames& instanceProperties() const override;

    /// The picture that it is a child of.
    Ref<ImageContainer1> imageContainer() const;

private:
    bool fitFrame_ = true;
    /// The picture's angle when the frame was made, in radians.
    double rotationAngle_ = 0;
};

} // namespace velmora
