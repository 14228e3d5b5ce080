#pragma once

#include "core/events/DragFields.h"

namespace velmora {

/// The drag event of either library, on that library's `Event1`. `Self` is the library's own event class.
template <class Self, class Base>
class DragEventOf : public Base, public DragPayload {
public:
    using Payload = DragPayload;

    static constexpr EventType<Self> DRAG_START{"dragStart"};
    static constexpr EventType<Self> DRAG_MOVE{"dragMove"};
    static constexpr EventType<Self> DRAG_END{"dragEnd"};

    using Base::Base;

    const PropertyNames& instanceProperties() const override
    {
        static const PropertyNames names = withDragFields(Base::instanceProperties());
        return names;
    }
};

} // namespace velmora
