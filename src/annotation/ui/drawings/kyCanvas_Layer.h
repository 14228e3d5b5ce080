#pragma once

#include "annotation/ui/drawings/CountRange.h"
#include "annotation/ui/drawings/DrawingLayer.h"
#include "annotation/ui/drawings/DrawingType.h"

namespace velmora {
class Shape;
}

namespace velmora::older {

class kyCanvas;
class kyCanvas_Brush;
class kyCanvas_Editor;

/// One drawing on the annotation canvas: its model, and the layers that `redraw` renders it into. The object stays at
/// the canvas's origin; its drawing layer moves, or the rotation layer while that holds it. No setter redraws.
class kyCanvas_Layer : public Sprite {
    REFLECTED(kyCanvas_Layer, Sprite)

public:
    static constexpr double DEFAULT_RULER_SPACING = 30;
    static constexpr int DEFAULT_PARTITIONS = 10;
    static constexpr double NEVER_DRAWN = 1000;
    static constexpr double NOT_GIVEN = -1;

    kyCanvas_Layer(DrawingType drawType, const Ref<kyCanvas>& canvas) : drawType_(drawType), canvas_(canvas) {}
    void construct() override;

    DrawingType drawType() const { return drawType_; }
    Ref<kyCanvas> canvas() const { return canvas_; }
    /// To be set before anything is drawn.
    Ref<kyCanvas_Editor> editor() const { return editor_; }
    void setEditor(const Ref<kyCanvas_Editor>& editor) { editor_ = editor; }
    Ref<kyCanvas_Brush> lastBrushUsed() const { return lastBrushUsed_; }
    void setLastBrushUsed(const Ref<kyCanvas_Brush>& value) { lastBrushUsed_ = value; }
    /// In its first drag an object has its default size until the drag passes the type's threshold.
    bool firstTimeDrawing() const { return firstTimeDrawing_; }
    void setFirstTimeDrawing(bool value) { firstTimeDrawing_ = value; }
    /// When the object was last pressed, in milliseconds.
    double lastTouchTime() const { return lastTouchTime_; }
    void setLastTouchTime(double value) { lastTouchTime_ = value; }

    Ref<DrawingLayer> drawingLayer() const { return drawingLayer_; }
    Ref<Sprite> arrowLayer() const { return drawingLayer_->arrowLayer(); }
    Ref<Sprite> lineLayer() const { return drawingLayer_->lineLayer(); }
    Ref<Sprite> rotationLayer() const { return rotationLayer_; }
    bool isInRotationLayer() const { return drawingLayer_->parent() == rotationLayer_; }
    /// The layer whose position places the object.
    Ref<Sprite> movingLayer() const;
    /// Where the drawing layer would lie if the object were turned back about the centre of its box.
    Point unturnedOrigin() const;

    /// The size of the box, in whole pixels.
    int _width() const { return boxWidth_; }
    void set_width(double width) { boxWidth_ = toInt(width); }
    int _height() const { return boxHeight_; }
    void set_height(double height) { boxHeight_ = toInt(height); }
    void setDimensions(double width, double height);
    /// Takes the size of the box from what is drawn.
    void update();
    /// The ends of a line, or the corners of a triangle, in the drawing layer.
    Point tail() const { return tail_; }
    void setTail(Point value) { tail_ = value; }
    Point middle() const { return middle_; }
    void setMiddle(Point value) { middle_ = value; }
    Point head() const { return head_; }
    void setHead(Point value) { head_ = value; }

    /// The outline's colour, thickness and alpha are also written into a freehand path.
    Colour colour() const { return colour_; }
    void setColour(Colour colour);
    Colour color() const { return colour_; }
    void setColor(Colour colour) { setColour(colour); }
    double thickness() const { return thickness_; }
    void setThickness(double value);
    double outlineAlpha() const { return outlineAlpha_; }
    void setOutlineAlpha(double value);
    Colour fillColour() const { return fillColour_; }
    void setFillColour(Colour value) { fillColour_ = value; }
    double fillAlpha() const { return fillAlpha_; }
    void setFillAlpha(double value) { fillAlpha_ = value; }
    Colour textColour() const { return textColour_; }
    void setTextColour(Colour value) { textColour_ = value; }
    double txtSize() const { return txtSize_; }
    void setTxtSize(double value) { txtSize_ = value; }
    /// Raised by whoever restyles the object; a freehand redraw lowers all three.
    bool colourChanged() const { return colourChanged_; }
    void setColourChanged(bool value) { colourChanged_ = value; }
    bool lineThicknessChanged() const { return lineThicknessChanged_; }
    void setLineThicknessChanged(bool value) { lineThicknessChanged_ = value; }
    bool lineAlphaChanged() const { return lineAlphaChanged_; }
    void setLineAlphaChanged(bool value) { lineAlphaChanged_ = value; }
    /// What the last redraw used.
    double lastDrawnThickness() const { return lastDrawnThickness_; }
    double lastDrawnAlpha() const { return lastDrawnAlpha_; }
    void setTextSize(double size) { txtSize_ = size; }
    /// Leaves a freehand path as it is.
    void setDrawingAttributes(double thickness, Colour colour, double lineAlpha, Colour fillColour, double fillAlpha,
                              double textSize = 10, Colour textColour = 0, double rulerSpacing = DEFAULT_RULER_SPACING,
                              int numberLinePartitions = DEFAULT_PARTITIONS, double hopSpacing = NaN,
                              double numberLineFontSize = NaN);

    /// A spacing below 1, or not finite, counts as 2.
    double rulerSpacing() const { return rulerSpacing_; }
    void setRulerSpacing(double value);
    /// The height of a hop, signed by its side; NaN follows its length.
    double hopSpacing() const { return hopSpacing_; }
    void setHopSpacing(double value) { hopSpacing_ = value; }
    int numberLinePartitions() const { return numberLinePartitions_; }
    void setNumberLinePartitions(int value) { numberLinePartitions_ = NUMBER_LINE_PARTITIONS.hold(value); }
    int numberlineStepSize() const { return numberlineStepSize_; }
    void setNumberlineStepSize(int value) { numberlineStepSize_ = value; }
    int numberlineInitialValue() const { return numberlineInitialValue_; }
    void setNumberlineInitialValue(int value) { numberlineInitialValue_ = value; }
    /// A cap on the labels' size; NaN fits them.
    double numberLineFontSize() const { return numberLineFontSize_; }
    void setNumberLineFontSize(double value) { numberLineFontSize_ = value; }
    /// Only every so many ticks are labelled; NaN chooses by the room.
    double labelsVisibleEvery() const { return labelsVisibleEvery_; }
    void setLabelsVisibleEvery(double value) { labelsVisibleEvery_ = value; }
    bool showLabels() const { return showLabels_; }
    void setShowLabels(bool value) { showLabels_ = value; }
    bool showNumberLine() const { return showNumberLine_; }
    void setShowNumberLine(bool value) { showNumberLine_ = value; }
    int xDivisions() const { return xDivisions_; }
    void setXDivisions(int value) { xDivisions_ = GRID_DIVISIONS.hold(value); }
    int yDivisions() const { return yDivisions_; }
    void setYDivisions(int value) { yDivisions_ = GRID_DIVISIONS.hold(value); }
    int polygonSides() const { return polygonSides_; }
    void setPolygonSides(int value) { polygonSides_ = POLYGON_SIDES.hold(value); }
    double textRotation() const { return textRotation_; }
    void setTextRotation(double value) { textRotation_ = value; }
    /// The height of a text's border, and the room that its box has beyond that border.
    double heightToDraw() const { return heightToDraw_; }
    void setHeightToDraw(double value) { heightToDraw_ = value; }
    double editorXOffset() const { return editorXOffset_; }
    void setEditorXOffset(double value) { editorXOffset_ = value; }
    double editorYOffset() const { return editorYOffset_; }
    void setEditorYOffset(double value) { editorYOffset_ = value; }

    /// Renders the model through a new brush. The eraser reads the path itself, so a freehand drawing needs no more.
    void redraw();
    /// For a text alone: lays its box out again without narrowing it.
    void redrawBorder();
    /// The record of the object as it was last drawn; empty when it never was.
    Record getHistoryObject() const;

    /// The square round a selected mark; empty until it is first shown.
    Ref<Sprite> selectorRectangle() const { return selectorRectangle_; }
    void showSelectorRectangle();
    void hideSelectorRectangle();

    // Text.
    void increaseTextSize();
    void decreaseTextSize();
    /// Fits the box round the text.
    void snugUpBorder(double startTextWidth = NOT_GIVEN, double startTextHeight = NOT_GIVEN,
                      double minimumWidth = NOT_GIVEN, double minimumHeight = NOT_GIVEN);

    // Freehand drawing.
    /// Puts the finished stroke with the others and leaves `handDrawingLayer` empty for the next.
    void addHandDrawingLayer();
    Ref<Shape> handDrawingLayer() const;
    /// Moves the drawing layer to the origin while the drawing stays in place.
    void prepForARedraw();
    /// Begins or ends an eraser stroke; at the end an object that lost segments is redrawn and measured.
    void toggleEraserLayer(bool showEraserLayer = true);
    std::vector<Colour> getDrawingColoursArray() const;
    bool usingEraserDrawMode() const { return usingEraserDrawMode_; }
    /// Whether the eraser has taken something since the last redraw.
    bool needARedraw() const { return needARedraw_; }
    void setNeedARedraw(bool value) { needARedraw_ = value; }

    // Extents on the stage, without strokes.
    Rectangle globalRect() const;
    Point globalTopLeft() const { return globalRect().topLeft(); }
    Point globalRightBottom() const { return globalRect().bottomRight(); }
    double globalWidth() const { return globalRect().width; }
    double globalHeight() const { return globalRect().height; }
    /// The top-left and bottom-right corners, on the stage, of the box round the ends or corners.
    std::array<Point, 2> getObjectExtremePoints() const;
    double getTriangleWidth() const;
    double getTriangleHeight() const;
    void setTriangleWidthAndHeight();

    /// Where on the stage the handles of the head and of the tail belong.
    std::array<Point, 2> getLinearResizerPositions() const;
    /// The ends, in the drawing layer, for two handles on the stage. Handles that coincide give the present head and
    /// tail.
    std::array<Point, 2> getDrawPositionsBasedOnGlobalPoints(Point headHandle, Point tailHandle,
                                                             double cushion = NOT_GIVEN,
                                                             double orthogonalOffset = 0) const;

    /// Brings an object that has left the screen on one side back on the opposite side.
    void keepLayerContained();

    // Turning, in degrees clockwise. A triangle turns its corners; any other type is held in the rotation layer.
    void rotateLayer(double degrees);
    void stopRotation();
    void rotateFromCopyOrHistory(double degrees);
    void adjustRotationPositionAfterResize();
    /// Takes the drawing layer out of the rotation layer, unturned.
    void reverseRotation();
    double currentRotation() const { return isInRotationLayer() ? rotationLayer_->rotation() : 0; }
    /// The angle last given to `rotateLayer`.
    double lastKnownRotation() const { return lastKnownRotation_; }
    void setLastKnownRotation(double value) { lastKnownRotation_ = value; }
    /// A triangle's turns added up.
    double lastTotalRotation() const { return lastTotalRotation_; }
    void setLastTotalRotation(double value) { lastTotalRotation_ = value; }
    /// Whether a triangle is being turned.
    bool currentlyRotating() const { return currentlyRotating_; }
    void setCurrentlyRotating(bool value) { currentlyRotating_ = value; }

private:
    enum class TextStep { Larger, Smaller };

    Point boxSize() const { return {static_cast<double>(boxWidth_), static_cast<double>(boxHeight_)}; }
    Point toObject(Point inDrawingLayer) const { return globalToLocal(drawingLayer_->localToGlobal(inDrawingLayer)); }
    void rebase(Point origin);
    void redrawFreehand();
    void stepTextSize(TextStep step);
    double nextTextSize(TextStep step);
    void scaleTextBox(double ratio, TextStep step);
    void beginTriangleTurn();
    std::array<Point, 3> getGlobalTrianglePoints() const;
    void setGlobalTrianglePoints();

    DrawingType drawType_;
    Weak<kyCanvas> canvas_;
    Weak<kyCanvas_Editor> editor_;
    Ref<DrawingLayer> drawingLayer_;
    Ref<Sprite> rotationLayer_;
    Ref<Sprite> selectorRectangle_;
    int boxWidth_ = 0;
    int boxHeight_ = 0;
    Colour colour_ = 0;
    Ref<kyCanvas_Brush> lastBrushUsed_;
    bool firstTimeDrawing_ = true;
    double lastTouchTime_ = NaN;
    Point tail_;
    Point middle_;
    Point head_;
    double thickness_ = NaN;
    double outlineAlpha_ = 1;
    Colour fillColour_ = 0;
    double fillAlpha_ = NaN;
    Colour textColour_ = 0;
    double txtSize_ = -1;
    bool colourChanged_ = false;
    bool lineThicknessChanged_ = false;
    bool lineAlphaChanged_ = false;
    double lastDrawnThickness_ = NEVER_DRAWN;
    double lastDrawnAlpha_ = NEVER_DRAWN;
    double rulerSpacing_ = DEFAULT_RULER_SPACING;
    double hopSpacing_ = NaN;
    int numberLinePartitions_ = DEFAULT_PARTITIONS;
    int numberlineStepSize_ = 1;
    int numberlineInitialValue_ = 0;
    double numberLineFontSize_ = NaN;
    double labelsVisibleEvery_ = NaN;
    bool showLabels_ = true;
    bool showNumberLine_ = true;
    int xDivisions_ = 5;
    int yDivisions_ = 2;
    int polygonSides_ = 6;
    double textRotation_ = 0;
    double heightToDraw_ = 0;
    double editorXOffset_ = 0;
    double editorYOffset_ = 0;
    bool usingEraserDrawMode_ = false;
    bool needARedraw_ = false;
    double lastKnownRotation_ = 0;
    double lastTotalRotation_ = 0;
    bool currentlyRotating_ = false;
    bool redrawBorderOnly_ = false;
    double lastNonExtremeTextSize_ = -1;
    /// The head, tail and middle of a turning triangle, in the rotation layer.
    std::array<Point, 3> allPoints_;
};

} // namespace velmora::older
