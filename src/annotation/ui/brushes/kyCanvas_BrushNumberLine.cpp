/*
 * Draws a number line with ticks and labels, and keeps the editor's steppers, pickers and fly-out
 * in step with it. The steppers serve as both display and input: a gesture first loads them from
 * the layer, then the drawing pass reads partitions, start and step back from them, so a stepper
 * change can run the same pass without a gesture. During a pass the steppers are placed in the
 * line layer's unturned coordinates, and after a gesture they move to the overlay at the matching
 * place and rotation. Labels are planned, fitted, perhaps thinned, and fitted again.
 */
#include "annotation/ui/brushes/kyCanvas_BrushNumberLine.h"

#include "annotation/ui/canvas/kyCanvas.h"
#include "annotation/ui/controls/OutlinePickerButton.h"
#include "annotation/ui/controls/kyPickerSimple.h"
#include "annotation/ui/drawings/kyCanvas_Layer.h"
#include "annotation/ui/editor/kyCanvas_Editor.h"
#include "annotation/ui/editor/kyCanvas_EditorResizers.h"
#include "annotation/ui/editor/kyCanvas_FlyOut.h"
#include "annotation/ui/panel/kyCanvas_panel.h"
#include "core/display/shapes/Pen.h"
#include "core/older/mobile/SystemUtil.h"
#include "core/text/TextFieldFitted1.h"
#include "core/ui/values/NumberStepper1.h"
#include "platform/time/Scheduler.h"

namespace velmora::older {

namespace {

/// The share of the distance between labels that one label may fill.
constexpr double LABEL_SHARE = 0.95;
/// In button sizes.
constexpr double SMALLEST_ROOM = 0.2;
constexpr double LARGEST_FONT = 0.4;
constexpr double SMALLEST_FONT_INCHES = 0.05;
constexpr double TOUCH_INCHES = 0.2;

void moveTo(DisplayObject& object, Point position)
{
    object.setX(position.x);
    object.setY(position.y);
}

/// The stepper's number field, in the stepper.
Rectangle fieldOf(const NumberStepper1& stepper)
{
    const auto field = stepper.textField();
    return {field->x(), field->y(), field->width(), field->height()};
}

} // namespace

/// Which ticks are labelled, with what, and in how much room.
struct kyCanvas_BrushNumberLine::Labelling {
    double length;
    int partitions;
    int start;
    int step;
    // Starts as an upper limit and becomes the common size of the labels once drawLabels has
    // measured them.
    double largestFont;
    int every = 1;
    double roomAcross = LABEL_SHARE * length / partitions;
    double roomDown = roomAcross;

    /// Thins the labels until each has about that much room.
    void makeRoomFor(double width) { thinTo(std::ceil(width / (LABEL_SHARE * length / partitions))); }

    void thinTo(double ticksPerLabel)
    {
        // The lower bound keeps the divisor below from being 0, the upper one keeps the conversion
        // in range.
        every = toInt(clamp(ticksPerLabel, 1, std::numeric_limits<int>::max()));
        // Labelling every tick, as a line saved unthinned asks for, leaves each label the room of one interval.
        const int rooms = every == 1 ? partitions : std::max((partitions + 1) / every, 1);
        // At length 600 with 20 partitions an interval offers 28.5; a width of 50 needs every
        // second tick, which makes 21 / 2 = 10 rooms of 57.
        roomAcross = LABEL_SHARE * length / rooms;
    }

    // Tick 0 is always among them, the last tick only when the partitions divide evenly: 10
    // partitions by 3 give 0, 3, 6 and 9.
    std::vector<int> labelledTicks() const
    {
        std::vector<int> ticks;
        for (int i = 0; i <= partitions / every; ++i)
            ticks.push_back(i * every);
        return ticks;
    }
};

DESCRIBE(kyCanvas_BrushNumberLine)
{
    info.property("tickHeight", &kyCanvas_BrushNumberLine::tickHeight);
    // getHistoryObject prefers the brush's properties to the layer's, so under these names the
    // record gets the size and spacing last drawn, chosen automatically or not.
    info.field("numberLineFontSize", &kyCanvas_BrushNumberLine::lastFontSizeUsed_);
    info.field("labelsVisibleEvery", &kyCanvas_BrushNumberLine::lastLabelVisibilityUsed_);
}

std::vector<std::string_view> kyCanvas_BrushNumberLine::propertiesToSave() const
{
    return commonPropertiesAnd({"tail", "head", "numberLinePartitions", "showLabels", "showNumberLine",
                                "numberlineStepSize", "numberlineInitialValue", "textColour", "numberLineFontSize",
                                "tickHeight", "labelsVisibleEvery"});
}

void kyCanvas_BrushNumberLine::draw(const kyCanvas_InteractionInstance& interaction)
{
    const double shortest = 4 * circleSize();
    const double unit = copyDistance();
    measure(interaction, {.minimum = shortest,
                          .minimumAtPress = lessCaps(shortest),
                          .threshold = (unit + shortest) / 2,
                          .initial = 10 * unit});
    // The controls are loaded before the pass that reads them, and the layer is turned before they
    // move to the overlay, because that move copies its rotation.
    borrowControls();
    drawNumberLine();
    turn(*drawingLayer()->lineLayer());
    transferSteppersToStage();
}

void kyCanvas_BrushNumberLine::reactToStepperChange()
{
    // Loading the controls from the layer here could overwrite the value just chosen.
    drawNumberLine();
}

void kyCanvas_BrushNumberLine::drawNumberLine()
{
    const Ref<kyCanvas_Layer> layer = canvas_layer();
    DrawingLayer::Parts& parts = drawingLayer()->parts();
    if (!parts.labelLayer) {
        for (Ref<Sprite>* part : {&parts.labelLayer, &parts.actualLine}) {
            *part = make<Sprite>();
            (*part)->setMouseEnabled(false);
            (*part)->setMouseChildren(false);
            layer->lineLayer()->addChild(*part);
        }
    }
    // The count goes to the layer because the axis and the label plan read it from there; start
    // and step are read straight from their steppers.
    layer->setNumberLinePartitions(toInt(controls()->numberLineStepper()->value()));
    takeSteppersIntoLine();

    Labelling labelling = planLabels();
    // Runs even when labels are off, so that those of an earlier pass disappear.
    hideLabels();
    if (layer->showLabels()) {
        drawLabels(labelling);
        placeValueSteppers();
    }
    // Read after drawLabels, which may have thinned the labels further.
    lastLabelVisibilityUsed_ = labelling.every;
    drawAxis();

    checkStepperVisibility();
    layer->editor()->picker()->setVisible(layer->showNumberLine() && controlsShow());
    layer->editor()->numberLineFontColourPicker()->setVisible(layer->showLabels() && controlsShow());
    // The editor may show itself, or turn to another object, right after this pass.
    delayedCall(50ms, this, &kyCanvas_BrushNumberLine::checkStepperVisibility);
}

void kyCanvas_BrushNumberLine::drawAxis() const
{
    Graphics& graphics = drawingLayer()->parts().actualLine->graphics();
    const Pen pen(graphics);
    LineStyle touch = touchStyle(TOUCH_INCHES);
    touch.caps = CapsStyle::Square;
    graphics.clear();
    graphics.lineStyle(touch);
    pen.line({0, 0}, {rWidth(), 0});
    // With the axis hidden, the invisible touch line stays along the whole length.
    if (!canvas_layer()->showNumberLine())
        return;

    applyGraphicsStyle(graphics);
    // Drawn half a thickness short at each end, which the square caps fill: a thickness of 4 runs
    // from 2 to the length less 2 and covers the full length.
    pen.line({thickness() / 2, 0}, {rWidth() - thickness() / 2, 0});
    LineStyle ticks = outlineStyle();
    ticks.thickness = std::floor(0.6 * ticks.thickness);
    graphics.lineStyle(ticks);
    const int partitions = canvas_layer()->numberLinePartitions();
    const double reach = tickHeight() + std::floor(thickness() / 4);
    for (int tick = 0; tick <= partitions; ++tick) {
        const double x = tick * rWidth() / partitions;
        pen.line({x, -reach}, {x, reach});
    }
}

kyCanvas_BrushNumberLine::Labelling kyCanvas_BrushNumberLine::planLabels() const
{
    // In the line's units, so that fonts and rooms keep their size on the screen at any scale.
    const double button = SystemUtil::getButtonSize() / alphaThicknessDivisor();
    Labelling labelling{.length = rWidth(),
                        .partitions = canvas_layer()->numberLinePartitions(),
                        .start = toInt(controls()->numberlineInitialValueStepper()->value()),
                        .step = toInt(controls()->numberlineStepSizeStepper()->value()),
                        .largestFont = LARGEST_FONT * button};
    // A spacing set on the layer wins. Otherwise labels are thinned here only when too close: with
    // a button of 60, length 600 and 100 partitions, 5.7 is below 12, every third tick is labelled
    // and the room grows to about 17.
    if (canvas_layer()->labelsVisibleEvery() > 0)
        labelling.thinTo(canvas_layer()->labelsVisibleEvery());
    else if (labelling.roomAcross < SMALLEST_ROOM * button)
        labelling.makeRoomFor(SMALLEST_ROOM * button);
    // Set once here; a later thinning in drawLabels widens the labels' room but not their height.
    labelling.roomDown = labelling.roomAcross;
    return labelling;
}

/// Fits every label once to learn the size that suits them all and the room that they need, and again to show them so.
void kyCanvas_BrushNumberLine::drawLabels(Labelling& labelling)
{
    double smallestFont = 100;
    double widest = 0;
    for (const int tick : labelling.labelledTicks()) {
        // Fitted under the upper limit, labels may come out at different sizes; the smallest suits
        // the rest.
        const Ref<TextFieldFitted1> label = showLabel(labelling, tick);
        smallestFont = min(smallestFont, std::trunc(label->getTextFormat(0)->size()));
        widest = max(widest, label->width());
    }
    const double forcedFont = canvas_layer()->numberLineFontSize();
    lastFontSizeUsed_ = labelling.largestFont = isnan(forcedFont) ? smallestFont : forcedFont;
    // A label's box closes round its text in whole pixels.
    if (widest > std::ceil(labelling.roomAcross)) {
        // A label held at its smallest font can be wider than its room: 30 against 28.5 needs
        // every second tick.
        labelling.makeRoomFor(widest);
        // The second pass shows fewer labels and would leave the rest of the first on display.
        hideLabels();
    }
    for (const int tick : labelling.labelledTicks()) {
        const Ref<TextFieldFitted1> label = showLabel(labelling, tick);
        moveTo(*label, {tick * rWidth() / labelling.partitions - label->width() / 2, tickHeight() + thickness() / 2});
    }
}

Ref<TextFieldFitted1> kyCanvas_BrushNumberLine::showLabel(const Labelling& labelling, int tick) const
{
    const DrawingLayer::Parts& parts = drawingLayer()->parts();
    // The array is indexed by tick, so skipped ticks also get a label, which stays off the display
    // for later use.
    while (std::ssize(parts.labelArray) <= tick)
        createNumberLineLabel();
    const Ref<TextFieldFitted1> label = parts.labelArray[static_cast<std::size_t>(tick)];
    parts.labelLayer->addChild(label);
    label->TextField::setText(std::to_string(labelling.start + tick * labelling.step));
    label->setTextColor(canvas_layer()->textColour());
    label->setMinimumFontSize(inchesToPixels(SMALLEST_FONT_INCHES) / alphaThicknessDivisor());
    label->setMaximumFontSize(labelling.largestFont);
    label->setProps({{"width", labelling.roomAcross}, {"height", labelling.roomDown}});
    return label;
}

/// Off the display, a label that is kept for later adds nothing to the object's extent.
void kyCanvas_BrushNumberLine::hideLabels() const
{
    drawingLayer()->parts().labelLayer->removeChildren();
}

void kyCanvas_BrushNumberLine::createNumberLineLabel() const
{
    const auto label = make<TextFieldFitted1>();
    label->setMouseEnabled(false);
    label->setSelectable(false);
    label->setTextFormatInit({{"align", TextAlign::Center}});
    drawingLayer()->parts().labelArray.push_back(label);
}

Ref<kyCanvas_EditorResizers> kyCanvas_BrushNumberLine::controls() const
{
    return canvas_layer()->editor()->resizerLayer();
}

void kyCanvas_BrushNumberLine::borrowControls()
{
    const Ref<kyCanvas_Layer> layer = canvas_layer();
    const auto show = [](const Ref<NumberStepper1>& stepper, int value) {
        stepper->setValue(value);
        stepper->reverseTextfieldRotation();
    };
    show(controls()->numberLineStepper(), layer->numberLinePartitions());
    show(controls()->numberlineStepSizeStepper(), layer->numberlineStepSize());
    show(controls()->numberlineInitialValueStepper(), layer->numberlineInitialValue());
    controls()->labelsFlyOut()->showStyle(layer->showLabels(), layer->showNumberLine());
    controls()->setNumberLineBrush(this);
}

/// The number field of the partitions stepper ends above the end of the line.
void kyCanvas_BrushNumberLine::takeSteppersIntoLine() const
{
    const Ref<NumberStepper1> partitions = controls()->numberLineStepper();
    for (const Ref<NumberStepper1>& stepper :
         {partitions, controls()->numberlineStepSizeStepper(), controls()->numberlineInitialValueStepper()}) {
        // Clears the rotation given in the overlay, since the line layer's own turn now applies.
        stepper->setRotation(0);
        // Without labels the two value steppers are taken off the display, which also makes
        // transferSteppersToStage pass them by.
        if (stepper == partitions || canvas_layer()->showLabels())
            drawingLayer()->lineLayer()->addChild(stepper);
        else
            stepper->removeFromParent();
    }
    const Rectangle field = fieldOf(*partitions);
    // With length 600, tick height 10, thickness 4, scale 2 and a field ending at 50 and 20 high,
    // the stepper goes to (575, -39).
    moveTo(*partitions, Point{rWidth(), -2 * tickHeight() - thickness()} -
                            Point{field.right(), 1.5 * field.height} / alphaThicknessDivisor());
}

/// The start value's field lies on the first label, and the step's stepper beside it.
void kyCanvas_BrushNumberLine::placeValueSteppers() const
{
    // Exists because tick 0 is always labelled, so this may only run after drawLabels.
    const TextFieldFitted1& first = *drawingLayer()->parts().labelArray.front();
    const Point centre{first.x() + first.width() / 2, first.y() + first.height() / 2};
    NumberStepper1& start = *controls()->numberlineInitialValueStepper();
    moveTo(start, centre - fieldOf(start).centre() / alphaThicknessDivisor());
    moveTo(*controls()->numberlineStepSizeStepper(),
           {start.x() + start.width() / alphaThicknessDivisor(), first.y() + first.textHeight() - tickHeight() / 2});
}

void kyCanvas_BrushNumberLine::transferSteppersToStage()
{
    const Ref<Sprite> line = drawingLayer()->lineLayer();
    const Ref<Sprite> overlay = canvas_layer()->canvas()->thePanel()->editorResizerLayer();
    const auto transfer = [&](const Ref<DisplayObject>& control, Point inLine) {
        overlay->addChild(control);
        moveTo(*control, overlay->globalToLocal(line->localToGlobal(inLine)));
        control->setRotation(line->rotation());
    };
    const auto transferStepper = [&](const Ref<NumberStepper1>& stepper) {
        if (stepper->parent() == line)
            transfer(stepper, {stepper->x(), stepper->y()});
    };

    const Ref<kyCanvas_FlyOut> flyOut = controls()->labelsFlyOut();
    // In screen pixels, hence the division by the scale when it is added to the end point; raised
    // by half a button.
    const Point beyondHandle{cushionAtEnds() + 2 * circleSize(), -flyOut->buttonSize() / 2};
    transferStepper(controls()->numberLineStepper());
    transfer(flyOut, endPoint() + beyondHandle / alphaThicknessDivisor());
    transferStepper(controls()->numberlineStepSizeStepper());
    transferStepper(controls()->numberlineInitialValueStepper());
}

bool kyCanvas_BrushNumberLine::controlsShow() const
{
    const Ref<kyCanvas_Layer> layer = canvas_layer();
    // The controls belong to the editor, not to the line, so they show only while this object is
    // current and nothing is being drawn or resized.
    return layer->editor()->visible() && layer->editor()->currentLayer() == layer && !layer->canvas()->isDrawing() &&
           !layer->canvas()->resizing();
}

void kyCanvas_BrushNumberLine::checkStepperVisibility()
{
    // Also runs 50 ms after a pass, when the object or its editor may be gone.
    if (!canvas_layer() || !canvas_layer()->editor())
        return;
    const bool show = controlsShow();
    controls()->numberLineStepper()->setVisible(show);
    controls()->numberlineStepSizeStepper()->setVisible(show);
    controls()->numberlineInitialValueStepper()->setVisible(show);
    controls()->labelsFlyOut()->setVisible(show);
}

} // namespace velmora::older
