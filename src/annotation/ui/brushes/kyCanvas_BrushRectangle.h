/*
 * Supplies the drawing of the box and leaves the rest to the base class.
 */
#pragma once

#include "annotation/ui/brushes/BoxBrush.h"

namespace velmora::older {

/// Draws a rectangle.
class kyCanvas_BrushRectangle : public BoxBrush {
public:
    using BoxBrush::BoxBrush;

protected:
    void draw(const kyCanvas_InteractionInstance& interaction) override;
};

} // namespace velmora::older
