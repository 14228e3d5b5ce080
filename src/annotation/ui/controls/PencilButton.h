#pragma once

#include "annotation/ui/controls/kyButtonSimple.h"
#include "annotation/ui/panel/DockSide.h"

namespace velmora::older {

/// The pencil or the eraser button: one end of a pencil, which can stand or lie.
class PencilButton : public kyButtonSimple {
    REFLECTED(PencilButton, kyButtonSimple)

public:
    enum class End { Point, Eraser };

    void drawPencil(End end);
    /// Lays the pencil on its side for a panel at the top or bottom.
    void changeOrientation(DockSide theDirection = DockSide::Left);

    Ref<Sprite> iconLayer() const { return iconLayer_; }

private:
    End end_ = End::Point;
    Ref<Sprite> iconLayer_;
    Ref<Sprite> iconMask_;
};

} // namespace velmora::older
