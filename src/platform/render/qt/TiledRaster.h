#pragma once

#include "platform/display/Drawing.h"
#include "platform/render/qt/Raster.h"

#include <map>

namespace velmora {

/// A large drawing kept as square tiles of pixels. A tile is made when it is first seen, and again only when more is
/// drawn across it or the drawing is scaled, turned or recoloured.
class TiledRaster {
public:
    void paint(QPainter& painter, const PixelBox& clip, const Drawing& drawing, const View& view,
               const ColorTransform& colour);

private:
    using Cell = std::pair<int, int>;

    /// Drops the tiles that no longer hold, and tells how far the others must be shifted.
    QPoint adapt(const Drawing& drawing, const View& view, const ColorTransform& colour);
    const Raster& tile(Cell cell, const Drawing& drawing);

    std::map<Cell, Raster> tiles_;
    View view_;
    ColorTransform colour_;
    Drawing::Mark mark_;
};

} // namespace velmora
