#include "core/older/draw/glyphs/kyRoundedRectangleSimple.h"

#include "core/older/draw/glyphs/QuarterCircle.h"

namespace velmora::older {
namespace {

/// Where a corner lies in the unit box, and the directions of the sides that reach it and leave it.
struct Corner {
    Point place;
    Point arriving;
    Point leaving;
};

constexpr std::array<Corner, 4> CORNERS = {
    {{{0, 0}, {0, -1}, {1, 0}}, {{1, 0}, {1, 0}, {0, 1}}, {{1, 1}, {0, 1}, {-1, 0}}, {{0, 1}, {-1, 0}, {0, -1}}}};

/// The outline in the colour of the fill, or clear when there is none: a hidden side keeps its width.
LineStyle changeLineStyleToFillColour(const GlyphStyle& style)
{
    LineStyle hidden = style.lineStyleArray;
    hidden.alpha = 1;
    if (style.beginFillArray)
        hidden.color = style.beginFillArray->colour;
    else if (style.beginGradientFillArray && style.beginGradientFillArray->colours.size() > 1)
        hidden.color = style.beginGradientFillArray->colours[1];
    else
        hidden.alpha = 0;
    return hidden;
}

/// Walks round one rectangle, changing between the shown and the hidden line.
class RoundedOutline {
public:
    RoundedOutline(Graphics& graphics, const RoundedRectangleGeometry& shape, const GlyphStyle& style)
        : graphics_(graphics), shape_(shape), style_(style),
          radius_(min(shape.radius, min(shape.width, shape.height) / 2))
    {}

    void moveToRoundedCorner(std::size_t corner)
    {
        const Point start = entry(corner);
        graphics_.moveTo(start.x, start.y);
        if (shape_.roundedCornerArray[corner])
            show(shape_.showCornerArray[corner]);
    }

    void drawRoundedCorner(std::size_t corner)
    {
        drawLastLine(corner);
        if (shape_.roundedCornerArray[corner]) {
            constexpr double control = 1 - QuarterCircle::CONTROL;
            constexpr double middle = 1 - QuarterCircle::MIDDLE;
            show(shape_.showCornerArray[corner]);
            curve(near(corner, control, 0), near(corner, middle, middle));
            curve(near(corner, 0, control), near(corner, 0, 1));
        }
        show(shape_.showLineArray[corner]);
    }

    /// The side that leads into the corner.
    void drawLastLine(std::size_t corner)
    {
        const Point end = entry(corner);
        graphics_.lineTo(end.x, end.y);
    }

private:
    /// The point so many radii before the corner and so many after it.
    Point near(std::size_t corner, double before, double after) const
    {
        const auto& [place, arriving, leaving] = CORNERS[corner];
        const Point tip{shape_.x + place.x * shape_.width, shape_.y + place.y * shape_.height};
        return tip + (leaving * after - arriving * before) * radius_;
    }

    Point entry(std::size_t corner) const { return near(corner, shape_.roundedCornerArray[corner] ? 1 : 0, 0); }
    void curve(Point control, Point end) { graphics_.curveTo(control.x, control.y, end.x, end.y); }

    void show(bool shown)
    {
        if (std::exchange(shown_, shown) != shown)
            graphics_.lineStyle(shown ? style_.lineStyleArray : changeLineStyleToFillColour(style_));
    }

    Graphics& graphics_;
    const RoundedRectangleGeometry& shape_;
    const GlyphStyle& style_;
    double radius_;
    bool shown_ = true;
};

} // namespace

void kyRoundedRectangleSimple::draw(Graphics& graphics, const RoundedRectangleGeometry& shape, const GlyphStyle& style)
{
    RoundedOutline outline(graphics, shape, style);
    const std::size_t first = shape.startingCorner % CORNERS.size();
    outline.moveToRoundedCorner(first);
    for (std::size_t step = 0; step < CORNERS.size(); ++step)
        outline.drawRoundedCorner((first + step) % CORNERS.size());
    outline.drawLastLine(first);
}

} // namespace velmora::older
