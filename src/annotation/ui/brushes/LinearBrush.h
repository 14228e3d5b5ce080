#pragma once

#include "annotation/ui/brushes/kyCanvas_Brush.h"

namespace velmora {
class Sprite;
}

namespace velmora::older {

/// What the brushes share that draw along the x axis of a layer and then turn it towards the pointer.
class LinearBrush : public kyCanvas_Brush {
public:
    using kyCanvas_Brush::kyCanvas_Brush;

    /// The length last drawn.
    double rWidth() const { return rWidth_; }
    Point endPoint() const override { return {rWidth_, 0}; }

protected:
    /// The least lengths of a linear drawing, its first length, and the drag that ends first-time drawing.
    struct Lengths {
        double minimum;
        /// The minimum while the path holds one point.
        double minimumAtPress;
        /// A longer drag ends first-time drawing.
        double threshold;
        double initial;
    };

    /// Moves the drawing layer to the start of the path and settles length and direction.
    void measure(const kyCanvas_InteractionInstance& interaction, const Lengths& lengths);
    /// Turns the layer along the line and gives the object its ends.
    void turn(Sprite& layer) const;
    /// The minimum at the press of a line whose square caps add to its length.
    double lessCaps(double minimum) const { return max(minimum - thickness(), thickness()); }
    /// The outline thickness, 0 when there is no outline.
    double thickness() const { return isnan(outlineThickness()) ? 0 : outlineThickness(); }
    /// How far ticks reach to either side.
    double tickHeight() const { return round(copyDistance() / 6.0); }
    /// Takes one of the editor's handles into the line layer, at its size on the screen.
    void borrowHandle(const Ref<DisplayObject>& handle, Point position) const;

private:
    double rWidth_ = 0;
    /// From the tail to the head.
    Point span_;
};

} // namespace velmora::older
