#pragma once

#include "core/display/shapes/Rectangle1.h"

namespace velmora {

/// A framed landscape, all in the fill colour.
class PictureIcon1 : public Rectangle1 {
    REFLECTED(PictureIcon1, Rectangle1)

public:
    void construct() override;
    void draw() override;
};

} // namespace velmora
