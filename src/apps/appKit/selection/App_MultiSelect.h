#pragma once

#include "annotation/ui/canvas/CanvasMultiSelector.h"
#include "apps/appKit/selection/App_MultiSelectObjectsArray.h"
#include "apps/appKit/selection/SelectionRecords.h"

#include "platform/geom/Rectangle.h"

#include <optional>

namespace velmora {

class App;
class App_Event;
class App_MultiSelectBackground;
class App_MultiSelectCopyButton1;
class App_MultiSelectObjects;
class Button1;
class DisplayObjectContainer;
class DragEvent;
class DraggableInteractiveObject;
class GridRectangular1;
class MouseEvent;
class RotationWheel1;
class SelectionToolTips;
class Sprite;
class Sprite1;
class ThumbDialog1;
class ThumbReflecting1;

/// The selection of workspace elements, the parameters of everything done to it, and the controls that float beside
/// it. Presses on objects are handled by `appMultiSelectObjects`, the marquee by `multiSelectBackgroundLayer`.
class App_MultiSelect : public EventDispatcher, public older::CanvasMultiSelector {
    REFLECTED(App_MultiSelect, EventDispatcher)

public:
    using Elements = App_MultiSelectObjectsArray::Elements;
    using DisplayObjects = std::vector<Ref<DisplayObject>>;

    /// As a line of reflection: on whichever side has room.
    static constexpr double CHOOSE_LINE = -1;

    void construct() override;

    // Companions and layers.

    Ref<App> appTarget() const { return appTarget_; }
    /// Also starts new lists and takes the permissions from the settings.
    virtual void setAppTarget(const Ref<App>& app);
    Ref<App_MultiSelectBackground> multiSelectBackgroundLayer() const { return multiSelectBackgroundLayer_; }
    void setMultiSelectBackgroundLayer(const Ref<App_MultiSelectBackground>& value)
    {
        multiSelectBackgroundLayer_ = value;
    }
    Ref<App_MultiSelectObjects> appMultiSelectObjects() const { return appMultiSelectObjects_; }
    Ref<DisplayObjectContainer> multiSelectObjectLayer() const;
    /// Makes a new `appMultiSelectObjects` for the layer.
    void setMultiSelectObjectLayer(const Ref<DisplayObjectContainer>& layer);
    Ref<DisplayObjectContainer> multiSelectCopyLayer() const { return multiSelectCopyLayer_; }
    void setMultiSelectCopyLayer(const Ref<DisplayObjectContainer>& value) { multiSelectCopyLayer_ = value; }
    Ref<GridRectangular1> multiSelectGrid() const { return multiSelectGrid_; }
    void setMultiSelectGrid(const Ref<GridRectangular1>& value) { multiSelectGrid_ = value; }
    /// The marquee, a child of the object layer.
    Ref<Sprite> highlightRect() const { return highlightRect_; }

    // The selection.

    /// Replaced, not emptied, when the selection is cleared.
    Ref<App_MultiSelectObjectsArray> multiSelectObjectsArray() const { return multiSelectObjectsArray_; }
    void setMultiSelectObjectsArray(const Ref<App_MultiSelectObjectsArray>& value) { multiSelectObjectsArray_ = value; }
    /// An empty list of the class that the settings name.
    Ref<App_MultiSelectObjectsArray> newSelectionList() const;
    /// Every registered element.
    Ref<App_MultiSelectObjectsArray> allObjectsArray() const;
    SelectionGesture& gesture() { return gesture_; }
    bool currentObjectHasMoved() const { return gesture_.currentObjectHasMoved; }

    void setupArrays();
    void resetSelect();
    void enable();
    void disable();
    void turnOffMarqueeRectangleWhileGesturing();
    void turnOnMarqueeRectangleAfterGesturing();
    virtual void registerAllObjects(bool doSnap = true);
    virtual void registerObject(const Ref<DisplayObject>& object, bool registerAsSelected = false, bool doSnap = true,
                                bool doCountUpdate = true);
    virtual int countAllObjects() const;
    /// Whether there was anything to recycle.
    bool deleteSelected() override;
    void selectAll();
    /// Selects exactly what was not selected.
    void selectOmitted();
    void deselectAll(bool doHistory = false);
    virtual void matchSelected();
    /// Drops the selected objects that have left the object layer.
    void recheckObjectArray();
    /// Gives every element the press handler that suits its `multiSelected`.
    void establishProperSelectedListeners();
    void moveLeftHandler();
    void moveDownHandler();
    void moveRightHandler();
    void moveUpHandler();
    void setFocusOnSomething();
    /// Dispatches one of the selection's events on the root.
    void announce(EventType<App_Event> type) const;
    /// Records a step that changed only which elements are selected.
    void recordSelectionChange(const std::string& description, const Elements& changed) const;
    /// The stage less the move margins.
    Rectangle moveArea() const;
    Point stageSize() const;
    std::string toString() const override;

    // Highlights.

    /// Draws into `highlight`, or into a new container, and notes it in the element's `myHighlight`.
    virtual void drawHighlight(const Ref<App_Element>& element, const Ref<Sprite>& highlight = nullptr);
    /// Brings a highlight that lies outside its element back onto it.
    virtual void positionHighlight(const Ref<App_Element>&) {}
    void hideHighlightAroundObject(const Ref<App_Element>& element);
    void resizeHighlights();
    /// Runs `placing`, which draws or places highlights. A selection whose highlights stand on a layer of their own
    /// raises them there at the end in one reordering, in the order in which they were placed.
    virtual void placeHighlightsTogether(const std::function<void()>& placing) { placing(); }

    // Hooks of the gestures.

    virtual void restrictDraggingForObject(const Ref<DraggableInteractiveObject>& controller);
    virtual void multiSelectDragStartHandler(DragEvent& event);
    virtual void multiSelectDragMoveHandler(DragEvent& event);
    virtual void multiSelectDragEndHandler(DragEvent&) {}
    virtual void mouseEnableOtherAppPanels(bool enabled);
    virtual void checkOverlapAfterMultiSelectMoveOrCopy() {}
    virtual void preProcessCompleteMarqueeSelect(MouseEvent&) {}

    // The box round the selection, as last measured.

    /// Nothing when nothing is selected.
    std::optional<SelectionExtents> calculateCopyMarqueeExtrema();
    std::optional<SelectionExtents> calculateCopyMarqueeExtrema(const Elements& elements);
    double copyMarqueeMinX() const { return copyMarqueeMinX_; }
    double copyMarqueeMinY() const { return copyMarqueeMinY_; }
    double copyMarqueeMaxX() const { return copyMarqueeMaxX_; }
    double copyMarqueeMaxY() const { return copyMarqueeMaxY_; }
    Rectangle copyMarquee() const { return {copyMarqueeMinX_, copyMarqueeMinY_, marqueeWidth(), marqueeHeight()}; }
    double marqueeWidth() const { return copyMarqueeMaxX_ - copyMarqueeMinX_; }
    double marqueeHeight() const { return copyMarqueeMaxY_ - copyMarqueeMinY_; }
    double marqueeCentreX() const { return (copyMarqueeMaxX_ + copyMarqueeMinX_) / 2; }
    double marqueeCentreY() const { return (copyMarqueeMaxY_ + copyMarqueeMinY_) / 2; }
    Ref<DisplayObject> objectAtMinX() const { return objectAtMinX_; }
    Ref<DisplayObject> objectAtMaxX() const { return objectAtMaxX_; }
    Ref<DisplayObject> objectAtMinY() const { return objectAtMinY_; }
    Ref<DisplayObject> objectAtMaxY() const { return objectAtMaxY_; }
    Ref<DisplayObject> objectAtTopLeftCorner() const { return objectAtTopLeftCorner_; }
    /// The most room that a selection has needed since the last reset; documents keep it.
    double maximumMarqueeX() const { return maximumMarqueeX_; }
    void setMaximumMarqueeX(double value) { maximumMarqueeX_ = value; }
    double maximumMarqueeY() const { return maximumMarqueeY_; }
    void setMaximumMarqueeY(double value) { maximumMarqueeY_ = value; }
    /// The part of the object that stands for it in hit tests.
    Ref<DisplayObject> getMeTheActiveObject(const Ref<DisplayObject>& object) const;
    DisplayObjects getEffectiveMultiSelectObjectsArray(const Elements& elements) const;
    /// Whether it is of one of the `workspaceObjectTypes`, or any element while there are none.
    bool isWorkspaceObject(const Ref<DisplayObject>& object) const;

    // The floating controls. Those that the permissions leave out are empty.

    Ref<Sprite1> copyButtonContainer() const { return copyButtonContainer_; }
    Ref<App_MultiSelectCopyButton1> copyButton() const { return copyButton_; }
    Ref<RotationWheel1> rotationWheel() const { return rotationWheel_; }
    Ref<ThumbReflecting1> reflectionVerticalLeftButton() const { return reflectionVerticalLeftButton_; }
    Ref<ThumbReflecting1> reflectionVerticalRightButton() const { return reflectionVerticalRightButton_; }
    Ref<ThumbReflecting1> reflectionHorizontalUpButton() const { return reflectionHorizontalUpButton_; }
    Ref<ThumbReflecting1> reflectionHorizontalDownButton() const { return reflectionHorizontalDownButton_; }
    Ref<ThumbDialog1> compactCopyControlsDialogButton() const { return compactCopyControlsDialogButton_; }
    bool compactCopyControlsDialogAnimationInProgress() const { return compactCopyControlsDialogAnimationInProgress_; }
    void setCompactCopyControlsDialogAnimationInProgress(bool value)
    {
        compactCopyControlsDialogAnimationInProgress_ = value;
    }
    bool useCompactCopyControlsDialog() const { return useCompactCopyControlsDialog_; }
    void setUseCompactCopyControlsDialog(bool value) { useCompactCopyControlsDialog_ = value; }

    /// Builds or rebuilds all the controls; false without a copy layer.
    bool addCopyButtonToCopyButtonLayer(double buttonSize = NaN);
    /// Builds a button of the class that the settings name, then the other controls. Answers the size used.
    virtual double createCopyButton(double overrideButtonSize = NaN);
    void addCopyIconToButton(const Ref<Button1>& button) const;
    /// Measures the selection and places or hides the controls; nothing when they are not needed.
    virtual std::optional<SelectionExtents> showCopyButtonIfNeeded();
    virtual void placeRotationWheel();
    virtual void showRotationWheel(bool visible);
    void placeOtherCopyButtons(bool copyButtonAdjusted = false);
    void hideCopyButton(bool visible = false, bool includeCopyButton = true);
    void changeUseCompactCopyControlsDialog(bool use = true);
    void showCompactCopyControlsDialog(bool visible);
    /// Whether the permissions allow turning as many objects as are selected.
    bool canRotateSelection() const;
    void switchLanguage();

    // Reflecting and rotating. Angles are in radians.

    void reflectSelectedVerticalLeft() { reflectSelectedVertical(copyMarqueeMinX_); }
    void reflectSelectedVerticalRight() { reflectSelectedVertical(copyMarqueeMaxX_); }
    void reflectSelectedHorizontalUp() { reflectSelectedHorizontal(copyMarqueeMinY_); }
    void reflectSelectedHorizontalDown() { reflectSelectedHorizontal(copyMarqueeMaxY_); }
    /// Adds and selects the mirror image of the selection.
    virtual void reflectSelectedVertical(double verticalReflectionX = CHOOSE_LINE);
    virtual void reflectSelectedHorizontal(double horizontalReflectionY = CHOOSE_LINE);
    void handleWheelRotation(double angle, bool atEnd, bool doHistory = true);
    virtual void rotateSelected(double angle, bool atEnd);
    bool rotateInProgress() const { return rotateInProgress_; }
    void setRotateInProgress(bool value) { rotateInProgress_ = value; }

    // Switches.

    bool verbose() const { return verbose_; }
    void setVerbose(bool value) { verbose_ = value; }
    bool multiSelectEnabled() const { return multiSelectEnabled_; }
    void setMultiSelectEnabled(bool enabled);
    bool allowMultiSelectCopy() const { return allowMultiSelectCopy_; }
    /// The first time, builds the controls; stays off when that fails.
    void setAllowMultiSelectCopy(bool allow);
    bool makeObjectsDraggable() const { return makeObjectsDraggable_; }
    void setMakeObjectsDraggable(bool value) { makeObjectsDraggable_ = value; }
    bool restrictDragging() const { return restrictDragging_; }
    void setRestrictDragging(bool value) { restrictDragging_ = value; }
    bool snapToGrid() const { return snapToGrid_; }
    void setSnapToGrid(bool value) { snapToGrid_ = value; }
    bool snapCopies() const { return snapCopies_; }
    void setSnapCopies(bool value) { snapCopies_ = value; }
    bool snapToGridOnReflect() const { return snapToGridOnReflect_; }
    void setSnapToGridOnReflect(bool value) { snapToGridOnReflect_ = value; }
    bool snapOnKeyboardMove() const { return snapOnKeyboardMove_; }
    void setSnapOnKeyboardMove(bool value) { snapOnKeyboardMove_ = value; }
    /// Whether there is a grid and objects are to snap to it.
    bool isSnapping() const { return snapToGrid_ && multiSelectGrid_; }
    /// Leaves a group that sticks out of the grid or the margins where it is.
    bool ignoreExtremeIssues() const { return ignoreExtremeIssues_; }
    void setIgnoreExtremeIssues(bool value) { ignoreExtremeIssues_ = value; }
    bool allowRotationSingle() const { return allowRotationSingle_; }
    void setAllowRotationSingle(bool value) { allowRotationSingle_ = value; }
    bool allowRotationMultiple() const { return allowRotationMultiple_; }
    void setAllowRotationMultiple(bool value) { allowRotationMultiple_ = value; }
    bool allowReflectionVertical() const { return allowReflectionVertical_; }
    void setAllowReflectionVertical(bool value) { allowReflectionVertical_ = value; }
    bool allowReflectionHorizontal() const { return allowReflectionHorizontal_; }
    void setAllowReflectionHorizontal(bool value) { allowReflectionHorizontal_ = value; }
    bool allowCompactCopyControlsDialog() const { return allowCompactCopyControlsDialog_; }
    void setAllowCompactCopyControlsDialog(bool value) { allowCompactCopyControlsDialog_ = value; }
    const std::vector<const Class*>& workspaceObjectTypes() const { return workspaceObjectTypes_; }
    void setWorkspaceObjectTypes(const std::vector<const Class*>& types) { workspaceObjectTypes_ = types; }
    std::string objectActiveComponent() const { return objectActiveComponent_; }
    void setObjectActiveComponent(const std::string& value) { objectActiveComponent_ = value; }
    bool useActiveComponents() const { return useActiveComponents_; }
    void setUseActiveComponents(bool value) { useActiveComponents_ = value; }

    // Measures.

    double moveIncrement() const { return moveIncrement_; }
    void setMoveIncrement(double value) { moveIncrement_ = value; }
    double copyButtonHeightThreshold() const { return copyButtonHeightThreshold_; }
    void setCopyButtonHeightThreshold(double value) { copyButtonHeightThreshold_ = value; }
    double multiSelectCopyDistance() const { return multiSelectCopyDistance_; }
    void setMultiSelectCopyDistance(double value) { multiSelectCopyDistance_ = value; }
    double moveTopMargin() const { return moveTopMargin_; }
    double oldMoveTopMargin() const { return oldMoveTopMargin_; }
    void setMoveTopMargin(double margin);
    double moveLeftMargin() const { return moveLeftMargin_; }
    void setMoveLeftMargin(double value) { moveLeftMargin_ = value; }
    double moveRightMargin() const { return moveRightMargin_; }
    void setMoveRightMargin(double value) { moveRightMargin_ = value; }
    double moveBottomMargin() const { return moveBottomMargin_; }
    void setMoveBottomMargin(double value) { moveBottomMargin_ = value; }
    /// The part of a cell that the right and bottom move margins hold past the last whole cell of the grid: it comes
    /// from the window, not from the lesson, and is left out of the room a lesson is noted to need.
    void setPartCellsInMargins(double right, double bottom)
    {
        partCellRight_ = max(right, 0.0);
        partCellBottom_ = max(bottom, 0.0);
    }
    double highlightOffset() const { return highlightOffset_; }
    void setHighlightOffset(double value) { highlightOffset_ = value; }
    double highlightThickness() const { return highlightThickness_; }
    void setHighlightThickness(double value) { highlightThickness_ = value; }
    double highlightBoundsDifferential() const { return highlightBoundsDifferential_; }
    void setHighlightBoundsDifferential(double value) { highlightBoundsDifferential_ = value; }
    Colour marqueeColour() const { return marqueeColour_; }
    void setMarqueeColour(Colour value) { marqueeColour_ = value; }
    double imageScale() const { return imageScale_; }
    void setImageScale(double value) { imageScale_ = value; }
    const SandboxCoordinates& copySandboxCoordinates() const { return copySandboxCoordinates_; }
    /// Takes the sides that are set.
    void setSandboxCoordinates(const SandboxCoordinates& sides);

    // What drags, copies and keyboard moves, and the controls above and below the selection, keep off.

    DisplayObjects& avoidTheseObjectsArray() { return avoidTheseObjectsArray_; }
    void setAvoidTheseObjectsArray(const DisplayObjects& objects) { avoidTheseObjectsArray_ = objects; }
    DisplayObjects& avoidCopyingOntoTheseObjectsArray() { return avoidCopyingOnto_; }
    void setAvoidCopyingOntoTheseObjectsArray(const DisplayObjects& objects) { avoidCopyingOnto_ = objects; }
    DisplayObjects& avoidCopyButtonPlacementAtTopArray() { return avoidAtTop_; }
    void setAvoidCopyButtonPlacementAtTopArray(const DisplayObjects& objects) { avoidAtTop_ = objects; }
    DisplayObjects& avoidCopyButtonPlacementAtBottomArray() { return avoidAtBottom_; }
    void setAvoidCopyButtonPlacementAtBottomArray(const DisplayObjects& objects) { avoidAtBottom_ = objects; }

protected:
    /// Switches the pointer input of those panels that exist, and of their children.
    static void mouseEnablePanels(const std::vector<Ref<DisplayObjectContainer>>& panels, bool enabled);
    /// A tool's own correction of the placed copy button, before the controls are kept clear of the panels.
    virtual void moveCopyButtonOffToolPanels() {}

private:
    enum class Mirror { LeftRight, UpDown };

    void noteRoomNeeded();
    void reselectPicture(const Ref<DisplayObject>& picture) const;
    void removeControls();
    void createRotationWheel(double size);
    void createOtherCopyButtons();
    Ref<ThumbReflecting1> createReflectButton(const char* name, double iconRotation, void (App_MultiSelect::*action)());
    void createToolTips(double size);
    void openCompactControls();
    void placeFloatingControls(const SelectionExtents& extents);
    double copyButtonX(const SelectionExtents& extents, double rightLimit) const;
    void placeCopyButtonBelow(double y);
    void slideCopyButtonPastPanels(double fromX);
    void slideCopyButtonPast(const Ref<DisplayObject>& panel, double lastResortX);
    /// Draws the wheel smaller about its centre, which the selection turns round, until its knob lies inside the
    /// window and off the panels' buttons; a wheel that finds no such size keeps its own.
    void keepWheelKnobClear();
    bool controlsOverlap(const Ref<DisplayObject>& panel) const;
    bool upButtonCoversUndoOrRedo() const;
    /// Moves each shown control that sticks out of the window, or covers a button of a panel, by the least
    /// that clears it.
    void keepControlsClear();
    /// What a moved control keeps off as well: the selection with its highlights, and the wheel.
    std::vector<Rectangle> boxesTheControlsStandRound() const;
    void reflectSelected(Mirror mirror, double line);
    double chooseReflectionLine(Mirror mirror) const;
    void handleWheelRotationStart();
    void handleWheelRotationEnd();

    Weak<App> appTarget_;
    Ref<App_MultiSelectBackground> multiSelectBackgroundLayer_;
    Ref<App_MultiSelectObjects> appMultiSelectObjects_;
    Ref<DisplayObjectContainer> multiSelectCopyLayer_;
    Ref<GridRectangular1> multiSelectGrid_;
    Ref<Sprite> highlightRect_;
    Ref<App_MultiSelectObjectsArray> multiSelectObjectsArray_;
    SelectionGesture gesture_;

    double copyMarqueeMinX_ = -Infinity;
    double copyMarqueeMinY_ = -Infinity;
    double copyMarqueeMaxX_ = Infinity;
    double copyMarqueeMaxY_ = Infinity;
    Weak<DisplayObject> objectAtMinX_;
    Weak<DisplayObject> objectAtMaxX_;
    Weak<DisplayObject> objectAtMinY_;
    Weak<DisplayObject> objectAtMaxY_;
    Weak<DisplayObject> objectAtTopLeftCorner_;
    double maximumMarqueeX_ = 0;
    double maximumMarqueeY_ = 0;

    Ref<Sprite1> copyButtonContainer_;
    Ref<App_MultiSelectCopyButton1> copyButton_;
    Ref<RotationWheel1> rotationWheel_;
    Ref<ThumbReflecting1> reflectionVerticalLeftButton_;
    Ref<ThumbReflecting1> reflectionVerticalRightButton_;
    Ref<ThumbReflecting1> reflectionHorizontalUpButton_;
    Ref<ThumbReflecting1> reflectionHorizontalDownButton_;
    Ref<ThumbDialog1> compactCopyControlsDialogButton_;
    Ref<SelectionToolTips> toolTips_;
    bool compactCopyControlsDialogAnimationInProgress_ = false;
    bool useCompactCopyControlsDialog_ = false;
    double startRotationAngle_ = 0;
    bool rotateInProgress_ = false;

    bool verbose_ = false;
    bool multiSelectEnabled_ = false;
    bool allowMultiSelectCopy_ = false;
    bool makeObjectsDraggable_ = true;
    bool restrictDragging_ = true;
    bool snapToGrid_ = false;
    bool snapCopies_ = true;
    bool snapToGridOnReflect_ = false;
    bool snapOnKeyboardMove_ = true;
    bool ignoreExtremeIssues_ = false;
    bool allowRotationSingle_ = false;
    bool allowRotationMultiple_ = false;
    bool allowReflectionVertical_ = false;
    bool allowReflectionHorizontal_ = false;
    bool allowCompactCopyControlsDialog_ = false;
    std::vector<const Class*> workspaceObjectTypes_;
    std::string objectActiveComponent_;
    bool useActiveComponents_ = false;

    double moveIncrement_ = NaN;
    double copyButtonHeightThreshold_ = 0;
    double multiSelectCopyDistance_ = 100;
    double moveTopMargin_ = 0;
    double oldMoveTopMargin_ = 0;
    double moveLeftMargin_ = 0;
    double moveRightMargin_ = 0;
    double moveBottomMargin_ = 0;
    double partCellRight_ = 0;
    double partCellBottom_ = 0;
    double highlightOffset_ = 8;
    double highlightThickness_ = 2;
    double highlightBoundsDifferential_ = 6;
    Colour marqueeColour_ = 0xFF00FF;
    double imageScale_ = 0.65;
    SandboxCoordinates copySandboxCoordinates_;

    DisplayObjects avoidTheseObjectsArray_;
    DisplayObjects avoidCopyingOnto_;
    DisplayObjects avoidAtTop_;
    DisplayObjects avoidAtBottom_;
};

} // namespace velmora
