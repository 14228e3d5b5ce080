/*
 * Builds and dispatches the older library's events and names them for logs. Both `fire` overloads
 * meet in the record one, which decides between a record and null as the parameter. The text form
 * names the kind of parameter but not its content, so logging an event never dumps a large object
 * graph.
 */
#include "core/older/events/kyEvent.h"

namespace velmora::older {

namespace {

std::string classNameOf(const Value& value)
{
    // There is no default case, so a compiler with switch warnings on can point out a kind that
    // was added but not handled here. `Record` leaves the switch and shares the final "Object".
    switch (value.kind()) {
    case Value::Kind::Unset:
    case Value::Kind::Null:
        return "null";
    case Value::Kind::Boolean:
        return "Boolean";
    case Value::Kind::Number:
        return "Number";
    case Value::Kind::Text:
        return "String";
    case Value::Kind::List:
        return "Array";
    case Value::Kind::Point:
        return "Point";
    case Value::Kind::Class:
        return value.classValue()->qualifiedName();
    case Value::Kind::Object:
        return value.object()->classInfo().qualifiedName();
    case Value::Kind::Record:
        break;
    }
    return "Object";
}

} // namespace

DESCRIBE(kyEvent)
{
    info.property("parameter", &kyEvent::parameter);
}

kyEvent::kyEvent(std::string_view type, Value parameter, bool bubbles, bool cancelable)
    : Event(type, bubbles, cancelable), parameter_(std::move(parameter))
{}

void kyEvent::fire(const Ref<EventDispatcher>& dispatcher, EventType<kyEvent> type, const Record& parameter)
{
    // Null stands in for an empty record, so a listener can test the parameter itself to see
    // whether anything was sent. The flags keep their defaults: the event neither bubbles nor can
    // be cancelled.
    dispatcher->dispatchEvent(make<kyEvent>(type, parameter.empty() ? Value::null() : Value(parameter)));
}

void kyEvent::fire(const Ref<EventDispatcher>& dispatcher, EventType<kyEvent> type, const Ref<Object>& what,
                   kyState state)
{
    // "what" is set even for an empty reference, so this record is never empty and the parameter
    // never becomes null.
    Record parameter{{"what", what}};
    if (state != kyState::None)
        parameter.set("state", state);
    fire(dispatcher, type, parameter);
}

std::string kyEvent::toString() const
{
    return "[kyEvent:\n    parameter: " + classNameOf(parameter_) + "\n]";
}

} // namespace velmora::older
