#pragma once

#include "core/ui/pictures/catalog/PictureRecords.h"

namespace velmora {

/// The workspace's grid as it was last assigned: converts between a picture's frame and its content in cells.
struct PictureGrid {
    double cellWidth;
    double cellHeight;
    Point offset;
    /// The gap between frame and content.
    double inset;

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

} // namespace velmora
