#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/time/Scheduler.h"

namespace velmora {
class DisplayObject;
}

namespace velmora::older {

/// Moves named properties of a display object evenly to their final values, and then dispatches
/// `kyEvent::TRANSFORM_COMPLETE`. It cannot be stopped, and lives until it ends.
class PropertyTransformer : public EventDispatcher {
public:
    static constexpr Milliseconds DEFAULT_DURATION{42};

    /// Moves "x", "y", "scaleX", "scaleY", "alpha", "rotation", "width" and "height", and switches "visible" at the
    /// end.
    static Ref<PropertyTransformer> start(const Ref<DisplayObject>& target, Milliseconds duration,
                                          const Bag& finalValues);
    static Ref<PropertyTransformer> start(const Ref<DisplayObject>& target, const Bag& finalValues)
    {
        return start(target, DEFAULT_DURATION, finalValues);
    }

private:
    /// One property of the target, with the values it moves between.
    struct Track {
        std::string_view property;
        double initial;
        double final;
    };

    void step();

    Ref<DisplayObject> target_;
    std::vector<Track> tracks_;
    std::optional<bool> finalVisibility_;
    double startTime_ = 0;
    double duration_ = 1;
};

} // namespace velmora::older
