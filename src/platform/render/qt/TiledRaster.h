#pragma once

#include "platform/display/Drawing.h"
#include "platform/render/qt/Raster.h"

#include <map>
#include <vector>

namespace velmora {

/// A large drawing kept as square tiles of pixels. A tile is made when it is first seen, and again only when more is
/// drawn across it or the drawing is scaled, turned or recoloured. Many tiles wanted at once, as when a whole page of
/// writing changes its thickness, are made side by side on the processor's cores; each is painted just as alone.
class TiledRaster {
public:
    void paint(QPainter& painter, const PixelBox& clip, const Drawing& drawing, const View& view,
               const ColorTransform& colour);

private:
    using Cell = std::pair<int, int>;

    /// Drops the tiles that no longer hold, and tells how far the others must be shifted.
    QPoint adapt(const Drawing& drawing, const View& view, const ColorTransform& colour);
    /// Makes those of the cells that have no tile yet.
    void makeMissing(const std::vector<Cell>& cells, const Drawing& drawing);
    Raster paintTile(Cell cell, const Drawing& drawing) const;

    std::map<Cell, Raster> tiles_;
    View view_;
    ColorTransform colour_;
    Drawing::Mark mark_;
};

} // namespace velmora
