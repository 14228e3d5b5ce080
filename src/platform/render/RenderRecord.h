#pragma once

#include "platform/display/Drawing.h"
#include "platform/render/PaintState.h"

namespace velmora {

struct KeptRaster;
class TiledRaster;

/// The part of an object's paint state that only objects with content need.
struct RenderRecord {
    static RenderRecord& of(PaintState& state)
    {
        if (!state.record) {
            refuseOnBand("gives a display object its render record");
            state.record = std::make_shared<RenderRecord>();
        }
        return *state.record;
    }

    /// How far the drawing had got when damage was last collected.
    Drawing::Mark shown;
    /// Where the object lay when it last served as a mask.
    Matrix maskPlacement;
    /// Its large drawing, or its other content, as pixels.
    std::shared_ptr<TiledRaster> tiles;
    std::shared_ptr<KeptRaster> content;
};

} // namespace velmora
