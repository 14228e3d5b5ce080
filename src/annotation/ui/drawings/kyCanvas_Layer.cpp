/*
 * Holds the model of one drawing and renders it through a brush made afresh for each `redraw`.
 * Setters change the model, and those for the outline's colour, thickness and alpha also restyle
 * the freehand path; nothing shows until the next redraw. Most types are drawn by the brush from
 * two points, but a freehand path is rendered by its own object after the drawing layer's origin
 * has been moved onto the path. `construct` must have run first, since the setters and `redraw`
 * use the drawing layer made there.
 */
#include "annotation/ui/drawings/kyCanvas_Layer.h"

#include "annotation/ui/brushes/kyCanvas_Brush.h"
#include "annotation/ui/canvas/kyCanvas.h"
#include "annotation/ui/canvas/kyCanvas_InteractionInstance.h"
#include "annotation/ui/drawings/FreehandDrawing.h"
#include "platform/object/Trace.h"

namespace velmora::older {

DESCRIBE(kyCanvas_Layer)
{
    // These names are also the keys in saved records, so renaming one would leave its stored value
    // unread. The five properties go through setters that keep their values in range.
    info.property("numberLinePartitions", &kyCanvas_Layer::numberLinePartitions,
                  &kyCanvas_Layer::setNumberLinePartitions);
    info.property("rulerSpacing", &kyCanvas_Layer::rulerSpacing, &kyCanvas_Layer::setRulerSpacing);
    info.property("xDivisions", &kyCanvas_Layer::xDivisions, &kyCanvas_Layer::setXDivisions);
    info.property("yDivisions", &kyCanvas_Layer::yDivisions, &kyCanvas_Layer::setYDivisions);
    info.property("polygonSides", &kyCanvas_Layer::polygonSides, &kyCanvas_Layer::setPolygonSides);
    // From here on a value is written straight into the field, so a caller that needs limits has
    // to apply them itself.
    info.field("tail", &kyCanvas_Layer::tail_);
    info.field("middle", &kyCanvas_Layer::middle_);
    info.field("head", &kyCanvas_Layer::head_);
    info.field("numberlineStepSize", &kyCanvas_Layer::numberlineStepSize_);
    info.field("numberlineInitialValue", &kyCanvas_Layer::numberlineInitialValue_);
    info.field("hopSpacing", &kyCanvas_Layer::hopSpacing_);
    info.field("numberLineFontSize", &kyCanvas_Layer::numberLineFontSize_);
    info.field("labelsVisibleEvery", &kyCanvas_Layer::labelsVisibleEvery_);
    info.field("showLabels", &kyCanvas_Layer::showLabels_);
    info.field("showNumberLine", &kyCanvas_Layer::showNumberLine_);
    info.field("textColour", &kyCanvas_Layer::textColour_);
}

void kyCanvas_Layer::construct()
{
    Super::construct();
    if (!isDrawingType(drawType_))
        trace("Error invalid drawing type ", toText(drawType_));
    if (drawType_ == DrawingType::Ruler)
        setRulerSpacing(canvas_->copyDistance());
    textColour_ =
        drawType_ == DrawingType::NumberLine ? kyCanvas::defaultNumberlineTextColour : kyCanvas::defaultTextColour;
    drawingLayer_ = make<DrawingLayer>(this);
    rotationLayer_ = make<Sprite>();
    // The rotation layer is made but not added, so a new object starts out unturned.
    addChild(drawingLayer_);
}

void kyCanvas_Layer::setDimensions(double width, double height)
{
    set_width(width);
    set_height(height);
}

void kyCanvas_Layer::update()
{
    setDimensions(drawingLayer_->width(), drawingLayer_->height());
}

void kyCanvas_Layer::setColour(Colour colour)
{
    colour_ = colour;
    drawingLayer_->freehand()->setColour(colour);
}

void kyCanvas_Layer::setThickness(double value)
{
    thickness_ = value;
    drawingLayer_->freehand()->setThickness(value);
}

void kyCanvas_Layer::setOutlineAlpha(double value)
{
    outlineAlpha_ = value;
    drawingLayer_->freehand()->setOutlineAlpha(value);
}

void kyCanvas_Layer::setRulerSpacing(double value)
{
    constexpr double SMALLEST_USEFUL = 2;
    // 0.5 and NaN become 2, while 1 and 1.5 are kept.
    rulerSpacing_ = isfinite(value) && value >= 1 ? value : SMALLEST_USEFUL;
}

void kyCanvas_Layer::setDrawingAttributes(double thickness, Colour colour, double lineAlpha, Colour fillColour,
                                          double fillAlpha, double textSize, Colour textColour, double rulerSpacing,
                                          int numberLinePartitions, double hopSpacing, double numberLineFontSize)
{
    // The fields are written directly, because the setters would restyle the freehand path, whose
    // entries may differ in style. Arguments left out still overwrite their settings with the
    // defaults.
    thickness_ = thickness;
    colour_ = colour;
    outlineAlpha_ = lineAlpha;
    fillColour_ = fillColour;
    fillAlpha_ = fillAlpha;
    txtSize_ = textSize;
    textColour_ = textColour;
    setRulerSpacing(rulerSpacing);
    setNumberLinePartitions(numberLinePartitions);
    hopSpacing_ = hopSpacing;
    numberLineFontSize_ = numberLineFontSize;
}

void kyCanvas_Layer::redraw()
{
    const auto brush = kyCanvas_Brush::create({.thickness = thickness_,
                                               .colour = colour_,
                                               .alpha = outlineAlpha_,
                                               .drawingType = drawType_,
                                               .fillColour = fillColour_,
                                               .fillAlpha = fillAlpha_});
    lastDrawnThickness_ = thickness_;
    lastDrawnAlpha_ = outlineAlpha_;
    if (drawType_ == DrawingType::FreeDraw) {
        // The brush is prepared but not applied: the picture comes from the path's own entries.
        brush->preDrawPreparations(drawingLayer_);
        return redrawFreehand();
    }
    if (drawType_ == DrawingType::Textfield) {
        brush->setTxtSize(txtSize_);
        brush->setTextColour(textColour_);
        // The flag is lowered as it is read, so it holds for a single redraw.
        brush->setRedrawBorderOnly(std::exchange(redrawBorderOnly_, false));
        drawingLayer_->setTextRotation(textRotation_);
    }

    // The ends are relative to the drawing layer, and the brush gets them with its position added.
    // At (100, 50), a tail of (0, 0) and a head of (80, 0) give (100, 50) and (180, 50); a box of
    // 40 by 30 gives (100, 50) and (140, 80).
    const Point origin = drawingLayer_->position();
    const bool hasEnds = isLineType(drawType_) || isMarkType(drawType_);
    brush->apply(drawingLayer_, kyCanvas_InteractionInstance(hasEnds ? std::vector{origin + tail_, origin + head_}
                                                                     : std::vector{origin, origin + boxSize()}));
    if (drawType_ == DrawingType::Triangle)
        setTriangleWidthAndHeight();
}

void kyCanvas_Layer::redrawBorder()
{
    // Returning before the flag is raised keeps it from being left standing on a type that never
    // lowers it.
    if (drawType_ != DrawingType::Textfield)
        return;
    redrawBorderOnly_ = true;
    redraw();
}

Record kyCanvas_Layer::getHistoryObject() const
{
    if (!lastBrushUsed_) {
        warn("an object that was never drawn has no record");
        return {};
    }
    // A tool's brush may have gone on to other objects since.
    lastBrushUsed_->preDrawPreparations(drawingLayer_);
    return lastBrushUsed_->getHistoryObject();
}

void kyCanvas_Layer::showSelectorRectangle()
{
    constexpr LineStyle LINE{2, 0x111111};
    if (!selectorRectangle_) {
        selectorRectangle_ = make<Sprite>();
        addChild(selectorRectangle_);
    }
    // The square is a child of this object and not of the drawing layer, so it does not enter its
    // own measurement. With a side of 40 and the layer's origin at (100, 100), it is placed at
    // (80, 80).
    const double side = drawingLayer_->getBounds(this).width;
    const Point centre = toObject({});
    Graphics& square = selectorRectangle_->graphics();
    square.clear();
    square.lineStyle(LINE);
    square.drawRect(0, 0, side, side);
    selectorRectangle_->setVisible(true);
    selectorRectangle_->setX(centre.x - side / 2);
    selectorRectangle_->setY(centre.y - side / 2);
}

void kyCanvas_Layer::hideSelectorRectangle()
{
    if (selectorRectangle_)
        selectorRectangle_->setVisible(false);
}

void kyCanvas_Layer::redrawFreehand()
{
    colourChanged_ = lineThicknessChanged_ = lineAlphaChanged_ = false;
    // Afterwards the smallest start is (0, 0), so a second redraw moves nothing. From position
    // (100, 50), a smallest start of (5, -3) moves the layer to (105, 47) and the entries by (-5,
    // 3).
    rebase(drawingLayer_->freehand()->smallestStart());
    drawingLayer_->freehand()->render();
}

/// Moves the drawing layer's origin to one of its own points, and leaves the freehand drawing where it is.
void kyCanvas_Layer::rebase(Point origin)
{
    drawingLayer_->setPosition(drawingLayer_->position() + origin);
    drawingLayer_->freehand()->shift(-origin);
}

void kyCanvas_Layer::prepForARedraw()
{
    // The position plus its own negative is the origin, and the entries take up the difference.
    rebase(-drawingLayer_->position());
}

void kyCanvas_Layer::addHandDrawingLayer()
{
    drawingLayer_->freehand()->render();
}

Ref<Shape> kyCanvas_Layer::handDrawingLayer() const
{
    return drawingLayer_->freehand()->handLayer();
}

void kyCanvas_Layer::toggleEraserLayer(bool showEraserLayer)
{
    // When the mode does not change, the second test is not reached and a pending redraw stays
    // pending. Otherwise the mark is lowered, and work is done only if it was raised.
    if (std::exchange(usingEraserDrawMode_, showEraserLayer) == showEraserLayer || !std::exchange(needARedraw_, false))
        return;
    redraw();
    // Measures what has just been drawn, so it follows the redraw, and the rotation is adjusted
    // last, to the new box.
    update();
    adjustRotationPositionAfterResize();
}

std::vector<Colour> kyCanvas_Layer::getDrawingColoursArray() const
{
    return drawingLayer_->freehand()->colours();
}

} // namespace velmora::older
