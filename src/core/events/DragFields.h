/*
 * Keeps one table that pairs position names with members of `DragPayload`, from which both the
 * property list and the class table are built. A position added there reaches both, while
 * `dragger`, which is not a double, is handled apart in each. `withDragFields` serves what copies
 * carry, and `describeDragFields` serves access by name.
 */
#pragma once

#include "core/events/DragPayload.h"
#include "platform/display/DisplayObject.h"

namespace velmora {

/// The positions of a drag event by name, in the order of its property list.
inline constexpr std::pair<std::string_view, double DragPayload::*> DRAG_POSITIONS[] = {
    {"startDragObjectLocalX", &DragPayload::startDragObjectLocalX},
    {"startDragObjectLocalY", &DragPayload::startDragObjectLocalY},
    {"startDragObjectGlobalX", &DragPayload::startDragObjectGlobalX},
    {"startDragObjectGlobalY", &DragPayload::startDragObjectGlobalY},
    {"endDragObjectLocalX", &DragPayload::endDragObjectLocalX},
    {"endDragObjectLocalY", &DragPayload::endDragObjectLocalY},
    {"endDragObjectGlobalX", &DragPayload::endDragObjectGlobalX},
    {"endDragObjectGlobalY", &DragPayload::endDragObjectGlobalY},
    {"startDragMouseLocalX", &DragPayload::startDragMouseLocalX},
    {"startDragMouseLocalY", &DragPayload::startDragMouseLocalY},
    {"startDragMouseGlobalX", &DragPayload::startDragMouseGlobalX},
    {"startDragMouseGlobalY", &DragPayload::startDragMouseGlobalY},
    {"endDragMouseLocalX", &DragPayload::endDragMouseLocalX},
    {"endDragMouseLocalY", &DragPayload::endDragMouseLocalY},
    {"endDragMouseGlobalX", &DragPayload::endDragMouseGlobalX},
    {"endDragMouseGlobalY", &DragPayload::endDragMouseGlobalY},
};

/// `names`, followed by those of the drag payload.
PropertyNames withDragFields(PropertyNames names);

// `E` must derive from `DragPayload`, because the member pointers registered here belong to that
// struct.
template <class E>
void describeDragFields(ClassInfo<E>& info)
{
    info.field("dragger", &DragPayload::dragger);
    // Registers each double under its table name, so "endDragMouseLocalX" reads and writes the
    // member of that name.
    for (const auto& [name, member] : DRAG_POSITIONS)
        info.field(name, member);
}

} // namespace velmora
