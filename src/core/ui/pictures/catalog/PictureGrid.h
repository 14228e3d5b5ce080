#pragma once

#include "core/ui/pictures/catalog/PictureRecords.h"

#include <optional>
#include <utility>
#include <vector>

namespace velmora {

/// The workspace's grid as it was last assigned: converts between a picture's frame and its content in cells.
struct PictureGrid {
    double cellWidth;
    double cellHeight;
    Point offset;
    /// The gap between frame and content.
    double inset;

    friend bool operator==(const PictureGrid&, const PictureGrid&) = default;

    PictureBox toCells(const PictureBox& frame) const
    {
        return frame.inflated(-inset).scaled(1 / cellWidth, 1 / cellHeight).rounded();
    }

    PictureBox toPixels(const PictureBox& cells) const
    {
        const auto toTwentieths = [](double place, double origin) {
            return round(20 * (place + origin)) / 20 - origin;
        };
        PictureBox content = cells.scaled(cellWidth, cellHeight);
        content.x = toTwentieths(content.x, offset.x);
        content.y = toTwentieths(content.y, offset.y);
        return content.inflated(inset);
    }

    /// The frame of content in those cells, keeping each measure of `frame` that already lies on them: cells are
    /// kept to thousandths only, so a frame rebuilt from them would move or resize a picture standing where they say.
    PictureBox toPixels(const PictureBox& cells, const PictureBox& frame) const
    {
        PictureBox placed = toPixels(cells);
        const PictureBox standing = toCells(frame);
        for (const BoxMeasure& measure : BOX_MEASURES) {
            if (standing.*measure.member == cells.*measure.member)
                placed.*measure.member = frame.*measure.member;
        }
        return placed;
    }
};

/// The frames one picture stood in on the grids it was placed on while its cells stayed the same. Its cells are kept
/// to thousandths only, so the frame rebuilt from them on a grid it already stood on would differ from the one it had
/// there: a size step undone and redone would leave it a few thousandths of a pixel larger or smaller.
struct FramesOnGrids {
    PictureBox cells;
    std::vector<std::pair<PictureGrid, PictureBox>> frames;

    /// Notes the frame that stands on the cells on that grid, and forgets every frame once the cells change.
    void note(const PictureBox& nowCells, const PictureGrid& grid, const PictureBox& frame)
    {
        if (!(cells == nowCells))
            *this = {nowCells, {}};
        if (!(grid.toCells(frame) == nowCells))
            return;
        for (auto& [known, standing] : frames) {
            if (known == grid) {
                standing = frame;
                return;
            }
        }
        frames.emplace_back(grid, frame);
    }

    /// The frame the picture stood in on that grid with these cells, if it stood there.
    std::optional<PictureBox> on(const PictureGrid& grid, const PictureBox& nowCells) const
    {
        if (!(cells == nowCells))
            return std::nullopt;
        for (const auto& [known, standing] : frames) {
            if (known == grid)
                return standing;
        }
        return std::nullopt;
    }
};

} // namespace velmora
