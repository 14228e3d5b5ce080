#pragma once

#include "platform/object/Value.h"

namespace velmora::older {

/// The seventeen kinds of drawing, then the canvas's selector mode and the type of a brush that has none yet.
enum class DrawingType {
    Arrow,
    Triangle,
    PerfectCircle,
    PerfectSquare,
    FreeDraw,
    Star,
    Rectangle,
    Oval,
    Point,
    Square,
    Line,
    Textfield,
    NumberLine,
    Ruler,
    Hop,
    Grid,
    RegularPolygon,
    NoCursor,
    Brush
};
TEXT_ENUM(DrawingType, "Arrow", "Triangle", "PerfectCircle", "PerfectSquare", "Free_Draw", "Star", "Rectangle", "Oval",
          "Point", "Square", "Line", "Textfield", "NumberLine", "Ruler", "Hop", "Grid", "RegularPolygon", "noCursor",
          "brush")

/// Whether it is one of the seventeen.
constexpr bool isDrawingType(DrawingType type)
{
    return type < DrawingType::NoCursor;
}

/// The types that run from a tail to a head.
constexpr bool isLineType(DrawingType type)
{
    using enum DrawingType;
    return type == Line || type == Arrow || type == Ruler || type == Hop || type == NumberLine;
}

/// The dot and the square mark.
constexpr bool isMarkType(DrawingType type)
{
    return type == DrawingType::Point || type == DrawingType::Square;
}

/// The types that lie above the filled shapes.
constexpr bool isTopLayerType(DrawingType type)
{
    return isLineType(type) || isMarkType(type) || type == DrawingType::FreeDraw || type == DrawingType::Textfield;
}

inline constexpr auto ALL_DRAWING_TYPES = [] {
    std::array<DrawingType, static_cast<std::size_t>(DrawingType::NoCursor)> types{};
    for (std::size_t i = 0; i < types.size(); ++i)
        types[i] = static_cast<DrawingType>(i);
    return types;
}();

} // namespace velmora::older
