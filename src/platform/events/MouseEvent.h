#pragma once

#include "platform/events/InputEvent.h"

namespace velmora {

class InteractiveObject;

/// The pointer: the mouse, a stylus or the first finger. All but the roll events bubble.
class MouseEvent : public InputEvent {
    REFLECTED(MouseEvent, Event)

public:
    static constexpr EventType<MouseEvent> MOUSE_DOWN{"mouseDown"};
    static constexpr EventType<MouseEvent> MOUSE_UP{"mouseUp"};
    static constexpr EventType<MouseEvent> MOUSE_MOVE{"mouseMove"};
    static constexpr EventType<MouseEvent> MOUSE_OVER{"mouseOver"};
    static constexpr EventType<MouseEvent> MOUSE_OUT{"mouseOut"};
    static constexpr EventType<MouseEvent> ROLL_OVER{"rollOver"};
    static constexpr EventType<MouseEvent> ROLL_OUT{"rollOut"};
    static constexpr EventType<MouseEvent> CLICK{"click"};
    /// Takes the place of the second click on an object with `doubleClickEnabled`.
    static constexpr EventType<MouseEvent> DOUBLE_CLICK{"doubleClick"};
    static constexpr EventType<MouseEvent> MOUSE_WHEEL{"mouseWheel"};
    /// On the pressed object, after the release went to something else.
    static constexpr EventType<MouseEvent> RELEASE_OUTSIDE{"releaseOutside"};

    using InputEvent::InputEvent;

    Point stagePoint() const { return {stageX, stageY}; }

    double stageX = 0;
    double stageY = 0;
    /// In the target's coordinates.
    double localX = 0;
    double localY = 0;
    bool buttonDown = false;
    /// Of the wheel: whole steps, 3 a notch, positive upward. A turn of less than a step adds up from event to event
    /// and comes as 0 until it makes one.
    int delta = 0;
    /// Of the wheel: the turn of this event in notches, positive upward, with the small fractions of a touchpad.
    double notches = 0;
    /// Of the wheel: the distance in pixels, positive upward, from a touchpad that measures one; 0 from others.
    double pixels = 0;
    /// Of a press, release or click: 2 for the second of a quick series in one place, 3 for the third.
    int clickCount = 0;
    /// Of over and out: where the pointer came from or went to.
    Weak<InteractiveObject> relatedObject;
};

} // namespace velmora
