#pragma once

#include "annotation/ui/canvas/DockMargins.h"
#include "annotation/ui/drawings/DrawingType.h"
#include "platform/display/Sprite.h"
#include "platform/time/Scheduler.h"

#include <string>
#include <vector>

namespace velmora {
class ImageLayerEvent;
class MouseEvent;
class TextField;
} // namespace velmora

namespace velmora::older {

class CanvasMultiSelector;
class CanvasPictureLayer;
class LayerCopier;
class kyCanvas_Brush;
class kyCanvas_Editor;
class kyCanvas_InteractionInstance;
class kyCanvas_Keyboard;
class kyCanvas_Layer;
class kyCanvas_TouchEventManager;
class kyCanvas_panel;
class kyCanvas_textField;

/// The drawing surface of the annotation layer. In a drawing mode it turns each gesture into an annotation object; in
/// selector mode its objects are selected, moved, copied and deleted. Dispatches `kyEvent::CANVAS_START_DRAW` and
/// `CANVAS_END_DRAW`, and has the panel dispatch the tint and selection events.
class kyCanvas : public Sprite {
    REFLECTED(kyCanvas, Sprite)

public:
    using Layers = std::vector<Ref<kyCanvas_Layer>>;
    using PointerHandler = Callback<MouseEvent&>;

    static constexpr Colour defaultTextColour = 0x000000;
    static constexpr Colour defaultNumberlineTextColour = 0x000000;

    /// Empty until a canvas has reached the stage.
    static Ref<kyCanvas> instanceOf();

    static int inchesToPixels(double inches);
    static double diagonalScreensize();
    static int getCorrectEraserSize();

    void construct() override;

    // Parts and partners.

    Ref<kyCanvas_panel> thePanel() const { return thePanel_; }
    void setThePanel(const Ref<kyCanvas_panel>& panel) { thePanel_ = panel; }
    Ref<kyCanvas_Editor> editor() const { return editor_; }
    Ref<kyCanvas_textField> canvasTextField() const { return canvasTextField_; }
    Ref<kyCanvas_Keyboard> canvasKeyboard() const { return canvasKeyboard_; }
    Ref<Sprite> bottomContainer() const { return bottomContainer_; }
    Ref<Sprite> topContainer() const { return topContainer_; }
    Ref<Sprite> eraserCircle() const { return eraserCircle_; }
    Ref<Sprite> tintLayer() const { return tintLayer_; }
    Ref<Sprite> highlightBorder() const { return highlightBorder_; }
    Ref<kyCanvas_Brush> brush() const { return brush_; }
    void setBrush(const Ref<kyCanvas_Brush>& brush) { brush_ = brush; }

    /// The picture layer and the selector are observed, not held.
    Ref<CanvasPictureLayer> importedImageLayer() const { return importedImageLayer_; }
    void setImportedImageLayer(const Ref<CanvasPictureLayer>& pictures);
    Ref<CanvasMultiSelector> multiSelector() const { return multiSelector_; }
    void setMultiSelector(const Ref<CanvasMultiSelector>& selector) { multiSelector_ = selector; }
    bool toolHasRecycleBin() const { return toolHasRecycleBin_; }
    void setToolHasRecycleBin(bool has) { toolHasRecycleBin_ = has; }
    /// The picture that was selected when the trash button last lit up.
    void setPreviouslySelectedImage(const Ref<DisplayObject>& picture) { previouslySelectedImage_ = picture; }

    // Mode and state.

    DrawingType drawMode() const { return mode_; }
    bool inSelectorMode() const { return mode_ == DrawingType::NoCursor; }
    /// First ends a running gesture as a release would. With `setEditorToLatest`, selector mode soon selects the object
    /// touched last.
    void changeMode(DrawingType newMode, bool setEditorToLatest = true);
    bool canvasEnabled() const { return canvasEnabled_; }
    void setCanvasEnabled(bool enabled);

    /// Whether an object is open: during a gesture, and between the strokes of the pen.
    bool isDrawing() const { return drawing_; }
    bool dragging() const { return dragging_; }
    void setDragging(bool dragging) { dragging_ = dragging; }
    /// While an editor handle is dragged. The panel's buttons are deaf meanwhile.
    bool resizing() const { return resizing_; }
    void setResizing(bool resizing);
    void setResizingMoveFuntion(PointerHandler handler) { resizingMoveFuntion_ = std::move(handler); }
    void setResizingEndFuntion(PointerHandler handler) { resizingEndFuntion_ = std::move(handler); }
    bool textEditing() const { return textEditing_; }
    void setTextEditing(bool editing) { textEditing_ = editing; }
    /// Makes the next release select the current object again, where it would deselect.
    bool changingInstantSetting() const { return changingInstantSetting_; }
    void setChangingInstantSetting(bool changing) { changingInstantSetting_ = changing; }
    /// Each of these two makes the canvas pass over the next release.
    bool ignoreCompletely() const { return ignoreCompletely_; }
    void setIgnoreCompletely(bool ignore) { ignoreCompletely_ = ignore; }
    void setClickingOnNumberlineLabel(bool clicking) { clickingOnNumberlineLabel_ = clicking; }
    bool allowKeyboard() const { return allowKeyboard_; }
    void setAllowKeyboard(bool allow) { allowKeyboard_ = allow; }
    bool currentlyImageResizing() const { return currentlyImageResizing_; }
    /// Whether the editor showed when the present press began.
    void setEditorWasVisible(bool visible) { editorWasVisible_ = visible; }

    // The objects.

    /// The object being drawn, or else the one last made, copied, moved or selected.
    Ref<kyCanvas_Layer> layer() const { return layer_; }
    void setLayer(const Ref<kyCanvas_Layer>& layer) { layer_ = layer; }
    /// Every object, in order of creation.
    const Layers& drawingLayerArray() const { return layers_; }
    /// Filled shapes lie below everything else.
    Ref<Sprite> containerFor(DrawingType type) const;
    /// Makes an empty object the current one, on top of the container of its type.
    Ref<kyCanvas_Layer> addNewLayer(DrawingType type);
    void addLayerToArray(const Ref<kyCanvas_Layer>& layer);
    /// The objects that show something, lowest first.
    Layers allValidLayers() const;
    /// The freehand objects with content.
    Layers allDrawingLayers() const;
    bool anyValidLayersOutThere() const;
    void redrawAllVisibleLayers();

    /// On the stage; far beyond the opposite side when nothing is drawn.
    double rightMost() const;
    double bottomMost() const;
    double leftMost() const;
    double topMost() const;

    /// The unit of default sizes and copy steps, in canvas units.
    int copyDistance() const;
    DockMargins dockMargins() const;

    // Drawing.

    void startMode();
    void drawInteraction(const kyCanvas_InteractionInstance& gesture);
    void finalizeInteraction();
    /// Hands the canvas a release that something above it has caught.
    void finishDrawing(MouseEvent& event);
    void startDrawingOnExistingFreeDrawLayer(const Ref<kyCanvas_Layer>& layer);
    void enableDrawingListeners();
    void disableDrawingListeners();
    /// Waits while a pop-up of the editor is open.
    void enableTouchEvents();
    void disableTouchEvents() { disableDrawingListeners(); }

    // Selecting and moving.

    void hideEditor();
    void setEditorToLatestCreation();
    void deselectAllFor(Milliseconds period = Milliseconds{500});
    void setupShapeListeners();
    void removeShapeListeners();
    /// Lets the object be pressed, and listens to the stage, whatever the mode.
    void makePressable(const Ref<kyCanvas_Layer>& layer);
    void startMove(MouseEvent& event);
    void endMove();
    void onStageClick(MouseEvent& event);
    void onStageMove(MouseEvent& event);
    /// The layer that carries the current object: its rotation layer or its drawing layer.
    Ref<Sprite> getCorrectMovingLayer() const;
    void wholeAppShieldUp();
    void wholeAppShieldDown();

    // Copying and deleting.

    void copyLayer(const Ref<kyCanvas_Layer>& source);
    /// Has the next copy start a fresh row.
    void setHorizontalStepSize();
    /// True when an object was deleted, and also while the keyboard is off in selector mode.
    bool deleteSelected();
    bool removeThisLayer(const Ref<kyCanvas_Layer>& layer);
    /// The delete action: a picture, else the workspace selection, else the selected object, else (if confirmed) all.
    void clearCanvas();
    void alertHandler(const std::string& answer);
    void clearEverything(bool changeToPencil = true);

    // Text entry.

    Ref<TextField> currentTextField() const;
    Ref<kyCanvas_Layer> lastTextFieldLayerModified() const { return lastTextFieldLayerModified_; }
    void setLastTextFieldLayerModified(const Ref<kyCanvas_Layer>& layer) { lastTextFieldLayerModified_ = layer; }
    /// Does nothing unless text is being edited.
    void stopTextFieldInput(bool checkSnugUp = true);
    void checkForTextFieldSnugUp();
    void updateTextFieldDimensionValues();
    /// Whether the pointer is in the current text object's inner box.
    bool textFieldHitTestCheck() const;
    /// Has the text edited last selected again in a moment, unless something else happens first.
    void scheduleTextReselection();

    // Tint and border.

    void reactToResize();
    void redrawHighlightBorder();
    void adjustTintLayerScaleAndPosition(double scale);
    void restickThePanelNow();

private:
    void initEditor();
    void createEraserCircle();
    void setUpOnStage();

    void endRunningGesture();
    void leavePen();
    void finishFreehandLayer();
    void enterSelectorMode(bool setEditorToLatest);
    void openLayer();
    void beginStroke();
    void followWithEraser(Point point);
    void setTriangleCorners(Point apex, Point latest);
    void commitShape();
    void dispatchEndDraw();

    void listenToStage();
    bool passPressToTextEntry();
    void pickUp(const Ref<kyCanvas_Layer>& layer);
    void sendLayerToBottom();
    void stopMoving();
    void endOperation(MouseEvent& event);
    void deselectOnRelease();
    void endTextPress();
    void editCurrentText();
    void blockTouch(MouseEvent& event);
    void setEditorToLastTextfieldTouched();

    void imageStartDragHandler(const ImageLayerEvent& event);
    void imageStopDragHandler();
    void checkForRecycleOverlap();
    bool pointerIsOnTrash() const;

    bool deleteSelectedPicture();
    bool hasSomethingToDelete() const;
    void offerToDeleteAll();
    void clearOperationFlags();

    void drawTintLayer();
    void drawBorder(double thickness);
    void applyTintRule();
    void checkForTintDispatch(bool shown);

    Weak<kyCanvas_panel> thePanel_;
    Weak<CanvasPictureLayer> importedImageLayer_;
    Weak<CanvasMultiSelector> multiSelector_;
    Weak<DisplayObject> previouslySelectedImage_;

    Ref<kyCanvas_Editor> editor_;
    Ref<kyCanvas_textField> canvasTextField_;
    Ref<kyCanvas_Keyboard> canvasKeyboard_;
    Ref<kyCanvas_TouchEventManager> sampler_;
    Ref<LayerCopier> copier_;
    Ref<kyCanvas_Brush> brush_;
    Ref<Sprite> bottomContainer_;
    Ref<Sprite> topContainer_;
    Ref<Sprite> eraserCircle_;
    Ref<Sprite> tintLayer_;
    Ref<Sprite> highlightBorder_;
    Ref<Sprite> wholeAppShield_;
    Point canvasSize_{1, 1};

    Layers layers_;
    Ref<kyCanvas_Layer> layer_;
    Weak<kyCanvas_Layer> lastTextFieldLayerModified_;
    Weak<kyCanvas_Layer> watchedForSecondPress_;
    /// The freehand drawing made, or taken up to draw more, since the pencil was chosen: the one drawing that the
    /// trash takes without asking because it is the current one. Any other goes only after the delete-all question.
    Weak<kyCanvas_Layer> penDrawing_;

    DrawingType mode_ = DrawingType::FreeDraw;
    PointerHandler resizingMoveFuntion_;
    PointerHandler resizingEndFuntion_;
    bool canvasEnabled_ = true;
    bool drawing_ = false;
    bool freeDrawing_ = false;
    bool dragging_ = false;
    bool moving_ = false;
    bool resizing_ = false;
    bool textEditing_ = false;
    bool changingInstantSetting_ = false;
    bool ignoreCompletely_ = false;
    bool clickingOnNumberlineLabel_ = false;
    bool allowKeyboard_ = true;
    bool editorWasVisible_ = false;
    bool currentlyImageResizing_ = false;
    bool toolHasRecycleBin_ = false;

    DelayedCall pickerCheckTimeout_;
    DelayedCall latestCreationTimeout_;
    DelayedCall reStickToSideTimeout_;
    DelayedCall textFieldTouchTimeout_;
};

} // namespace velmora::older
