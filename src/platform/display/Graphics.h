#pragma once

#include "platform/display/DrawingStyles.h"

#include <functional>
#include <memory>

namespace velmora {

class BitmapData;
class DisplayObject;
class Drawing;

/// The pen of a sprite or shape. What it draws stays until `clear`, and can be added to at any time.
/// A call with a coordinate that is not finite draws nothing.
class Graphics {
public:
    explicit Graphics(DisplayObject& owner);
    ~Graphics();

    /// Also forgets the line style and the fill, and puts the pen at the origin.
    void clear();
    void copyFrom(const Graphics& other);
    /// Clears and has `redraw` draw everything again, on the promise that nothing outside `area` looks different. Only
    /// that area is repainted.
    void amend(const Rectangle& area, const std::function<void()>& redraw);

    /// Holds for all later lines, inside and outside fills. Thickness NaN is no line, 0 a hairline.
    void lineStyle(double thickness = NaN, Colour color = 0, double alpha = 1, bool pixelHinting = false,
                   LineScaleMode scaleMode = LineScaleMode::Normal, CapsStyle caps = CapsStyle::Round,
                   JointStyle joints = JointStyle::Round, double miterLimit = 3);
    void lineStyle(const LineStyle& style);

    /// Beginning a fill ends the one before. The sub-paths of a fill combine even-odd.
    void beginFill(Colour color, double alpha = 1);
    /// Ratios run from 0 to 255; `matrix` comes from `Matrix::gradientBox`.
    void beginGradientFill(GradientType type, const std::vector<Colour>& colors, const std::vector<double>& alphas,
                           const std::vector<double>& ratios, const Matrix& matrix = {},
                           SpreadMethod spreadMethod = SpreadMethod::Pad,
                           InterpolationMethod interpolationMethod = InterpolationMethod::Rgb,
                           double focalPointRatio = 0);
    /// Fills with the pixels as they are now.
    void beginBitmapFill(const Ref<BitmapData>& bitmap, const Matrix& matrix = {}, bool repeat = true,
                         bool smooth = false);
    /// Closes the open sub-path with a line.
    void endFill();

    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double controlX, double controlY, double anchorX, double anchorY);
    void cubicCurveTo(double controlX1, double controlY1, double controlX2, double controlY2, double anchorX,
                      double anchorY);

    void drawRect(double x, double y, double width, double height);
    /// An ellipse height of NaN is the same as its width.
    void drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                       double ellipseHeight = NaN);
    void drawRoundRectComplex(double x, double y, double width, double height, double topLeftRadius,
                              double topRightRadius, double bottomLeftRadius, double bottomRightRadius);
    /// About the centre (x, y).
    void drawCircle(double x, double y, double radius);
    /// Within the box at (x, y).
    void drawEllipse(double x, double y, double width, double height);

    /// Null until the pen is first used.
    const Drawing* drawing() const { return drawing_.get(); }

private:
    Drawing& edit();

    DisplayObject& owner_;
    std::unique_ptr<Drawing> drawing_;
};

} // namespace velmora
