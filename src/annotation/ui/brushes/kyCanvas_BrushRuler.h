#pragma once

#include "annotation/ui/brushes/LinearBrush.h"

namespace velmora::older {

/// Draws an axis with evenly spaced ticks, and carries the editor's handle for their spacing.
class kyCanvas_BrushRuler : public LinearBrush {
public:
    using LinearBrush::LinearBrush;

    double cushionAtEnds() const override { return 2 * circleSize(); }
    std::vector<std::string_view> propertiesToSave() const override;
    /// Works the ticks out again from the object's spacing.
    void redrawLine();
    /// Strokes the axis and the ticks, and turns them along the ruler.
    void rotateLine();
    void checkUnitResizerVisible();

protected:
    void draw(const kyCanvas_InteractionInstance& interaction) override;

private:
    std::vector<double> ticks_;
    Weak<DisplayObject> unitResizer_;
};

} // namespace velmora::older
