// The editor's four colour pickers: making them, placing their pop-ups, and restyling the object through them.

#include "annotation/ui/canvas/Placement.h"
#include "annotation/ui/canvas/kyCanvas.h"
#include "annotation/ui/controls/FillPickerButton.h"
#include "annotation/ui/controls/OutlinePickerButton.h"
#include "annotation/ui/controls/kyButtonSimple.h"
#include "annotation/ui/controls/kyCanvas_panelButtons.h"
#include "annotation/ui/controls/kyCanvas_panelButtons2.h"
#include "annotation/ui/controls/kyPickerSimple.h"
#include "annotation/ui/drawings/kyCanvas_Layer.h"
#include "annotation/ui/editor/kyCanvas_Editor.h"
#include "annotation/ui/panel/kyCanvas_panel.h"
#include "core/display/shapes/Rectangle1.h"
#include "core/older/events/kyEvent.h"
#include "platform/controls/Slider.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"

namespace velmora::older {

namespace {

constexpr int FIRST_ROW = 0;
constexpr int FIRST_COLUMN = 1;
/// A picker is at its base scale for a control size of this many pixels.
constexpr double PICKER_DESIGN_SIZE = 50;
// A control size of 100 gives 1.5 * 100 / 50, a scale of 3.
constexpr double PICKER_BASE_SCALE = 1.5;
constexpr double PERCENT = 100;
constexpr int LAST_GRADIENT_RATIO = 255;
/// Slider steps smaller than these wait for the final redraw.
constexpr double NOTICEABLE_ALPHA = 0.05;
constexpr double NOTICEABLE_THICKNESS = 1;
constexpr Milliseconds FINAL_REDRAW_DELAY = 300ms;

// Leaves the selection alone if the colour is already the current one, so a repeated layout does
// not select it again.
void showColour(kyPickerSimple& component, Colour colour)
{
    if (component.getCurrentValue() != colour)
        component.setSelectionByColour(colour, false);
}

void moveKeepingPlace(const Ref<Sprite>& control, const Ref<Sprite>& container)
{
    // Read before addChild, because the new parent changes what the control's own coordinates
    // mean. Only the place is carried over, not the scale.
    const Point onStage = control->localToGlobal({});
    container->addChild(control);
    moveTo(*control, container->globalToLocal(onStage));
}

/// The outline picker's pop-up has a slider strip to the left of its origin.
void keepOnStage(kyPickerSimple& component, bool isOutline)
{
    const auto stage = Stage::current();
    const auto popUp = component.panel();
    const PopUpHome home = component.panelHome();
    const Point size{popUp->width(), popUp->height()};
    // Starts from home each time, so that shifts from earlier calls do not add up and a pop-up
    // returns once there is room.
    moveTo(*popUp, {home.startX, home.startY});

    const Point farCorner = popUp->localToGlobal(size);
    // Both tests are taken at home, before either shift. A pop-up 100 wide and 80 high that is too
    // low goes to y -80, which puts its lower edge at its parent's origin. Sideways, the outline
    // pop-up goes to x -70, also when it is merely too low, and the others go to x -150 only when
    // too far right.
    const bool tooLow = farCorner.y > stage->stageHeight();
    const bool tooFarRight = farCorner.x > stage->stageWidth();
    if (tooLow)
        popUp->setY(-size.y);
    if (isOutline && (tooLow || tooFarRight))
        popUp->setX(-0.7 * size.x);
    else if (tooFarRight)
        popUp->setX(-1.5 * size.x);

    // Measured again after the shifts, since these may have pushed the pop-up over the left or top
    // edge. For an outline pop-up 200 wide the left edge is taken 50 further out, to count the
    // slider strip.
    const Point nearCorner = popUp->localToGlobal({isOutline ? -0.25 * size.x : 0, 0});
    const double span = popUp->localToGlobal(size).x - nearCorner.x;
    // The furthest right that the pop-up may start, in its parent's coordinates. With a stage 1000
    // wide and a span of 300 this is stage x 700. Its y is the stage's top edge.
    const Point limit = popUp->parent()->globalToLocal({stage->stageWidth() - span, 0});
    // Moves half a width right of home, but no further than the limit, so that curing the left
    // edge does not break the right one.
    if (nearCorner.x < 0)
        popUp->setX(min(home.startX + 0.5 * size.x, limit.x));
    if (nearCorner.y < 0)
        popUp->setY(limit.y);
}

} // namespace

void kyCanvas_Editor::createPickers(double controlSize)
{
    // All four are created in the same cell; the layout gives them their places in the row later.
    picker_ = kyCanvas_panelButtons::createLineColourPicker(this, FIRST_ROW, FIRST_COLUMN);
    fillPicker_ = kyCanvas_panelButtons::createFillColourPicker(this, FIRST_ROW, FIRST_COLUMN);
    fontColourPicker_ = createTextColourPicker();
    numberLineFontColourPicker_ = createTextColourPicker();

    // The outline pop-up's width serves as the measure for the other shifts too: at 200, its own
    // home moves by 80 and the next two by 54. The home is changed rather than the pop-up, because
    // keepOnStage goes back to it first.
    const double popUpWidth = picker_->myPicker()->panel()->width();
    picker_->myPicker()->panelHome().startX += 0.4 * popUpWidth;
    fillPicker_->myPicker()->panelHome().startX += 0.27 * popUpWidth;
    fontColourPicker_->panelHome().startX += 0.27 * popUpWidth;

    // Works only once all four pickers exist, since rowPickers looks inside them.
    for (const auto& [control, component] : rowPickers()) {
        scaleTo(*control, PICKER_BASE_SCALE * controlSize / PICKER_DESIGN_SIZE);
        component->setButtonMode(true);
        component->addEventListener(MouseEvent::MOUSE_DOWN, this, &kyCanvas_Editor::preventDismisal);
        component->addEventListener(kyEvent::PICKER_PANEL_CHANGE, this, &kyCanvas_Editor::positionPanel);
        // Touch is turned off as soon as a picker is pressed; positionPanel turns it on again when
        // the pop-up reports a state other than open.
        component->picker()->addEventListener(MouseEvent::MOUSE_DOWN, theCanvas_, &kyCanvas::disableTouchEvents);
    }
    picker_->myPicker()->addEventListener(kyEvent::PICKER_CHANGE, this, &kyCanvas_Editor::changeObjectColour);
    picker_->myAlphaSlider()->addEventListener(SliderEvent::THUMB_DRAG, this, &kyCanvas_Editor::changeOutlineAlpha);
    picker_->myThicknessSlider()->addEventListener(SliderEvent::THUMB_DRAG, this,
                                                   &kyCanvas_Editor::changeOutlineThickness);
    fillPicker_->myPicker()->addEventListener(kyEvent::PICKER_CHANGE, this, &kyCanvas_Editor::changeObjectFillColour);
    fillPicker_->mySlider()->addEventListener(SliderEvent::THUMB_DRAG, this, &kyCanvas_Editor::changeFillAlpha);
}

Ref<kyPickerSimple> kyCanvas_Editor::createTextColourPicker()
{
    const auto component = kyCanvas_panelButtons2::createLineColourPickerComponent(this, FIRST_ROW, FIRST_COLUMN);
    kyCanvas_panelButtons2::createTextColourButton(component);
    // Each of the two text pickers adds its own bar to textBars_, so paintTextBars reaches both.
    // The black given here lasts until the first layout paints the object's text colour.
    textBars_.push_back(velmora::DisplayObject1::create<velmora::Rectangle1>(
        component,
        {{"name", "colourRectangle"}, {"x", 4}, {"y", 12}, {"drawWidth", 14}, {"drawHeight", 3}, {"fillColour", 0}}));
    component->addEventListener(kyEvent::PICKER_CHANGE, this, &kyCanvas_Editor::changeFontColour);
    return component;
}

std::array<kyCanvas_Editor::RowPicker, 4> kyCanvas_Editor::rowPickers() const
{
    // The outline and fill buttons wrap their picker, whereas a text picker is its own control, so
    // it stands in both places of its pair.
    return {{{picker_, picker_->myPicker()},
             {fillPicker_, fillPicker_->myPicker()},
             {fontColourPicker_, fontColourPicker_},
             {numberLineFontColourPicker_, numberLineFontColourPicker_}}};
}

bool kyCanvas_Editor::noPickersVisible() const
{
    for (const RowPicker& picker : rowPickers()) {
        if (picker.component->panel()->visible())
            return false;
    }
    return true;
}

// Does nothing while the editor is hidden, because its controls have then been gathered back and
// must not return to the overlay.
void kyCanvas_Editor::containThePanel()
{
    if (!visible())
        return;
    for (const auto& [control, component] : rowPickers()) {
        if (!component->panel()->visible())
            continue;
        // The control moves first, since the pop-up is then fitted from where its control lies.
        // One already in the overlay keeps its place.
        moveKeepingPlace(control, theCanvas_->thePanel()->editorControlsLayer());
        keepOnStage(*component, control == picker_);
    }
}

void kyCanvas_Editor::transferColourPickersToEditorLayer()
{
    for (const RowPicker& picker : rowPickers()) {
        // Hidden pickers stay in the editor. The others keep the place on the stage that the
        // layout has just given them.
        if (picker.control->visible())
            moveKeepingPlace(picker.control, theCanvas_->thePanel()->editorControlsLayer());
    }
}

// Needs a current object. Opacities run from 0 to 1 in the object and from 0 to 100 on the
// sliders, so 0.4 shows as 40.
void kyCanvas_Editor::showStyleInPickers()
{
    const kyCanvas_Layer& layer = *currentLayer_;
    // Clears the gradient of a drawing shown before; showStrokeColours puts one back for a drawing
    // of several colours.
    picker_->removeBackgroundColourWidthArray();
    picker_->setChangeBorder(true);
    // A thickness that is not a number is shown as 0.
    picker_->setThicknessSlider(isnan(layer.thickness()) ? 0 : layer.thickness());
    picker_->setAlphaSlider(layer.outlineAlpha() * PERCENT);
    fillPicker_->setSlider(layer.fillAlpha() * PERCENT);
    showColour(*picker_->myPicker(), layer.colour());
    showColour(*fillPicker_->myPicker(), layer.fillColour());
    showColour(*fontColourPicker_, layer.textColour());
    showColour(*numberLineFontColourPicker_, layer.textColour());
    paintTextBars(layer.textColour());
}

void kyCanvas_Editor::showStrokeColours()
{
    const std::vector<Colour> colours = currentLayer_->getDrawingColoursArray();
    // A single colour is simply selected, and an empty list leaves the picker as
    // showStyleInPickers set it.
    if (colours.size() == 1)
        showColour(*picker_->myPicker(), colours.front());
    if (colours.size() < 2)
        return;
    // Spreads the colours evenly from 0: four are 85 apart and end at 255, while three are 127
    // apart and end at 254. The loop counts entries rather than the ratio, so there is exactly one
    // ratio for each colour.
    const int spacing = LAST_GRADIENT_RATIO / static_cast<int>(colours.size() - 1);
    std::vector<double> ratios;
    for (int ratio = 0; ratios.size() < colours.size(); ratio += spacing)
        ratios.push_back(ratio);
    picker_->changeBackgroundColourWithArray(colours, ratios);
}

void kyCanvas_Editor::paintTextBars(Colour colour)
{
    for (const auto& bar : textBars_) {
        bar->setFillColour(colour);
        bar->draw();
    }
}

void kyCanvas_Editor::preventDismisal()
{
    // Typing ends before the layout, because positionEditor hides the editor while text is being
    // edited. The row keeps its place, so the pressed picker does not move away.
    if (theCanvas_->textEditing()) {
        theCanvas_->stopTextFieldInput();
        positionEditorKeepingRow();
    }
    theCanvas_->setIgnoreCompletely(true);
}

void kyCanvas_Editor::positionPanel(const kyEvent& event)
{
    if (event.state() == kyState::Open)
        containThePanel();
    else
        theCanvas_->enableTouchEvents();
}

// Called by the outline and fill handlers before they change the object.
void kyCanvas_Editor::prepareRestyle()
{
    theCanvas_->updateTextFieldDimensionValues();
    theCanvas_->disableDrawingListeners();
}

void kyCanvas_Editor::changeOutlineAlpha(const SliderEvent& event)
{
    // A slider value of 35 is stored as 0.35. If the object was last drawn at 0.32, the step is
    // below 0.05 and waits for the delayed redraw. The comparison is with the last drawn value,
    // not the last step, so small steps add up until one is drawn.
    const double alpha = event.value / PERCENT;
    prepareRestyle();
    currentLayer_->setOutlineAlpha(alpha);
    currentLayer_->setLineAlphaChanged(true);
    picker_->setAlphaSlider(event.value);
    redrawAfterSliderStep(std::abs(currentLayer_->lastDrawnAlpha() - alpha) > NOTICEABLE_ALPHA);
}

void kyCanvas_Editor::changeOutlineThickness(const SliderEvent& event)
{
    prepareRestyle();
    currentLayer_->setThickness(event.value);
    currentLayer_->setLineThicknessChanged(true);
    picker_->setThicknessSlider(event.value);
    // A change of exactly 1 is already drawn at once, from 4 to 5 for example.
    redrawAfterSliderStep(std::abs(currentLayer_->lastDrawnThickness() - event.value) >= NOTICEABLE_THICKNESS);
}

void kyCanvas_Editor::redrawAfterSliderStep(bool atOnce)
{
    // A text field has only its border redrawn, at every step and without a delay.
    if (currentLayer_->drawType() == DrawingType::Textfield) {
        currentLayer_->redrawBorder();
    } else {
        if (atOnce)
            currentLayer_->redraw();
        // Each step puts the final redraw off again, so it comes 300 ms after the last one and
        // draws the end value even if that step was too small to show. It is bound to the object
        // current at this step, so choosing another one does not redirect it.
        redrawTimeout_.cancel();
        redrawTimeout_ = delayedCall(FINAL_REDRAW_DELAY, currentLayer_, &kyCanvas_Layer::redraw);
    }
    picker_->setVisible(true);
}

void kyCanvas_Editor::changeObjectColour()
{
    prepareRestyle();
    // The object takes one colour from here on, so a gradient of several stroke colours no longer
    // applies.
    picker_->removeBackgroundColourWidthArray();
    currentLayer_->setColour(picker_->myPicker()->getCurrentValue());
    currentLayer_->setColourChanged(true);
    currentLayer_->redraw();
    theCanvas_->checkForTextFieldSnugUp();
}

void kyCanvas_Editor::changeObjectFillColour()
{
    prepareRestyle();
    currentLayer_->setFillColour(fillPicker_->myPicker()->getCurrentValue());
    redrawFill();
}

void kyCanvas_Editor::changeFillAlpha(const SliderEvent& event)
{
    prepareRestyle();
    currentLayer_->setFillAlpha(event.value / PERCENT);
    fillPicker_->setSlider(event.value);
    redrawFill();
}

void kyCanvas_Editor::redrawFill()
{
    // Shared by the fill's colour and opacity, and makes the same exception for text fields as the
    // outline sliders do.
    if (currentLayer_->drawType() == DrawingType::Textfield)
        currentLayer_->redrawBorder();
    else
        currentLayer_->redraw();
}

void kyCanvas_Editor::changeFontColour(const kyEvent& event)
{
    // Both text pickers report here, so the colour is read from the one that sent the event. Both
    // bars are then painted, which keeps them alike whichever picker was used.
    const Colour colour = event.what<kyPickerSimple>()->getCurrentValue();
    currentLayer_->setTextColour(colour);
    paintTextBars(colour);
    currentLayer_->redraw();
}

} // namespace velmora::older
