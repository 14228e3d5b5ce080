#pragma once

#include "platform/events/MouseEvent.h"
#include "platform/geom/Rectangle.h"
#include "platform/input/Mouse.h"
#include "platform/input/WheelSteps.h"
#include "platform/time/Scheduler.h"

#include <optional>

namespace velmora {

class Sprite;
class Stage;

/// Turns what the mouse, a stylus or the first finger does into mouse events, and runs the built-in drag.
/// Points are on the stage and may lie outside it.
class PointerRouter {
public:
    explicit PointerRouter(Stage& stage) : stage_(stage) {}

    void move(Point point, Modifiers held);
    /// A move that tells whether the button is held. A held button that the move finds up went up where the window
    /// could not see it, and its press ends first, as `losePointer` ends it.
    void move(Point point, Modifiers held, bool buttonHeld);
    void press(Point point, Modifiers held);
    void release(Point point, Modifiers held);
    /// The window can no longer follow the pointer: it was hidden or deactivated, or another program took the
    /// pointer. A held button goes up where the pointer last was, as a release there would, except that it clicks
    /// nothing: the press was never finished.
    void losePointer();
    /// Positive notches and pixels are upward; the whole steps of `MouseEvent::delta` add up fractions from call to
    /// call. Pixels come from a touchpad that measures them, beside the notches it also gives.
    void wheel(Point point, double notches, Modifiers held, double pixels = 0);
    /// The pointer left the window.
    void leave();
    /// Raises the over and out events for a display that changed under a pointer at rest.
    void refreshHover();
    /// The next press is not part of a double click.
    void endClickSeries() { clickCount_ = 0; }

    Point position() const { return position_; }
    bool buttonDown() const { return buttonDown_; }
    /// What the system cursor should be now; never `automatic`.
    MouseCursor cursor() const;
    /// The stage itself where nothing else takes input.
    Ref<InteractiveObject> targetAt(Point point) const;

    void beginDrag(const Ref<Sprite>& sprite, bool lockCentre, std::optional<Rectangle> bounds);
    void endDrag() { drag_ = {}; }
    const Ref<Sprite>& draggedSprite() const { return drag_.sprite; }

private:
    /// The sprite that the built-in drag moves, where the pointer holds it, and the bounds it keeps to.
    struct Drag {
        Ref<Sprite> sprite;
        Point offset;
        std::optional<Rectangle> bounds;
    };

    bool isOnStage(Point point) const;
    void arriveAt(Point point, Modifiers held);
    /// The release at the present place.
    void endPress(bool clicks);
    void hoverOver(const Ref<InteractiveObject>& target);
    void countClick();
    Point pointerInParentOf(const Sprite& sprite) const;
    void moveDraggedSprite();
    Ref<MouseEvent> eventFor(const Ref<InteractiveObject>& target, EventType<MouseEvent> type) const;
    void send(const Ref<InteractiveObject>& target, EventType<MouseEvent> type,
              const Ref<InteractiveObject>& related = nullptr) const;

    Stage& stage_;
    Point position_;
    Modifiers held_;
    bool present_ = false;
    bool buttonDown_ = false;
    /// The object under the pointer, then its ancestors, as they were when last looked at.
    std::vector<Weak<InteractiveObject>> hovered_;
    Weak<InteractiveObject> pressed_;
    Drag drag_;
    WheelSteps wheelSteps_;
    int clickCount_ = 0;
    Point lastPressPoint_;
    Milliseconds lastPressTime_{};
};

} // namespace velmora
