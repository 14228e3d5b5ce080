#pragma once

#include "annotation/ui/brushes/kyCanvas_Brush.h"

namespace velmora::older {

/// What the brushes share whose figure fills the box between the press and the pointer.
class BoxBrush : public kyCanvas_Brush {
public:
    using kyCanvas_Brush::kyCanvas_Brush;

    std::vector<std::string_view> propertiesToSave() const override;

protected:
    static constexpr int SMALLEST_SIDE = 20;

    /// The start of a drag and how far it has gone, in whole pixels.
    struct Box {
        int startX = 0;
        int startY = 0;
        int deltaX = 0;
        int deltaY = 0;
    };

    static Box boxOf(const kyCanvas_InteractionInstance& interaction, int smallestSide = SMALLEST_SIDE);
    /// Whether this pass draws the default size. A drag that has passed the threshold makes it the last such pass.
    bool drawsDefaultSize(bool dragPassesThreshold) const;
    /// Gives the object the box's corner and size.
    void place(const Box& box) const;
    /// The square on the longer side. While first drawn it is at least two copy distances wide.
    Box squareOf(const kyCanvas_InteractionInstance& interaction, double thresholdInCopyDistances) const;
    void drawEllipse(const Box& box) const;
    void drawRectangle(double width, double height) const;
};

} // namespace velmora::older
