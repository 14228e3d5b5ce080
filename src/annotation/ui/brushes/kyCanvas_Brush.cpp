/*
 * Holds the style that the brushes share, binds a brush to the annotation object it draws, and
 * offers the helpers that trace figures and build records. Calling apply prepares first, storing
 * the object's layer and the editor's scale, and then runs the virtual draw, which relies on both.
 * The layer is held weakly, and the height, the copy distance and the computed properties go
 * through it, so they need a bound brush whose object still lives. A record is filled from a list
 * of keys that derived brushes extend.
 */
#include "annotation/ui/brushes/kyCanvas_Brush.h"

#include "annotation/ui/canvas/kyCanvas.h"
#include "annotation/ui/drawings/kyCanvas_Layer.h"
#include "annotation/ui/editor/kyCanvas_Editor.h"
#include "core/older/mobile/SystemUtil.h"
#include "platform/object/RunState.h"

namespace velmora::older {

namespace {

constexpr double NO_OUTLINE = -1;
constexpr double DEFAULT_TEXT_INCHES = 0.15;
constexpr double CIRCLE_INCHES = 0.1;
constexpr double MITRE_LIMIT = 8;

/// The text that a new text drawing starts with.
struct SharedText {
    std::string DEFAULT_TEXT = "Your Text Here";
};

/// The types that would vanish without their outline.
bool isLowAlphaType(DrawingType type)
{
    return isLineType(type) || isMarkType(type) || type == DrawingType::Grid || type == DrawingType::FreeDraw;
}

} // namespace

DESCRIBE(kyCanvas_Brush)
{
    using Brush = const kyCanvas_Brush&;
    info.property("drawingType", &kyCanvas_Brush::drawingType);
    info.property("outlineThickness", &kyCanvas_Brush::outlineThickness);
    info.property("outlineColour", &kyCanvas_Brush::outlineColour);
    info.property("outlineAlpha", &kyCanvas_Brush::outlineAlpha);
    info.property("fillColour", &kyCanvas_Brush::fillColour);
    info.property("fillAlpha", &kyCanvas_Brush::fillAlpha);
    info.property("textSize", &kyCanvas_Brush::textSize);
    info.property("_height", &kyCanvas_Brush::_height);
    info.computed("_width", [](Brush brush) { return Value(brush.canvasLayer_->_width()); });
    info.computed("rotation", [](Brush brush) { return Value(toInt(brush.canvasLayer_->currentRotation())); });
    info.computed("x", [](Brush brush) { return Value(brush.canvasLayer_->unturnedOrigin().x); });
    info.computed("y", [](Brush brush) { return Value(brush.canvasLayer_->unturnedOrigin().y); });
    info.computed("pa", [](Brush brush) { return Value(PathEntry::toList(brush.drawingLayer()->pathPointsArray())); });
}

// A fill colour equal to SAME_AS_OUTLINE is replaced by the outline colour, and a text size of 0
// by 0.15 inch in pixels.
kyCanvas_Brush::kyCanvas_Brush(const BrushSettings& settings)
    : drawingType_(settings.drawingType), renderMode_(settings.renderMode), outlineThickness_(settings.thickness),
      outlineColour_(settings.colour),
      fillColour_(settings.fillColour == BrushSettings::SAME_AS_OUTLINE ? settings.colour : settings.fillColour),
      fillAlpha_(settings.fillAlpha),
      txtSize_(settings.textSize == 0 ? inchesToPixels(DEFAULT_TEXT_INCHES) : settings.textSize),
      textColour_(settings.colour)
{
    const bool needsOutline = isLowAlphaType(drawingType_);
    // A line asked for with alpha 0 gets 0.1 and stays visible, while a type outside
    // isLowAlphaType keeps its 0.
    setAlpha(needsOutline ? max(settings.alpha, minimumAlpha) : settings.alpha);
    // Replaces the negative thickness taken over by the initializer: -1 becomes 1 for a line and
    // NaN, no outline, for a type that can do without.
    if (settings.thickness < 0)
        outlineThickness_ = needsOutline ? 1 : NaN;
}

std::string kyCanvas_Brush::defaultTextMessage()
{
    return runState<SharedText>().DEFAULT_TEXT;
}

void kyCanvas_Brush::setDefaultTextMessage(const std::string& text)
{
    runState<SharedText>().DEFAULT_TEXT = text;
}

int kyCanvas_Brush::inchesToPixels(double inches)
{
    return SystemUtil::inchesToPixels(inches);
}

void kyCanvas_Brush::setOutlineThickness(double thickness)
{
    // A NaN fails both tests and changes nothing, and so does -1 on a type that needs its outline.
    if (thickness >= 0)
        outlineThickness_ = thickness;
    else if (thickness == NO_OUTLINE && !isLowAlphaType(drawingType_))
        outlineThickness_ = NaN;
}

void kyCanvas_Brush::setEraserCircle(const Ref<DisplayObject>& circle)
{
    eraserCircle_ = circle;
    const Ref<DisplayObjectContainer> parent = circle ? circle->parent() : nullptr;
    // Adding a child again moves it to the top, which is skipped when the circle is there already.
    if (parent && parent->getChildIndex(circle) != parent->numChildren() - 1)
        parent->addChild(circle);
}

void kyCanvas_Brush::apply(const Ref<DrawingLayer>& drawingLayer, const kyCanvas_InteractionInstance& interaction)
{
    preDrawPreparations(drawingLayer);
    draw(interaction);
}

void kyCanvas_Brush::preDrawPreparations(const Ref<DrawingLayer>& drawingLayer)
{
    canvasLayer_ = drawingLayer->mainLayer();
    canvasLayer_->setLastBrushUsed(this);
    const Ref<kyCanvas_Editor> editor = canvasLayer_->editor();
    // Without an editor the scale is taken as 1, so the divisions by it leave sizes as they are.
    alphaThicknessDivisor_ = editor ? editor->currentScaleAdjustment() : 1;
    circleSize_ = inchesToPixels(CIRCLE_INCHES);
    // From here on the record names the type FreeDraw.
    if (drawingType_ == DrawingType::Brush)
        drawingType_ = DrawingType::FreeDraw;
}

Ref<DrawingLayer> kyCanvas_Brush::drawingLayer() const
{
    return canvasLayer_ ? canvasLayer_->drawingLayer() : nullptr;
}

int kyCanvas_Brush::_height() const
{
    return canvasLayer_->_height();
}

int kyCanvas_Brush::copyDistance() const
{
    return canvasLayer_->canvas()->copyDistance();
}

std::vector<std::string_view> kyCanvas_Brush::propertiesToSave() const
{
    return commonPropertiesAnd({});
}

std::vector<std::string_view> kyCanvas_Brush::commonPropertiesAnd(std::initializer_list<std::string_view> keys) const
{
    std::vector<std::string_view> all{"drawingType",   "rotation",     "x",          "y",        "outlineThickness",
                                      "outlineColour", "outlineAlpha", "fillColour", "fillAlpha"};
    all.insert(all.end(), keys);
    return all;
}

Record kyCanvas_Brush::getHistoryObject() const
{
    Record record;
    // The brush is asked first, so a key that both know takes the brush's value; the layer answers
    // for the rest.
    for (const std::string_view key : propertiesToSave())
        record.set(key, has(key) ? get(key) : canvasLayer_->get(key));
    return record;
}

LineStyle kyCanvas_Brush::outlineStyle() const
{
    return {.thickness = outlineThickness_,
            .color = outlineColour_,
            .alpha = outlineAlpha_,
            .caps = CapsStyle::Square,
            .joints = JointStyle::Miter,
            .miterLimit = MITRE_LIMIT};
}

void kyCanvas_Brush::applyGraphicsStyle(Graphics& graphics) const
{
    graphics.lineStyle(outlineStyle());
}

LineStyle kyCanvas_Brush::touchStyle(double inches) const
{
    // Divided by the scale because the layer is magnified by it: 30 pixels at scale 2 are drawn as
    // 15 and appear as 30.
    return {.thickness = inchesToPixels(inches) / alphaThicknessDivisor_, .alpha = 0};
}

// Calls trace twice, first under the invisible touch line and then for the visible figure, so
// trace must draw the same shape each time and leave the style alone.
void kyCanvas_Brush::drawFigure(Graphics& graphics, Paint paint, const std::function<void(Graphics&)>& trace) const
{
    const auto drawWith = [&](const LineStyle& line, Colour fill, double alpha) {
        graphics.lineStyle(line);
        graphics.beginFill(fill, alpha);
        trace(graphics);
        graphics.endFill();
    };
    graphics.clear();
    drawWith(touchStyle(), 0, 0);
    if (paint == Paint::OutlinedAndFilled)
        drawWith(outlineStyle(), fillColour_, fillAlpha_);
    else
        drawWith({}, outlineColour_, outlineAlpha_);
}

void kyCanvas_Brush::tracePolygon(Graphics& graphics, std::span<const Point> corners)
{
    // Needs at least one corner; the last line closes the figure by returning to it.
    graphics.moveTo(corners.front().x, corners.front().y);
    for (const Point corner : corners.subspan(1))
        graphics.lineTo(corner.x, corner.y);
    graphics.lineTo(corners.front().x, corners.front().y);
}

} // namespace velmora::older
