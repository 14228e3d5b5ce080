/*
 * Publishes the text payload by name; the header only forward-declares TextField, so its
 * definition is included here.
 */
#include "core/events/TextEvent.h"

#include "platform/text/TextField.h"

namespace velmora {

DESCRIBE(TextEvent)
{
    info.field("textField", &TextEvent::textField);
    info.field("commitType", &TextEvent::commitType);
    info.field("oldValue", &TextEvent::oldValue);
    info.field("newValue", &TextEvent::newValue);
}

INSTANCE_PROPERTIES(TextEvent, "textField", "commitType", "oldValue", "newValue")

} // namespace velmora
