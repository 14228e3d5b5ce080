#pragma once

#include "platform/geom/Matrix.h"

namespace velmora {

enum class CapsStyle : std::uint8_t { Round, None, Square };
TEXT_ENUM(CapsStyle, "round", "none", "square")

enum class JointStyle : std::uint8_t { Round, Bevel, Miter };
TEXT_ENUM(JointStyle, "round", "bevel", "miter")

/// Which of the object's scales the thickness of a line follows.
enum class LineScaleMode : std::uint8_t { Normal, None, Horizontal, Vertical };
TEXT_ENUM(LineScaleMode, "normal", "none", "horizontal", "vertical")

enum class GradientType : std::uint8_t { Linear, Radial };
TEXT_ENUM(GradientType, "linear", "radial")

enum class SpreadMethod : std::uint8_t { Pad, Reflect, Repeat };
TEXT_ENUM(SpreadMethod, "pad", "reflect", "repeat")

enum class InterpolationMethod : std::uint8_t { Rgb, LinearRgb };
TEXT_ENUM(InterpolationMethod, "rgb", "linearRGB")

/// How lines are stroked. A thickness of NaN is no line, 0 a hairline.
struct LineStyle {
    double thickness = NaN;
    Colour color = 0;
    double alpha = 1;
    bool pixelHinting = false;
    LineScaleMode scaleMode = LineScaleMode::Normal;
    CapsStyle caps = CapsStyle::Round;
    JointStyle joints = JointStyle::Round;
    double miterLimit = 3;

    bool operator==(const LineStyle&) const = default;
};

} // namespace velmora
