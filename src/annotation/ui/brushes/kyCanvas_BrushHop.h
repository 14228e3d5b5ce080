#pragma once

#include "annotation/ui/brushes/LinearBrush.h"

namespace velmora {
class HopDirected3;
}

namespace velmora::older {

/// Draws the arc of a jump with its arrowhead, and carries the editor's handle for its height.
class kyCanvas_BrushHop : public LinearBrush {
public:
    using LinearBrush::LinearBrush;

    double cushionAtEnds() const override { return 2.5 * circleSize(); }
    std::vector<std::string_view> propertiesToSave() const override;
    /// Draws the arc at the object's present height.
    void drawHop();
    void rotateHop();
    void checkResizerVisibility();

protected:
    void draw(const kyCanvas_InteractionInstance& interaction) override;

private:
    double bumpHeight() const;
    void drawArc(HopDirected3& arc, double height, const LineStyle& line, double alpha) const;

    Weak<DisplayObject> hopResizer_;
};

} // namespace velmora::older
