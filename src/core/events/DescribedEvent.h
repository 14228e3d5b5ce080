#pragma once

#include "core/utils/PropertyNames.h"
#include "platform/events/EventDispatcher.h"

namespace velmora {

/// What the `Event1` of both libraries share: events whose payload can be given by name, copied and written out.
///
/// An event class also derives from a plain struct of its fields, which it names `Payload`:
///
///     Event1::fire(this, CheckBoxEvent::CHECKMARK_CHANGE, {.isSelected = true});
class DescribedEvent : public Event {
    REFLECTED(DescribedEvent, Event)

public:
    struct Payload {};
    /// Whether `fire` makes the class's events bubbling and cancelable.
    static constexpr bool BUBBLES = false;

    using Event::Event;

    /// An event with that payload, ready for `dispatch`.
    template <class E>
    static Ref<E> prepare(EventType<E> type, typename E::Payload payload = {})
    {
        Ref<E> event = make<E>(type.text, E::BUBBLES, E::BUBBLES);
        if constexpr (std::is_base_of_v<typename E::Payload, E>)
            static_cast<typename E::Payload&>(*event) = std::move(payload);
        return event;
    }

    /// Makes an event with that payload and dispatches it.
    template <class E>
    static void fire(const Ref<EventDispatcher>& dispatcher, EventType<E> type, typename E::Payload payload = {})
    {
        prepare(type, std::move(payload))->dispatch(dispatcher);
    }

    /// Makes an event of the type's class, fills it from the bag and, given a dispatcher, dispatches it.
    template <class E>
    static Ref<E> createEvent(EventType<E> type, bool bubbles = false, bool cancelable = false, const Bag& bag = {},
                              bool doDispatch = true, const Ref<EventDispatcher>& dispatcher = nullptr)
    {
        Ref<E> event = make<E>(type.text, bubbles, cancelable);
        event->setProps(bag, doDispatch, dispatcher);
        return event;
    }

    /// "type", "bubbles" and "cancelable", followed by the payload that copies carry. See `INSTANCE_PROPERTIES`.
    virtual const PropertyNames& instanceProperties() const;
    void setProps(const Bag& bag = {}, bool doDispatch = true, const Ref<EventDispatcher>& dispatcher = nullptr);
    /// Does nothing without a dispatcher. An event is dispatched once; pass it on with `cloneEvent`.
    void dispatch(const Ref<EventDispatcher>& dispatcher);

    /// A copy with the bag applied over it, dispatched when a dispatcher is given.
    template <class E = DescribedEvent>
    Ref<E> cloneEvent(const Bag& bag = {}, bool doDispatch = true,
                      const Ref<EventDispatcher>& dispatcher = nullptr) const
    {
        const Ref<DescribedEvent> event = copy();
        event->setProps(bag, doDispatch, dispatcher);
        return as<E>(event);
    }

    /// The payload fields that differ from those of a new event.
    Bag getInitObj() const;
    std::string toString() const override;

private:
    Ref<DescribedEvent> copy() const;
};

} // namespace velmora
