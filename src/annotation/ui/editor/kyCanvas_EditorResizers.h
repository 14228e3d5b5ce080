#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/geom/Rectangle.h"
#include "platform/time/Scheduler.h"

#include <array>

namespace velmora {
class DisplayObjectContainer;
class FocusEvent;
class GridLined1;
class ListEvent;
class MouseEvent;
class NumberStepper1;
class Sprite;
} // namespace velmora

namespace velmora::older {

class kyCanvas;
class kyCanvas_BrushHop;
class kyCanvas_BrushNumberLine;
class kyCanvas_BrushRegularPolygon;
class kyCanvas_BrushRuler;
class kyCanvas_Editor;
class kyCanvas_FlyOut;
class kyCanvas_Layer;

/// The editor's handles and steppers, with the drags and changes behind them. Brushes borrow those of their type.
class kyCanvas_EditorResizers : public Object {
public:
    /// By row (top, middle, bottom) and column (left, middle, right).
    enum BoxHandle { TL, TM, TR, ML, MR, BL, BM, BR, BOX_HANDLES };

    /// The centres of the lowest and the highest box handle on the stage.
    struct ExtremePoints {
        Point lowest;
        Point highest;
    };

    kyCanvas_EditorResizers(const Ref<kyCanvas_Editor>& editor, const Ref<kyCanvas>& canvas, int circleSize);
    void construct() override;

    /// The radius of a handle.
    int circleSize() const { return circleSize_; }

    const std::array<Ref<Sprite>, BOX_HANDLES>& allBoxResizers() const { return boxResizers_; }
    Ref<Sprite> boxResizer(BoxHandle handle) const { return boxResizers_[handle]; }
    Ref<Sprite> resizerHead() const { return resizerHead_; }
    Ref<Sprite> resizerTail() const { return resizerTail_; }
    Ref<Sprite> resizerMiddle() const { return resizerMiddle_; }
    Ref<Sprite> unitResizer() const { return unitResizer_; }
    Ref<Sprite> hopResizer() const { return hopResizer_; }
    Ref<kyCanvas_FlyOut> labelsFlyOut() const { return labelsFlyOut_; }
    Ref<NumberStepper1> xStepper() const { return xStepper_; }
    Ref<NumberStepper1> yStepper() const { return yStepper_; }
    Ref<NumberStepper1> numberLineStepper() const { return numberLineStepper_; }
    Ref<NumberStepper1> numberlineStepSizeStepper() const { return numberlineStepSizeStepper_; }
    Ref<NumberStepper1> numberlineInitialValueStepper() const { return numberlineInitialValueStepper_; }
    Ref<NumberStepper1> polygonStepper() const { return polygonStepper_; }

    // What drew last, of each type. The brushes register at every pass.
    void setRulerBrush(const Ref<kyCanvas_BrushRuler>& brush) { rulerBrush_ = brush; }
    void setHopBrush(const Ref<kyCanvas_BrushHop>& brush) { hopBrush_ = brush; }
    void setNumberLineBrush(const Ref<kyCanvas_BrushNumberLine>& brush) { numberLineBrush_ = brush; }
    void setRegularPolygonBrush(const Ref<kyCanvas_BrushRegularPolygon>& brush) { regularPolygonBrush_ = brush; }
    void setCurrentGrid(const Ref<GridLined1>& grid) { currentGrid_ = grid; }

    /// Shows all box handles or the corners only. Hiding also hides the wheel, the line handles and the grid steppers.
    void changeResizerVisibility(bool showResizer = true, bool showPerfectResizers = false);
    /// The handles keep their coordinates.
    void changeBoxResizerParent(const Ref<DisplayObjectContainer>& container);
    /// Places the box handles round a box of their container.
    void positionResizerCircles(Point topLeft, double thickness, double width, double height);
    /// On the stage, over all box handles whether they show or not.
    ExtremePoints getExtremeResizerPoints() const;

    /// Applies a `kyCanvas_FlyOut::Choice` to the selected number line.
    void reactToNumberLineFlyOutChange(int index = 0);

private:
    /// What a box drag computes every step from.
    struct BoxPress {
        BoxHandle handle = TL;
        Point handlePosition;
        Point origin;
        Point size;
    };

    Ref<kyCanvas_Layer> selected() const;
    Ref<Sprite> makeHandle() const;
    void beginHandleDrag(const Ref<Sprite>& handle, Callback<MouseEvent&> onMove, Callback<MouseEvent&> onEnd);
    void endHandleDrag();

    void createBoxHandles();
    void resizeStart(BoxHandle handle);
    void resizeMove();
    void resizeEnd();

    void createLineHandles();
    void vertexDragStart(const MouseEvent& event);
    void vertexDragMove();
    void vertexDragEnd();
    void beginSettingDrag(MouseEvent& press, const Rectangle& bounds, void (kyCanvas_EditorResizers::*onMove)());
    void unitResizeStart(MouseEvent& event);
    void unitResizeMove();
    void hopResizeStart(MouseEvent& event);
    void hopResizeMove();
    void settingDragEnd();

    void createSteppers();
    void createFlyOut();
    void reactToxStepperChange();
    void reactToyStepperChange();
    void reactToNumberLineStepperChange();
    void reactToNumberLineStepSizeStepperChange();
    void reactToNumberLineInitialValueStepperChange();
    void reactToPolygonStepperChange();
    void redrawNumberLine();
    void applyStepperChange(void (kyCanvas_EditorResizers::*react)());
    void reactToLabelsChange(const ListEvent& event);
    void toggleList(MouseEvent& event);
    void ignoreNextMouseUp(const MouseEvent& event);
    void checkForStepperTextFieldInput();
    void giveKeysBackFromStepperField(const FocusEvent& event);

    Weak<kyCanvas_Editor> editor_;
    Weak<kyCanvas> theCanvas_;
    int circleSize_;

    std::array<Ref<Sprite>, BOX_HANDLES> boxResizers_;
    Ref<Sprite> resizerHead_;
    Ref<Sprite> resizerTail_;
    Ref<Sprite> resizerMiddle_;
    Ref<Sprite> unitResizer_;
    Ref<Sprite> hopResizer_;
    Ref<kyCanvas_FlyOut> labelsFlyOut_;
    Ref<NumberStepper1> xStepper_;
    Ref<NumberStepper1> yStepper_;
    Ref<NumberStepper1> numberLineStepper_;
    Ref<NumberStepper1> numberlineStepSizeStepper_;
    Ref<NumberStepper1> numberlineInitialValueStepper_;
    Ref<NumberStepper1> polygonStepper_;

    Weak<kyCanvas_BrushRuler> rulerBrush_;
    Weak<kyCanvas_BrushHop> hopBrush_;
    Weak<kyCanvas_BrushNumberLine> numberLineBrush_;
    Weak<kyCanvas_BrushRegularPolygon> regularPolygonBrush_;
    Weak<GridLined1> currentGrid_;

    BoxPress boxPress_;
    Ref<Sprite> draggedHandle_;
    Ref<NumberStepper1> lastStepperClicked_;
    /// Whether the canvas took keys before a press into a stepper turned them off for its field.
    bool keysBeforeStepperPress_ = true;
    /// Whether a stepper's field has taken the keys and its commit has not yet given them back.
    bool keysHeldForStepperField_ = false;
    DelayedCall redrawTimeout_;
};

} // namespace velmora::older
