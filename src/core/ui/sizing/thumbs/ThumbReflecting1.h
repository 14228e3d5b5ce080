#pragma once

#include "core/ui/sizing/thumbs/ThumbCircular1.h"

namespace velmora {

/// The round button that makes a reflected copy.
class ThumbReflecting1 : public ThumbCircular1 {
    REFLECTED(ThumbReflecting1, ThumbCircular1)

public:
    void draw() override;
};

} // namespace velmora
