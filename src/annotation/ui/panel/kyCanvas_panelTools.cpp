/*
 * Turns presses on the tool buttons into a canvas mode, a brush and a framed button. Tool choices
 * end in highlightCorrectMode, which closes the fly-out rows, frames the current button, restores
 * the fill alpha for the mode and docks the panel again; the mode and the brush must be set before
 * it runs, since it reads both. A fly-out row is opened by a delayed call after its slot is
 * released and closed by counting releases on the stage with clickCounter_.
 */
#include "annotation/ui/panel/kyCanvas_panel.h"

#include "annotation/ui/brushes/kyCanvas_Brush.h"
#include "annotation/ui/canvas/kyCanvas.h"
#include "annotation/ui/panel/ToolControls.h"
#include "core/older/events/kyEvent.h"
#include "core/older/util/kyColour.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/events/SliderEvent.h"

namespace velmora::older {

// Choosing tools, and the fly-out rows.

namespace {

/// Long enough for the release that opens a row not to count towards closing it.
constexpr Milliseconds ROW_DELAY = 50ms;
constexpr int RELEASES_THAT_CLOSE_A_ROW = 2;

} // namespace

// Connects or disconnects through one list, so that passing false removes the very pairs of event
// and handler that passing true added. A control added to the list is covered both ways.
void kyCanvas_panel::setButtonsListening(bool listening)
{
    const auto wire = [this, listening](const Ref<EventDispatcher>& control, auto type, auto handler) {
        if (listening)
            control->addEventListener(type, this, handler);
        else
            control->removeEventListener(type, this, handler);
    };
    wire(controls_->pencilButton, MouseEvent::MOUSE_UP, &kyCanvas_panel::toggleDrawMode);
    wire(controls_->eraserButton, MouseEvent::MOUSE_UP, &kyCanvas_panel::toggleEraseMode);
    wire(controls_->textButton, MouseEvent::MOUSE_UP, &kyCanvas_panel::toggleTextMode);
    wire(controls_->trashButton, MouseEvent::MOUSE_UP, &kyCanvas_panel::clearCanvasTrigger);
    wire(colourPicker()->myAlphaSlider(), SliderEvent::THUMB_DRAG, &kyCanvas_panel::changeOutlineAlpha);
    wire(colourPicker()->myThicknessSlider(), SliderEvent::THUMB_DRAG, &kyCanvas_panel::changeOutlineThickness);
    for (const ToolGroup* group : controls_->groups()) {
        const auto rowChoice = group == &controls_->lines ? MouseEvent::CLICK : MouseEvent::MOUSE_UP;
        for (const GroupTool& tool : group->tools) {
            wire(tool.slotVersion, MouseEvent::MOUSE_UP, &kyCanvas_panel::handleSlotRelease);
            wire(tool.rowVersion, rowChoice, &kyCanvas_panel::handleRowChoice);
        }
    }
}

void kyCanvas_panel::handleSlotRelease(const MouseEvent& event)
{
    const DrawingType type = controls_->findTool(event.currentTarget())->type;
    // chooseTool below hides the rows at once through highlightCorrectMode, so the row must be
    // toggled afterwards, or it would vanish again immediately. The type is copied because the
    // call runs when the event is over.
    delayedCall(ROW_DELAY, this, [this, type] { toggleRow(*controls_->findGroup(type)); });
    chooseTool(type);
}

void kyCanvas_panel::handleRowChoice(const MouseEvent& event)
{
    // Nothing has to close the row here: chooseTool does it, and frameCurrentTool then shows the
    // chosen tool in the group's slot.
    chooseTool(controls_->findTool(event.currentTarget())->type);
}

void kyCanvas_panel::toggleRow(const ToolGroup& group)
{
    // Checked when the delay has run out, as the panel may have been folded or annotation switched
    // off since the release.
    if (!isAnnotationOn() || !panelOpen_)
        return;
    // Lays the buttons out before the row is shown, so that it appears beside its slot.
    positionButtons();
    for (const GroupTool& tool : group.tools)
        tool.rowVersion->setVisible(!tool.rowVersion->visible());
    clickCounter_ = RELEASES_THAT_CLOSE_A_ROW;
    Stage::current()->addEventListener(MouseEvent::MOUSE_UP, this, &kyCanvas_panel::onStageClick);
}

void kyCanvas_panel::onStageClick()
{
    // The counter starts at 2: the first release leaves 1 and the row stays, the second leaves 0
    // and closes it.
    if (--clickCounter_ <= 0)
        hideSelectorButtons();
}

void kyCanvas_panel::hideSelectorButtons()
{
    // Ends the counting along with the row. The method may be called with no row open, as most
    // style changes do, and it fires its event then too.
    Stage::current()->removeEventListener(MouseEvent::MOUSE_UP, this, &kyCanvas_panel::onStageClick);
    for (const ToolGroup* group : controls_->groups()) {
        for (const GroupTool& tool : group->tools)
            tool.rowVersion->setVisible(false);
    }
    kyEvent::fire(this, kyEvent::CANVAS_SHOW_TOOLS, this, kyState::None);
}

void kyCanvas_panel::chooseTool(DrawingType type)
{
    const double thickness = style_.thicknessOf(type);
    const bool text = type == DrawingType::Textfield;
    colourPicker()->setThicknessSlider(thickness);
    canvas_->changeMode(type);
    // A halved kind loses its fraction here: a remembered 9 gives trunc(4.5) = 4. The fill alpha
    // is still the one of the former tool; highlightCorrectMode puts the right one on this brush
    // at the end.
    canvas_->setBrush(
        kyCanvas_Brush::create({.thickness = takesHalfThickness(type) ? std::trunc(thickness / 2) : thickness,
                                .colour = style_.outlineColour,
                                .alpha = style_.brushAlpha,
                                .drawingType = type,
                                .fillColour = style_.fillColour,
                                .fillAlpha = style_.currentFillAlpha,
                                .textSize = text ? style_.defaultTextSize : 0}));
    if (text)
        canvas_->brush()->setTextColour(kyColour::BLACK);
    announceDrawing();
    highlightCorrectMode();
}

void kyCanvas_panel::toggleTextMode()
{
    chooseTool(DrawingType::Textfield);
}

void kyCanvas_panel::toggleDrawMode()
{
    chooseFreehand(false);
}

void kyCanvas_panel::toggleEraseMode()
{
    chooseFreehand(true);
}

void kyCanvas_panel::chooseFreehand(bool eraser)
{
    colourPicker()->setThicknessSlider(style_.lineThickness);
    // Pencil and eraser share the FreeDraw mode, so going from one to the other keeps the brush
    // and changes just its eraser flag.
    if (canvas_->drawMode() != DrawingType::FreeDraw) {
        canvas_->changeMode(DrawingType::FreeDraw);
        canvas_->setBrush(kyCanvas_Brush::create({.thickness = style_.lineThickness,
                                                  .colour = style_.outlineColour,
                                                  .alpha = style_.brushAlpha,
                                                  .drawingType = DrawingType::FreeDraw}));
        announceDrawing();
    }
    // Must precede highlightCorrectMode, where frameCurrentTool reads the flag to decide which of
    // the two buttons to frame.
    canvas_->brush()->setEraserActive(eraser);
    canvas_->hideEditor();
    highlightCorrectMode();
}

/// Has the canvas keep the present object selected at the coming release.
void kyCanvas_panel::aboutToToggleSelectorMode()
{
    canvas_->setChangingInstantSetting(true);
}

void kyCanvas_panel::toggleSelectorMode()
{
    canvas_->changeMode(DrawingType::NoCursor);
    highlightCorrectMode();
}

void kyCanvas_panel::switchToSelectorMode()
{
    canvas_->changeMode(DrawingType::NoCursor, false);
    canvas_->hideEditor();
    highlightCorrectMode();
    // Comes last, because highlightCorrectMode has just run the docking again and a folded panel
    // must end up without buttons.
    if (!panelOpen_)
        hideAllButtons();
}

void kyCanvas_panel::announceDrawing()
{
    kyEvent::fire(this, kyEvent::CANVAS_OBJECT_SELECTED, this, kyState::Drawing);
}

void kyCanvas_panel::highlightCorrectMode()
{
    hideSelectorButtons();
    frameCurrentTool();
    // With 1 remembered for texts and 0.5 for shapes, choosing the text tool sets 1, and going
    // back to a rectangle brings 0.5 again.
    style_.currentFillAlpha =
        canvas_->drawMode() == DrawingType::Textfield ? style_.textfieldAlpha : style_.defaultAlpha;
    canvas_->brush()->setFillAlpha(style_.currentFillAlpha);
    fillColourPicker()->setSlider(style_.currentFillAlpha * PickerButton::OPAQUE);
    chooseSideToStickOn(previousSideStuck_);
}

void kyCanvas_panel::frameCurrentTool()
{
    const DrawingType mode = canvas_->drawMode();
    // The cursor button is the fallback for a mode that has no group and is neither text nor
    // freehand.
    Ref<kyButtonSimple> current = controls_->cursorButtonPanel;
    if (ToolGroup* group = controls_->findGroup(mode)) {
        // The tool takes over the slot and is remembered as the group's last button. Its siblings
        // are hidden in the loop, as they share that slot; other groups keep the tool they show.
        current = group->lastButton = controls_->findTool(mode)->slotVersion;
        for (const GroupTool& tool : group->tools)
            tool.slotVersion->setVisible(tool.slotVersion == current && isAnnotationOn() && panelOpen_);
    } else if (mode == DrawingType::Textfield) {
        current = controls_->textButton;
    } else if (mode == DrawingType::FreeDraw) {
        current = canvas_->brush()->eraserActive() ? controls_->eraserButton : controls_->pencilButton;
    }

    for (const auto& control : controls_->allButtons) {
        // The list also holds controls that are not kyButtonSimple; the cast gives an empty
        // reference for those and they are passed over.
        if (const auto button = as<kyButtonSimple>(control))
            button->showSurroundingShape(button == current);
    }
}

} // namespace velmora::older
