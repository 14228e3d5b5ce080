#include "annotation/events/DragEvent.h"

#include "core/events/DragFields.h"

namespace velmora::older {

DESCRIBE(DragEvent)
{
    describeDragFields(info);
}

const PropertyNames& DragEvent::instanceProperties() const
{
    static const PropertyNames names = withDragFields(Super::instanceProperties());
    return names;
}

} // namespace velmora::older
