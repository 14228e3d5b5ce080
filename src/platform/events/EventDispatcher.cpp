/*
 * Keeps an object's listeners in one list, in the order they were added, and runs the matching
 * ones when an event is dispatched. Receivers are held weakly, so a listener whose receiver has
 * died may stay in the list, passed over, until it is swept out. A dispatch runs the object's own
 * listeners first, then those of its ancestors, nearest first, until one stops it.
 */
#include "platform/events/EventDispatcher.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace velmora {

/// One listener: its event type, its receiver and member, which together identify it, and the handler.
struct EventDispatcher::Listener final : Object {
    bool is(std::string_view otherType, const Object* otherReceiver, const detail::MemberKey& otherMember) const
    {
        return receiver.object() == otherReceiver && std::memcmp(&member, &otherMember, sizeof member) == 0 &&
               type == otherType;
    }

    std::string type;
    Weak<Object> receiver;
    detail::MemberKey member = nullptr;
    Handler handler;
};

DESCRIBE(EventDispatcher) {}

EventDispatcher::EventDispatcher() = default;
EventDispatcher::~EventDispatcher() = default;

void EventDispatcher::listen(std::string_view type, Object* receiver, detail::MemberKey member, Handler handler)
{
    if (!receiver)
        detail::throwEmptyReference();
    // A receiver that nothing observes yet cannot be listening, so thousands of new ones are added without a search.
    const bool mayBeListening = member && receiver->anchor()->count > 1;
    const auto same = [&](const Ref<Listener>& other) { return other->is(type, receiver, member); };
    if (mayBeListening && std::any_of(listeners_.begin(), listeners_.end(), same))
        return;
    // Lapsed listeners are swept out only when the next addition would make the vector grow, which
    // spreads the cost of the search over many additions.
    if (listeners_.size() == listeners_.capacity())
        std::erase_if(listeners_, [](const Ref<Listener>& other) { return !other->receiver; });

    const Ref<Listener> listener = make<Listener>();
    listener->type = type;
    listener->receiver = receiver;
    listener->member = member;
    listener->handler = std::move(handler);
    listeners_.push_back(listener);
}

void EventDispatcher::unlisten(std::string_view type, const Object* receiver, detail::MemberKey member)
{
    std::erase_if(listeners_, [&](const Ref<Listener>& listener) { return listener->is(type, receiver, member); });
}

void EventDispatcher::removeEventListeners(const Ref<Object>& receiver, std::string_view type)
{
    std::erase_if(listeners_, [&](const Ref<Listener>& listener) {
        return listener->receiver == receiver && (type.empty() || listener->type == type);
    });
}

bool EventDispatcher::hasEventListener(std::string_view type) const
{
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [&](const Ref<Listener>& listener) { return listener->type == type && listener->receiver; });
}

bool EventDispatcher::dispatchEvent(const Ref<Event>& event)
{
    // A listener may drop the last other reference to the event or to this object; these two keep
    // both alive until the return.
    const Ref<Event> held = event;
    const Ref<EventDispatcher> self = this;

    // The road is fixed beforehand, so a listener may take its target off the display.
    std::vector<Ref<EventDispatcher>> ancestors;
    if (held->bubbles()) {
        for (Ref<EventDispatcher> next = eventParent(); next; next = next->eventParent())
            ancestors.push_back(next);
    }

    // A listener may pass on the very event it hears; the dispatch that it interrupts then goes on as it was.
    Event& route = *held;
    const Weak<Object> outerTarget = route.target_, outerCurrentTarget = route.currentTarget_;
    // True when this event is already being dispatched further up the call stack; only then is the
    // earlier route put back at the end.
    const bool interrupts = std::exchange(route.dispatching_, true);
    const bool outerStopped = route.stopped_, outerStoppedAtOnce = route.stoppedAtOnce_;

    route.target_ = this;
    route.stopped_ = route.stoppedAtOnce_ = false;
    runListeners(route);
    for (const Ref<EventDispatcher>& ancestor : ancestors) {
        if (route.stopped_)
            break;
        ancestor->runListeners(route);
    }

    // After an outermost dispatch the target stays set, so the caller can still read it.
    // `defaultPrevented_` is not put back, so a prevention during an inner dispatch also counts
    // for the outer one.
    route.dispatching_ = interrupts;
    if (interrupts) {
        route.target_ = outerTarget;
        route.currentTarget_ = outerCurrentTarget;
        route.stopped_ = outerStopped;
        route.stoppedAtOnce_ = outerStoppedAtOnce;
    }
    return !route.isDefaultPrevented();
}

void EventDispatcher::dispatchEvent(EventType<Event> type)
{
    // A plain event does not bubble, so without a listener here nobody would hear it and none is
    // made.
    if (hasEventListener(type))
        dispatchEvent(make<Event>(type));
}

void EventDispatcher::runListeners(Event& event)
{
    // Handlers may add or remove listeners, which would upset a loop over `listeners_`. With this
    // copy, one added meanwhile is not called for this event, and one removed still is, unless its
    // receiver is gone.
    std::vector<Ref<Listener>> due;
    for (const Ref<Listener>& listener : listeners_) {
        if (listener->type == event.type())
            due.push_back(listener);
    }
    for (const Ref<Listener>& listener : due) {
        if (event.stoppedAtOnce_)
            return;
        event.currentTarget_ = this;
        if (const Ref<Object> receiver = listener->receiver)
            guarded([&] { listener->handler(*receiver, event); });
    }
}

} // namespace velmora
