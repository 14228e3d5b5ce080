#include "platform/time/Tween.h"

#include "platform/display/DisplayObject.h"

#include <algorithm>

namespace velmora {

namespace {

/// The tweens that run, each with the targets it keeps alive. Held here rather than by the tween, so that a target
/// that owns its tween makes no cycle when the run ends with the tween still running.
struct RunningTweens {
    struct Entry {
        Ref<Tween> tween;
        std::vector<Ref<DisplayObject>> targets;
    };
    std::vector<Entry> all;

    Entry* find(const Tween* tween)
    {
        const auto found = std::ranges::find_if(all, [tween](const Entry& entry) { return entry.tween == tween; });
        return found == all.end() ? nullptr : &*found;
    }
};

/// How a tween reads and writes one number of a display object.
struct Accessors {
    double (DisplayObject::*read)() const;
    void (DisplayObject::*write)(double);
};

const Accessors& accessorsOf(TweenProperty property)
{
    static constexpr Accessors table[] = {
        {&DisplayObject::x, &DisplayObject::setX},
        {&DisplayObject::y, &DisplayObject::setY},
        {&DisplayObject::scaleX, &DisplayObject::setScaleX},
        {&DisplayObject::scaleY, &DisplayObject::setScaleY},
        {&DisplayObject::rotation, &DisplayObject::setRotation},
        {&DisplayObject::alpha, &DisplayObject::setAlpha},
        {&DisplayObject::width, &DisplayObject::setWidth},
        {&DisplayObject::height, &DisplayObject::setHeight},
    };
    return table[static_cast<int>(property)];
}

/// A frame that falls on the end of the duration, but for rounding, is the last.
constexpr Milliseconds END_TOLERANCE{1e-6};

} // namespace

Ref<Tween> Tween::to(const std::vector<Ref<DisplayObject>>& targets, Milliseconds duration,
                     const std::vector<Goal>& goals, Easing easing)
{
    const auto tween = make<Tween>(duration, easing);
    for (const Ref<DisplayObject>& target : targets) {
        for (const Goal& goal : goals)
            tween->tracks_.push_back({target, goal.property, (*target.*accessorsOf(goal.property).read)(), goal.value});
    }
    tween->start();
    return tween;
}

Tween::Tween(const Ref<DisplayObject>& target, TweenProperty property, Easing easing, double begin, double finish,
             Milliseconds duration)
    : tracks_{{target, property, begin, finish}}, duration_(duration), easing_(easing)
{}

std::vector<Ref<DisplayObject>> Tween::targets() const
{
    // The tracks of one target lie side by side.
    std::vector<Ref<DisplayObject>> found;
    for (const Track& track : tracks_) {
        if (track.target && (found.empty() || found.back() != track.target))
            found.emplace_back(track.target);
    }
    return found;
}

void Tween::start()
{
    auto& running = runState<RunningTweens>();
    if (RunningTweens::Entry* entry = running.find(this))
        entry->targets = targets();
    else
        running.all.push_back({this, targets()});
    playing_ = true;
    startAnnounced_ = false;
    startTime_ = Scheduler::instance().now();
    addFrameCallback(this, &Tween::step);
    apply(0);
}

void Tween::stop()
{
    if (!playing_)
        return;
    playing_ = false;
    removeFrameCallback(this, &Tween::step);
    keepUntilTurnEnds(this);
    auto& running = runState<RunningTweens>();
    if (RunningTweens::Entry* entry = running.find(this)) {
        for (const auto& target : entry->targets)
            keepUntilTurnEnds(target);
        std::erase_if(running.all, [this](const RunningTweens::Entry& each) { return each.tween == this; });
    }
}

void Tween::step()
{
    if (!std::exchange(startAnnounced_, true))
        onStart_(*this);
    if (!playing_)
        return;
    const Milliseconds elapsed = Scheduler::instance().now() - startTime_;
    if (elapsed + END_TOLERANCE < duration_)
        apply(ease(easing_, elapsed / duration_));
    else
        complete();
}

void Tween::apply(double progress)
{
    for (const Track& track : tracks_) {
        if (const Ref<DisplayObject> target = track.target)
            (*target.*accessorsOf(track.property).write)(std::lerp(track.begin, track.finish, progress));
    }
}

void Tween::complete()
{
    const auto event = make<TweenEvent>(TweenEvent::MOTION_FINISH);
    event->time = duration_ / seconds(1);
    event->position = tracks_.empty() ? NaN : finish();
    stop();
    apply(1);
    onComplete_(*this);
    dispatchEvent(event);
}

} // namespace velmora
