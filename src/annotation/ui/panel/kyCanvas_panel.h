#pragma once

#include "annotation/ui/panel/AnnotationStyle.h"
#include "annotation/ui/panel/DockSide.h"
#include "platform/display/Sprite.h"
#include "platform/time/Scheduler.h"

namespace velmora {
class CloseButton1;
class MouseEvent;
class SliderEvent;
} // namespace velmora

namespace velmora::older {

class FillPickerButton;
class OutlinePickerButton;
class PickerButton;
class ToolPanel;
class kyButtonSimple;
class kyCanvas;
class kyCanvas_AlertBox;
class kyCanvas_History;
class kyCanvas_panelButtonActions;
class kyEvent;
enum class DrawingType;
struct ToolControls;
struct ToolGroup;

/// The annotation layer: the canvas with its tool panel, and the one object through which the application works them.
///
/// It calls nothing above it. Its owner listens on it for the `kyEvent`s CANVAS_OBJECT_SELECTED and
/// CANVAS_TINT_LAYER_SHOW and _HIDE; it also dispatches CANVAS_SHOW_TOOLS and CANVAS_HIDE_TOOLS.
class kyCanvas_panel : public Sprite {
    REFLECTED(kyCanvas_panel, Sprite)

public:
    static constexpr Colour HIGHLIGHT_COLOUR = 0xFBD108;

    /// Empty until the layer first reaches the stage.
    static Ref<kyCanvas_panel> instanceOf();

    /// The canvas takes its size from the stage; the colour shows behind the pickers' swatches.
    explicit kyCanvas_panel(double canvasWidth = 100, double canvasHeight = 100, Colour backgroundColour = 0);
    void construct() override;

    Ref<Object> toolTarget() const { return toolTarget_; }
    void setToolTarget(const Ref<Object>& owner) { toolTarget_ = owner; }
    Ref<kyCanvas> canvas() const { return canvas_; }
    Ref<kyCanvas_History> canvasHistory() const { return canvasHistory_; }

    // The tool panel's parts are made when the layer reaches the stage.

    /// Visible exactly while annotation is on.
    Ref<ToolPanel> panel() const { return panel_; }
    Ref<kyCanvas_panelButtonActions> buttonActions() const { return buttonActions_; }
    Ref<ToolControls> controls() const { return controls_; }
    Ref<kyButtonSimple> trashButton() const;
    Ref<OutlinePickerButton> colourPicker() const;
    Ref<FillPickerButton> fillColourPicker() const;
    Ref<CloseButton1> panelCloseButton() const { return panelCloseButton_; }
    Ref<kyCanvas_AlertBox> alertBox() const { return alertBox_; }

    /// The overlays, which lie in this order directly above the selection editor and share the stage's coordinates.
    Ref<Sprite> editorResizerLayer() const { return editorResizerLayer_; }
    Ref<Sprite> editorControlsLayer() const { return editorControlsLayer_; }
    Ref<Sprite> panelColourPickerLayer() const { return panelColourPickerLayer_; }
    void orderLayers();

    // On and off.

    void toggleCanvas(bool enablePanel = true);
    bool isAnnotationOn() const;

    // The drawings.

    bool isAnnotationEmpty() const;
    /// The extent of the drawings on the stage; with none, a million pixels the wrong way.
    double rightMost() const;
    double bottomMost() const;
    double leftMost() const;
    double topMost() const;
    /// The canvas's origin on the stage.
    double annotationGlobalX() const;
    double annotationGlobalY() const;
    /// Puts the canvas's origin on a point of the space of the target's parent, or of the stage.
    void moveAnnotationLayer(const Ref<DisplayObject>& targetLayer, double xPos, double yPos, bool fromGlobal = false);
    /// Ignores a zoom that is not finite and above 0.
    void scaleAnnotationLayer(double newScale = 1);
    double scaleMultiplier() const;
    void setScaleMultiplier(double scale) { scaleAnnotationLayer(scale); }

    bool recordAnnotationInSave() const { return recordAnnotationInSave_; }
    void setRecordAnnotationInSave(bool record) { recordAnnotationInSave_ = record; }
    List encodeAnnotationArray(double xMove = 0, double yMove = 0);
    void createAnnotationsFromSave(const List& historyArray, double xOffset = 0, double yOffset = 0);

    void deselectAllFor(Milliseconds time = 200ms);
    bool deleteSelected();
    /// What the trash does: deletes whatever is selected, or else asks whether to delete everything.
    void clearCanvasTrigger();
    void clearEverything(bool toggleSelector = false);
    /// Clears everything and turns annotation off.
    void resetConfirmed();

    // The tool panel.

    void chooseSideToStickOn(DockSide theSide = DockSide::Left);
    DockSide previousSideStuck() const { return previousSideStuck_; }
    /// Whether the tools are expanded, and whether they are on their way there.
    bool panelOpen() const { return panelOpen_; }
    bool panelMoving() const { return panelMoving_; }
    int panelOffset() const { return panelOffset_; }
    void setPanelOffset(int offset) { panelOffset_ = offset; }
    int highlightThickness() const { return highlightThickness_; }
    double highlightAlpha() const { return highlightAlpha_; }

    void rescalePanel();
    /// The scale of the tool bar at the side it is docked to.
    double barScale() const;
    void positionButtons();
    void makeCorrectPanelButtonsVisible();
    /// Closes both fly-out rows.
    void hideSelectorButtons();
    void hideColourPickerPanels();
    void disableAllButtons();
    void enableAllButtons();

    // Tools.

    /// A line, shape or text tool, with a new brush in the kept style.
    void chooseTool(DrawingType type);
    void toggleDrawMode();
    void toggleEraseMode();
    void toggleSelectorMode();
    /// The select tool, without selecting the latest object.
    void switchToSelectorMode();
    /// Closes the rows, frames the tool in use and docks again.
    void highlightCorrectMode();

    // Styles.

    const AnnotationStyle& style() const { return style_; }
    double defaultTextSize() const { return style_.defaultTextSize; }
    void setDefaultThicknesses();
    void applyOutlineThickness(double theValue = 0);
    /// Dims and covers the pickers that do not apply to the tool or the selected object.
    void checkForPickerState();
    /// Returns to the first style and ends with the pencil chosen.
    void resetPickers();
    /// Show and hide the gold trash.
    void scaleUpTrashButton();
    void scaleDownTrashButton();

private:
    friend class kyCanvas_panelButtonActions;

    enum class Shielded { Nothing, FillPicker, BothPickers };

    void startUp();
    void createCloseButton();
    void createButtons();
    void createFirstBrush();
    void createAlertBox();
    void setButtonsEnabled(bool enabled);
    void placeCloseButton(double panelScale);
    void finishOpening();
    void hideAllButtons();

    void makeButtonsListen() { setButtonsListening(true); }
    void makeButtonsDeaf() { setButtonsListening(false); }
    void setButtonsListening(bool listening);
    void handleSlotRelease(const MouseEvent& event);
    void handleRowChoice(const MouseEvent& event);
    void toggleTextMode();
    void toggleRow(const ToolGroup& group);
    void onStageClick();
    void aboutToToggleSelectorMode();
    void chooseFreehand(bool eraser);
    void announceDrawing();
    void frameCurrentTool();

    void changeDrawingColour(const kyEvent& event);
    void changeFillColour(const kyEvent& event);
    bool followPopUp(const kyEvent& event, const Ref<PickerButton>& otherPicker);
    void listeningForPanelClose(const kyEvent& event);
    void setupClickListener();
    void adjustPickerPanelPositions();
    void changeOutlineThickness(const SliderEvent& event);
    void changeOutlineAlpha(const SliderEvent& event);
    void changeFillAlpha(const SliderEvent& event);
    void endTextEntry();
    DrawingType styledKind() const;
    void createShield();
    void placeShield();
    void blockPress(MouseEvent& event);
    void blockRelease(MouseEvent& event);

    Weak<Object> toolTarget_;
    Ref<kyCanvas> canvas_;
    Ref<kyCanvas_History> canvasHistory_;
    Ref<ToolPanel> panel_;
    Ref<ToolControls> controls_;
    Ref<kyCanvas_panelButtonActions> buttonActions_;
    Ref<CloseButton1> panelCloseButton_;
    Ref<kyCanvas_AlertBox> alertBox_;
    Ref<Sprite> editorResizerLayer_;
    Ref<Sprite> editorControlsLayer_;
    Ref<Sprite> panelColourPickerLayer_;
    Ref<Sprite> noTouchBackground_;

    AnnotationStyle style_;
    Colour backgroundColour_;
    DockSide previousSideStuck_ = DockSide::Bottom;
    Shielded shielded_ = Shielded::Nothing;
    int panelOffset_ = 0;
    int highlightThickness_ = 8;
    double highlightAlpha_ = 0.8;
    /// The releases still to come before an open row closes.
    int clickCounter_ = 0;
    bool pressedOnShield_ = false;
    bool panelOpen_ = true;
    bool panelMoving_ = false;
    bool recordAnnotationInSave_ = true;
};

} // namespace velmora::older
