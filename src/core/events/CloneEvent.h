#pragma once

#include "core/events/CloneEventOf.h"
#include "core/events/Event1.h"

namespace velmora {

class DragEvent;
class DraggableInteractiveObject;

/// A copy of a palette item was made, is being dragged, is about to land or has landed.
class CloneEvent : public CloneEventOf<CloneEvent, Event1, DragEvent, DraggableInteractiveObject> {
    REFLECTED(CloneEvent, Event1)

public:
    static constexpr EventType<CloneEvent> CLONE_START{"clone_start"};

    using CloneEventOf::CloneEventOf;
};

} // namespace velmora
