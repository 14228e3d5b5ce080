#pragma once

#include "annotation/ui/drawings/PathEntry.h"
#include "platform/display/Sprite.h"

namespace velmora {
class GridLined1;
class HopDirected3;
class PolygonRegular1;
class TextField;
class TextFieldFitted1;
} // namespace velmora

namespace velmora::older {

class FreehandDrawing;
class kyCanvas_Layer;

/// Holds everything that an annotation object draws. Its position is the object's place.
class DrawingLayer : public Sprite {
public:
    /// What the brushes of one type make once and reuse.
    struct Parts {
        Ref<Sprite> theStar;
        Ref<HopDirected3> hop;
        Ref<HopDirected3> invisibleHop;
        Ref<PolygonRegular1> regPoly;
        Ref<PolygonRegular1> invisibleRegPoly;
        Ref<GridLined1> aGrid;
        std::vector<Ref<TextFieldFitted1>> labelArray;
        Ref<Sprite> labelLayer;
        Ref<Sprite> actualLine;
    };

    explicit DrawingLayer(const Ref<kyCanvas_Layer>& mainLayer) : mainLayer_(mainLayer) {}
    void construct() override;

    Ref<kyCanvas_Layer> mainLayer() const { return mainLayer_; }
    Point position() const { return {x(), y()}; }
    void setPosition(Point position);
    Parts& parts() { return parts_; }

    /// A copy of the freehand path. A new path shows at the object's next redraw.
    std::vector<PathEntry> pathPointsArray() const;
    void setPathPointsArray(const std::vector<PathEntry>& entries);

    /// The touch band and outline of a text, and its filled inner box.
    Ref<Sprite> borderLayer() const { return borderLayer_; }
    Ref<Sprite> insideBorderLayer() const { return insideBorderLayer_; }
    Ref<Sprite> arrowLayer() const { return arrowLayer_; }
    Ref<Sprite> lineLayer() const { return lineLayer_; }
    Ref<FreehandDrawing> freehand() const { return freehand_; }
    /// Empty until a text is first laid out.
    Ref<TextField> myTextField() const { return myTextField_; }
    void setMyTextField(const Ref<TextField>& value) { myTextField_ = value; }
    double textRotation() const { return textRotation_; }
    void setTextRotation(double value) { textRotation_ = value; }
    /// Whether this is a new text box whose first edit has not ended.
    bool firstTimeEditingTextField() const { return firstTimeEditingTextField_; }
    void setFirstTimeEditingTextField(bool value) { firstTimeEditingTextField_ = value; }
    /// Where on the stage a text was last pressed.
    double startMoveX() const { return startMoveX_; }
    void setStartMoveX(double value) { startMoveX_ = value; }
    double startMoveY() const { return startMoveY_; }
    void setStartMoveY(double value) { startMoveY_ = value; }

private:
    Weak<kyCanvas_Layer> mainLayer_;
    Parts parts_;
    Ref<Sprite> borderLayer_;
    Ref<Sprite> insideBorderLayer_;
    Ref<Sprite> arrowLayer_;
    Ref<Sprite> lineLayer_;
    Ref<FreehandDrawing> freehand_;
    Ref<TextField> myTextField_;
    double textRotation_ = 0;
    bool firstTimeEditingTextField_ = false;
    double startMoveX_ = NaN;
    double startMoveY_ = NaN;
};

} // namespace velmora::older
