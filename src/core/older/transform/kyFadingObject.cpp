/*
 * Turns changes of visibility into fades by running one tween on the object's alpha. `shown_`
 * holds the requested state, while the base class's flag stays true until a fade-out has finished.
 * `construct` makes the tween, so it must run before the visibility is changed.
 */
#include "core/older/transform/kyFadingObject.h"

#include "platform/time/Tween.h"

namespace velmora::older {

DESCRIBE(kyFadingObject) {}

kyFadingObject::kyFadingObject(Milliseconds duration, bool startVisible) : duration_(duration), shown_(startVisible) {}

void kyFadingObject::construct()
{
    Super::construct();
    // Goes to the base class, since the override would return at once on finding `shown_`
    // unchanged.
    Super::setVisible(shown_);
    fade_ = make<Tween>(this, TweenProperty::alpha, Easing::quadIn, 0, 1, duration_);
    fade_->addEventListener(TweenEvent::MOTION_FINISH, this, &kyFadingObject::finishFade);
    fade_->start();
}

void kyFadingObject::setVisible(bool visible)
{
    if (visible == shown_)
        return;
    shown_ = visible;
    // The object must be drawn during a fade-out too; `finishFade` hides it at the end.
    Super::setVisible(true);
    fade_->stop();
    // A fade begins at a full end, not at the current alpha: hiding at alpha 0.4 starts again from
    // 1.
    fade_->setBegin(visible ? 0 : 1);
    fade_->setFinish(visible ? 1 : 0);
    fade_->setEasing(visible ? Easing::quadIn : Easing::quadOut);
    fade_->start();
}

void kyFadingObject::finishFade(const TweenEvent& ended)
{
    // An alpha of 0 tells a finished fade-out from a fade-in, which ends at 1.
    if (alpha() == 0)
        Super::setVisible(false);
    const Ref<TweenEvent> event = make<TweenEvent>(TweenEvent::MOTION_FINISH);
    event->time = ended.time;
    event->position = ended.position;
    dispatchEvent(event);
}

} // namespace velmora::older
