#include "platform/render/qt/TiledRaster.h"

#include "platform/render/qt/DrawingPainter.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace velmora {

namespace {

constexpr int TILE_BITS = 7;
constexpr int TILE_SIDE = 1 << TILE_BITS;
constexpr std::size_t MOST_TILES = 4096;
/// A drawing of more segments moves by whole pixels rather than be painted afresh for a fraction of one.
constexpr std::size_t HEAVY_SEGMENTS = 500;
/// Fewer tiles wanted at once are made on the painting thread, as the pen's new piece of a stroke is.
constexpr std::size_t TILES_WORTH_SHARING = 4;

/// Asked once: the answer is read from the system each time.
std::size_t cores()
{
    static const std::size_t count = max(1U, std::thread::hardware_concurrency());
    return count;
}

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
    const QPoint shift = adapt(drawing, view, colour);
    const PixelBox wanted = clip.translated(-shift.x(), -shift.y()).intersection(drawing.paintedBox(view_));
    if (wanted.isEmpty())
        return;
    std::vector<Cell> cells;
    for (int row = wanted.top >> TILE_BITS; row <= (wanted.bottom - 1) >> TILE_BITS; ++row) {
        for (int column = wanted.left >> TILE_BITS; column <= (wanted.right - 1) >> TILE_BITS; ++column)
            cells.emplace_back(row, column);
    }
    makeMissing(cells, drawing);
    for (const Cell& cell : cells)
        tiles_.at(cell).blit(painter, shift);
}

QPoint TiledRaster::adapt(const Drawing& drawing, const View& view, const ColorTransform& colour)
{
    Placement placement(view.matrix);
    const bool sameLook =
        sameButForPosition(view.matrix, view_.matrix) && view.pixelRatio == view_.pixelRatio && colour == colour_;
    if (sameLook && !tiles_.empty() && drawing.segmentCount() > HEAVY_SEGMENTS) {
        placement.shift += QPoint(toInt(round(placement.rest.tx - view_.matrix.tx)),
                                  toInt(round(placement.rest.ty - view_.matrix.ty)));
        placement.rest = view_.matrix;
    }

    std::optional<std::vector<PixelBox>> changed;
    if (sameLook && placement.rest == view_.matrix && tiles_.size() < MOST_TILES)
        changed = drawing.changedSince(mark_, view_);
    if (!changed)
        tiles_.clear();
    else if (!changed->empty())
        std::erase_if(tiles_, [&](const auto& entry) { return touchesAny(entry.second.box, *changed); });

    view_ = {placement.rest, view.pixelRatio};
    colour_ = colour;
    mark_ = drawing.mark();
    return placement.shift;
}

void TiledRaster::makeMissing(const std::vector<Cell>& cells, const Drawing& drawing)
{
    std::vector<std::pair<Cell, Raster>> made;
    for (const Cell& cell : cells) {
        if (!tiles_.contains(cell))
            made.emplace_back(cell, Raster());
    }
    std::atomic<std::size_t> next = 0;
    const auto makeTheNext = [&] {
        for (std::size_t index = next++; index < made.size(); index = next++)
            made[index].second = paintTile(made[index].first, drawing);
    };
    const std::size_t workers = made.size() < TILES_WORTH_SHARING ? 0 : min(cores(), made.size()) - 1;
    {
        std::vector<std::jthread> team;
        for (std::size_t worker = 0; worker < workers; ++worker)
            team.emplace_back(makeTheNext);
        makeTheNext();
    }
    for (auto& [cell, raster] : made)
        tiles_.emplace(cell, std::move(raster));
}

Raster TiledRaster::paintTile(Cell cell, const Drawing& drawing) const
{
    const auto box = PixelBox{0, 0, TILE_SIDE, TILE_SIDE}.translated(cell.second * TILE_SIDE, cell.first * TILE_SIDE);
    bool painted = false;
    Raster raster = Raster::of(
        box, [&](QPainter& painter) { painted = DrawingPainter(drawing, view_, box).paint(painter, colour_); });
    if (!painted)
        raster.image = {};
    return raster;
}

} // namespace velmora
