/*
 * Joins the drawing canvas to a dockable tool bar and carries calls for zooming, moving, saving
 * and clearing through to the canvas, its editor and its history. Construction makes the canvas,
 * the history and three overlay sprites; the bar, pickers, shield and question are made in
 * startUp, once the canvas reaches the stage, and methods that use them must wait for that.
 * Docking runs through the button actions object, which places the bar and calls rescalePanel
 * back, and that ends by placing the buttons, the shield and the overlays. Strokes disable the
 * controls while they last.
 */
#include "annotation/ui/panel/kyCanvas_panel.h"

#include "annotation/ui/brushes/kyCanvas_Brush.h"
#include "annotation/ui/canvas/kyCanvas.h"
#include "annotation/ui/drawings/kyCanvas_History.h"
#include "annotation/ui/editor/kyCanvas_Editor.h"
#include "annotation/ui/panel/ToolControls.h"
#include "annotation/ui/panel/ToolPanel.h"
#include "annotation/ui/panel/kyCanvas_AlertBox.h"
#include "annotation/ui/panel/kyCanvas_panelButtonActions.h"
#include "core/display/DisplayObject1.h"
#include "core/older/events/kyEvent.h"
#include "core/older/mobile/SystemUtil.h"
#include "core/ui/buttons/CloseButton1.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/events/SliderEvent.h"
#include "platform/object/RunState.h"

namespace velmora::older {

namespace {

// Unscaled, like SLOT_SIZE; rescalePanel multiplies it by the bar's scale before the buttons are
// spaced.
constexpr double GAP = kyCanvas_panelButtonActions::ORIGINAL_SPACE_BETWEEN_BUTTONS;
constexpr Milliseconds FIRST_CLEARING = 100ms;
constexpr double LARGE_SCREEN_DIAGONAL = 12;
constexpr double SLOT_INCHES = 0.5;
constexpr double DESKTOP_ENLARGEMENT = 1.5;
constexpr double LARGEST_SHARE_OF_SCREEN = 0.8;
constexpr double SMALLEST_SCALE = 0.6;
constexpr double LONGEST_BAR_INCHES = 6;
/// Kept free at each end of a bar that a window shorter than the bar along its side shrinks.
constexpr double WINDOW_END_GAP = 5;

/// The tool panel of the run, once it is made.
struct TheLayer {
    Weak<kyCanvas_panel> instance;
};

bool isLargeScreen()
{
    return SystemUtil::diagonalScreensize() >= LARGE_SCREEN_DIAGONAL;
}

int highlightThicknessForScreen()
{
    return SystemUtil::inchesToPixels(isLargeScreen() ? 0.4 : 0.1);
}

/// The scale of a bar of that length. It follows the screen, not the window.
double panelScaleForScreen(double length)
{
    const Ref<Stage> stage = Stage::current();
    const bool desktop = !SystemUtil::isAndroid() && !SystemUtil::isIOS();
    // One slot is to measure half an inch, or 0.75 inch on a desktop, whatever the pixel density.
    const double wanted =
        SystemUtil::inchesToPixels(SLOT_INCHES) / DrawnControl::SLOT_SIZE * (desktop ? DESKTOP_ENLARGEMENT : 1);
    // Uses the shorter side of the screen, so one result holds for lying and standing bars alike.
    const double fitting = LARGEST_SHARE_OF_SCREEN * min(stage->fullScreenWidth(), stage->fullScreenHeight()) / length;
    // The floor is applied last and beats the fit: a wanted 1.2 and a fitting 0.5 give 0.6.
    const double scale = max(SMALLEST_SCALE, min(wanted, fitting));
    // This limit comes after the floor, so on a large screen a long bar can still go below 0.6.
    return isLargeScreen() ? min(scale, SystemUtil::inchesToPixels(LONGEST_BAR_INCHES) / length) : scale;
}

/// The scale of a bar of that length docked at that side: the screen's, unless the window is too short for it there,
/// as a window snapped to half a small screen is too narrow for a bar across it.
double panelScaleFor(double length, DockSide side)
{
    const Ref<Stage> stage = Stage::current();
    const double room = (isLying(side) ? stage->stageWidth() : stage->stageHeight()) - 2 * WINDOW_END_GAP;
    // No floor here: a bar 700 long in a window 500 wide has 490 of room and gets at most 0.7.
    return min(panelScaleForScreen(length), room / length);
}

void setScale(DisplayObject& object, double scale)
{
    object.setScaleX(scale);
    object.setScaleY(scale);
}

// Moves the object into the container of `below` if it is elsewhere, then restacks it. `below`
// must have a parent.
void putDirectlyAbove(const Ref<DisplayObject>& object, const Ref<DisplayObject>& below)
{
    const Ref<DisplayObjectContainer> container = below->parent();
    if (object->parent() != container)
        container->addChild(object);
    const int belowIndex = container->getChildIndex(below);
    // Taking out an object that lies lower shifts `below` down by one. From 1 with `below` at 4
    // the object goes to 4, as `below` drops to 3; from 6 it goes to 5.
    container->setChildIndex(object, container->getChildIndex(object) < belowIndex ? belowIndex : belowIndex + 1);
}

} // namespace

DESCRIBE(kyCanvas_panel)
{
    // Writing this property goes through scaleAnnotationLayer, so a bad zoom is dropped here too.
    info.property("scaleMultiplier", &kyCanvas_panel::scaleMultiplier, &kyCanvas_panel::setScaleMultiplier);
    info.property("toolTarget", &kyCanvas_panel::toolTarget, &kyCanvas_panel::setToolTarget);
}

Ref<kyCanvas_panel> kyCanvas_panel::instanceOf()
{
    return runState<TheLayer>().instance;
}

kyCanvas_panel::kyCanvas_panel(double, double, Colour backgroundColour) : backgroundColour_(backgroundColour) {}

void kyCanvas_panel::construct()
{
    Super::construct();
    editorResizerLayer_ = make<Sprite>();
    editorControlsLayer_ = make<Sprite>();
    panelColourPickerLayer_ = make<Sprite>();
    canvas_ = make<kyCanvas>();
    canvas_->setThePanel(this);
    addChild(canvas_);
    // The panel has no parent while it is being constructed, so adding the canvas just above
    // cannot have fired this event already.
    canvas_->addEventListener(Event::ADDED_TO_STAGE, this, &kyCanvas_panel::startUp);
    canvasHistory_ = make<kyCanvas_History>(canvas_);
}

// Needs the controls that createButtons makes, as do the two picker accessors below.
Ref<kyButtonSimple> kyCanvas_panel::trashButton() const
{
    return controls_->trashButton;
}

Ref<OutlinePickerButton> kyCanvas_panel::colourPicker() const
{
    return controls_->colourPicker;
}

Ref<FillPickerButton> kyCanvas_panel::fillColourPicker() const
{
    return controls_->fillColourPicker;
}

// Start-up.

void kyCanvas_panel::startUp()
{
    runState<TheLayer>().instance = this;
    // The controls are built once; leaving the stage and coming back must not build a second set.
    canvas_->removeEventListener(Event::ADDED_TO_STAGE, this, &kyCanvas_panel::startUp);

    createCloseButton();
    createButtons();
    createShield();
    createAlertBox();
    makeButtonsListen();
    createFirstBrush();
    canvas_->addEventListener(kyEvent::CANVAS_START_DRAW, this, &kyCanvas_panel::disableAllButtons);
    canvas_->addEventListener(kyEvent::CANVAS_END_DRAW, this, &kyCanvas_panel::enableAllButtons);

    // Needs the close button and the controls, since docking ends in rescalePanel, which sizes
    // both.
    chooseSideToStickOn(DockSide::Bottom);
    toggleCanvas(false);
    delayedCall(FIRST_CLEARING, this, [this] { clearEverything(); });
    scaleAnnotationLayer(1);
    // Read after scaleAnnotationLayer, which has just set the default thicknesses again.
    colourPicker()->setThicknessSlider(style_.brushThickness);
}

void kyCanvas_panel::createCloseButton()
{
    panelCloseButton_ =
        velmora::DisplayObject1::create<CloseButton1>(this, {{"outlineColour", HIGHLIGHT_COLOUR}, {"visible", false}});
    panelCloseButton_->addEventListener(MouseEvent::CLICK, this, [this] { toggleCanvas(false); });
}

void kyCanvas_panel::createButtons()
{
    controls_ = make<ToolControls>(this, backgroundColour_);
    highlightThickness_ = highlightThicknessForScreen();
    const double slots = static_cast<double>(controls_->panelButtons.size());
    // The first size is the thickness of the bar and the second its length, both unscaled. There
    // is a gap before the first slot and one after each, so 8 slots have 9 gaps.
    panel_ = make<ToolPanel>(DrawnControl::SLOT_SIZE + 2 * GAP, GAP + slots * (DrawnControl::SLOT_SIZE + GAP),
                             highlightThickness_, highlightAlpha_);
    addChild(panel_);
    buttonActions_ = make<kyCanvas_panelButtonActions>(this);
    panel_->miniPanel()->addEventListener(MouseEvent::MOUSE_DOWN, buttonActions_,
                                          &kyCanvas_panelButtonActions::showHidePanel);

    controls_->cursorButtonPanel->addEventListener(MouseEvent::MOUSE_DOWN, this,
                                                   &kyCanvas_panel::aboutToToggleSelectorMode);
    controls_->cursorButtonPanel->addEventListener(MouseEvent::MOUSE_UP, this, &kyCanvas_panel::toggleSelectorMode);
    trashButton()->addEventListener(MouseEvent::MOUSE_DOWN, this, &kyCanvas_panel::scaleUpTrashButton);
    trashButton()->addEventListener(MouseEvent::MOUSE_OVER, this, &kyCanvas_panel::scaleUpTrashButton);
    trashButton()->addEventListener(MouseEvent::MOUSE_OUT, this, &kyCanvas_panel::scaleDownTrashButton);

    const Ref<kyPickerSimple> outline = colourPicker()->myPicker();
    const Ref<kyPickerSimple> fill = fillColourPicker()->myPicker();
    outline->addEventListener(kyEvent::PICKER_PANEL_CHANGE, this, &kyCanvas_panel::changeDrawingColour);
    fill->addEventListener(kyEvent::PICKER_PANEL_CHANGE, this, &kyCanvas_panel::changeFillColour);
    for (const auto& picker : {outline, fill})
        picker->addEventListener(kyEvent::PICKER_PANEL_LOST_FOCUS, this, &kyCanvas_panel::listeningForPanelClose);
    fillColourPicker()->mySlider()->addEventListener(SliderEvent::THUMB_DRAG, this, &kyCanvas_panel::changeFillAlpha);
}

void kyCanvas_panel::createAlertBox()
{
    // The answer goes to the canvas and not to this panel. The handler is given the chosen label
    // itself, so check it before rewording "Yes" or "No".
    alertBox_ = make<kyCanvas_AlertBox>("Are you sure you want to delete all annotation?",
                                        std::vector<std::string>{"Yes", "No"},
                                        kyCanvas_AlertBox::Answer{canvas_, &kyCanvas::alertHandler});
    addChild(alertBox_);
}

void kyCanvas_panel::createFirstBrush()
{
    // Comes first because the brush below takes its thickness from the style. The colours are read
    // from the pickers, so that the first stroke matches what they show.
    setDefaultThicknesses();
    style_.outlineColour = colourPicker()->myPicker()->getCurrentValue();
    style_.fillColour = fillColourPicker()->myPicker()->getCurrentValue();
    canvas_->changeMode(DrawingType::FreeDraw);
    canvas_->setBrush(kyCanvas_Brush::create({.thickness = static_cast<double>(style_.brushThickness),
                                              .colour = style_.outlineColour,
                                              .drawingType = DrawingType::FreeDraw,
                                              .fillColour = style_.fillColour,
                                              .fillAlpha = style_.currentFillAlpha}));
}

// Stacks, from the bottom: editor, resizer layer, controls layer, colour picker layer. Each step
// builds on the one before, so their order matters. Until the editor has a parent there is nothing
// to stack against.
void kyCanvas_panel::orderLayers()
{
    const Ref<kyCanvas_Editor> editor = canvas_->editor();
    if (!editor->parent())
        return;
    // An editor parented elsewhere keeps its place there, and the overlays follow it into that
    // container.
    if (editor->parent().get() == this)
        putDirectlyAbove(editor, canvas_);
    putDirectlyAbove(editorResizerLayer_, editor);
    putDirectlyAbove(editorControlsLayer_, editorResizerLayer_);
    putDirectlyAbove(panelColourPickerLayer_, editorControlsLayer_);
}

// On and off.

void kyCanvas_panel::toggleCanvas(bool enablePanel)
{
    if (enablePanel) {
        makeCorrectPanelButtonsVisible();
        announceDrawing();
    } else {
        toggleSelectorMode();
        for (const auto& button : controls_->allButtons)
            button->setVisible(false);
    }
    // This visibility is the on/off state itself: isAnnotationOn reads it and no separate flag is
    // kept.
    panel_->setVisible(enablePanel);
    panelCloseButton_->setVisible(enablePanel);
    setMouseEnabled(enablePanel);
    canvas_->setMouseEnabled(enablePanel);
    canvas_->setCanvasEnabled(enablePanel);

    // Switching on also unfolds a folded bar. showHidePanel flips the state, so it must not be
    // called for a bar that is already open, or it would fold it.
    if (!enablePanel)
        placeShield();
    else if (panelOpen_)
        highlightCorrectMode();
    else
        buttonActions_->showHidePanel();
}

bool kyCanvas_panel::isAnnotationOn() const
{
    // Before startUp there is no bar, and the answer is false.
    return panel_ && panel_->visible();
}

// The drawings.

bool kyCanvas_panel::isAnnotationEmpty() const
{
    return !canvas_->anyValidLayersOutThere();
}

double kyCanvas_panel::rightMost() const
{
    return canvas_->rightMost();
}

double kyCanvas_panel::bottomMost() const
{
    return canvas_->bottomMost();
}

double kyCanvas_panel::leftMost() const
{
    return canvas_->leftMost();
}

double kyCanvas_panel::topMost() const
{
    return canvas_->topMost();
}

double kyCanvas_panel::annotationGlobalX() const
{
    return canvas_->localToGlobal({}).x;
}

double kyCanvas_panel::annotationGlobalY() const
{
    return canvas_->localToGlobal({}).y;
}

void kyCanvas_panel::moveAnnotationLayer(const Ref<DisplayObject>& targetLayer, double xPos, double yPos,
                                         bool fromGlobal)
{
    const Point point{xPos, yPos};
    // The point goes through stage coordinates into this panel's space, where the canvas lies.
    // With the target's parent at (100, 50), unscaled, (10, 20) becomes (110, 70) on the stage.
    // The target is not touched when fromGlobal is true; otherwise it needs a parent.
    const Point origin = globalToLocal(fromGlobal ? point : targetLayer->parent()->localToGlobal(point));
    canvas_->setX(origin.x);
    canvas_->setY(origin.y);
    canvas_->reactToResize();
}

void kyCanvas_panel::scaleAnnotationLayer(double newScale)
{
    // NaN passes a plain comparison with 0, hence the check for finiteness; a zoom of 0 would make
    // the inverse below infinite.
    if (!std::isfinite(newScale) || newScale <= 0) {
        trace("invalid newScale: ", newScale, " ignored keeping ", scaleMultiplier());
        return;
    }
    setScale(*canvas_, newScale);
    // Takes the inverse, 0.5 at a zoom of 2, so that the two scales multiply to 1.
    setScale(*canvas_->eraserCircle(), 1 / newScale);
    const Ref<kyCanvas_Editor> editor = canvas_->editor();
    editor->setCurrentScaleAdjustment(newScale);
    setDefaultThicknesses();
    if (editor->visible())
        editor->positionEditor();
    canvas_->reactToResize();
}

double kyCanvas_panel::scaleMultiplier() const
{
    // The editor holds the zoom that scaleAnnotationLayer last accepted; a rejected value leaves
    // it unchanged.
    return canvas_->editor()->currentScaleAdjustment();
}

List kyCanvas_panel::encodeAnnotationArray(double xMove, double yMove)
{
    return canvasHistory_->encodeAnnotationArray(xMove, yMove);
}

void kyCanvas_panel::createAnnotationsFromSave(const List& historyArray, double xOffset, double yOffset)
{
    canvasHistory_->createLayersFromHistory(historyArray, xOffset, yOffset);
}

void kyCanvas_panel::deselectAllFor(Milliseconds time)
{
    canvas_->deselectAllFor(time);
}

bool kyCanvas_panel::deleteSelected()
{
    return canvas_->deleteSelected();
}

void kyCanvas_panel::clearCanvasTrigger()
{
    scaleDownTrashButton();
    endTextEntry();
    // During an image resize nothing is deleted, though the trash has shrunk and text entry has
    // ended by then.
    if (!canvas_->currentlyImageResizing())
        canvas_->clearCanvas();
}

void kyCanvas_panel::clearEverything(bool toggleSelector)
{
    canvas_->clearEverything();
    resetPickers();
    if (!toggleSelector)
        return;
    // Replaces the pencil that resetPickers leaves chosen; the frame is then moved to match the
    // new mode.
    canvas_->changeMode(DrawingType::NoCursor, false);
    highlightCorrectMode();
}

void kyCanvas_panel::resetConfirmed()
{
    // Clearing comes first because it ends with a tool chosen, while switching off has to leave
    // the buttons hidden.
    clearEverything();
    toggleCanvas(false);
}

// The tool panel.

void kyCanvas_panel::chooseSideToStickOn(DockSide theSide)
{
    // Stored before docking starts, because barScale and rescalePanel both read it on the way.
    previousSideStuck_ = theSide;
    buttonActions_->chooseSideToStickOn(theSide);
    controls_->pencilButton->changeOrientation(theSide);
    controls_->eraserButton->changeOrientation(theSide);
}

void kyCanvas_panel::rescalePanel()
{
    highlightThickness_ = highlightThicknessForScreen();
    const double scale = barScale();
    panel_->setMyScale(scale);
    buttonActions_->setSpaceBetweenButtons(GAP * scale);
    for (const auto& button : controls_->allButtons) {
        button->scaleBy(scale);
        // A folded bar keeps its buttons flat across its thickness, as fold leaves them, so a
        // resize does not bring them back into view.
        if (panelOpen_)
            continue;
        if (isLying(previousSideStuck_))
            button->setScaleY(0);
        else
            button->setScaleX(0);
    }
    placeCloseButton(scale);
    // Placing comes last, as it steps along the bar by the button sizes and the gap set above.
    positionButtons();
}

double kyCanvas_panel::barScale() const
{
    // startHeight is the unscaled length, so repeated calls do not compound the scale.
    return panelScaleFor(panel_->startHeight(), previousSideStuck_);
}

void kyCanvas_panel::placeCloseButton(double panelScale)
{
    // Measured in the button's own space, where the scale set by an earlier call does not count.
    const double naturalWidth = panelCloseButton_->getBounds(panelCloseButton_).width;
    // Follows the bar but stays at least a quarter inch wide. With a bar scale of 0.6, a natural
    // width of 30 and 24 pixels to the quarter inch, 0.8 wins over 0.72.
    setScale(*panelCloseButton_, max(1.2 * panelScale, SystemUtil::inchesToPixels(0.25) / naturalWidth));
    // The width is read after scaling, so the button ends flush with the right edge.
    panelCloseButton_->setX(Stage::current()->stageWidth() - panelCloseButton_->width());
    panelCloseButton_->setY(0);
    addChild(panelCloseButton_);
}

void kyCanvas_panel::positionButtons()
{
    buttonActions_->positionButtons();
    placeShield();
    orderLayers();
}

// Called when the last tween of unfold ends.
void kyCanvas_panel::finishOpening()
{
    panelMoving_ = false;
    // positionButtons does nothing while the toggle lock holds, so the lock is lifted before
    // highlightCorrectMode docks the bar again.
    buttonActions_->allowToggling();
    makeButtonsListen();
    highlightCorrectMode();
}

// Called when the bar has finished folding. The buttons stay deaf until finishOpening makes them
// listen again.
void kyCanvas_panel::hideAllButtons()
{
    makeButtonsDeaf();
    for (const auto& button : controls_->allButtons)
        button->setVisible(false);
    kyEvent::fire(this, kyEvent::CANVAS_HIDE_TOOLS, this, kyState::None);
}

void kyCanvas_panel::makeCorrectPanelButtonsVisible()
{
    for (const auto& slot : controls_->panelButtons)
        slot->setVisible(true);
    // Must follow the loop above, which shows the plain slots too: a group's slot gives way to the
    // version of the tool last used from it.
    for (const ToolGroup* group : controls_->groups()) {
        group->slot()->setVisible(false);
        group->lastButton->setVisible(true);
    }
}

void kyCanvas_panel::hideColourPickerPanels()
{
    fillColourPicker()->myPicker()->panel()->setVisible(false);
    colourPicker()->myPicker()->panel()->setVisible(false);
}

void kyCanvas_panel::disableAllButtons()
{
    setButtonsEnabled(false);
}

void kyCanvas_panel::enableAllButtons()
{
    setButtonsEnabled(true);
}

void kyCanvas_panel::setButtonsEnabled(bool enabled)
{
    for (const auto& button : controls_->allButtons)
        button->setMouseEnabled(enabled);
    // Switching off a picker itself does not reach the parts inside it, so its children are
    // switched as well.
    colourPicker()->setMouseChildren(enabled);
    fillColourPicker()->setMouseChildren(enabled);
    panel_->setMouseEnabled(enabled);
    panel_->setMouseChildren(enabled);
}

} // namespace velmora::older
