/*
 * Keeps the editing controls placed round one annotation object and passes their clicks on to the
 * canvas and that object. A selection enters through setEditorTo, which records the object in
 * currentLayer_ and hands over to positionEditor. That method settles visibility, fills the
 * pickers, takes back lent controls, has an EditorLayout place them and then moves the row's
 * pickers to an overlay of the panel. Hiding through setVisible undoes that lending. Two pieces of
 * state span calls: reEnableTimeout_, which keeps a selection from starting a layout while it is
 * pending, and usePreviousPosition_, which the next layout uses up.
 */
#include "annotation/ui/editor/kyCanvas_Editor.h"

#include "annotation/ui/canvas/CanvasPictureLayer.h"
#include "annotation/ui/canvas/Placement.h"
#include "annotation/ui/canvas/kyCanvas.h"
#include "annotation/ui/controls/FillPickerButton.h"
#include "annotation/ui/controls/OutlinePickerButton.h"
#include "annotation/ui/controls/PencilButton.h"
#include "annotation/ui/controls/kyCanvas_panelButtons.h"
#include "annotation/ui/controls/kyCanvas_panelButtons2.h"
#include "annotation/ui/controls/kyPickerSimple.h"
#include "annotation/ui/drawings/kyCanvas_Layer.h"
#include "annotation/ui/editor/EditorLayout.h"
#include "annotation/ui/editor/kyCanvas_EditorResizers.h"
#include "annotation/ui/editor/kyCanvas_EditorRotating.h"
#include "annotation/ui/editor/kyCanvas_FlyOut.h"
#include "annotation/ui/panel/kyCanvas_panel.h"
#include "core/display/icons/CopyIcon1.h"
#include "core/older/events/kyEvent.h"
#include "core/ui/buttons/Button1.h"
#include "core/ui/sizing/RotationWheel1.h"
#include "core/ui/values/NumberStepper1.h"
#include "core/utils/ColourScheme1.h"
#include "core/utils/SystemUtil.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"

namespace velmora::older {

namespace {

constexpr Milliseconds PICKER_CHECK_DELAY = 100ms;
/// A button is at its base scale for a control size of this many pixels.
constexpr double BUTTON_DESIGN_SIZE = 60;
constexpr double BUTTON_BASE_SCALE = 0.72;
constexpr double COPY_ICON_SHARE = 0.65;
/// The copy icon's outline is one pixel for this many of the button.
constexpr double COPY_ICON_PIXELS_PER_LINE = 36;
constexpr double SMALLEST_SNAP = 3;

/// The physical sizes of the editor's handles and controls.
struct SizesInInches {
    double handleRadius;
    double control;
};

// A diagonal of 6 gives a radius of 0.095 and a control of 0.4, one of 9 gives 0.12 and 0.45, and
// one of 12 gives 0.12 and 0.6.
SizesInInches sizesFor(double diagonal)
{
    if (diagonal < 5)
        return {0.07, 0.25};
    if (diagonal > 5 && diagonal < 8)
        return {0.095, 0.4};
    return {0.12, diagonal > 8 && diagonal < 10 ? 0.45 : 0.6};
}

/// How far a line of that length may be off level and still snap: the longer, the smaller the share.
double snapDistance(double length)
{
    // With a shorter stage side of 800, a line of 500 has a reach of 0.625 and a share of 0.02, so
    // it snaps within 10 pixels. A line of 40 would get 2 and is raised to 3. The cap of a third
    // of a button is applied last, so it wins over that minimum too.
    const auto stage = Stage::current();
    const double reach = length / min(stage->stageWidth(), stage->stageHeight());
    const double share = reach > 0.75 ? 0.01 : reach > 0.5 ? 0.02 : reach > 0.25 ? 0.03 : 0.05;
    return min(max(SMALLEST_SNAP, share * length), velmora::SystemUtil::getButtonSize() / 3.0);
}

Point truncated(Point point)
{
    return {std::trunc(point.x), std::trunc(point.y)};
}

} // namespace

DESCRIBE(kyCanvas_Editor) {}

kyCanvas_Editor::kyCanvas_Editor(const Ref<kyCanvas>& canvas) : theCanvas_(canvas) {}

// The frame and its rotation layer are made before the handles and the wheel, whose constructors
// receive this editor and can ask it for both.
void kyCanvas_Editor::construct()
{
    Super::construct();
    const SizesInInches sizes = sizesFor(velmora::SystemUtil::diagonalScreensize());
    const int circleSize = velmora::SystemUtil::inchesToPixels(sizes.handleRadius);
    const int controlSize = velmora::SystemUtil::inchesToPixels(sizes.control);

    box_ = make<Sprite>();
    box_->setName("box");
    box_->setMouseEnabled(false);
    rotationLayer_ = make<Sprite>();
    rotationLayer_->setName("RotationLayer");
    rotationLayer_->setMouseEnabled(false);
    rotationLayer_->addChild(box_);

    resizerLayer_ = make<kyCanvas_EditorResizers>(this, theCanvas(), circleSize);
    rotationWheelLayer_ = make<kyCanvas_EditorRotating>(this, theCanvas(), circleSize);
    createPickers(controlSize);
    createButtons(controlSize);
}

void kyCanvas_Editor::createButtons(double controlSize)
{
    increaseTextSizeButton_ = kyCanvas_panelButtons2::createTextIncreaseButton(this);
    decreaseTextSizeButton_ = kyCanvas_panelButtons2::createTextDecreaseButton(this);
    pencilButton_ = kyCanvas_panelButtons::createPencilButton(this);
    for (const auto& button : {increaseTextSizeButton_, decreaseTextSizeButton_, pencilButton_}) {
        // A control size of 120 gives 0.72 * 120 / 60, a scale of 1.44.
        scaleTo(*button, BUTTON_BASE_SCALE * controlSize / BUTTON_DESIGN_SIZE);
        button->setButtonMode(true);
    }
    increaseTextSizeButton_->addEventListener(MouseEvent::MOUSE_DOWN, this,
                                              [this] { stepTextSize(&kyCanvas_Layer::increaseTextSize); });
    decreaseTextSizeButton_->addEventListener(MouseEvent::MOUSE_DOWN, this,
                                              [this] { stepTextSize(&kyCanvas_Layer::decreaseTextSize); });
    pencilButton_->addEventListener(MouseEvent::CLICK, this, &kyCanvas_Editor::toggleDrawMode);
}

// Runs in the first setEditorTo call that gets past the opening checks; later selections reuse the
// button. Until then copyButton_ is null, which is why changeResizerVisibility tests it.
void kyCanvas_Editor::createCopyButton()
{
    const double side = velmora::SystemUtil::getButtonSize();
    const auto scheme = ColourScheme1::DARK();
    copyButton_ =
        velmora::DisplayObject1::create<Button1>(this, {{"colourScheme", scheme},
                                                        {"visible", false},
                                                        {"labelText", ""},
                                                        {"shapeInit", {{"drawWidth", side}, {"drawHeight", side}}}});
    // On a button of 72 pixels the icon is 46.8 wide with an outline of 2. The max keeps the
    // outline at one pixel where the division would round to 0.
    velmora::DisplayObject1::create<CopyIcon1>(copyButton_->displayLayer(),
                                               {{"drawWidth", COPY_ICON_SHARE * side},
                                                {"drawHeight", COPY_ICON_SHARE * side},
                                                {"fillColour", scheme->textColour()},
                                                {"outlineColour", scheme->fillColourBottom()},
                                                {"outlineThickness", max(1, round(side / COPY_ICON_PIXELS_PER_LINE))}},
                                               true, Align::Centre, VAlign::Middle);
    copyButton_->addEventListener(MouseEvent::CLICK, this, &kyCanvas_Editor::annotationCopyButtonClickHandler);
}

Ref<RotationWheel1> kyCanvas_Editor::rotationRectangle() const
{
    return rotationWheelLayer_->rotatingWheel();
}

void kyCanvas_Editor::setEditorTo(const Ref<kyCanvas_Layer>& layer, Choice choice)
{
    // Asks the object being left, not the new one, so the editor cannot change objects in the
    // middle of a turn.
    const bool turning = currentLayer_ && currentLayer_->currentlyRotating();
    if (!layer || !layer->visible() || turning || !theCanvas_->canvasEnabled())
        return;
    if (currentLayer_)
        currentLayer_->hideSelectorRectangle();

    const auto panel = theCanvas_->thePanel();
    // Must be worked out before currentLayer_ is overwritten below, or a new object would look
    // like the old one.
    const bool allowed = !reEnableTimeout_.pending();
    // A hidden editor shown again on the same object chooses it anew, unless the object stayed chosen meanwhile.
    const bool chosenAnew = layer != currentLayer_ || (!visible() && choice == Choice::Chosen);
    if (allowed && chosenAnew) {
        kyEvent::fire(panel, kyEvent::CANVAS_OBJECT_SELECTED, this, kyState::Drawing);
        if (const auto pictures = theCanvas_->importedImageLayer())
            pictures->deselectAll();
    }

    // Recorded even while selection is blocked, so currentLayer() names the latest object although
    // nothing was announced or laid out. If the editor is still hidden when the same object is
    // chosen again, that call counts as chosen anew.
    currentLayer_ = layer;
    layer->setEditor(this);
    if (!copyButton_)
        createCopyButton();
    if (!allowed)
        return;
    positionEditor();
    delayedCall(PICKER_CHECK_DELAY, panel, &kyCanvas_panel::checkForPickerState);
}

void kyCanvas_Editor::positionEditor()
{
    if (!currentLayer_ || !currentLayer_->parent() || !theCanvas_->canvasEnabled())
        return;
    // A freehand drawing without width gives nothing to lay out round. Returning here leaves
    // visibility, pickers and the request to keep the row as they were.
    const bool freehand = currentLayer_->drawType() == DrawingType::FreeDraw;
    if (freehand && currentLayer_->_width() == 0)
        return;

    // Settled first, because the brushes show the controls that they borrow only while the editor shows.
    const bool shown = !theCanvas_->textEditing() && !(freehand && theCanvas_->tintLayer()->visible());
    Super::setVisible(shown);
    showStyleInPickers();
    // Pickers that the last pass left in the overlay come back first, so that the layout places
    // them in the editor. The transfer after it then converts those places for the overlay.
    gatherControls();
    // Lowered as it is read, so one request holds for one layout.
    const bool keepRow = std::exchange(usePreviousPosition_, false);
    EditorLayout(*this).layOut(keepRow ? std::optional(previousPosition_) : std::nullopt);
    transferColourPickersToEditorLayer();
    // Has to follow showStyleInPickers, which removes the outline picker's gradient and would wipe
    // these colours.
    if (freehand)
        showStrokeColours();

    // The earlier call went to the base class only. This one runs the override, which takes the
    // pickers back from the overlay if the editor is to be hidden; they are not its children there
    // and would stay on display.
    setVisible(shown);
    setMouseEnabled(true);
    setMouseChildren(true);
    containThePanel();
}

void kyCanvas_Editor::setVisible(bool visible)
{
    Super::setVisible(visible);
    if (!visible)
        gatherControls();
    // One argument serves both cases: hiding removes the controls of all types, showing only those
    // that don't suit the current object.
    checkControlVisibility(!visible);
}

void kyCanvas_Editor::gatherControls()
{
    resizerLayer_->changeBoxResizerParent(this);
    box_->setVisible(false);
    addChild(rotationRectangle());
    for (const RowPicker& picker : rowPickers())
        addChild(picker.control);
}

void kyCanvas_Editor::hideAndDisable(Milliseconds period)
{
    setVisible(false);
    setMouseEnabled(false);
    setMouseChildren(false);
    if (currentLayer_)
        currentLayer_->hideSelectorRectangle();
    // A second call restarts the period instead of letting the first one end it early. The
    // callback is empty because only pending() matters: mouse input comes back with the next full
    // positionEditor, not when the time runs out.
    reEnableTimeout_.cancel();
    reEnableTimeout_ = delayedCall(period, this, [] {});
}

void kyCanvas_Editor::changeResizerVisibility(bool show, bool cornersOnly)
{
    resizerLayer_->changeResizerVisibility(show, cornersOnly);
    // Each picker gets its own flag, because one that lies in the overlay does not follow the
    // editor's.
    for (const RowPicker& picker : rowPickers())
        picker.control->setVisible(show);
    increaseTextSizeButton_->setVisible(show);
    decreaseTextSizeButton_->setVisible(show);
    if (copyButton_)
        copyButton_->setVisible(show);
    // Only hidden here, never shown, since the stepper belongs to regular polygons alone.
    if (!show)
        resizerLayer_->polygonStepper()->setVisible(false);
}

void kyCanvas_Editor::checkControlVisibility(bool forceRemoval)
{
    using enum DrawingType;
    const std::pair<Ref<DisplayObject>, DrawingType> owners[] = {
        {resizerLayer_->unitResizer(), Ruler},
        {resizerLayer_->hopResizer(), Hop},
        {resizerLayer_->numberLineStepper(), NumberLine},
        {resizerLayer_->numberlineStepSizeStepper(), NumberLine},
        {resizerLayer_->numberlineInitialValueStepper(), NumberLine},
        {resizerLayer_->labelsFlyOut(), NumberLine},
        {resizerLayer_->polygonStepper(), RegularPolygon},
        {resizerLayer_->xStepper(), Grid},
        {resizerLayer_->yStepper(), Grid},
    };
    // Removes but never adds. For a Grid the x and y steppers stay where they are and the other
    // seven controls go; without a current object all nine go.
    for (const auto& [control, type] : owners) {
        if (forceRemoval || !currentLayer_ || currentLayer_->drawType() != type)
            control->removeFromParent();
    }
}

void kyCanvas_Editor::setCurrentScaleAdjustment(double scale)
{
    // The new value is stored before the comparison with the old one, so the objects redraw with
    // the new zoom.
    if (std::exchange(currentScaleAdjustment_, scale) != scale)
        theCanvas_->redrawAllVisibleLayers();
}

void kyCanvas_Editor::snapLinesToHorizontalOrVertical(bool snapHead)
{
    // Both ends lose their fractions even if nothing snaps. Take a head at (300.6, 102.9), a tail
    // at (100.2, 98), a shorter stage side of 800 and a button of at least 30 pixels: the spans
    // are 200 and 4, the limit is 10, and the head's y becomes 98.
    Point head = truncated(currentLayer_->head());
    Point tail = truncated(currentLayer_->tail());
    const Point span{std::abs(head.x - tail.x), std::abs(head.y - tail.y)};
    const double limit = snapDistance(max(span.x, span.y));
    Point& moved = snapHead ? head : tail;
    const Point fixed = snapHead ? tail : head;
    if (span.x < limit)
        moved.x = fixed.x;
    if (span.y < limit)
        moved.y = fixed.y;
    currentLayer_->setHead(head);
    currentLayer_->setTail(tail);
    currentLayer_->redraw();
}

void kyCanvas_Editor::recordPosition()
{
    // The picker may lie in the editor or in the overlay. Both use the stage's coordinates, so its
    // position means the same in either.
    previousPosition_ = positionOf(*picker_);
}

void kyCanvas_Editor::positionEditorKeepingRow()
{
    // Recorded before the layout, which moves the picker. If positionEditor returns early, the
    // flag stays up for the next layout.
    recordPosition();
    usePreviousPosition_ = true;
    positionEditor();
}

// Needs a current object. Typing is stopped before the step, because positionEditor keeps the
// editor hidden while text is being edited. The row holds its place although the text changes
// size.
void kyCanvas_Editor::stepTextSize(void (kyCanvas_Layer::*step)())
{
    theCanvas_->stopTextFieldInput();
    theCanvas_->disableDrawingListeners();
    theCanvas_->setIgnoreCompletely(true);
    ((*currentLayer_).*step)();
    positionEditorKeepingRow();
}

void kyCanvas_Editor::toggleDrawMode()
{
    theCanvas_->disableDrawingListeners();
    theCanvas_->setChangingInstantSetting(true);
    theCanvas_->startDrawingOnExistingFreeDrawLayer(currentLayer());
}

void kyCanvas_Editor::annotationCopyButtonClickHandler(MouseEvent& event)
{
    event.stopPropagation();
    event.preventDefault();
    // Hiding leaves currentLayer_ set, so the object can still be handed over for copying
    // afterwards.
    theCanvas_->hideEditor();
    theCanvas_->copyLayer(currentLayer());
}

} // namespace velmora::older
