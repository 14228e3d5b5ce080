#pragma once

#include "platform/events/EventDispatcher.h"

namespace velmora {

class DisplayObjectContainer;
class InteractiveObject;
class MouseEvent;
class PressRouter;
class Stage;
struct DragPayload;

/// Turns a press on its dragger into a drag that follows the pointer until the release: what the drag controllers of
/// both libraries share. The dragger's owner holds the controller; a running drag keeps both alive.
class DragController : public EventDispatcher {
    REFLECTED(DragController, EventDispatcher)

public:
    DragController();
    ~DragController() override;

    Ref<InteractiveObject> dragger() const { return dragger_; }
    void setDragger(const Ref<InteractiveObject>& dragger) { dragger_ = dragger; }
    /// When false the drag is only reported.
    bool moveObjectWithMouse() const { return moveObjectWithMouse_; }
    void setMoveObjectWithMouse(bool move) { moveObjectWithMouse_ = move; }
    bool floatToTop() const { return floatToTop_; }
    void setFloatToTop(bool floatToTop) { floatToTop_ = floatToTop; }
    bool showTraces() const { return showTraces_; }
    void setShowTraces(bool show) { showTraces_ = show; }
    bool showMovingTraces() const { return showMovingTraces_; }
    void setShowMovingTraces(bool show) { showMovingTraces_ = show; }
    /// Every parent on which presses have ever been caught.
    const std::vector<Weak<DisplayObjectContainer>>& allDraggerParents() const { return allDraggerParents_; }

    /// Catches presses on the dragger as they reach its present parent.
    virtual void enableDragging();
    void disableDragging();
    /// Starts a drag by code; NaN stands for the present value.
    void manualMouseDown(bool doDispatch = false, double manualLocalX = NaN, double manualLocalY = NaN,
                         double manualLocalMouseX = NaN, double manualLocalMouseY = NaN,
                         double manualGlobalMouseX = NaN, double manualGlobalMouseY = NaN);
    bool isDragging() const { return static_cast<bool>(draggingOn_); }
    /// Holds the object until the running drag has been reported as ended.
    void keepWhileDragging(const Ref<Object>& object);

    void onMousedDown(MouseEvent& event);
    void onMouseMoved(MouseEvent& event);
    void onMouseReleased(MouseEvent& event);

protected:
    enum class Phase { Start, Move, End };

    /// Where the dragger and the pointer are at one moment.
    struct Positions {
        /// In the dragger's parent.
        Point objectLocal;
        Point objectGlobal;
        /// In the dragger.
        Point mouseLocal;
        Point mouseGlobal;
    };

    /// Dispatches the library's own event; `cause` is empty at the start.
    virtual void report(Phase phase, const Ref<MouseEvent>& cause) = 0;
    /// Takes the dragger towards a point of its parent.
    virtual void moveDraggerTo(Point wanted);

    /// What either library's drag event says at this moment.
    DragPayload describeDrag() const;

private:
    Positions currentPositions() const;
    void stopCatchingPresses();
    void followStage();
    void leaveStage();
    void followPointer(const MouseEvent& event);
    void tracePositions(const char* moment) const;

    Weak<InteractiveObject> dragger_;
    bool moveObjectWithMouse_ = true;
    bool floatToTop_ = true;
    bool showTraces_ = false;
    bool showMovingTraces_ = false;
    std::vector<Weak<DisplayObjectContainer>> allDraggerParents_;
    Ref<PressRouter> pressRouter_;
    // The router's key, which has to outlast the dragger.
    const Object* routedDragger_ = nullptr;
    Weak<Stage> draggingOn_;
    Positions start_;
};

} // namespace velmora
