#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/events/GestureEvent.h"

namespace velmora {

class DisplayObject;

/// Recognises a gesture of the fingers that come down on a target or its descendants, for as long as someone holds
/// it. It dispatches `GestureEvent`s on itself.
class Gesture : public EventDispatcher {
public:
    /// How far, in pixels, fingers move before that counts as meant.
    static constexpr double DEFAULT_SLOP = 10;

    explicit Gesture(const Ref<DisplayObject>& target) : target_(target) {}
    void construct() override;

    /// Every recogniser that exists, the oldest first.
    static std::vector<Ref<Gesture>> all();

    /// For the input router; points are on the stage.
    void touchBegan(int id, Point point, const Ref<DisplayObject>& touched);
    void touchMoved(int id, Point point);
    /// Follows the `touchMoved` calls of all the fingers that moved at one time.
    void reportMovement();
    void touchEnded(int id);

protected:
    /// A finger that is down, and where it has been.
    struct Finger {
        int id;
        Point start;    ///< Where it was when the set of fingers last changed.
        Point reported; ///< Where it was at the previous report.
        Point now;
    };

    const std::vector<Finger>& fingers() const { return fingers_; }
    virtual std::size_t fewestFingers() const = 0;
    virtual std::size_t mostFingers() const = 0;
    virtual bool pastSlop() const = 0;
    /// Fills in the change since the previous report.
    virtual void measure(GestureEvent& report) const = 0;

private:
    void report(EventType<GestureEvent> type);
    void restartFingers();

    Weak<DisplayObject> target_;
    std::vector<Finger> fingers_;
    bool recognised_ = false;
};

} // namespace velmora
