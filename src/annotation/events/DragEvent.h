#pragma once

#include "annotation/events/Event1.h"
#include "core/events/DragPayload.h"

namespace velmora::older {

/// The older drag controller's report of a press, a move or the release.
class DragEvent : public Event1, public DragPayload {
    REFLECTED(DragEvent, Event1)

public:
    using Payload = DragPayload;

    static constexpr EventType<DragEvent> DRAG_START{"dragStart"};
    static constexpr EventType<DragEvent> DRAG_MOVE{"dragMove"};
    static constexpr EventType<DragEvent> DRAG_END{"dragEnd"};

    using Event1::Event1;

    const PropertyNames& instanceProperties() const override;
};

} // namespace velmora::older
