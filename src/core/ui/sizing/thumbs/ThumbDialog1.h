#pragma once

#include "core/ui/sizing/thumbs/ThumbCircular1.h"

namespace velmora {

/// The round button that opens a dialog.
class ThumbDialog1 : public ThumbCircular1 {
    REFLECTED(ThumbDialog1, ThumbCircular1)

public:
    void draw() override;
};

} // namespace velmora
