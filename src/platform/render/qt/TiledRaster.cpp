/*
 * Paints a drawing from kept square tiles and makes just those that are missing. `paint` runs in a
 * fixed order: `adapt` drops what no longer holds and records the view, colour and mark,
 * `cellsWithin` lists the tiles under the clip, `makeMissing` paints the absent ones, and all are
 * then blitted with one common shift. `paintMade` changes no member, so it relies on an earlier
 * `paint` having set the view and colour. The masks of dropped tiles wait in `spareMasks_` until
 * their cell is made again.
 */
#include "platform/render/qt/TiledRaster.h"

#include "platform/object/PaintingBand.h"
#include "platform/render/qt/DrawingPainter.h"
#include "platform/system/Capabilities.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace velmora {

namespace {

// A power of two, so that a right shift turns a pixel coordinate into a tile index and rounds down
// below zero too: pixel -5 lies in tile -1, not in tile 0.
constexpr int TILE_BITS = 7;
constexpr int TILE_SIDE = 1 << TILE_BITS;
// Looked at only before new tiles are made, so one paint may go past it; the next `adapt` then
// drops all tiles and masks at once.
constexpr std::size_t MOST_TILES = 4096;
/// A drawing of more segments moves by whole pixels rather than be painted afresh for a fraction of one.
constexpr std::size_t HEAVY_SEGMENTS = 500;
/// Fewer tiles to be stroked at once are made on the painting thread, as the pen's new piece of a stroke is, or tiles
/// laid on again from their masks.
constexpr std::size_t TILES_WORTH_SHARING = 4;
/// A tile crossed by more lines keeps no masks: each is up to a quarter of the tile's own memory.
constexpr std::size_t MOST_MASKS = 4;

bool touchesAny(const PixelBox& tile, const std::vector<PixelBox>& changed)
{
    return std::any_of(changed.begin(), changed.end(), [&](const PixelBox& box) { return box.intersects(tile); });
}

bool sameButForPosition(const Matrix& first, const Matrix& second)
{
    return first.a == second.a && first.b == second.b && first.c == second.c && first.d == second.d;
}

} // namespace

void TiledRaster::paint(QPainter& painter, const PixelBox& clip, const Drawing& drawing, const View& view,
                        const ColorTransform& colour)
{
    refuseOnBand("keeps tiles of a drawing");
    const QPoint shift = adapt(drawing, view, colour);
    const std::vector<Cell> cells = cellsWithin(clip, drawing, shift);
    makeMissing(cells, drawing);
    for (const Cell& cell : cells)
        tiles_.at(cell).raster.blit(painter, shift);
}

void TiledRaster::paintMade(QPainter& painter, const PixelBox& clip, const Drawing& drawing, const View& view,
                            const ColorTransform& colour) const
{
    // After a `paint` through the same view this gives the shift that `adapt` returned, so the
    // kept tiles land on the same pixels.
    const QPoint shift = placementFor(drawing, view, colour).shift;
    for (const Cell& cell : cellsWithin(clip, drawing, shift)) {
        if (const auto tile = tiles_.find(cell); tile != tiles_.end())
            tile->second.raster.blit(painter, shift);
        else
            paintTile(cell, drawing, {}).raster.blit(painter, shift);
    }
}

std::vector<TiledRaster::Cell> TiledRaster::cellsWithin(const PixelBox& clip, const Drawing& drawing,
                                                        QPoint shift) const
{
    // The clip is moved back into the tiles' own coordinates. `view_` must already be the one that
    // the tiles are painted through, hence `adapt` comes first.
    const PixelBox wanted = clip.translated(-shift.x(), -shift.y()).intersection(drawing.paintedBox(view_));
    std::vector<Cell> cells;
    if (wanted.isEmpty())
        return cells;
    // The bottom and right edges are exclusive: a box from 0 to 256 takes columns 0 and 1, and
    // without the -1 would take column 2 as well.
    for (int row = wanted.top >> TILE_BITS; row <= (wanted.bottom - 1) >> TILE_BITS; ++row) {
        for (int column = wanted.left >> TILE_BITS; column <= (wanted.right - 1) >> TILE_BITS; ++column)
            cells.emplace_back(row, column);
    }
    return cells;
}

Placement TiledRaster::placementFor(const Drawing& drawing, const View& view, const ColorTransform& colour) const
{
    Placement placement(view.matrix);
    const bool sameLook =
        sameButForPosition(view.matrix, view_.matrix) && view.pixelRatio == view_.pixelRatio && colour == colour_;
    // With no tiles to reuse, even a heavy drawing is painted at its exact position.
    if (sameLook && !tiles_.empty() && drawing.segmentCount() > HEAVY_SEGMENTS) {
        // With tiles painted at a tx of 0.25 and a new rest of 0.875, the difference of 0.625
        // rounds to one more pixel of shift, and the tiles stay as they are.
        placement.shift += QPoint(toInt(round(placement.rest.tx - view_.matrix.tx)),
                                  toInt(round(placement.rest.ty - view_.matrix.ty)));
        placement.rest = view_.matrix;
    }
    return placement;
}

QPoint TiledRaster::adapt(const Drawing& drawing, const View& view, const ColorTransform& colour)
{
    const Placement placement = placementFor(drawing, view, colour);
    const bool sameLook =
        sameButForPosition(view.matrix, view_.matrix) && view.pixelRatio == view_.pixelRatio && colour == colour_;

    // The masks know nothing of colours, and hold while the tiles are painted through the same view.
    const bool masksHold =
        placement.rest == view_.matrix && view.pixelRatio == view_.pixelRatio && tiles_.size() < MOST_TILES;
    if (!masksHold)
        spareMasks_.clear();
    // Stays without a value when every tile must go; an empty list means that all of them still
    // hold.
    std::optional<std::vector<PixelBox>> changed;
    // Asked with the old mark and view, so this must come before both are replaced below.
    if (sameLook && masksHold)
        changed = drawing.changedSince(mark_, view_);
    if (!changed) {
        for (auto& [cell, tile] : tiles_) {
            if (masksHold)
                spare(cell, tile);
        }
        tiles_.clear();
    } else if (!changed->empty()) {
        for (auto tile = tiles_.begin(); tile != tiles_.end();) {
            if (!touchesAny(tile->second.raster.box, *changed)) {
                ++tile;
                continue;
            }
            spare(tile->first, tile->second);
            tile = tiles_.erase(tile);
        }
    }

    view_ = {placement.rest, view.pixelRatio};
    colour_ = colour;
    mark_ = drawing.mark();
    return placement.shift;
}

void TiledRaster::spare(Cell cell, Tile& tile)
{
    // A tile without masks must not replace those already spared for its cell.
    if (tile.masks.size() != 0)
        spareMasks_.insert_or_assign(cell, std::move(tile.masks));
}

void TiledRaster::makeMissing(const std::vector<Cell>& cells, const Drawing& drawing)
{
    // Filled completely before any thread starts: the vector then never reallocates, and each
    // thread writes only the elements whose index it drew from `next`.
    std::vector<std::pair<Cell, Tile>> made;
    std::vector<StrokeMasks> earlier;
    std::size_t unmasked = 0;
    for (const Cell& cell : cells) {
        if (tiles_.contains(cell))
            continue;
        made.emplace_back(cell, Tile());
        auto spare = spareMasks_.extract(cell);
        unmasked += spare && spare.mapped().allServe(drawing) ? 0 : 1;
        earlier.push_back(spare ? std::move(spare.mapped()) : StrokeMasks());
    }
    std::atomic<std::size_t> next = 0;
    const auto makeTheNext = [&] {
        [[maybe_unused]] const PaintingBand mark;
        for (std::size_t index = next++; index < made.size(); index = next++)
            made[index].second = paintTile(made[index].first, drawing, earlier[index]);
    };
    const auto cores = static_cast<std::size_t>(Capabilities::usableCores());
    // The painting thread works too, hence the -1: 8 cores and 5 tiles give 4 workers. With
    // nothing to make, `unmasked` is 0, which also keeps the subtraction from wrapping below zero.
    const std::size_t workers = unmasked < TILES_WORTH_SHARING ? 0 : min(cores, made.size()) - 1;
    {
        std::vector<std::jthread> team;
        for (std::size_t worker = 0; worker < workers; ++worker)
            team.emplace_back(makeTheNext);
        // The threads are joined where `team` goes out of scope, so `tiles_` changes only after
        // the last one has ended.
        makeTheNext();
    }
    for (auto& [cell, tile] : made)
        tiles_.emplace(cell, std::move(tile));
}

TiledRaster::Tile TiledRaster::paintTile(Cell cell, const Drawing& drawing, const StrokeMasks& earlier) const
{
    // A cell is row first, then column: cell (1, -1) covers x from -128 to 0 and y from 128 to
    // 256.
    const auto box = PixelBox{0, 0, TILE_SIDE, TILE_SIDE}.translated(cell.second * TILE_SIDE, cell.first * TILE_SIDE);
    bool painted = false;
    Tile tile;
    tile.raster = Raster::of(box, [&](QPainter& painter) {
        DrawingPainter lines(drawing, view_, box);
        lines.keepMasks(&earlier, tile.masks);
        painted = lines.paint(painter, colour_);
    });
    // The tile is kept without its pixels, so that an empty cell is not painted again at each
    // call.
    if (!painted)
        tile.raster.image = {};
    if (tile.masks.size() > MOST_MASKS)
        tile.masks = {};
    return tile;
}

} // namespace velmora
