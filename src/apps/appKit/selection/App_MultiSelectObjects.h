#pragma once

#include "apps/appKit/selection/App_MultiSelectObjectsArray.h"
#include "apps/appKit/selection/SelectionRecords.h"

namespace velmora {

class App;
class App_MultiSelect;
class DisplayObjectContainer;
class DragEvent;
class DraggableInteractiveObject;
class MouseEvent;
class Obstacles;
class Sprite;

/// The half of the selection that deals with single objects: registering, selecting, dragging, snapping, moving by
/// keys and highlighting them.
class App_MultiSelectObjects : public Object {
public:
    using Elements = App_MultiSelectObjectsArray::Elements;

    /// Which of `onSelectedObjectMouseDown` and `onNonSelectedObjectMouseDown` an object carries.
    enum class PressHandler { None, Unselected, Selected };

    App_MultiSelectObjects(const Ref<App_MultiSelect>& multiSelector, const Ref<DisplayObjectContainer>& layer);

    Ref<DisplayObjectContainer> multiSelectObjectLayer() const { return multiSelectObjectLayer_; }
    Ref<App_MultiSelectObjectsArray> allObjectsArray() const { return allObjectsArray_; }
    /// The properties that the history entry of a move names.
    static const std::vector<std::string>& movePropertiesArray();
    /// Whether highlights lie on another layer and have to be moved with their objects.
    bool compensateForIndependentHighlight() const { return compensateForIndependentHighlight_; }
    void setCompensateForIndependentHighlight(bool value) { compensateForIndependentHighlight_ = value; }
    bool useSlopForMove() const { return useSlopForMove_; }
    void setUseSlopForMove(bool value) { useSlopForMove_ = value; }
    /// From the press on an object until its release.
    bool currentlyDragging() const { return currentlyDragging_; }
    bool isOnLayer(const Ref<DisplayObject>& object) const;
    /// The elements on the layer, topmost first.
    Elements elementsFromTop() const;
    /// Those of the elements that lie on the layer, lowest first.
    Elements inStackingOrder(const Elements& elements) const;

    // Registering and selecting.

    void setupArrays();
    void registerObject(const Ref<DisplayObject>& object, bool registerAsSelected = false, bool doSnap = true);
    void registerAllObjects(bool doSnap = true);
    void resetAllObjectsArray();
    void registerAndSelectObjects(const Elements& newSet, bool doFloat = true, bool doSnap = true);
    void addToSelection(const Ref<App_Element>& element, bool doFloat = true, bool doShowCopyButton = true);
    void deselectObject(const Ref<App_Element>& element);
    void deselectAll(bool doHistory = false);
    /// These two first deselect pictures and annotation, and record nothing.
    void selectAll();
    void selectOmitted();
    bool deleteSelectedObjects();
    /// Raises the selection above everything else, keeping its own stacking order.
    void floatSelectedObjects();
    void setPressHandler(const Ref<App_Element>& element, PressHandler handler);

    // Pressing and dragging.

    void onNonSelectedObjectMouseDown(MouseEvent& event);
    void onSelectedObjectMouseDown(MouseEvent& event);
    /// One step of dragging the selection.
    void mouseMoveObjectHandler(MouseEvent& event);
    void removeStageListeners();
    void addMoveToHistory();

    // Snapping and keyboard moves.

    void snapObjectToGrid(const Ref<DisplayObject>& object);
    /// The others move by as many whole cells as the dragger, which by default is the first selected.
    void snapSelectedObjectsToGrid(const Ref<App_Element>& dragger = nullptr);
    /// Pushes the group back into the grid, and marks the objects that had to leave their place in it.
    void snapGroupToGrid(const Elements& group);
    /// Pushes the selection back inside the move margins.
    void keepSelectedContained(bool doHorizontal = true, bool doVertical = true);
    /// One keyboard step; the increments default to the selector's `moveIncrement`.
    void moveHandler(double xMultiplier, double yMultiplier, double xIncrement = NaN, double yIncrement = NaN);

    // Highlights.

    void drawHighlight(const Ref<App_Element>& element, const Ref<Sprite>& highlight = nullptr);
    /// Also sets `multiSelected`, but does not add to the selection.
    void showHighlightAroundObject(const Ref<App_Element>& element);
    /// Also takes the element out of the selection.
    void hideHighlightAroundObject(const Ref<App_Element>& element);
    void moveHighlightAroundObject(const Ref<App_Element>& element);
    void moveHighlightsAroundSelectedObjects();
    void setHighlightAlphaDuringDrag(double alpha);
    void resizeHighlights();

private:
    Ref<App> app() const;
    Ref<App_MultiSelectObjectsArray> selection() const;
    void makeDraggable(const Ref<App_Element>& element);
    void selectAllBut(const App_MultiSelectObjectsArray& leftOut);
    void raise(const Ref<App_Element>& element);

    Point pointer() const;
    bool beginPress(const Ref<App_Element>& element, bool wasSelected);
    void setupInitialPositionArray(const Ref<App_Element>& dragger);
    void watchPressedObject(const Ref<App_Element>& element);
    void stopWatching(const Ref<App_Element>& element);
    void handleRollOut(MouseEvent& event);
    void handleObjectRelease();
    void clearDraggingFlag() { currentlyDragging_ = false; }
    void handleDragStart(DragEvent& event);
    void handleDragMove(DragEvent& event);
    void handleDragEnd(DragEvent& event);
    Point offsetWithinMargins() const;
    void beginMove(Point offset, bool shiftKey);
    void makeCurrentObjectLoneDragger(Point offset);
    bool moveGroup(Point offset);
    bool testGroupAt(Point offset, Point fallback, const Obstacles& obstacles);
    void finishPress(const Ref<App_Element>& dragger);
    void tidyUpAfterObjectMouseUp(const Ref<App_Element>& dragger);
    bool isDepthVisuallyDifferent(const Ref<App_Element>& dragger) const;
    void recordPress(const Ref<App_Element>& dragger);

    void pushGroupIntoGrid(const Elements& group, Point cells);
    Point testMove(const Elements& elements, Point step) const;
    bool moveClearOfObstacles(const Elements& elements, Point step);
    void followWithHighlight(const Ref<App_Element>& element);

    Weak<App_MultiSelect> multiSelector_;
    Ref<DisplayObjectContainer> multiSelectObjectLayer_;
    Ref<App_MultiSelectObjectsArray> allObjectsArray_;
    /// What the last drag of a lone object dropped from the selection, then that object.
    Elements previouslySelected_;
    std::vector<ElementPosition> oldPositionsArray_;
    bool compensateForIndependentHighlight_ = false;
    bool useSlopForMove_ = true;

    bool currentlyDragging_ = false;
    Weak<App_Element> pressed_;
    Weak<DraggableInteractiveObject> controller_;
    bool wasSelected_ = false;
    Point slopOrigin_;
    bool pastSlop_ = false;
};

} // namespace velmora
