/*
 * Ties the display tree to the renderer, the window, the pointer input and the keyboard focus.
 * Screen, size and activity changes come in through the `report` methods, which update the state
 * first and dispatch events afterwards. Focus and soft keyboard are linked: moving the focus away
 * from the keyboard's user closes the keyboard. Listeners can call back into the stage during an
 * event, so state is settled before dispatching and checked again after it.
 */
#include "platform/display/Stage.h"

#include "platform/display/Sprite.h"
#include "platform/events/FocusEvent.h"
#include "platform/events/SoftKeyboardEvent.h"
#include "platform/input/InputRouter.h"
#include "platform/render/Renderer.h"
#include "platform/system/Capabilities.h"
#include "platform/window/NativeApplication.h"
#include "platform/window/NativeWindow.h"

namespace velmora {

DESCRIBE(Stage)
{
    info.property("stageWidth", &Stage::stageWidth);
    info.property("stageHeight", &Stage::stageHeight);
    info.property("colour", &Stage::colour, &Stage::setColour);
}

Ref<Stage> Stage::current()
{
    // The stage is held weakly, so this is null once it is gone.
    return runState<Weak<Stage>>();
}

Stage::Stage(double width, double height)
    : stageWidth_(width), stageHeight_(height), input_(std::make_unique<InputRouter>(*this))
{}

Stage::~Stage() = default;

// The renderer exists only from here on, and methods such as `setColour` and `invalidate` use it
// without a check.
void Stage::construct()
{
    Super::construct();
    runState<Weak<Stage>>() = this;
    // On other devices the window stays null.
    if (Capabilities::screen().device == DeviceKind::desktop)
        nativeWindow_ = make<NativeWindow>();
    if (nativeWindow_)
        nativeWindow_->addEventListener(DisplayStateEvent::DISPLAY_STATE_CHANGE, this, &Stage::followDisplayState);
    renderer_ = std::make_unique<Renderer>(this);
    renderer_->setBackground(colour_);
    renderer_->setSize(stageWidth_, stageHeight_, Capabilities::screen().pixelRatio);
}

double Stage::fullScreenWidth() const
{
    return Capabilities::screenResolutionX();
}

double Stage::fullScreenHeight() const
{
    return Capabilities::screenResolutionY();
}

void Stage::setColour(Colour colour)
{
    colour_ = colour;
    renderer_->setBackground(colour);
}

void Stage::invalidate()
{
    renderer_->invalidate();
}

void Stage::prepare(const DisplayObject& object)
{
    renderer_->prepare(object);
}

Ref<InteractiveObject> Stage::focus() const
{
    // An object that has left the stage no longer counts as focused, even while `focus_` still
    // refers to it. `hasFocus` makes no such check.
    return contains(focus_) ? focus_.lock() : nullptr;
}

bool Stage::hasFocus(const InteractiveObject& object) const
{
    return focus_.get() == &object;
}

void Stage::setFocus(const Ref<InteractiveObject>& object)
{
    // A strong reference, so that the old object lives until its event has been sent.
    const Ref<InteractiveObject> previous = focus_;
    if (previous == object)
        return;
    if (previous)
        previous->removeEventListener(Event::REMOVED_FROM_STAGE, this, &Stage::handleFocusLeavingStage);
    if (object)
        object->addEventListener(Event::REMOVED_FROM_STAGE, this, &Stage::handleFocusLeavingStage);
    // Set before any event goes out, so that listeners already see the new focus.
    focus_ = object;

    sendFocusEvent(FocusEvent::FOCUS_OUT, previous, object);
    if (softKeyboardUser_ != focus_)
        closeSoftKeyboard();
    // A listener may have sent the focus elsewhere by now.
    if (focus_ == object)
        sendFocusEvent(FocusEvent::FOCUS_IN, object, previous);
}

void Stage::takeFocusAhead()
{
    // Emptied before the call, so that the callback runs once and may store a new one.
    std::exchange(focusAhead_, nullptr)();
}

/// Looks again a moment later, so that an object that only changes parents keeps the focus.
void Stage::handleFocusLeavingStage()
{
    // If the object is back on the stage by then, `focus()` returns it and nothing changes;
    // otherwise it returns null and the focus is cleared.
    delayedCall(0ms, this, [this] { setFocus(focus()); });
}

void Stage::sendFocusEvent(EventType<FocusEvent> type, const Ref<InteractiveObject>& target,
                           const Ref<InteractiveObject>& related)
{
    if (!target)
        return;
    const auto event = make<FocusEvent>(type, true);
    event->relatedObject = related;
    target->dispatchEvent(event);
}

bool Stage::requestSoftKeyboard(const Ref<InteractiveObject>& object)
{
    setFocus(object);
    // The focus moves even when no keyboard follows. It is compared again because a focus listener
    // may have moved it on.
    if (Capabilities::screen().device == DeviceKind::desktop || !object || focus_ != object)
        return false;
    softKeyboardUser_ = object;
    delayedCall(0ms, this, &Stage::announceSoftKeyboard);
    return true;
}

void Stage::announceSoftKeyboard()
{
    // The keyboard may have been closed since the request, leaving no user. The flag makes
    // repeated requests announce it only once.
    if (softKeyboardUser_ && !std::exchange(softKeyboardOpen_, true))
        softKeyboardUser_->dispatchEvent(make<Event>(SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE, true));
}

void Stage::closeSoftKeyboard()
{
    // Both fields are reset before the event, so that a listener can ask for the keyboard again. A
    // request given up before it was announced sends no event.
    const Ref<InteractiveObject> user = std::exchange(softKeyboardUser_, nullptr);
    if (std::exchange(softKeyboardOpen_, false) && user)
        user->dispatchEvent(make<Event>(SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE, true));
}

Point Stage::pointerPosition() const
{
    return input_->pointer.position();
}

void Stage::beginDrag(const Ref<Sprite>& sprite, bool lockCentre, std::optional<Rectangle> bounds)
{
    input_->pointer.beginDrag(sprite, lockCentre, bounds);
}

void Stage::endDrag()
{
    // The sprite has to be fetched before the drag ends, while the pointer still knows it.
    keepUntilTurnEnds(draggedSprite());
    input_->pointer.endDrag();
}

Ref<Sprite> Stage::draggedSprite() const
{
    return input_->pointer.draggedSprite();
}

void Stage::reportScreen(const Screen& screen)
{
    Capabilities::setScreen(screen);
    // Only a new pixel ratio concerns the renderer; the rest of the screen data goes to
    // `Capabilities` alone.
    if (screen.pixelRatio != renderer_->pixelRatio())
        renderer_->setSize(stageWidth_, stageHeight_, screen.pixelRatio);
}

void Stage::reportSize(double width, double height)
{
    // An unchanged size is dropped, so `RESIZE` always means a real change.
    if (width == stageWidth_ && height == stageHeight_)
        return;
    stageWidth_ = width;
    stageHeight_ = height;
    renderer_->setSize(width, height, renderer_->pixelRatio());
    dispatchEvent(Event::RESIZE);
}

void Stage::reportFullScreen(bool fullScreen)
{
    // The new value is stored before the comparison decides, so listeners see it, and repeated
    // reports send nothing.
    if (std::exchange(fullScreen_, fullScreen) != fullScreen)
        dispatchEvent(Event::FULL_SCREEN);
}

void Stage::reportActive(bool active)
{
    // The pointer is given up before anyone hears of the deactivation; the application is told
    // first, then the stage.
    if (!active)
        reportPointerLost();
    const EventType<Event> type = active ? Event::ACTIVATE : Event::DEACTIVATE;
    NativeApplication::instance()->dispatchEvent(type);
    dispatchEvent(type);
}

void Stage::reportPointerLost()
{
    input_->losePointer();
}

void Stage::followDisplayState(DisplayStateEvent& event)
{
    // Minimising loses the pointer as well, without waiting for a report of inactivity.
    if (event.afterDisplayState == DisplayState::minimized)
        reportPointerLost();
}

} // namespace velmora
