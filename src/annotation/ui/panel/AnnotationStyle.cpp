/*
 * Holds the thicknesses and text size for new drawings and chooses which thickness serves which
 * kind of drawing. Reading and writing use the same order of tests, line kinds first, then marks,
 * then the rest, so a value set for a kind is found again for that kind.
 */
#include "annotation/ui/panel/AnnotationStyle.h"

#include "annotation/ui/canvas/kyCanvas_textField.h"
#include "annotation/ui/drawings/DrawingType.h"
#include "core/older/mobile/SystemUtil.h"

namespace velmora::older {

namespace {

/// In inches.
struct DefaultSizes {
    double shape;
    double text;
    double line;
    double point;
};

DefaultSizes sizesForScreen()
{
    const double diagonal = SystemUtil::diagonalScreensize();
    if (diagonal < 5)
        return {0.03, 0.12, 0.04, 0.08};
    if (diagonal > 5 && diagonal < 8)
        return {0.04, 0.15, 0.06, 0.12};
    if (diagonal > 8 && diagonal < 12)
        return {0.05, 0.2, 0.08, 0.16};
    return {0.05, 0.25, 0.08, 0.16};
}

// Free drawing shares the thickness of the lines, so changing one changes the other.
bool takesLineThickness(DrawingType kind)
{
    return isLineType(kind) || kind == DrawingType::FreeDraw;
}

} // namespace

bool takesHalfThickness(DrawingType kind)
{
    return kind == DrawingType::Ruler || kind == DrawingType::NumberLine;
}

double AnnotationStyle::thicknessOf(DrawingType kind) const
{
    if (takesLineThickness(kind))
        return lineThickness;
    return isMarkType(kind) ? pointThickness : brushThickness;
}

void AnnotationStyle::setThicknessOf(DrawingType kind, double thickness)
{
    if (takesLineThickness(kind))
        lineThickness = thickness;
    else if (isMarkType(kind))
        pointThickness = thickness;
    else
        brushThickness = toInt(thickness);
}

void AnnotationStyle::setDefaultThicknesses(double zoom)
{
    const DefaultSizes inches = sizesForScreen();
    // Dividing by the zoom cancels the magnification: at zoom 2 a size is half as many units and
    // looks the same on the screen.
    const auto onCanvas = [zoom](double size) { return SystemUtil::inchesToPixels(size) / zoom; };
    brushThickness = toInt(onCanvas(inches.shape));
    lineThickness = onCanvas(inches.line);
    pointThickness = onCanvas(inches.point);
    defaultTextSize =
        clamp(round(onCanvas(inches.text)), kyCanvas_textField::MIN_TEXT_SIZE(), kyCanvas_textField::MAX_TEXT_SIZE());
}

} // namespace velmora::older
