/*
 * Supplies the drawing of the box and leaves the rest to the base class.
 */
#pragma once

#include "annotation/ui/brushes/BoxBrush.h"

namespace velmora::older {

/// Draws a starburst.
class kyCanvas_BrushStar : public BoxBrush {
public:
    using BoxBrush::BoxBrush;

protected:
    void draw(const kyCanvas_InteractionInstance& interaction) override;
};

} // namespace velmora::older
