#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/events/TweenEvent.h"
#include "platform/time/Easing.h"
#include "platform/time/Scheduler.h"

namespace velmora {

class DisplayObject;

enum class TweenProperty { x, y, scaleX, scaleY, rotation, alpha, width, height };

/// Moves properties of display objects over time and ends exactly on their final values.
///
///     Tween::to({tile}, 350ms, {{TweenProperty::x, 10}, {TweenProperty::y, 20}})->setOnComplete({this, &Bin::poof});
///     slide_ = make<Tween>(list, TweenProperty::y, Easing::strongOut, 0, 90, Tween::frames(20)); slide_->start();
///
/// While it runs it keeps itself and its targets alive; at rest it only observes them, so a target may own it.
class Tween : public EventDispatcher {
public:
    /// The value that one property moves to.
    struct Goal {
        TweenProperty property;
        double value;
    };

    static constexpr Milliseconds seconds(double count) { return Milliseconds(count * 1000); }
    /// The duration of a tween that is counted in frames.
    static constexpr Milliseconds frames(int count) { return seconds(count / 30.0); }

    /// Starts moving all the targets from their present values to the same goals. Where two
    /// tweens move one property, the one started later shows, and both complete.
    static Ref<Tween> to(const std::vector<Ref<DisplayObject>>& targets, Milliseconds duration,
                         const std::vector<Goal>& goals, Easing easing = Easing::quadOut);

    Tween(Milliseconds duration, Easing easing) : duration_(duration), easing_(easing) {}
    /// A tween of one property. It is made stopped and leaves the property alone until `start`.
    Tween(const Ref<DisplayObject>& target, TweenProperty property, Easing easing, double begin, double finish,
          Milliseconds duration);

    /// Those that still exist, each once.
    std::vector<Ref<DisplayObject>> targets() const;
    /// Of the first property.
    double begin() const { return tracks_.at(0).begin; }
    void setBegin(double value) { tracks_.at(0).begin = value; }
    double finish() const { return tracks_.at(0).finish; }
    void setFinish(double value) { tracks_.at(0).finish = value; }
    Milliseconds duration() const { return duration_; }
    void setDuration(Milliseconds duration) { duration_ = duration; }
    void setEasing(Easing easing) { easing_ = easing; }

    /// Runs on the first frame after each start.
    void setOnStart(Callback<Tween&> work) { onStart_ = std::move(work); }
    /// Runs at the end, before `TweenEvent::MOTION_FINISH` is dispatched.
    void setOnComplete(Callback<Tween&> work) { onComplete_ = std::move(work); }

    bool isPlaying() const { return playing_; }
    /// Puts the properties at their start values and runs for the whole duration.
    void start();
    /// Leaves the properties where they are and reports nothing.
    void stop();

private:
    /// One property of one target, with the values it moves between.
    struct Track {
        Weak<DisplayObject> target;
        TweenProperty property;
        double begin;
        double finish;
    };

    void step();
    void apply(double progress);
    void complete();

    std::vector<Track> tracks_;
    Milliseconds duration_;
    Milliseconds startTime_{};
    Easing easing_;
    Callback<Tween&> onStart_;
    Callback<Tween&> onComplete_;
    bool playing_ = false;
    bool startAnnounced_ = false;
};

} // namespace velmora
