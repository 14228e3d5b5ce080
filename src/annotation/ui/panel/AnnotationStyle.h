#pragma once

#include "platform/display/Graphics.h"

namespace velmora::older {

enum class DrawingType;

/// Rulers and number lines are drawn half as thick as the slider says.
bool takesHalfThickness(DrawingType kind);

/// The style in which the next annotation objects are drawn.
struct AnnotationStyle {
    static constexpr double START_FILL_ALPHA = 0.3;

    /// Sets the four sizes so that, at that annotation zoom, they suit the screen.
    void setDefaultThicknesses(double zoom);
    /// The kept thickness that serves that kind of drawing.
    double thicknessOf(DrawingType kind) const;
    void setThicknessOf(DrawingType kind, double thickness);

    Colour outlineColour = 0;
    Colour fillColour = 0;
    double brushAlpha = 1;
    /// Of the closed shapes, the grid and the text box.
    int brushThickness = 0;
    double lineThickness = 0;
    double pointThickness = 0;
    double defaultTextSize = 0;
    /// The fill alphas of all tools but text, of the text tool, and of the tool in use.
    double defaultAlpha = START_FILL_ALPHA;
    double textfieldAlpha = START_FILL_ALPHA;
    double currentFillAlpha = START_FILL_ALPHA;
};

} // namespace velmora::older
