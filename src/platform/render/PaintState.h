#pragma once

#include "platform/geom/PixelBox.h"

#include <memory>

namespace velmora {

struct RenderRecord;

/// What the renderer keeps on each display object: where it was last painted and what has happened to it since.
struct PaintState {
    enum Change : std::uint8_t {
        /// Everything from the object down must be painted again.
        WHOLE = 1,
        /// Its own drawing, picture or text changed.
        CONTENT = 2,
        /// Something changed among its descendants.
        BELOW = 4,
    };

    /// Round the object and its descendants; empty when nothing of them shows.
    PixelBox box;
    std::uint8_t changes = WHOLE;
    /// Round its own content.
    PixelBox contentBox;
    /// Round the children that have been taken away.
    PixelBox vacated;
    std::shared_ptr<RenderRecord> record;
};

} // namespace velmora
