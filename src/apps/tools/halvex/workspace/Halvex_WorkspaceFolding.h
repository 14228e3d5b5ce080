#pragma once

#include "apps/tools/halvex/workspace/Halvex_TouchIndex.h"
#include "apps/tools/halvex/workspace/Halvex_Workspace.h"

#include <optional>
#include <unordered_set>

namespace velmora {

class App_MultiSelect;

/// One element as the folding measured it, and the cell it is being moved to.
struct ObjectAdjustment {
    Ref<Halvex_Element> obj;
    double gridX = NaN;
    double width = NaN;
    double adjusted_gridX = NaN;
    double gridY = NaN;
    double height = NaN;
    double adjusted_gridY = NaN;
};

/// The workspace that brings elements back onto the grid when it has become too small for them: it shrinks them
/// when allowed, folds away empty columns and rows, snaps, and bumps what still sticks out back inside together
/// with everything that touches it.
class Halvex_WorkspaceFolding : public Halvex_Workspace {
    REFLECTED(Halvex_WorkspaceFolding, Halvex_Workspace)

public:
    using Adjustments = std::vector<ObjectAdjustment>;

    bool placeObjectsProportionally(bool forcePlacement = true, double overrideAvailableWidth = NaN,
                                    double overrideAvailableHeight = NaN, bool allowObjectResize = false) override;
    /// Measures, shrinks, folds, snaps and bumps; true when some element stuck out in the last measurement.
    virtual bool startFolding(bool allowObjectResize = false);
    bool placeInProgress() const { return placeInProgress_; }

protected:
    /// Runs when the folding found something sticking out; its answer is the placement's.
    virtual bool snapAllValidObjectsToGridAfterFailedPlaceObjectsProportionally() { return true; }
    virtual ObjectAdjustment currentObjectAdjustmentArrayObject(const Ref<Halvex_Element>& element) const;
    /// Folds one axis ("gridX" or "gridY"); true when the whole overhang was absorbed.
    virtual bool fold(std::vector<bool>& freeList, const std::string& coordinate, const std::string& dimension,
                      double overhang, Adjustments& adjustments);
    /// True when a bump was needed, and done.
    virtual bool bumpAdjoining(Elements& outOfBounds, Adjustments& adjustments);
    virtual void moveOutOfBoundsObjects(Elements& outOfBounds, Adjustments& adjustments,
                                        const Ref<GridRectangular1>& grid);
    /// Adds every element that touches the given one, directly or through others, in depth-first order.
    virtual void collectNeighboringObjects(const Ref<Halvex_Element>& element, Elements& neighbours,
                                           const Adjustments& adjustments) const;
    virtual bool isStillNeeded(const Ref<Halvex_Element>& element, const Ref<GridRectangular1>& grid) const;
    virtual double minGridXFor(const Ref<Halvex_Element>&) const { return 0; }
    virtual double minGridYFor(const Ref<Halvex_Element>&) const { return 0; }

private:
    /// One pass over the object layer.
    struct Measurement {
        std::vector<bool> freeColumns;
        std::vector<bool> freeRows;
        double columnOverhang = 0;
        double rowOverhang = 0;
        Adjustments adjustments;
        Elements outOfBounds;
    };

    Measurement measure() const;
    void markOccupied(std::vector<bool>& freeList, double coordinate, int first, int end) const;
    bool shrinkOneStep();
    void recordShrinkOfLoad(double startingZoomFactor);
    void noteBumped(const Ref<Halvex_Element>& element);
    /// Moves one element of a bump by the offset, none below its least cell, and keeps the touch index and, when
    /// given, the highlighter's frame with it.
    void bump(const Ref<Halvex_Element>& element, double dx, double dy, const Ref<GridRectangular1>& grid,
              const Ref<App_MultiSelect>& highlighter);

    bool placeInProgress_ = false;
    /// The elements of `bumpedOnUpdateArray_`, for the test that lists each once.
    std::unordered_set<const Halvex_Element*> bumpedListed_;
    /// The boxes of the measured elements while a bump runs, kept up to date as it moves them. The neighbour search
    /// sets aside in it what it has listed, which the move then takes back in.
    mutable std::optional<Halvex_TouchIndex> touchIndex_;
};

} // namespace velmora
