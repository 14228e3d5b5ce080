/*
 * Adds auto-repeat to the button: a press fires once and starts the repeater, and release,
 * leaving, a click, disabling or removal from the stage stops it.
 */
#include "core/ui/buttons/ButtonFiring1.h"

#include "core/events/ButtonEvent.h"
#include "core/ui/buttons/AutoRepeat.h"
#include "platform/events/MouseEvent.h"

namespace velmora {

DESCRIBE(ButtonFiring1)
{
    info.field("initialDelay", &ButtonFiring1::initialDelay_);
    info.field("repeatDelay", &ButtonFiring1::repeatDelay_);
}

INSTANCE_PROPERTIES(ButtonFiring1, "initialDelay", "repeatDelay")

void ButtonFiring1::construct()
{
    Super::construct();
    repeat_ = make<AutoRepeat>();
    // Neither event passes through the pointer handlers overridden below, so both need listeners
    // of their own to end the repeats.
    addEventListener(Event::REMOVED_FROM_STAGE, this, &ButtonFiring1::stopRepeating);
    addEventListener(MouseEvent::RELEASE_OUTSIDE, this, &ButtonFiring1::stopRepeating);
}

void ButtonFiring1::draw()
{
    // Worked out once per drawing, so a changed delay reaches the repeats only after the next one.
    effectiveRepeatDelay_ = AutoRepeat::effectiveDelay(initialDelay_, repeatDelay_);
    Super::draw();
}

void ButtonFiring1::setButtonEnabled(bool enabled)
{
    if (!enabled)
        stopRepeating();
    Super::setButtonEnabled(enabled);
}

void ButtonFiring1::mouseDownHandler(MouseEvent& event)
{
    event.stopPropagation();
    event.preventDefault();
    showNormalLook();
    // Started before the first event fires, so a listener that disables the button also stops the
    // repeats. Repeats pass null because no pointer event causes them.
    repeat_->start(initialDelay_, [this](int) { return effectiveRepeatDelay_; },
                   {this, [this] { fire(ButtonEvent::CLICK_FIRE, nullptr); }});
    fire(ButtonEvent::CLICK_FIRE, &event);
}

void ButtonFiring1::mouseUpHandler(MouseEvent& event)
{
    Super::mouseUpHandler(event);
    stopRepeating();
}

void ButtonFiring1::mouseOutHandler(MouseEvent& event)
{
    Super::mouseOutHandler(event);
    stopRepeating();
}

void ButtonFiring1::mouseClickHandler(MouseEvent* event)
{
    Super::mouseClickHandler(event);
    stopRepeating();
}

void ButtonFiring1::stopRepeating()
{
    repeat_->stop();
}

} // namespace velmora
