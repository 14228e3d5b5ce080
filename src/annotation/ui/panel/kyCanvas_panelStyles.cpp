/*
 * Carries a choice of colour, thickness or transparency to the remembered style_, to the canvas's
 * brush and, while the selection editor is visible, to the selected object. Picker events pass
 * through followPopUp first, which may refuse them; slider events are applied at once. Separately,
 * checkForPickerState works out which pickers have no use for the present tool or object, dims
 * them and has placeShield lay a clear sprite over them. The shield's mouse handlers share
 * pressedOnShield_, which tells a release that began on the shield from one that began elsewhere.
 */
#include "annotation/ui/panel/kyCanvas_panel.h"

#include "annotation/ui/brushes/kyCanvas_Brush.h"
#include "annotation/ui/canvas/CanvasPictureLayer.h"
#include "annotation/ui/canvas/kyCanvas.h"
#include "annotation/ui/drawings/kyCanvas_Layer.h"
#include "annotation/ui/editor/kyCanvas_Editor.h"
#include "annotation/ui/panel/ToolControls.h"
#include "annotation/ui/panel/ToolPanel.h"
#include "core/older/events/kyEvent.h"
#include "core/older/util/kyColour.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/events/SliderEvent.h"

namespace velmora::older {

// Choosing styles, the shield over dimmed pickers, and the gold trash.

namespace {

constexpr double DIMMED = 0.2;
constexpr double SHIELD_MARGIN = 3;
/// Long enough for the release that closed a pop-up to have passed the stage.
constexpr Milliseconds AFTER_POP_UP = 100ms;

/// The object that the selection editor shows, or empty.
Ref<kyCanvas_Layer> selectedObject(const kyCanvas& canvas)
{
    // canvas.layer() alone is not enough: it counts as selected only while the editor is visible,
    // and callers skip restyling when this is empty.
    return canvas.editor()->visible() ? canvas.layer() : nullptr;
}

bool hasNoFill(DrawingType kind)
{
    return isLineType(kind) || isMarkType(kind) || kind == DrawingType::FreeDraw;
}

/// The modes in which a fill alpha is meant for texts and shapes alike.
bool setsBothFillAlphas(DrawingType mode)
{
    using enum DrawingType;
    // Of the modes left out here, Textfield changes the text alpha alone and the others, such as
    // Rectangle, change the shape alpha alone; see changeFillAlpha.
    return mode == FreeDraw || mode == Line || mode == Arrow || mode == NoCursor || isMarkType(mode);
}

/// Moves an opened pop-up along its parent's axes until the whole of it lies in the window, as far as it fits: a bar
/// across the top of a narrow window leaves its last pickers near the right edge.
void keepInWindow(DisplayObject& popUp)
{
    const Ref<Stage> stage = Stage::current();
    const Rectangle box = popUp.getBounds(stage.get());
    const auto shiftInto = [](double start, double end, double limit) {
        // With a limit of 800, a box from 700 to 850 gives max(-50, -700) = -50 and ends at 800. A
        // box from 100 to 1000 is too long to fit and gives max(-200, -100) = -100, so its start
        // is kept at 0 and its end sticks out. A box that starts at -20 and ends inside gives 20.
        return end > limit ? max(limit - end, -start) : (start < 0 ? -start : 0);
    };
    const Point shift{shiftInto(box.x, box.right(), stage->stageWidth()),
                      shiftInto(box.y, box.bottom(), stage->stageHeight())};
    if (shift.x == 0 && shift.y == 0)
        return;
    const DisplayObjectContainer& parent = *popUp.parent();
    // The shift is measured on the stage, but x and y belong to the parent. Converting both the
    // old and the new corner and adding their difference allows for a parent that is scaled or
    // turned.
    const Point from = parent.globalToLocal({box.x, box.y});
    const Point to = parent.globalToLocal({box.x + shift.x, box.y + shift.y});
    popUp.setX(popUp.x() + to.x - from.x);
    popUp.setY(popUp.y() + to.y - from.y);
}

} // namespace

void kyCanvas_panel::setDefaultThicknesses()
{
    style_.setDefaultThicknesses(scaleMultiplier());
}

// Empties the style before anything reads it, then takes the colours back from the pickers once
// these are reset, so that the brushes made by the tool choices below already get the default
// values.
void kyCanvas_panel::resetPickers()
{
    style_ = {};
    setDefaultThicknesses();
    fillColourPicker()->reset();
    colourPicker()->reset();
    style_.outlineColour = colourPicker()->myPicker()->getCurrentValue();
    style_.fillColour = fillColourPicker()->myPicker()->getCurrentValue();

    // The first two return to their slots, and the pencil gets a new brush.
    chooseTool(DrawingType::Arrow);
    // The pencil has to come after another tool: chooseFreehand makes a new brush only if the mode
    // is not FreeDraw yet.
    chooseTool(DrawingType::Rectangle);
    toggleDrawMode();
}

// Colours.

void kyCanvas_panel::changeDrawingColour(const kyEvent& event)
{
    // A refusal leaves the style, the brush and the object as they were.
    if (!followPopUp(event, fillColourPicker()))
        return;
    // Comes after followPopUp, which has just moved the pickers to another layer, so the bounds
    // are measured where the pop-up will really appear.
    if (event.state() == kyState::Open)
        keepInWindow(*colourPicker()->myPicker()->panel());
    style_.outlineColour = colourPicker()->myPicker()->getCurrentValue();
    canvas_->brush()->setColor(style_.outlineColour);

    // Opening the pop-up chooses nothing yet, so the object is recoloured at the other states
    // only. The style and the brush may be set in both cases, as they just take the picker's
    // present value.
    if (const auto object = selectedObject(*canvas_); object && event.state() != kyState::Open) {
        object->setColor(style_.outlineColour);
        object->setColourChanged(true);
        object->redraw();
        canvas_->editor()->positionEditor();
    }
}

void kyCanvas_panel::changeFillColour(const kyEvent& event)
{
    if (!followPopUp(event, colourPicker()))
        return;
    const Ref<kyPickerSimple> picker = fillColourPicker()->myPicker();
    // Beside an upright panel the fill pop-up takes the x of the outline pop-up. This must precede
    // keepInWindow, whose correction it would otherwise overwrite.
    if (!isLying(previousSideStuck_))
        picker->panel()->setX(colourPicker()->myPicker()->panel()->x());
    if (event.state() == kyState::Open)
        keepInWindow(*picker->panel());
    style_.fillColour = picker->getCurrentValue();
    canvas_->brush()->setFillColour(style_.fillColour);

    if (const auto object = selectedObject(*canvas_); object && event.state() != kyState::Open) {
        object->setFillColour(style_.fillColour);
        object->redraw();
        canvas_->editor()->positionEditor();
    }
}

/// What follows the opening or closing of either pop-up; false when the pickers cannot be used at present.
bool kyCanvas_panel::followPopUp(const kyEvent& event, const Ref<PickerButton>& otherPicker)
{
    // While the panel moves, an opened pop-up would be left at a place that no longer fits, so the
    // pop-ups are closed and the caller is told to stop.
    if (panelMoving_) {
        hideColourPickerPanels();
        return false;
    }
    if (event.state() == kyState::Open) {
        adjustPickerPanelPositions();
        otherPicker->myPicker()->panel()->setVisible(false);
        // Releases in the pop-up must not deselect the object that they are meant to restyle.
        Stage::current()->removeEventListener(MouseEvent::MOUSE_UP, canvas_, &kyCanvas::onStageClick);
    } else {
        // The stage listener comes back after a delay instead of at once, or the release that
        // closed the pop-up could still reach onStageClick.
        delayedCall(AFTER_POP_UP, this, &kyCanvas_panel::setupClickListener);
    }
    hideSelectorButtons();
    canvas_->brush()->setFirstTimeRecording(true);
    return true;
}

void kyCanvas_panel::listeningForPanelClose(const kyEvent& event)
{
    if (event.wasOpen())
        setupClickListener();
}

void kyCanvas_panel::setupClickListener()
{
    Stage::current()->addEventListener(MouseEvent::MOUSE_UP, canvas_, &kyCanvas::onStageClick);
}

/// Lifts the pickers above the selection editor, until the next layout.
void kyCanvas_panel::adjustPickerPanelPositions()
{
    // The order of the additions is the stacking order: the shield goes last so that it lies above
    // both pickers and can take their presses.
    if (panelColourPickerLayer_->stage()) {
        panelColourPickerLayer_->addChild(colourPicker());
        panelColourPickerLayer_->addChild(fillColourPicker());
        panelColourPickerLayer_->addChild(noTouchBackground_);
    }
    checkForPickerState();
}

// Thickness and transparency.

void kyCanvas_panel::changeOutlineThickness(const SliderEvent& event)
{
    // Keeps negative slider values out of the style, the brush and the object.
    applyOutlineThickness(max(0, event.value));
}

void kyCanvas_panel::applyOutlineThickness(double theValue)
{
    const DrawingType kind = styledKind();
    // Two values are in play: for a kind that takes half, a slider value of 9 draws at 4.5. The
    // brush and the object get the drawn value, whereas the style and both sliders keep the 9, so
    // that it is not halved again when the tool is next chosen.
    const double drawn = takesHalfThickness(kind) ? theValue / 2 : theValue;
    hideSelectorButtons();
    endTextEntry();
    canvas_->brush()->setOutlineThickness(drawn);
    canvas_->brush()->setFirstTimeRecording(true);
    // Filed under the styled kind: with the select tool, changing a selected arrow also changes
    // the thickness remembered for arrows.
    style_.setThicknessOf(kind, theValue);
    colourPicker()->setThicknessSlider(theValue);

    if (const auto object = selectedObject(*canvas_)) {
        object->setThickness(drawn);
        object->setLineThicknessChanged(true);
        object->redraw();
        canvas_->editor()->picker()->setThicknessSlider(theValue);
    }
}

void kyCanvas_panel::changeOutlineAlpha(const SliderEvent& event)
{
    hideSelectorButtons();
    endTextEntry();
    // Sliders count up to PickerButton::OPAQUE, while the style, the brush and the object use 0 to
    // 1; the sliders are therefore given event.value and not the quotient.
    style_.brushAlpha = event.value / PickerButton::OPAQUE;
    canvas_->brush()->setAlpha(style_.brushAlpha);
    colourPicker()->setAlphaSlider(event.value);

    if (const auto object = selectedObject(*canvas_)) {
        object->setOutlineAlpha(style_.brushAlpha);
        object->setLineAlphaChanged(true);
        object->redraw();
        canvas_->editor()->picker()->setAlphaSlider(event.value);
    }
}

void kyCanvas_panel::changeFillAlpha(const SliderEvent& event)
{
    endTextEntry();
    const DrawingType mode = canvas_->drawMode();
    const double alpha = event.value / PickerButton::OPAQUE;
    // Texts and shapes remember separate fill alphas. In Textfield mode only the first is set, in
    // Rectangle mode only the second, and in Arrow or NoCursor mode both. highlightCorrectMode
    // later picks between them by mode.
    if (mode == DrawingType::Textfield || setsBothFillAlphas(mode))
        style_.textfieldAlpha = alpha;
    if (mode != DrawingType::Textfield)
        style_.defaultAlpha = alpha;
    style_.currentFillAlpha = alpha;
    canvas_->brush()->setFillAlpha(alpha);
    fillColourPicker()->setSlider(event.value);

    if (const auto object = selectedObject(*canvas_)) {
        object->setFillAlpha(alpha);
        object->redraw();
        canvas_->editor()->fillPicker()->setSlider(event.value);
    }
}

void kyCanvas_panel::endTextEntry()
{
    if (canvas_->textEditing())
        canvas_->stopTextFieldInput();
}

/// The tool's kind of drawing or, for the select tool, the current object's.
DrawingType kyCanvas_panel::styledKind() const
{
    // With the select tool and no current object this yields the select mode itself, NoCursor.
    return canvas_->inSelectorMode() && canvas_->layer() ? canvas_->layer()->drawType() : canvas_->drawMode();
}

// Dimming and shielding.

void kyCanvas_panel::checkForPickerState()
{
    // In the middle of a resize or drag the dimming and the shield stay as they are.
    if (canvas_->resizing() || canvas_->dragging())
        return;
    const bool nothingSelected = canvas_->inSelectorMode() && !canvas_->editor()->visible();
    // The cases are tried in order. The select tool with no visible editor shields nothing but
    // loses its thickness slider; the eraser shields both pickers; otherwise a kind without a
    // fill, such as Arrow, shields the fill picker, and Rectangle shields none.
    if (nothingSelected)
        shielded_ = Shielded::Nothing;
    else if (canvas_->drawMode() == DrawingType::FreeDraw && canvas_->brush()->eraserActive())
        shielded_ = Shielded::BothPickers;
    else
        shielded_ = hasNoFill(styledKind()) ? Shielded::FillPicker : Shielded::Nothing;

    const Ref<OutlinePickerButton> outline = colourPicker();
    outline->myThicknessSlider()->setVisible(!nothingSelected);
    outline->thicknessSliderBackground()->setAlpha(nothingSelected ? 0.15 : 1);
    outline->thicknessTriangleBackground()->setAlpha(nothingSelected ? 0.08 : 1);
    outline->setAlpha(shielded_ == Shielded::BothPickers ? DIMMED : 1);
    fillColourPicker()->setAlpha(shielded_ == Shielded::Nothing ? 1 : DIMMED);
    placeShield();
}

void kyCanvas_panel::createShield()
{
    noTouchBackground_ = make<Sprite>();
    noTouchBackground_->setName("_noTouchRectangle");
    noTouchBackground_->addEventListener(MouseEvent::MOUSE_DOWN, this, &kyCanvas_panel::blockPress);
    noTouchBackground_->addEventListener(MouseEvent::MOUSE_UP, this, &kyCanvas_panel::blockRelease);
    // A press that began on the shield but ends elsewhere never reaches blockRelease, so the flag
    // is cleared here; left set, it would make the next foreign release look like the shield's
    // own.
    noTouchBackground_->addEventListener(MouseEvent::RELEASE_OUTSIDE, this, [this] { pressedOnShield_ = false; });
    panelColourPickerLayer_->addChild(noTouchBackground_);
}

void kyCanvas_panel::placeShield()
{
    // shielded_ records what ought to be covered; whether the cover may show also depends on the
    // panel being open, at rest and in use.
    noTouchBackground_->setVisible(shielded_ != Shielded::Nothing && isAnnotationOn() && panelOpen_ && !panelMoving_);
    if (!noTouchBackground_->visible())
        return;

    const Ref<DrawnControl> last = fillColourPicker();
    const Ref<DrawnControl> first = shielded_ == Shielded::BothPickers ? Ref<DrawnControl>(colourPicker()) : last;
    const double side = DrawnControl::SLOT_SIZE * panel_->myScale();
    const Point from{first->x() - SHIELD_MARGIN, min(first->y(), last->y()) - SHIELD_MARGIN};
    Graphics& pen = noTouchBackground_->graphics();
    pen.clear();
    pen.beginFill(kyColour::RED, 0);
    // With both pickers covered, the outline one at (10, 50), the fill one at (60, 50) and a side
    // of 40, the corner is (7, 47) and the size 93 by 43, which ends at (100, 90). The margin thus
    // widens the left and top edges. The fill has alpha 0, so the rectangle takes the mouse
    // without being seen.
    pen.drawRect(from.x, from.y, last->x() + side - from.x, last->y() + side - from.y);
    pen.endFill();
}

void kyCanvas_panel::blockPress(MouseEvent& event)
{
    pressedOnShield_ = true;
    event.stopPropagation();
}

/// The release of a press made elsewhere goes on to the stage, where whatever is being dragged waits for it.
void kyCanvas_panel::blockRelease(MouseEvent& event)
{
    // Reads and clears the flag in one step, so that it counts for a single release.
    const bool ownPress = std::exchange(pressedOnShield_, false);
    if (ownPress || canvas_->isDrawing())
        event.stopPropagation();
    // A drawing that ends over the shield is finished from here, because its release has just been
    // stopped and will not travel on to the stage.
    if (canvas_->isDrawing())
        canvas_->finishDrawing(event);
}

// The gold trash.

void kyCanvas_panel::scaleUpTrashButton()
{
    // Cleared before the early return, so that no earlier picture stays recorded when an image is
    // being resized.
    canvas_->setPreviouslySelectedImage(nullptr);
    if (canvas_->currentlyImageResizing())
        return;
    const Ref<kyButtonSimple> trash = controls_->trashButton;
    const Ref<kyButtonSimple> gold = controls_->trashButtonHighlight;
    gold->setX(trash->x());
    gold->setY(trash->y());
    gold->setScaleX(trash->scaleX());
    gold->setScaleY(trash->scaleY());
    gold->setVisible(true);
    // Adding the gold button to the same parent lets the copied position and scale apply unchanged
    // and puts it above the ordinary button.
    trash->parent()->addChild(gold);
    if (const Ref<CanvasPictureLayer> pictures = canvas_->importedImageLayer())
        canvas_->setPreviouslySelectedImage(pictures->selectedPicture());
}

void kyCanvas_panel::scaleDownTrashButton()
{
    controls_->trashButtonHighlight->setVisible(false);
    controls_->trashButtonHighlight->removeFromParent();
}

} // namespace velmora::older
