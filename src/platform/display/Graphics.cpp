/*
 * Turns drawing calls into moves, lines, cubic curves, fills and line styles on a `Drawing`.
 * Arguments are first brought into range, then the call goes through `edit`, which makes the
 * drawing when it is first needed and tells the owner that its content changed. Rounded shapes
 * share one path: a circle becomes an ellipse, an ellipse a rounded box with the largest radii,
 * and `traceRoundedBox` draws the outline.
 */
#include "platform/display/Graphics.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/Drawing.h"
#include "platform/display/qt/Pixels.h"

#include <algorithm>

namespace velmora {

namespace {

constexpr double THICKEST_LINE = 255;
constexpr double LONGEST_MITRE = 255;
constexpr double LAST_RATIO = 255;
/// How far toward the corner the control points of a quarter ellipse lie.
constexpr double ARC_PULL = 0.5522847498307936;

double opacity(double alpha)
{
    // NaN means fully opaque; 1.5 becomes 1 and -1 becomes 0.
    return isnan(alpha) ? 1 : clamp(alpha, 0, 1);
}

/// The same box with sizes that are not negative, or nothing when it is not finite.
std::optional<Rectangle> normalised(double x, double y, double width, double height)
{
    // One infinite or NaN term makes the whole sum not finite, so a single test covers all four.
    // Finite values whose sum overflows are refused too.
    if (!isfinite(x + y + width + height))
        return std::nullopt;
    // An x of 10 with a width of -4 gives a box from 6 with a width of 4.
    return Rectangle{min(x, x + width), min(y, y + height), std::abs(width), std::abs(height)};
}

/// Half-axes for the corners, clockwise from the top left.
using Corners = std::array<Point, 4>;

void traceRoundedBox(Drawing& drawing, const Rectangle& box, Corners radii)
{
    // The sign of a radius is dropped and NaN gives a square corner. Half the side is the limit,
    // so that two neighbouring corners never overlap.
    const auto fitted = [](double radius, double side) { return isnan(radius) ? 0 : min(std::abs(radius), side / 2); };
    for (Point& radius : radii)
        radius = {fitted(radius.x, box.width), fitted(radius.y, box.height)};

    // Draws one corner: a line up to where the rounding begins, then a quarter ellipse. For the
    // corner (10, 0) with a radius of 4, it enters at (6, 0), leaves at (10, 4) and has control
    // points near (8.21, 0) and (10, 1.79).
    const auto turn = [&drawing](Point corner, Point stepIn, Point stepOut) {
        constexpr double NEGLIGIBLE = 1e-9;
        const Point entry = corner - stepIn;
        const Point exit = corner + stepOut;
        // When the radii use up the whole side, the pen is already there, give or take rounding,
        // and a line would only add a tiny stray segment.
        if (Point::distance(drawing.pen(), entry) > NEGLIGIBLE)
            drawing.lineTo(entry);
        // With no radius, entry and exit are both the corner itself, and the line has already
        // reached it.
        if (entry != exit)
            drawing.curveTo(entry + stepIn * ARC_PULL, exit - stepOut * ARC_PULL, exit);
    };
    // Starts just after the top left corner, so that the last turn, around that corner, ends where
    // the outline began.
    drawing.moveTo({box.x + radii[0].x, box.y});
    turn({box.right(), box.y}, {radii[1].x, 0}, {0, radii[1].y});
    turn({box.right(), box.bottom()}, {0, radii[2].y}, {-radii[2].x, 0});
    turn({box.x, box.bottom()}, {-radii[3].x, 0}, {0, -radii[3].y});
    turn({box.x, box.y}, {0, -radii[0].y}, {radii[0].x, 0});
}

} // namespace

Graphics::Graphics(DisplayObject& owner) : owner_(owner) {}

Graphics::~Graphics() = default;

// Every change goes through here; changing `drawing_` directly would leave the owner unaware of
// it.
Drawing& Graphics::edit()
{
    if (!drawing_)
        drawing_ = std::make_unique<Drawing>();
    owner_.invalidateContent();
    return *drawing_;
}

void Graphics::clear()
{
    // With nothing drawn yet there is nothing to clear, so no drawing is made and the owner is not
    // invalidated.
    if (drawing_)
        edit().clear();
}

void Graphics::copyFrom(const Graphics& other)
{
    if (other.drawing_)
        edit().replaceBy(*other.drawing_);
    else
        clear();
}

void Graphics::amend(const Rectangle& area, const std::function<void()>& redraw)
{
    edit().amend(area, redraw);
}

void Graphics::lineStyle(double thickness, Colour color, double alpha, bool pixelHinting, LineScaleMode scaleMode,
                         CapsStyle caps, JointStyle joints, double miterLimit)
{
    lineStyle(LineStyle{thickness, color, alpha, pixelHinting, scaleMode, caps, joints, miterLimit});
}

void Graphics::lineStyle(const LineStyle& style)
{
    LineStyle line = style;
    // Unlike the alpha and the miter limit, the thickness gets no default for NaN, because NaN
    // stands for no line.
    line.thickness = clamp(style.thickness, 0, THICKEST_LINE);
    line.alpha = opacity(style.alpha);
    line.miterLimit = isnan(style.miterLimit) ? LineStyle().miterLimit : clamp(style.miterLimit, 1, LONGEST_MITRE);
    edit().setLine(line);
}

void Graphics::beginFill(Colour color, double alpha)
{
    edit().beginFill(SolidFill{color, opacity(alpha)});
}

void Graphics::beginGradientFill(GradientType type, const std::vector<Colour>& colors,
                                 const std::vector<double>& alphas, const std::vector<double>& ratios,
                                 const Matrix& matrix, SpreadMethod spreadMethod,
                                 InterpolationMethod interpolationMethod, double focalPointRatio)
{
    const double focus = isnan(focalPointRatio) ? 0 : clamp(focalPointRatio, -1, 1);
    GradientFill fill{type, {}, matrix, spreadMethod, interpolationMethod, focus};
    double position = 0;
    // Surplus colours or ratios are ignored, while a colour without an alpha is opaque.
    for (std::size_t i = 0; i < std::min(colors.size(), ratios.size()); ++i) {
        // Positions never go backwards: ratios of 0, 200, 100 give 0, 0.784, 0.784. Starting from
        // 0 also lifts negative ratios to 0.
        position = std::fmax(position, min(ratios[i] / LAST_RATIO, 1));
        fill.stops.push_back({position, colors[i], i < alphas.size() ? opacity(alphas[i]) : 1});
    }
    // Without stops a fully transparent fill is begun instead, which still ends the fill before
    // it.
    if (fill.stops.empty())
        beginFill(0, 0);
    else
        edit().beginFill(std::move(fill));
}

void Graphics::beginBitmapFill(const Ref<BitmapData>& bitmap, const Matrix& matrix, bool repeat, bool smooth)
{
    // The fill shares ownership of the pixels, so it does not depend on the bitmap staying alive.
    // An empty image falls back to a transparent fill.
    const std::shared_ptr<const Pixels>& pixels = bitmap->pixels();
    if (pixels->image().isNull())
        beginFill(0, 0);
    else
        edit().beginFill(BitmapFill{pixels, pixels->image().cacheKey(), matrix, repeat, smooth});
}

void Graphics::endFill()
{
    edit().endFill();
}

void Graphics::moveTo(double x, double y)
{
    edit().moveTo({x, y});
}

void Graphics::lineTo(double x, double y)
{
    edit().lineTo({x, y});
}

void Graphics::curveTo(double controlX, double controlY, double anchorX, double anchorY)
{
    Drawing& drawing = edit();
    const Point control{controlX, controlY};
    const Point anchor{anchorX, anchorY};
    // The drawing only knows cubic curves, so the single control point is split in two, each two
    // thirds of the way from an end to it. From (0, 0) over (3, 6) to (6, 0), they are (2, 4) and
    // (4, 4).
    drawing.curveTo((drawing.pen() + control * 2) / 3, (anchor + control * 2) / 3, anchor);
}

void Graphics::cubicCurveTo(double controlX1, double controlY1, double controlX2, double controlY2, double anchorX,
                            double anchorY)
{
    edit().curveTo({controlX1, controlY1}, {controlX2, controlY2}, {anchorX, anchorY});
}

void Graphics::drawRect(double x, double y, double width, double height)
{
    // Only the check is used. The corners below keep the signs of the sizes, so a negative width
    // or height changes the start corner and may reverse the direction of the outline.
    if (!normalised(x, y, width, height))
        return;
    Drawing& drawing = edit();
    drawing.moveTo({x, y});
    for (const Point corner : Corners{{{x + width, y}, {x + width, y + height}, {x, y + height}, {x, y}}})
        drawing.lineTo(corner);
}

void Graphics::drawRoundRect(double x, double y, double width, double height, double ellipseWidth, double ellipseHeight)
{
    // The ellipse sizes are full diameters, whereas the corners take half-axes.
    const Point radius{ellipseWidth / 2, (isnan(ellipseHeight) ? ellipseWidth : ellipseHeight) / 2};
    if (const auto box = normalised(x, y, width, height))
        traceRoundedBox(edit(), *box, {radius, radius, radius, radius});
}

void Graphics::drawRoundRectComplex(double x, double y, double width, double height, double topLeftRadius,
                                    double topRightRadius, double bottomLeftRadius, double bottomRightRadius)
{
    const auto box = normalised(x, y, width, height);
    if (!box)
        return;
    // Limiting both axes by the shorter side keeps corners circular: in a box of 100 by 40, a
    // radius of 30 becomes 20 by 20, not 30 by 20.
    const auto circular = [limit = min(box->width, box->height) / 2](double radius) {
        return Point{1, 1} * min(radius, limit);
    };
    traceRoundedBox(
        edit(), *box,
        {circular(topLeftRadius), circular(topRightRadius), circular(bottomRightRadius), circular(bottomLeftRadius)});
}

void Graphics::drawCircle(double x, double y, double radius)
{
    drawEllipse(x - radius, y - radius, 2 * radius, 2 * radius);
}

void Graphics::drawEllipse(double x, double y, double width, double height)
{
    // Radii of half of each side leave no straight edges, so the rounded box is an ellipse.
    drawRoundRect(x, y, width, height, width, height);
}

} // namespace velmora
