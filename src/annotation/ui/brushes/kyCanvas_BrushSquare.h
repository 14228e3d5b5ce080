#pragma once

#include "annotation/ui/brushes/MarkBrush.h"

namespace velmora::older {

/// Draws a square mark.
class kyCanvas_BrushSquare : public MarkBrush {
public:
    using MarkBrush::MarkBrush;

protected:
    void traceMark(Graphics& graphics, double size) const override;
};

} // namespace velmora::older
