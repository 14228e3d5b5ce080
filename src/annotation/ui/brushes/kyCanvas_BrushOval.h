#pragma once

#include "annotation/ui/brushes/BoxBrush.h"

namespace velmora::older {

/// Draws an ellipse.
class kyCanvas_BrushOval : public BoxBrush {
public:
    using BoxBrush::BoxBrush;

protected:
    void draw(const kyCanvas_InteractionInstance& interaction) override;

private:
    /// The default size lasts one pass beyond the threshold.
    bool oneMoreTime_ = false;
};

} // namespace velmora::older
