#pragma once

#include "platform/events/TouchEvent.h"

#include <optional>

namespace velmora {

class InteractiveObject;
class PointerRouter;
class Stage;

/// A finger and where it is on the stage.
struct TouchPoint {
    int id;
    Point point;
};

/// Feeds fingers to the gesture recognisers and the touch listeners; the first finger down also acts as the pointer.
class TouchRouter {
public:
    TouchRouter(Stage& stage, PointerRouter& pointer) : stage_(stage), pointer_(pointer) {}

    void begin(TouchPoint touch, Modifiers held);
    /// The fingers that moved at one time.
    void move(const std::vector<TouchPoint>& touches, Modifiers held);
    void end(int id, Modifiers held);
    /// The system took the fingers away: they end without clicking anything, and what the first one pressed is let
    /// go where it last was.
    void cancel();

private:
    void lift(int id, Modifiers held, bool clicks);
    void releasePointer(Point point, Modifiers held, bool clicks);
    std::vector<TouchPoint>::iterator find(int id);
    double spread() const;
    void send(EventType<TouchEvent> type, TouchPoint touch, Modifiers held);
    void reportZoom(double spreadBefore);

    Stage& stage_;
    PointerRouter& pointer_;
    std::vector<TouchPoint> fingers_;
    std::optional<int> primary_;
};

} // namespace velmora
