#pragma once

#include "annotation/ui/brushes/kyCanvas_Brush.h"

namespace velmora::older {

/// What the two marks share: a small solid figure centred on the press.
class MarkBrush : public kyCanvas_Brush {
public:
    using kyCanvas_Brush::kyCanvas_Brush;

protected:
    void draw(const kyCanvas_InteractionInstance& interaction) override;
    virtual void traceMark(Graphics& graphics, double size) const = 0;
};

} // namespace velmora::older
