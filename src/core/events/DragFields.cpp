/*
 * Appends the dragger, then the positions in table order, to a property list.
 */
#include "core/events/DragFields.h"

namespace velmora {

PropertyNames withDragFields(PropertyNames names)
{
    names = names.with({"dragger"});
    for (const auto& position : DRAG_POSITIONS)
        names = names.with({position.first});
    return names;
}

} // namespace velmora
