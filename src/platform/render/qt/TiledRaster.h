#pragma once

#include "platform/display/Drawing.h"
#include "platform/render/qt/DrawingPainter.h"

#include <map>
#include <vector>

namespace velmora {

/// A large drawing kept as square tiles of pixels. A tile is made when it is first seen, and again only when more is
/// drawn across it or the drawing is scaled, turned or recoloured. Many tiles wanted at once, as when a whole page of
/// writing changes its thickness, are made side by side on the processor's cores; each is painted just as alone. A tile
/// keeps the masks of its lines, so that when only their colour or transparency changes it is made from those again.
class TiledRaster {
public:
    void paint(QPainter& painter, const PixelBox& clip, const Drawing& drawing, const View& view,
               const ColorTransform& colour);
    /// The same as a second `paint` through the same view, which changes nothing, for threads that paint parts of one
    /// frame at once: a tile still missing is made for this use alone.
    void paintMade(QPainter& painter, const PixelBox& clip, const Drawing& drawing, const View& view,
                   const ColorTransform& colour) const;

private:
    using Cell = std::pair<int, int>;

    struct Tile {
        Raster raster;
        StrokeMasks masks;
    };

    /// Where the tiles are painted from, and how far they must be shifted, for a drawing seen through `view`.
    Placement placementFor(const Drawing& drawing, const View& view, const ColorTransform& colour) const;
    /// The cells of the tiles that lie within the clip, once shifted.
    std::vector<Cell> cellsWithin(const PixelBox& clip, const Drawing& drawing, QPoint shift) const;
    /// Drops the tiles that no longer hold, and tells how far the others must be shifted.
    QPoint adapt(const Drawing& drawing, const View& view, const ColorTransform& colour);
    /// Makes those of the cells that have no tile yet.
    void makeMissing(const std::vector<Cell>& cells, const Drawing& drawing);
    Tile paintTile(Cell cell, const Drawing& drawing, const StrokeMasks& earlier) const;
    /// Keeps the masks of a tile that is dropped, for the tile made again in its place while the view stays.
    void spare(Cell cell, Tile& tile);

    std::map<Cell, Tile> tiles_;
    std::map<Cell, StrokeMasks> spareMasks_;
    View view_;
    ColorTransform colour_;
    Drawing::Mark mark_;
};

} // namespace velmora
