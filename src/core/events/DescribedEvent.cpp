/*
 * Fills events from bags of named values, copies them, writes them as text and dispatches them. A
 * copy gets its type and flags directly and its payload through `getInitObj`, which compares the
 * listed properties with those of an untouched event of the same class. A payload field therefore
 * reaches copies and text only if `instanceProperties` lists it.
 */
#include "core/events/DescribedEvent.h"

#include "core/older/util/kyObject.h"

#include <unordered_map>

namespace velmora {

namespace {

/// One untouched event of each class, made when first asked for, to tell which properties an event has changed.
struct DefaultEvents {
    std::unordered_map<const Class*, Ref<Object>> byClass;
};

const Object& defaultInstanceOf(const Class& type)
{
    // This reference points into the map, so assigning to it also caches the new event.
    Ref<Object>& instance = runState<DefaultEvents>().byClass[&type];
    if (!instance)
        instance = type.create();
    return *instance;
}

} // namespace

DESCRIBE(DescribedEvent) {}

const PropertyNames& DescribedEvent::instanceProperties() const
{
    static const PropertyNames names{"type", "bubbles", "cancelable"};
    return names;
}

void DescribedEvent::setProps(const Bag& bag, bool doDispatch, const Ref<EventDispatcher>& dispatcher)
{
    // The bag goes in before the dispatch, so that listeners see the filled payload.
    assign(bag);
    if (doDispatch)
        dispatch(dispatcher);
}

void DescribedEvent::dispatch(const Ref<EventDispatcher>& dispatcher)
{
    if (dispatcher)
        dispatcher->dispatchEvent(this);
}

Ref<DescribedEvent> DescribedEvent::copy() const
{
    Ref<DescribedEvent> event = classInfo().create<DescribedEvent>();
    event->setType(type());
    event->setBubbles(bubbles());
    event->setCancelable(cancelable());
    event->assign(getInitObj());
    return event;
}

Bag DescribedEvent::getInitObj() const
{
    const Object& defaults = defaultInstanceOf(classInfo());
    Bag payload;
    for (const std::string_view name : instanceProperties()) {
        // The qualified call bypasses overrides and yields just the three base names, which `copy`
        // and `toString` handle themselves.
        if (DescribedEvent::instanceProperties().contains(name))
            continue;
        // For a `CheckBoxEvent`, `isSelected` is included when true and left out when false, its
        // default.
        if (const Value value = get(name); !value.strictlyEquals(defaults.get(name)))
            payload.set(name, value);
    }
    return payload;
}

std::string DescribedEvent::toString() const
{
    const Bag payload = getInitObj();
    return "Event1.createEvent(" + classInfo().toString() + ", '" + type() + "', " + Value(bubbles()).toText() + ", " +
           Value(cancelable()).toText() + ", " + (payload.empty() ? "{}" : older::kyObject::toString(payload)) +
           ", doDispatch, dispatcher)";
}

} // namespace velmora
