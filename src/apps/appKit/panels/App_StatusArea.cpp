/*
 * Puts up a busy indicator, a ring of circles with a text in its middle, and runs slow work behind
 * it. `show` makes it visible first and starts the work after a short delay; `hide` waits for
 * frame callbacks, takes it down and then runs the follow-up, while `kill` takes it down without
 * either. `setVisible` ties the root's input shields to these changes. A resize while hidden is
 * noted in `needRedraw_` and made good at the next `show`.
 */
#include "apps/appKit/panels/App_StatusArea.h"

#include "apps/appKit/App.h"
#include "apps/appKit/history/documents/DocumentSave.h"
#include "apps/appKit/panels/WaitingWheel1.h"
#include "apps/appKit/settings/App_Localization.h"
#include "core/text/TextField1.h"
#include "core/utils/ColourScheme1.h"
#include "platform/display/Stage.h"

namespace velmora {

namespace {

constexpr Milliseconds GIVE_UP_DELAY = 32s;
/// Long enough for the indicator, and the shields, to be painted before the work starts.
constexpr Milliseconds OPERATION_DELAY = 100ms;
constexpr Milliseconds SHIELDED_OPERATION_DELAY = 200ms;
/// Input that was queued during the work still meets the shields.
constexpr Milliseconds SHIELDS_DOWN_DELAY = 100ms;
constexpr double WHEEL_TOP = 5;

} // namespace

DESCRIBE(App_StatusArea)
{
    info.field("objectThreshold", &App_StatusArea::objectThreshold_);
    info.field("triggerShields", &App_StatusArea::triggerShields_);
    info.field("useTimer", &App_StatusArea::useTimer_);
}

void App_StatusArea::construct()
{
    Super::construct();
    setAlign(Align::Centre);
    setScaleable(Scaleable::Children);
    setCapScaleFactorOnMobile(true);
    waitingWheel_ = DisplayObject1::create<WaitingWheel1>(this, {}, false);
    tooLongTimer_ = make<Timer>(GIVE_UP_DELAY, 1);
    // Running out of time takes the indicator down directly, so this path does not run a
    // follow-up.
    tooLongTimer_->addEventListener(Timer::TIMER_COMPLETE, this, [this] { setVisible(false); });
}

void App_StatusArea::setAppTarget(const Ref<App>& app)
{
    Super::setAppTarget(app);
    if (app)
        app->addEventListener(App_Event::RESIZE_TIMER_EVENT, this, &App_StatusArea::handleResize);
}

void App_StatusArea::followSave(const Ref<DocumentSave>& save)
{
    save->addEventListener(SavePhaseEvent::PHASE_CHANGE, this, &App_StatusArea::savePhaseChanged);
}

void App_StatusArea::savePhaseChanged(SavePhaseEvent& change)
{
    if (change.after == SavePhase::writing) {
        // Over whatever showed before, so that its hide cannot take the ring down while the file waits.
        setTriggerShields(true);
        kill();
        show();
    } else if (change.before == SavePhase::writing && visible() && !functionOnHide_) {
        // A follow-up that is already set belongs to other work, whose own hide takes the
        // indicator down.
        hide();
    }
}

// The picture

void App_StatusArea::draw()
{
    drawWheel();
    makeMessage();
}

void App_StatusArea::drawWheel()
{
    const Ref<Stage> screen = Stage::current();
    // The tighter side decides: a stage of 1200 by 900 gives min(200, 300) = 200, so the wheel
    // starts at x = -100 and the text gets size 20.
    wheelSize_ = min(screen->stageWidth() / 6, screen->stageHeight() / 3);
    waitingWheel_->setProps(
        {{"x", -wheelSize_ / 2}, {"y", WHEEL_TOP}, {"drawWidth", wheelSize_}, {"drawHeight", wheelSize_}});
    needRedraw_ = false;
}

void App_StatusArea::makeMessage()
{
    if (statusMessage_)
        statusMessage_->removeFromParent();
    const Ref<ColourScheme1> scheme = ColourScheme1::DARK();
    statusMessage_ = DisplayObject1::create<TextField1>(
        this,
        {{"textFormatInit", {{"align", "center"}, {"color", scheme->textColour()}, {"size", round(0.1 * wheelSize_)}}},
         {"background", true},
         {"backgroundColor", scheme->fillColourBottom()},
         {"border", false},
         {"selectable", false},
         {"mouseEnabled", false}});
    switchLanguage();
}

void App_StatusArea::positionMessage()
{
    if (!statusMessage_)
        return;
    // The wheel's own drawing shifts its x and y by a circle's radius, and the ring's centre lies
    // half of `wheelSize_` from there. Reading the position back keeps the text centred: with a
    // wheel of 200, a text 120 wide starts 40 to the right of the wheel's x.
    statusMessage_->setX(waitingWheel_->x() + (wheelSize_ - statusMessage_->width()) / 2);
    statusMessage_->setY(waitingWheel_->y() + (wheelSize_ - statusMessage_->height()) / 2);
}

void App_StatusArea::switchLanguage()
{
    const Ref<App> app = appTarget();
    if (!app || !statusMessage_)
        return;
    statusMessage_->setText(app->localized(app->localization()->waiting.working));
    positionMessage();
}

void App_StatusArea::handleResize()
{
    if (!visible()) {
        needRedraw_ = true;
        return;
    }
    drawWheel();
    positionMessage();
}

// Showing

void App_StatusArea::setVisible(bool shown)
{
    // Without a real change nothing is scheduled, so hiding twice does not put off the lowering of
    // the shields again.
    if (shown == visible())
        return;
    Super::setVisible(shown);
    const Ref<App> app = appTarget();
    if (!app || app->buildingForFirstTime())
        return;
    if (shown)
        return raiseShieldsIfAsked();
    shieldsDownTimer_.cancel();
    shieldsDownTimer_ = delayedCall(SHIELDS_DOWN_DELAY, app, &App::shieldsDown);
}

void App_StatusArea::raiseShieldsIfAsked()
{
    // A lowering left over from an earlier hide would otherwise take the shields away from the
    // work now starting.
    shieldsDownTimer_.cancel();
    if (triggerShields_)
        appTarget()->shieldsUp();
}

void App_StatusArea::show(Callback<> operation)
{
    if (visible()) {
        warn("the busy indicator is shown already");
        kill();
    }
    functionToProceedWith_ = operation;
    if (needRedraw_)
        draw();
    positionMessage();
    setVisible(true);
    // Starting from zero gives this operation the full delay, and with `useTimer_` off no earlier
    // count is left running.
    tooLongTimer_->reset();
    if (useTimer_)
        tooLongTimer_->start();
    // `setVisible` leaves the shields alone while the root is being built for the first time, so
    // they are asked for here as well.
    raiseShieldsIfAsked();
    // The delayed call holds its own copy, which is why `kill` can clear `functionToProceedWith_`
    // without withdrawing the operation.
    if (operation)
        delayedCall(triggerShields_ ? SHIELDED_OPERATION_DELAY : OPERATION_DELAY, this, [operation] { operation(); });
    // Adding it again to the same parent brings it in front of siblings that were added later.
    if (parent())
        parent()->addChild(this);
}

void App_StatusArea::showSelectively(Callback<> operation, double threshold)
{
    const Ref<App_Area> workspace = appTarget()->workspaceTarget();
    const int objectCount = workspace ? workspace->objectLayer()->numChildren() : 0;
    // NaN stands for the object's own threshold. With 10, nine objects run the operation at once
    // and ten bring up the indicator; a missing workspace counts as no objects.
    if (objectCount < (isnan(threshold) ? objectThreshold_ : threshold))
        operation();
    else
        show(std::move(operation));
}

// Hiding

void App_StatusArea::hide(Callback<> followUp)
{
    functionOnHide_ = std::move(followUp);
    tooLongTimer_->stop();
    // If nothing is showing there is nothing to wait for, and the follow-up runs before `hide`
    // returns.
    if (visible())
        addFrameCallback(this, &App_StatusArea::armHide);
    else
        runFollowUp();
}

void App_StatusArea::armHide()
{
    removeFrameCallback(this, &App_StatusArea::armHide);
    addFrameCallback(this, &App_StatusArea::hideEnterFrameHandler);
}

void App_StatusArea::hideEnterFrameHandler()
{
    // Both callbacks are withdrawn first, since a frame callback left in place would hide the next
    // indicator too.
    cancelHide();
    setVisible(false);
    runFollowUp();
}

void App_StatusArea::cancelHide()
{
    removeFrameCallback(this, &App_StatusArea::armHide);
    removeFrameCallback(this, &App_StatusArea::hideEnterFrameHandler);
}

void App_StatusArea::runFollowUp()
{
    // The member is emptied before the call, so a follow-up that calls `hide` with a new one does
    // not have it wiped out afterwards.
    std::exchange(functionOnHide_, nullptr)();
}

void App_StatusArea::kill()
{
    tooLongTimer_->stop();
    cancelHide();
    setVisible(false);
    functionToProceedWith_ = nullptr;
}

} // namespace velmora
