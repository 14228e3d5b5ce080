#pragma once

#include "core/ui/dragging/DragController.h"

namespace velmora {

class DisplayObject;

/// Makes one display object draggable, optionally within bounds and off other objects. Listeners attach to the
/// controller and hear `DragEvent`s.
class DraggableInteractiveObject : public DragController {
    REFLECTED(DraggableInteractiveObject, DragController)

public:
    /// The dragger must be in its parent already. Keep the result, by convention in the dragger's `dio`.
    [[nodiscard]] static Ref<DraggableInteractiveObject> create(const Bag& initObj);

    /// Also empties the avoid list.
    void enableDragging() override;

    /// Switches on the bounds, `okayToMoveNow` and the avoid list.
    bool restrictDragging() const { return restrictDragging_; }
    void setRestrictDragging(bool restrictDragging) { restrictDragging_ = restrictDragging; }
    bool okayToMoveNow() const { return okayToMoveNow_; }
    void setOkayToMoveNow(bool okay) { okayToMoveNow_ = okay; }

    // Bounds of the dragger's x and y in its parent; NaN in either bound leaves that axis open.
    double restrictDragGlobalMinX() const { return restrictDragGlobalMinX_; }
    void setRestrictDragGlobalMinX(double x) { restrictDragGlobalMinX_ = x; }
    double restrictDragGlobalMaxX() const { return restrictDragGlobalMaxX_; }
    void setRestrictDragGlobalMaxX(double x) { restrictDragGlobalMaxX_ = x; }
    double restrictDragGlobalMinY() const { return restrictDragGlobalMinY_; }
    void setRestrictDragGlobalMinY(double y) { restrictDragGlobalMinY_ = y; }
    double restrictDragGlobalMaxY() const { return restrictDragGlobalMaxY_; }
    void setRestrictDragGlobalMaxY(double y) { restrictDragGlobalMaxY_ = y; }

    /// The objects are observed, not held.
    std::vector<Ref<DisplayObject>> avoidTheseObjectsArray() const;
    void setAvoidTheseObjectsArray(const std::vector<Ref<DisplayObject>>& objects);

protected:
    void report(Phase phase, const Ref<MouseEvent>& cause) override;
    void moveDraggerTo(Point wanted) override;

private:
    void approach(Point target, Point previous);
    bool tryPosition(Point position, Point fallback);

    bool restrictDragging_ = false;
    bool okayToMoveNow_ = true;
    double restrictDragGlobalMinX_ = NaN;
    double restrictDragGlobalMaxX_ = NaN;
    double restrictDragGlobalMinY_ = NaN;
    double restrictDragGlobalMaxY_ = NaN;
    std::vector<Weak<DisplayObject>> obstacles_;
};

} // namespace velmora
