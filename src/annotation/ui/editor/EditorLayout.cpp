/*
 * Arranges the editing controls round the current object: its handles, its rotation wheel and the
 * row of pickers and buttons. The layOut method first resets what an earlier object may have left,
 * then takes one of three paths, for boxes, triangles, or lines and marks. Each path places
 * handles and wheel as needed and returns a place for the row, below the object if there is room.
 * That place, or one given by the caller, is then limited to the stage before the row is set out.
 * Sizes are read once, in the constructor, so a later change of stage or current object needs a
 * new EditorLayout.
 */
#include "annotation/ui/editor/EditorLayout.h"

#include "annotation/ui/canvas/Placement.h"
#include "annotation/ui/canvas/kyCanvas.h"
#include "annotation/ui/controls/FillPickerButton.h"
#include "annotation/ui/controls/OutlinePickerButton.h"
#include "annotation/ui/controls/kyButtonSimple.h"
#include "annotation/ui/controls/kyPickerSimple.h"
#include "annotation/ui/drawings/kyCanvas_Layer.h"
#include "annotation/ui/editor/kyCanvas_Editor.h"
#include "annotation/ui/editor/kyCanvas_EditorResizers.h"
#include "annotation/ui/editor/kyCanvas_EditorRotating.h"
#include "annotation/ui/panel/kyCanvas_panel.h"
#include "core/ui/buttons/Button1.h"
#include "core/ui/sizing/RotationWheel1.h"
#include "core/ui/values/NumberStepper1.h"
#include "core/utils/SystemUtil.h"
#include "platform/display/Stage.h"

#include <algorithm>

namespace velmora::older {

namespace {

using Type = DrawingType;
using Handles = kyCanvas_EditorResizers;

constexpr Colour FRAME_COLOUR = 0x333333;
/// The share of the frame that the wheel is fitted into.
constexpr double WHEEL_ROOM = 0.8;
constexpr double STEP_IN_BUTTONS = 1.1;
/// In handle sizes: how far a row above an object lies from its top, and any row from the stage's left edge.
constexpr double ROW_CLEARANCE = 2.5;
/// In handle sizes: the room that a number line's labels and steppers need.
constexpr double NUMBER_LINE_CLEARANCE = 4;
constexpr double TRIANGLE_SNAP = 15;

bool hasCornersOnly(Type type)
{
    return type == Type::PerfectCircle || type == Type::PerfectSquare || type == Type::RegularPolygon;
}

bool hasFrame(Type type)
{
    return type == Type::Oval || type == Type::PerfectCircle || type == Type::FreeDraw || type == Type::RegularPolygon;
}

bool hasFill(Type type)
{
    return !isTopLayerType(type) || type == Type::Textfield;
}

/// In degrees.
double snapAngleOf(const kyCanvas_Layer& layer)
{
    if (layer.drawType() == Type::FreeDraw || layer.drawType() == Type::Star)
        return 1;
    if (layer.drawType() != Type::RegularPolygon)
        return 15;
    // Halving keeps the angle between neighbouring corners a whole number of snaps: six sides give
    // 60, 30, 15 and then 7.5.
    double angle = 360.0 / layer.polygonSides();
    while (angle > 10)
        angle /= 2;
    return angle;
}

// Controls are moved even when hidden, and other code here relies on that to read their positions.
void put(const Ref<DisplayObject>& control, Point place, bool shown)
{
    moveTo(*control, place);
    control->setVisible(shown);
}

} // namespace

// The editor must have a current layer, as it is dereferenced here. Because type_ reads layer_ and
// handleSize_ reads handles_, the class has to declare them in that order.
EditorLayout::EditorLayout(kyCanvas_Editor& editor)
    : editor_(editor), handles_(*editor.resizerLayer()), layer_(*editor.currentLayer()), type_(layer_.drawType()),
      margins_(editor.theCanvas()->dockMargins()), stageSize_{Stage::current()->stageWidth(),
                                                              Stage::current()->stageHeight()},
      pickerSize_{editor.picker()->width(), editor.picker()->height()},
      handleSize_(handles_.boxResizer(Handles::TL)->width()),
      step_(std::trunc(STEP_IN_BUTTONS * editor.copyButton()->width()))
{}

void EditorLayout::layOut(std::optional<Point> rowPlace)
{
    // These resets come first because the paths below override them: a box near the bottom turns
    // the pop-ups upward, and a triangle sets its own wheel offset.
    setPopUpsOpening(false);
    editor_.rotationWheelLayer()->setTriangleOffset(0);
    editor_.changeResizerVisibility(false);
    handles_.xStepper()->setVisible(type_ == Type::Grid);
    handles_.yStepper()->setVisible(type_ == Type::Grid);

    const bool hasEnds = isLineType(type_) || isMarkType(type_);
    const Point beside = type_ == Type::Triangle ? layOutTriangle() : hasEnds ? layOutLine() : layOutBox();
    // Their brushes place and fill the steppers.
    if (type_ == Type::Grid || type_ == Type::RegularPolygon)
        layer_.redraw();
    // A given place replaces only the row's position; the handles and the wheel have been laid out
    // all the same.
    placeRow(keptOnStage(rowPlace.value_or(beside)));
}

Point EditorLayout::layOutBox()
{
    // The box is centred on its pivot in place: a text that left the rotation layer would lose the keyboard.
    if (layer_.isInRotationLayer())
        layer_.drawingLayer()->setPosition({-layer_._width() / 2.0, -layer_._height() / 2.0});
    // This also nests a drawing that is not yet in the rotation layer, so that the layer's origin
    // below is the centre of the box.
    layer_.rotateFromCopyOrHistory(layer_.lastKnownRotation());

    const Point centre = layer_.rotationLayer()->localToGlobal({});
    const Point frameSize = placeBoxHandles(centre);
    editor_.rotationRectangle()->setBaseAngleForSnap(snapAngleOf(layer_));
    showWheel(centre, frameSize * WHEEL_ROOM, toRadians(layer_.currentRotation()),
              type_ != Type::PerfectCircle && !editor_.theCanvas()->textEditing());

    const auto [lowest, highest] = handles_.getExtremeResizerPoints();
    if (fitsAboveBottom(lowest.y + handleSize_, pickerSize_.y / 2))
        return {lowest.x, lowest.y + handleSize_};
    setPopUpsOpening(true);
    return {highest.x, highest.y - ROW_CLEARANCE * handleSize_};
}

Point EditorLayout::placeBoxHandles(Point centre)
{
    const auto clip = editor_.rotationLayer();
    editor_.theCanvas()->thePanel()->editorResizerLayer()->addChild(clip);
    moveTo(*clip, centre);
    // The clip takes on the object's centre and angle, so the handles and the frame can be placed
    // inside it as if the object were not turned.
    clip->setRotation(layer_.lastKnownRotation());
    handles_.changeBoxResizerParent(clip);
    if (type_ != Type::FreeDraw)
        handles_.changeResizerVisibility(true, hasCornersOnly(type_));

    const double zoom = editor_.currentScaleAdjustment();
    const double width = layer_._width() * zoom - layer_.editorXOffset();
    const double height = (type_ == Type::Textfield ? layer_.heightToDraw() : layer_._height()) * zoom;
    handles_.positionResizerCircles({-width / 2, -(height + layer_.editorYOffset() * zoom) / 2},
                                    isnan(layer_.thickness()) ? 0 : layer_.thickness(), width, height);

    const Point corner = positionOf(*handles_.boxResizer(Handles::TL));
    const Point size = positionOf(*handles_.boxResizer(Handles::BR)) - corner;
    Graphics& pen = editor_.box()->graphics();
    pen.clear();
    pen.lineStyle(0, FRAME_COLOUR);
    pen.drawRect(0, 0, size.x, size.y);
    put(editor_.box(), corner, hasFrame(type_));
    return size;
}

void EditorLayout::showWheel(Point centre, Point size, double angle, bool shown)
{
    const auto wheel = editor_.rotationWheelLayer();
    wheel->placeRotationWheel(size.x, size.y, centre.x - size.x / 2, centre.y - size.y / 2, angle);
    wheel->rotatingWheel()->setVisible(shown);
    wheel->fadeOutRotationWheel();
}

void EditorLayout::placeLineHandles()
{
    layer_.reverseRotation();
    handles_.unitResizer()->setVisible(type_ == Type::Ruler);
    handles_.hopResizer()->setVisible(type_ == Type::Hop);
    handles_.numberLineStepper()->setVisible(type_ == Type::NumberLine);
    if (type_ == Type::Ruler || type_ == Type::Hop || type_ == Type::NumberLine) {
        // Their brushes take controls into the drawing, which must then take the pointer.
        for (const Ref<Sprite>& holder : {Ref<Sprite>(&layer_), Ref<Sprite>(layer_.drawingLayer())}) {
            holder->setMouseEnabled(true);
            holder->setMouseChildren(true);
            holder->setButtonMode(true);
        }
        layer_.redraw();
    }

    const auto drawn = layer_.drawingLayer();
    // Line types get handles pushed out by the brush's cushion, while triangles and marks get them
    // exactly on their points.
    const auto [head, tail] =
        isLineType(type_) ? layer_.getLinearResizerPositions()
                          : std::array{drawn->localToGlobal(layer_.head()), drawn->localToGlobal(layer_.tail())};
    // Marks hide these two handles, yet they still need their places, because layOutLine reads the
    // row's position from them.
    put(handles_.resizerHead(), head, !isMarkType(type_));
    put(handles_.resizerTail(), tail, !isMarkType(type_));
    put(handles_.resizerMiddle(), drawn->localToGlobal(layer_.middle()), type_ == Type::Triangle);
}

Point EditorLayout::layOutTriangle()
{
    placeLineHandles();
    const std::array corners{positionOf(*handles_.resizerMiddle()), positionOf(*handles_.resizerHead()),
                             positionOf(*handles_.resizerTail())};
    const Point centroid = (corners[0] + corners[1] + corners[2]) / 3;
    double nearest = Infinity;
    for (const Point corner : corners)
        nearest = min(nearest, Point::distance(corner, centroid));

    const double buttonSize = velmora::SystemUtil::getButtonSize();
    // The wheel stays one button short of the nearest corner but is at least two buttons wide:
    // with buttons of 40, a distance of 200 gives 160 and a distance of 100 gives 80.
    const double side = max(nearest - buttonSize, 2 * buttonSize);
    editor_.rotationRectangle()->setBaseAngleForSnap(TRIANGLE_SNAP);
    // The corners already contain the earlier turns, so the wheel starts at 0 and the offset
    // carries the total.
    editor_.rotationWheelLayer()->setTriangleOffset(layer_.lastTotalRotation());
    showWheel(centroid, {side, side}, 0, true);

    // Stage y grows downwards, so the largest y is the lowest corner.
    const Point lowest = *std::max_element(corners.begin(), corners.end(), [](Point a, Point b) { return a.y < b.y; });
    if (fitsAboveBottom(lowest.y + handleSize_, pickerSize_.y / 2))
        return {lowest.x, lowest.y + handleSize_};
    return layer_.getObjectExtremePoints()[0] - Point{0, ROW_CLEARANCE * handleSize_};
}

Point EditorLayout::layOutLine()
{
    placeLineHandles();
    if (isMarkType(type_))
        layer_.showSelectorRectangle();
    Point row = rowBesideLine(positionOf(*handles_.resizerHead()), positionOf(*handles_.resizerTail()));

    // On a stage 1000 wide with no right margin and a picker 400 wide, a row at 950 needs room for
    // 100 and goes to 1000 - 125 = 875. With number line labels the room is 160, which 875 does
    // not leave either, so the row goes to 800.
    const auto keepRoomOnRight = [&](double room) {
        if (row.x + room + margins_.right > stageSize_.x)
            row.x = stageSize_.x - 1.25 * room;
    };
    keepRoomOnRight(pickerSize_.x / 4);
    if (type_ == Type::NumberLine && layer_.showLabels())
        keepRoomOnRight(0.4 * pickerSize_.x);
    return row;
}

Point EditorLayout::rowBesideLine(Point head, Point tail) const
{
    const double floor = stageSize_.y - margins_.bottom;
    const auto isOffStage = [&](Point end) { return end.x < 0 || end.x > stageSize_.x || end.y < 0 || end.y > floor; };
    const bool tailIsLower = tail.y >= head.y;
    const Point upper = tailIsLower ? head : tail;
    // The row hangs from the lower end, unless that end is off the stage and the other is not. If
    // both are off, the tail is used.
    const Point anchor = isOffStage(head) || (tailIsLower && !isOffStage(tail)) ? tail : head;

    const bool numberLine = type_ == Type::NumberLine;
    const double gapBelow = (numberLine ? NUMBER_LINE_CLEARANCE : 1) * handleSize_;
    const double gapAbove = (numberLine ? NUMBER_LINE_CLEARANCE : 2) * handleSize_;
    Point row{anchor.x, head.y < floor && tail.y < floor ? anchor.y + gapBelow : anchor.y - gapAbove};

    // Without room below, a row past 30% of the stage's width moves half a picker to the left and
    // rests just above the dock margin. Further left it goes above the upper end, as a number
    // line's row does in either case.
    if (!fitsAboveBottom(row.y, pickerSize_.y / 4)) {
        row = row.x > 0.3 * stageSize_.x ? Point{anchor.x - pickerSize_.x / 2, floor - pickerSize_.y / 4 - 1}
                                         : Point{upper.x, upper.y - gapAbove};
        if (numberLine)
            row.y = upper.y - gapAbove;
    }
    if (row.y < ROW_CLEARANCE * handleSize_) {
        // A row too near the top goes beside the upper end, to the right unless that end is in the
        // last quarter of the stage. With a picker 400 wide and ends 800 apart, the distance is
        // max(300, 224) = 300.
        const double aside = max(0.75 * pickerSize_.x, 0.28 * std::abs(tail.x - head.x));
        row = {upper.x < 0.75 * stageSize_.x ? upper.x + aside : upper.x - aside, 4 * handleSize_};
    }
    return row;
}

bool EditorLayout::fitsAboveBottom(double y, double height) const
{
    return y + height + margins_.bottom <= stageSize_.y;
}

// Only the starting height in use is switched; both candidates stay stored, so the direction can
// be changed back on the next layout.
void EditorLayout::setPopUpsOpening(bool upward)
{
    for (const auto& picker : editor_.rowPickers()) {
        PopUpHome& home = picker.component->panelHome();
        home.startY = upward ? home.startHighY : home.startLowY;
    }
}

double EditorLayout::overhangOnRight(double rowX) const
{
    if (type_ == Type::Textfield) {
        const double beyond = rowX + 3 * step_ + 5 * editor_.decreaseTextSizeButton()->width() - stageSize_.x;
        return beyond > 0 ? beyond - handleSize_ : 0;
    }
    if (type_ == Type::RegularPolygon) {
        const double beyond =
            rowX + 2 * step_ + 1.1 * handles_.polygonStepper()->width() + margins_.right - stageSize_.x;
        return beyond > 0 ? beyond - handleSize_ : 0;
    }
    if (type_ != Type::FreeDraw && !hasFill(type_))
        return 0;
    // The length is measured from the outline picker's slot. With a step of 44 and a fill picker
    // 400 wide it is 144, so on a stage 1000 wide a row at 900 reaches 44 too far; handles of 20
    // make the shift 64.
    const double length = type_ == Type::FreeDraw ? 2 * step_ + 1.2 * editor_.pencilButton()->width()
                                                  : step_ + editor_.fillPicker()->width() / 4;
    const double beyond = rowX + length - stageSize_.x;
    return beyond + margins_.right > 0 ? beyond + handleSize_ : 0;
}

Point EditorLayout::keptOnStage(Point row) const
{
    // The left limit is applied last and so wins over the shift from the right edge when the stage
    // is too narrow for both.
    return {max(row.x - overhangOnRight(row.x), ROW_CLEARANCE * handleSize_ + margins_.left),
            clamp(row.y, handleSize_ + margins_.top, stageSize_.y - margins_.bottom - pickerSize_.y / 4)};
}

void EditorLayout::placeRow(Point row)
{
    // Slots count steps from the outline picker and may be fractional or negative: with a step of
    // 44, the copy button stands 48.4 to the left of the row's place.
    const auto slot = [&](double index) { return Point{row.x + index * step_, row.y}; };
    const bool text = type_ == Type::Textfield;
    const bool numberLine = type_ == Type::NumberLine;
    const bool outlined = !numberLine || layer_.showNumberLine();

    put(editor_.copyButton(), slot(-STEP_IN_BUTTONS), true);
    put(editor_.picker(), slot(0), outlined);
    put(editor_.fillPicker(), slot(1), hasFill(type_));
    put(editor_.pencilButton(), slot(1), type_ == Type::FreeDraw);
    put(editor_.increaseTextSizeButton(), slot(2), text);
    put(editor_.decreaseTextSizeButton(), slot(3), text);
    put(editor_.fontColourPicker(), slot(4), text);
    // When the line itself is hidden, so is the outline picker, and the font colour picker moves
    // up into its slot.
    put(editor_.numberLineFontColourPicker(), slot(outlined ? 1 : 0), numberLine && layer_.showLabels());
    if (type_ == Type::RegularPolygon) {
        const auto sides = handles_.polygonStepper();
        editor_.addChild(sides);
        put(sides, slot(2) - Point{0, sides->height() / 2}, true);
    }
}

} // namespace velmora::older
