#pragma once

#include "platform/display/Sprite.h"
#include "platform/time/Scheduler.h"

namespace velmora {
class Tween;
class TweenEvent;
} // namespace velmora

namespace velmora::older {

/// A container that fades in when shown, and fades out before it leaves the screen. It dispatches
/// `TweenEvent::MOTION_FINISH` at the end of every fade.
class kyFadingObject : public Sprite {
    REFLECTED(kyFadingObject, Sprite)

public:
    static constexpr Milliseconds DEFAULT_ANIMATION_DURATION{300};

    explicit kyFadingObject(Milliseconds duration = DEFAULT_ANIMATION_DURATION, bool startVisible = true);
    void construct() override;

    /// False as soon as a fade-out begins, while the object is still drawn.
    bool visible() const override { return shown_; }
    void setVisible(bool visible) override;

private:
    void finishFade(const TweenEvent& ended);

    Ref<Tween> fade_;
    Milliseconds duration_;
    bool shown_;
};

} // namespace velmora::older
