#pragma once

namespace velmora::older {

/// What the docked tool panel keeps free along the stage's edges, in stage pixels.
struct DockMargins {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

} // namespace velmora::older
