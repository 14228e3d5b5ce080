/*
 * Describes for reflection the three properties that the constructor sets; the targets and the
 * dispatch flags are left out.
 */
#include "platform/events/Event.h"

namespace velmora {

DESCRIBE(Event)
{
    info.field("type", &Event::type_);
    info.field("bubbles", &Event::bubbles_);
    info.field("cancelable", &Event::cancelable_);
}

Event::Event(std::string_view type, bool bubbles, bool cancelable)
    : type_(type), bubbles_(bubbles), cancelable_(cancelable)
{}

} // namespace velmora
