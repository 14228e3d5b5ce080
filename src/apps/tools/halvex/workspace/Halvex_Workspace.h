#pragma once

#include "apps/appKit/areas/App_AreaPanningZooming.h"
#include "apps/appKit/history/ElementSnapshot.h"
#include "core/utils/PropertyNames.h"
#include "platform/input/WheelSteps.h"
#include "platform/system/Sound.h"
#include "platform/time/Scheduler.h"

#include <optional>

namespace velmora {

class CloneEvent;
class DragEvent;
class DraggableInteractiveObject;
class Grid1;
class GridRectangular1;
class Halvex;
class Halvex_Element;
class Halvex_Grid;
class Halvex_Settings;
class HistoryEntry;
class MouseEvent;
class Tween;

/// Where a released element or selection came to rest; `testValidLocation` answers one of these texts.
namespace ReleaseStatus {
inline constexpr const char* RECYCLE = "recycle";
inline constexpr const char* OVER_PANEL = "positionAdjustButtonBarPanel";
inline constexpr const char* COMPLETE = "success - complete";
/// Followed by the share that lies inside, as a decimal number.
inline constexpr const char* QUALIFIED = "qualifiedSuccess-";
} // namespace ReleaseStatus

/// The limits within which a drag keeps the dragged box, in stage pixels.
struct DragExtremes {
    double minX = NaN;
    double minY = NaN;
    double maxX = NaN;
    double maxY = NaN;
};

/// A stretch of consecutive empty columns (rows) of the grid.
struct FreeRun {
    int startVal = 0;
    int endVal = 0;
    int len = 0;
};

/// The workspace of a counting tool: the area on which elements lie on a square grid. Its sources are split by
/// concern: layout and settings relays, zoom gestures, dropping and snapping, recycling, and reconciling with a
/// history entry. Tools derive from `Halvex_WorkspaceFolding`, which adds the folding after a resize.
class Halvex_Workspace : public App_AreaPanningZooming {
    REFLECTED(Halvex_Workspace, App_AreaPanningZooming)

public:
    using Elements = std::vector<Ref<Halvex_Element>>;

    /// Grid coordinates read from a history entry or a document are held within this many cells of the origin.
    static constexpr double MAX_GRID_COORDINATE = 10000;

    void construct() override;

    Ref<Halvex> toolTarget() const { return toolTarget_; }
    /// Also makes the root the area's `appTarget`.
    void setToolTarget(const Ref<Halvex>& root);
    void setAppTarget(const Ref<App>& app) override;

    // Layout (Halvex_WorkspaceLayout.cpp)

    /// The grid when it is a framework grid.
    const Ref<Halvex_Grid>& ssGrid() const { return ssGrid_; }
    const Ref<Grid1>& grid() const { return grid_; }
    double gridXOffset() const { return gridXOffset_; }
    double gridYOffset() const { return gridYOffset_; }
    double gridOtherMargin() const { return gridOtherMargin_; }
    /// The scale every element put back on the workspace receives; unset until the first drop.
    double currentObjectScaleX() const { return currentObjectScaleX_; }
    void setCurrentObjectScaleX(double scale) { currentObjectScaleX_ = scale; }
    /// The display properties whose change needs no redraw.
    const PropertyNames& MCprops() const { return MCprops_; }

    void draw() override;
    virtual double calculateGestureSlop(double cellWidth, double defaultSlop) const;
    virtual void drawGrid();
    virtual void calculateGridOffsets();
    virtual Bag getGridInit(double cellSize) const;

    /// After every change of the zoom factor, once the drawer has been updated.
    virtual void updateObjectZoomFactor(double newElementSize, double newZoomFactor, double oldZoomFactor = Infinity);
    virtual Elements redrawElementsAtNewSize(double newElementSize);
    virtual void updateGridAlpha(double alpha);
    virtual void updateObjectAlpha(double alpha);
    virtual void updateGridLabels(bool show);
    virtual void updateObjectOutlineThickness(double thickness);
    /// At each expiry of the resize timer after the start-up, before the kit's own handling.
    virtual void resizeTimerHandler() {}

    /// Whether the last size change bumped elements, and which ones it moved.
    bool hadBumpingOnUpdate() const { return hadBumpingOnUpdate_; }
    const Elements& bumpedOnUpdateArray() const { return bumpedOnUpdateArray_; }

    // Zoom gestures (Halvex_WorkspaceZoom.cpp)

    virtual void reactToWheel(MouseEvent& event);
    virtual bool useWheelToSize(const MouseEvent& event) const;
    /// Ignores a factor outside the size stepper's range; otherwise sets it behind the busy indicator.
    virtual void setZoomFactor(int requestedZoomFactor);
    /// The whole notches, positive upward, that this turn of the wheel completes: a touchpad's small turns add up to
    /// one before the size steps.
    int takeWheelNotches(const MouseEvent& event);
    void onZoomGestureBegin(GestureEvent& event) override;
    void onZoomGestureChange(GestureEvent& event) override;
    void onZoomGestureEnd(GestureEvent& event) override;
    double cumulativeZoomScale() const { return cumulativeZoomScale_; }

    // Dropping and snapping (Halvex_WorkspaceDropping.cpp)

    /// An initial drop of a clone from the drawer.
    virtual void addSelectionToWorkspace(const Ref<Halvex_Element>& element, double startX = 0, double startY = 0);
    virtual void handleLanding(CloneEvent& event);
    virtual void startObjectDrag(DragEvent& event);
    virtual void dragMoveHandler(DragEvent& event);
    virtual void objectMoved(DragEvent& event);
    virtual void setDragGlobalExtrema(const Ref<DraggableInteractiveObject>& controller, bool initialPlacement = false);
    virtual void updateCount(bool demandRecount = true);
    virtual void addNewToHistory(const Elements& set, const std::string& description = "addNew",
                                 const Value& alteredProperties = {});
    virtual bool snapAllValidObjectsToGrid();
    virtual bool snapGroupToGrid(const Elements& group);
    virtual void enforceSizeAndPosition();
    /// The base only snaps every element; the folding workspace replaces it.
    virtual bool placeObjectsProportionally(bool forcePlacement = true, double overrideAvailableWidth = NaN,
                                            double overrideAvailableHeight = NaN, bool allowObjectResize = false);
    /// One record per element on the object layer that is not on its way to the bin, bottom of the stack first.
    virtual ElementSnapshot toHistoryArray() const;
    virtual std::string testValidLocation(const Ref<Halvex_Element>& element, bool initialPlacement);
    /// Whether a dragged object lies over the recycle bin: its box meets the bin's, and its middle is on the bin or off
    /// the grid, which goes on under the bin, so that a thing let go on the workspace beside the bin lands there. The
    /// drawer lights the bin by it.
    virtual bool overlapsBin(const Ref<DisplayObject>& object) const;

    /// The multiplier's extra copies, as children of the base element unless a container is given.
    virtual Elements makeMultipleCopies(const Ref<Halvex_Element>& baseElement,
                                        const Ref<DisplayObjectContainer>& container = nullptr);
    virtual void formatDroppedSet(const Elements&) {}
    /// Gives a dropped element the size that the workspace has now, which a size step while it was held may have
    /// changed; answers whether it had to.
    virtual bool takeCurrentSize(const Ref<Halvex_Element>& element);
    virtual void removeAppropriateCloneButtons() {}
    virtual void handleSubsequentDrag(const Ref<Halvex_Element>&, const std::string& /*status*/, double /*startX*/,
                                      double /*startY*/)
    {}
    virtual void afterSnap(const Elements&) {}
    /// Clamps the element's grid coordinates to the grid's limit; answers whether it had to.
    virtual bool enforceMaxGrid(const Ref<Halvex_Element>& element, const Ref<GridRectangular1>& grid);
    void hideCopy();

    // Recycling (Halvex_WorkspaceRecycling.cpp)

    void animateGroupRemoval(const std::vector<Ref<App_Element>>& elements, bool doAddToHistory) override;
    virtual void animatedRemoval(const Ref<Halvex_Element>& element, bool doAddToHistory);
    /// The last step of a flight: the tween's targets leave the workspace.
    virtual void onRemovalTweenFinish(Tween& tween, bool playPoof = false, bool doAddToHistory = true);
    /// Takes one flown element off; answers whether the flight is still to be recorded.
    virtual bool removeRecycledElement(const Ref<App_Element>& element, bool doAddToHistory);
    const Elements& objectsBeingDeleted() const { return objectsBeingDeleted_; }
    const Elements& recycledArray() const { return recycledArray_; }

    // Reconciling with a history entry (Halvex_WorkspaceReconciling.cpp)

    /// Turns the elements on the object layer into those of the entry's snapshot, touching what the action changed.
    virtual void revertWorkspace(HistoryEntry& historyEntry);
    virtual void removeElement(const Ref<App_Element>& element);
    const Elements& deletedElementArray() const { return deletedElementArray_; }
    const Elements& addedElementArray() const { return addedElementArray_; }

    // Footprints on the grid, which the folding reads; both tools override the widths and heights.

    virtual double getGridWidth(const Ref<Halvex_Element>& element) const;
    virtual double getGridHeight(const Ref<Halvex_Element>& element) const;
    double getGridWidthOverhang(const Ref<Halvex_Element>& element) const;
    double getGridHeightOverhang(const Ref<Halvex_Element>& element) const;
    virtual int getInitialGridXPos(const Ref<Halvex_Element>&) const { return 0; }
    virtual int getInitialGridYPos(const Ref<Halvex_Element>&) const { return 0; }
    virtual int getGridWidthFromInitialPos(const Ref<Halvex_Element>& element, int firstPosition,
                                           double nominalFootprint) const;
    virtual int getGridHeightFromInitialPos(const Ref<Halvex_Element>& element, int firstPosition,
                                            double nominalFootprint) const;

protected:
    /// For a tool's `calculateGridOffsets`.
    void setGridXOffset(double offset) { gridXOffset_ = offset; }
    void setGridYOffset(double offset) { gridYOffset_ = offset; }
    void setGridOtherMargin(double margin) { gridOtherMargin_ = margin; }
    /// The side of a cell of the grid that the element size asks for.
    double gridCellSize() const;

    /// The root's settings; the workspace is never used without them.
    Halvex_Settings& settings() const;
    /// Elements of the object layer, bottom first.
    Elements elementsOnLayer() const;
    GridRectangular1* rectangularGrid() const;

    // Dropping
    virtual void checkValidDrag(const Ref<Halvex_Element>& element, bool initialPlacement, double startX = 0,
                                double startY = 0);
    virtual void handleInitialDrag(const Ref<Halvex_Element>& element, double startX, double startY,
                                   bool doAddToHistory = true);
    virtual Elements disaggregateObject(const Ref<Halvex_Element>& element);
    virtual double calculateMarginOffset(bool initialPlacement) const;
    virtual DragExtremes calculateExtremeObject(bool initialPlacement);
    /// `snapGroupToGrid`, also noting in `clamped` each element that had to be clamped.
    bool snapGroupToGrid(const Elements& group, Elements* clamped);

    // Reconciling
    virtual void addElement(const Ref<App_Element>& element);
    virtual void placeAddedObjectOnGrid(const Ref<Halvex_Element>& element, double gridX, double gridY);

    /// The elements of the object layer, and the entry's snapshot, both in ascending `ID` order.
    using CurrentList = std::vector<Ref<Halvex_Element>>;
    using SnapshotList = std::vector<const ElementState*>;
    using AlteredList = std::vector<Ref<App_Element>>;

    virtual void revertWorkspaceDeleteSituation(int numCurrent, int numSnapshot, const CurrentList& current,
                                                const SnapshotList& snapshot, bool haveAltered,
                                                const AlteredList& altered, const std::vector<std::string>& properties);
    virtual void revertWorkspaceAddSituation(int numCurrent, int numSnapshot, const CurrentList& current,
                                             const SnapshotList& snapshot, bool haveAltered, const AlteredList& altered,
                                             const std::vector<std::string>& properties);
    virtual void revertWorkspaceSameSituation(int numCurrent, int numSnapshot, const CurrentList& current,
                                              const SnapshotList& snapshot, bool haveAltered,
                                              const AlteredList& altered, const std::vector<std::string>& properties);
    virtual void revertWorkspaceMismatchSituation(int numCurrent, int numSnapshot, const CurrentList& current,
                                                  const SnapshotList& snapshot, bool haveAltered,
                                                  const AlteredList& altered,
                                                  const std::vector<std::string>& properties);
    virtual void setCurrentElementProperties(const Ref<Halvex_Element>& element, const ElementState& record);
    virtual void placeObjectInSameSituation(const Ref<Halvex_Element>& element, double gridX, double gridY);
    virtual void finishSameSituation(const Ref<Halvex_Element>& element, const Bag& propertiesToRestore, bool doRedraw,
                                     const ElementState& record);
    virtual bool reestablishSelections(const SnapshotList& snapshot, bool needSort = true);
    virtual void establishHighlight(const Ref<App_Element>& element);

    /// The runs of free entries, in ascending order.
    std::vector<FreeRun> getFreeIntervals(const std::vector<bool>& freeList) const;

    // The flight into the bin

    /// The point of the bin's button that flights end on, in the element's parent's coordinates.
    Point binTarget(const Ref<DisplayObject>& element) const;
    /// Longer for a longer way, within bounds.
    Milliseconds flightDuration(const Ref<DisplayObject>& element, Point target) const;
    /// Marks the element as leaving: no more pointer input, and its turn kept for the record.
    void markForFlight(const Ref<Halvex_Element>& element);

    Elements bumpedOnUpdateArray_;
    bool hadBumpingOnUpdate_ = false;

private:
    /// What places an element on the rectangular grid: where its first cell lies and how large its cells are.
    struct GridPlacement {
        double xOffset = NaN;
        double yOffset = NaN;
        double cellWidth = NaN;
        double cellHeight = NaN;
    };

    void listenToWheel();
    void moveAnnotationToGrid();
    void scaleAnnotationWithGrid(double oldCellWidth, double newCellWidth);
    bool replaceGridIfChanged(const Bag& bag);
    GridPlacement gridPlacement() const;
    /// Whether the grid now lies elsewhere with cells of the size it had: only then do the elements move with it.
    bool gridMovedWithItsCells(const GridPlacement& old) const;
    void placeElementsOnShownGrid();
    void requestSizeStep(bool up);
    void applyRequestedZoomFactor();

    void playPoof();
    void recycleOnRelease(const Ref<Halvex_Element>& element, bool initialPlacement);
    bool isGroupMove() const;
    bool pointerOverBin() const;
    /// Whether the middle of the object lies on one of the grid's whole cells.
    bool liesOnGrid(const Ref<DisplayObject>& object) const;
    static Point middleOnStage(const DisplayObject& object);
    bool overlapsPanel(const Ref<DisplayObject>& object) const;

    void deselectWorkspace();
    std::optional<std::size_t> advanceTo(const SnapshotList& snapshot, std::size_t from,
                                         const Ref<App_Element>& element) const;
    void placeAfterRevertShrink(const Elements& elements);
    void restack(const SnapshotList& ordered);
    /// An element and the place that it is moved to.
    struct Move {
        DisplayObject* element;
        std::size_t index;
    };
    static constexpr std::size_t MOST_MOVES = 16;
    bool restackedByFewMoves(const std::vector<Ref<DisplayObject>>& recorded);
    static std::optional<std::vector<Move>> movesBetween(std::vector<DisplayObject*> from,
                                                         const std::vector<DisplayObject*>& to, bool upward);
    /// Elements that came back: those taken off in this reconciliation are deleted no more, the others are added.
    void noteReturned(const Elements& returned);
    /// What a same-count step restores of one element, by the action's property names.
    struct RestoredProperties {
        Bag properties;
        bool positionChanged = false;
        bool redraw = false;
    };
    RestoredProperties collectRestoredProperties(const ElementState& record,
                                                 const std::vector<std::string>& names) const;

    Weak<Halvex> toolTarget_;
    Ref<Halvex_Grid> ssGrid_;
    double currentObjectScaleX_ = NaN;
    Ref<Grid1> grid_;
    std::optional<Sound> poofSound_;
    double cumulativeZoomScale_ = 1;
    int newZoomFactor_ = 0;
    double gridXOffset_ = NaN;
    double gridYOffset_ = NaN;
    double gridOtherMargin_ = NaN;
    Elements objectsBeingDeleted_;
    PropertyNames MCprops_{{}};
    Elements deletedElementArray_;
    Elements addedElementArray_;
    Elements recycledArray_;
    bool listeningToWheel_ = false;
    WheelSteps wheelNotches_;
};

} // namespace velmora
