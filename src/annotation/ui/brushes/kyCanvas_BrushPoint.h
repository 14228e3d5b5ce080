/*
 * Supplies the shape of the mark and leaves the rest to the base class.
 */
#pragma once

#include "annotation/ui/brushes/MarkBrush.h"

namespace velmora::older {

/// Draws a dot.
class kyCanvas_BrushPoint : public MarkBrush {
public:
    using MarkBrush::MarkBrush;

protected:
    void traceMark(Graphics& graphics, double size) const override;
};

} // namespace velmora::older
