#pragma once

#include "core/events/CloneEventOf.h"
#include "core/older/events/Event1.h"

namespace velmora::older {

class DragEvent;
class DraggableInteractiveObject;

/// The older clone controller's report of a copy that is dragged, is about to land or has landed. Unlike the core's,
/// it has no report of the copy being made.
class CloneEvent : public CloneEventOf<CloneEvent, Event1, DragEvent, DraggableInteractiveObject> {
    REFLECTED(CloneEvent, Event1)

public:
    using CloneEventOf::CloneEventOf;
};

} // namespace velmora::older
