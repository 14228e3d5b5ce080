#pragma once

#include "annotation/ui/drawings/DrawingType.h"
#include "platform/display/DrawingStyles.h"
#include "platform/object/Class.h"

namespace velmora {
class DisplayObject;
class Graphics;
} // namespace velmora

namespace velmora::older {

class DrawingLayer;
class kyCanvas_InteractionInstance;
class kyCanvas_Layer;

enum class RenderMode { Normal, Erase };
TEXT_ENUM(RenderMode, "normal", "erase")

/// What a brush is made with.
struct BrushSettings {
    static constexpr Colour SAME_AS_OUTLINE = 0x123456;

    /// Below 0: no outline, or 1 for the types that are nothing but outline.
    double thickness = 4;
    Colour colour = 0;
    double alpha = 1;
    RenderMode renderMode = RenderMode::Normal;
    DrawingType drawingType = DrawingType::Brush;
    Colour fillColour = SAME_AS_OUTLINE;
    double fillAlpha = 0;
    /// 0 is 0.15 inch.
    double textSize = 0;
};

/// Turns the path of a gesture into the figure of an annotation object, and describes that object in a record. The
/// base draws nothing.
class kyCanvas_Brush : public Object {
    REFLECTED(kyCanvas_Brush, Object)

public:
    static constexpr double minimumAlpha = 0.1;

    /// The brush of the settings' drawing type: `create({.thickness = 2, .drawingType = DrawingType::Line})`.
    static Ref<kyCanvas_Brush> create(const BrushSettings& settings);
    explicit kyCanvas_Brush(const BrushSettings& settings = {});

    /// The starting text of a new text object, the same for all brushes.
    static std::string defaultTextMessage();
    static void setDefaultTextMessage(const std::string& text);
    static int inchesToPixels(double inches);

    /// Draws the gesture into the object that owns the layer.
    void apply(const Ref<DrawingLayer>& drawingLayer, const kyCanvas_InteractionInstance& interaction);

    DrawingType drawingType() const { return drawingType_; }
    /// NaN is no outline. Writing -1 asks for that; any other value below 0 is ignored.
    double outlineThickness() const { return outlineThickness_; }
    void setOutlineThickness(double thickness);
    Colour color() const { return outlineColour_; }
    void setColor(Colour colour) { outlineColour_ = colour; }
    Colour outlineColour() const { return outlineColour_; }
    double alpha() const { return outlineAlpha_; }
    void setAlpha(double alpha) { outlineAlpha_ = clamp(alpha, 0, 1); }
    double outlineAlpha() const { return outlineAlpha_; }
    double textSize() const { return txtSize_; }
    RenderMode bitmapCacheRenderMode() const { return renderMode_; }
    void setBitmapCacheRenderMode(RenderMode mode) { renderMode_ = mode; }
    Colour fillColour() const { return fillColour_; }
    void setFillColour(Colour value) { fillColour_ = value; }
    double fillAlpha() const { return fillAlpha_; }
    void setFillAlpha(double value) { fillAlpha_ = value; }
    double txtSize() const { return txtSize_; }
    void setTxtSize(double value) { txtSize_ = value; }
    Colour textColour() const { return textColour_; }
    void setTextColour(Colour value) { textColour_ = value; }
    /// Whether the pen's next segment starts a stroke.
    bool useMoveTo() const { return useMoveTo_; }
    void setUseMoveTo(bool value) { useMoveTo_ = value; }
    /// Whether the pen's next segment records its style.
    bool firstTimeRecording() const { return firstTimeRecording_; }
    void setFirstTimeRecording(bool value) { firstTimeRecording_ = value; }
    bool eraserActive() const { return eraserActive_; }
    void setEraserActive(bool value) { eraserActive_ = value; }
    /// Whether a text is laid out without narrowing its box.
    bool redrawBorderOnly() const { return redrawBorderOnly_; }
    void setRedrawBorderOnly(bool value) { redrawBorderOnly_ = value; }
    Ref<DisplayObject> eraserCircle() const { return eraserCircle_; }
    /// Also raises the circle above its siblings.
    void setEraserCircle(const Ref<DisplayObject>& circle);

    /// The object drawn last, for as long as it lives.
    Ref<kyCanvas_Layer> canvas_layer() const { return canvasLayer_; }
    Ref<DrawingLayer> drawingLayer() const;
    /// Binds the brush to the layer's object and becomes that object's last brush.
    void preDrawPreparations(const Ref<DrawingLayer>& drawingLayer);

    /// The gap, in screen pixels, between an end of a line and its handle; 0 for the other types.
    virtual double cushionAtEnds() const { return 0; }
    /// The far end of a line in its unturned layer; the origin for the other types.
    virtual Point endPoint() const { return {}; }

    /// The keys of the record, each a property of the brush or else of its object.
    virtual std::vector<std::string_view> propertiesToSave() const;
    Record getHistoryObject() const;

protected:
    /// The brush is bound when this runs.
    virtual void draw(const kyCanvas_InteractionInstance&) {}
    /// The height to save.
    virtual int _height() const;

    /// The common keys followed by these.
    std::vector<std::string_view> commonPropertiesAnd(std::initializer_list<std::string_view> keys) const;
    int copyDistance() const;
    /// The annotation scale at the last preparation.
    double alphaThicknessDivisor() const { return alphaThicknessDivisor_; }
    /// A tenth of an inch.
    double circleSize() const { return circleSize_; }

    LineStyle outlineStyle() const;
    void applyGraphicsStyle(Graphics& graphics) const;
    /// An invisible line of that width on the screen, which makes a thin figure easy to press.
    LineStyle touchStyle(double inches = 0.15) const;

    enum class Paint { OutlinedAndFilled, SolidInOutlineColour };
    /// Replaces the drawing by a closed figure over its touch outline.
    void drawFigure(Graphics& graphics, Paint paint, const std::function<void(Graphics&)>& trace) const;
    static void tracePolygon(Graphics& graphics, std::span<const Point> corners);

private:
    DrawingType drawingType_;
    RenderMode renderMode_;
    double outlineThickness_;
    Colour outlineColour_;
    double outlineAlpha_ = 1;
    Colour fillColour_;
    double fillAlpha_;
    double txtSize_;
    Colour textColour_;
    bool useMoveTo_ = true;
    bool firstTimeRecording_ = true;
    bool eraserActive_ = false;
    bool redrawBorderOnly_ = false;
    Weak<kyCanvas_Layer> canvasLayer_;
    Weak<DisplayObject> eraserCircle_;
    double alphaThicknessDivisor_ = 1;
    double circleSize_ = 0;
};

} // namespace velmora::older
