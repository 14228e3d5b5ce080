/*
 * Animates numeric properties of a display object from their current values to given ones, one
 * step per frame. `start` records both ends of the movement, adds the transformer to a list for
 * the run and registers `step`. `step` interpolates by elapsed time, and on reaching the duration
 * it sets the visibility, lets go of the target, unregisters itself and fires the completion
 * event.
 */
#include "core/older/transform/PropertyTransformer.h"

#include "core/older/events/kyEvent.h"
#include "platform/display/DisplayObject.h"
#include "platform/object/RunState.h"

namespace velmora::older {

namespace {

/// In the order in which a frame applies them.
constexpr std::string_view MOVABLE[] = {"x", "y", "scaleX", "scaleY", "alpha", "rotation", "width", "height"};

/// The transformers that are running, which keep themselves alive through this list until they end.
struct RunningTransformers {
    std::vector<Ref<PropertyTransformer>> all;
};

} // namespace

Ref<PropertyTransformer> PropertyTransformer::start(const Ref<DisplayObject>& target, Milliseconds duration,
                                                    const Bag& finalValues)
{
    // An unknown name is only traced; the remaining properties are still transformed.
    for (const auto& [name, value] : finalValues) {
        if (!target->has(name))
            trace("The property: ", name, " is not contained in the target");
    }

    const auto tween = make<PropertyTransformer>();
    tween->target_ = target;
    tween->startTime_ = getTimer();
    // Whole milliseconds, and at least 1 because `step` divides by this: 42.9 becomes 42, and 0.4
    // becomes 1.
    tween->duration_ = max(1, std::floor(duration.count()));
    for (const std::string_view property : MOVABLE) {
        // The starting value is read now, so a later change to the property by other code is
        // overwritten by the next frame. The name is a view of a literal in `MOVABLE`, so the
        // track can keep it.
        if (finalValues.has(property))
            tween->tracks_.push_back({property, target->get(property).toNumber(), finalValues[property].toNumber()});
    }
    if (finalValues.has("visible"))
        tween->finalVisibility_ = finalValues["visible"].toBoolean();

    // The list owns the transformer from here on, so the caller may drop the returned reference.
    runState<RunningTransformers>().all.push_back(tween);
    addFrameCallback(tween, &PropertyTransformer::step);
    return tween;
}

void PropertyTransformer::step()
{
    // Capped at the duration, so a late frame cannot overshoot. With a duration of 42, a move from
    // 0 to 100 stands at 50 after 21 ms, and a frame at 60 ms gives a ratio of 1 and exactly 100.
    const double elapsed = min(std::floor(getTimer() - startTime_), duration_);
    for (const Track& track : tracks_)
        target_->set(track.property, std::lerp(track.initial, track.final, elapsed / duration_));
    if (tracks_.empty() && !finalVisibility_)
        warn("The property you are trying to transform with PropertyTransformer is not available for transformation by "
             "the PropertyTransformer yet.");
    if (elapsed < duration_)
        return;

    // Visibility waits for the last frame, so an object that is to be hidden can be seen moving
    // until then.
    if (finalVisibility_)
        target_->setVisible(*finalVisibility_);
    target_ = nullptr;
    removeFrameCallback(this, &PropertyTransformer::step);
    std::erase(runState<RunningTransformers>().all, Ref<PropertyTransformer>(this));
    kyEvent::fire(this, kyEvent::TRANSFORM_COMPLETE);
}

} // namespace velmora::older
