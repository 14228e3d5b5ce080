#pragma once

#include "platform/events/Event.h"
#include "platform/object/Callback.h"
#include "platform/object/RunState.h"
#include "platform/object/Trace.h"

namespace velmora {

namespace detail {

/// Hands a listener the event as the class it asked for, and passes over other classes that use the same text.
template <class E, class Member>
struct MemberListener {
    void operator()(Object& receiver, Event& event) const
    {
        if (E* typed = dynamic_cast<E*>(&event))
            MemberCall<Member>{member}(receiver, *typed);
    }

    Member Object::*member;
};

} // namespace detail

/// An object that others listen to. Listeners belong to a receiver and lapse with it.
class EventDispatcher : public Object {
    REFLECTED(EventDispatcher, Object)

public:
    EventDispatcher();
    ~EventDispatcher() override;

    /// Calls `member` of `receiver` with the event (`E&`, `const E&`, a base of `E`) or with nothing. Adding the same
    /// type, receiver and member again adds nothing.
    template <class E, class Receiver, class Member, class Owner>
    void addEventListener(EventType<E> type, const Receiver& receiver, Member Owner::*member)
    {
        Member Object::*const erased = detail::memberOf<Receiver>(member);
        listen(type, detail::identity(receiver), detail::keyOf(erased), detail::MemberListener<E, Member>{erased});
    }

    /// The same with a lambda, which is added every time and removed only by `removeEventListeners`.
    template <class E, class Receiver, class Work>
    requires std::is_class_v<Work>
    void addEventListener(EventType<E> type, const Receiver& receiver, Work work)
    {
        listen(type, detail::identity(receiver), nullptr, [work = std::move(work)](Object&, Event& event) mutable {
            if (E* typed = dynamic_cast<E*>(&event))
                detail::callWithOrWithout(work, *typed);
        });
    }

    template <class Receiver, class Member, class Owner>
    void removeEventListener(std::string_view type, const Receiver& receiver, Member Owner::*member)
    {
        unlisten(type, detail::identity(receiver), detail::keyOf(detail::memberOf<Receiver>(member)));
    }

    /// Removes all of the receiver's listeners, or those for one type.
    void removeEventListeners(const Ref<Object>& receiver, std::string_view type = {});
    bool hasEventListener(std::string_view type) const;

    /// Runs this object's listeners, then those of its ancestors if the event bubbles. False when one of them
    /// prevented the default action.
    bool dispatchEvent(const Ref<Event>& event);
    /// Dispatches a plain event of that type, which does not bubble.
    void dispatchEvent(EventType<Event> type);

protected:
    /// Where a bubbling event goes next.
    virtual Ref<EventDispatcher> eventParent() const { return nullptr; }

private:
    struct Listener;
    using Handler = std::function<void(Object& receiver, Event& event)>;

    void listen(std::string_view type, Object* receiver, detail::MemberKey member, Handler handler);
    void unlisten(std::string_view type, const Object* receiver, detail::MemberKey member);
    void runListeners(Event& event);

    std::vector<Ref<Listener>> listeners_;
};

} // namespace velmora
