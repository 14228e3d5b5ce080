/*
 * Declares the brush that strokes a line between tail and head, leaving length and direction to
 * its base.
 */
#pragma once

#include "annotation/ui/brushes/LinearBrush.h"

namespace velmora::older {

/// Draws a straight line.
class kyCanvas_BrushLine : public LinearBrush {
public:
    using LinearBrush::LinearBrush;

    // About a quarter of an inch, and 0 until the brush is first prepared.
    double cushionAtEnds() const override { return 2.5 * circleSize(); }
    std::vector<std::string_view> propertiesToSave() const override;

protected:
    void draw(const kyCanvas_InteractionInstance& interaction) override;
};

} // namespace velmora::older
