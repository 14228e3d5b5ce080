/*
 * Fires on the press itself, then lets a timer fire again until the button is released, left,
 * disabled or taken off the stage. The spacing of the repeats is worked out in draw(), so a repeat
 * delay set later counts from the next drawing.
 */
#include "apps/appKit/buttons/App_ButtonFiring1.h"

#include "core/events/ButtonEvent.h"
#include "platform/events/MouseEvent.h"

namespace velmora {

DESCRIBE(App_ButtonFiring1)
{
    info.field("initialDelay", &App_ButtonFiring1::initialDelay_);
    info.field("repeatDelay", &App_ButtonFiring1::repeatDelay_);
}

void App_ButtonFiring1::construct()
{
    Super::construct();
    addEventListener(MouseEvent::MOUSE_UP, this, &App_ButtonFiring1::stopRepeating);
    addEventListener(MouseEvent::MOUSE_OUT, this, &App_ButtonFiring1::stopRepeating);
    addEventListener(MouseEvent::RELEASE_OUTSIDE, this, &App_ButtonFiring1::stopRepeating);
    addEventListener(Event::REMOVED_FROM_STAGE, this, &App_ButtonFiring1::stopRepeating);
}

void App_ButtonFiring1::draw()
{
    effectiveRepeatDelay_ = AutoRepeat::effectiveDelay(initialDelay_, repeatDelay_);
    Super::draw();
}

void App_ButtonFiring1::setButtonEnabled(bool enabled)
{
    if (!enabled)
        stopRepeating();
    Super::setButtonEnabled(enabled);
}

AutoRepeat::DelayRule App_ButtonFiring1::TIMING_FUNCTION(double percentage, int minimumDelay) const
{
    // The rule captures this button and must not outlive it. With an effective delay of 100 and
    // the default arguments, 500 becomes 100, then 90, then 81, down to minimumDelay.
    return [this, percentage, minimumDelay](int delay) {
        return delay > effectiveRepeatDelay_ ? effectiveRepeatDelay_ : toInt(max(minimumDelay, delay * percentage));
    };
}

void App_ButtonFiring1::mouseDownHandler(MouseEvent& event)
{
    showNormalLook();
    repeatTimer_->start(initialDelay_,
                        [this](int delay) { return nextDelay_ ? nextDelay_(delay) : effectiveRepeatDelay_; },
                        {this, [this] { fire(ButtonEvent::CLICK_FIRE, nullptr); }});
    // The timer is started first, so that a listener that disables the button on this event also
    // stops the repeats.
    fire(ButtonEvent::CLICK_FIRE, &event);
}

} // namespace velmora
