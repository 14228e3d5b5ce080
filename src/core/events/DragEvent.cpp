#include "core/events/DragEvent.h"

#include "core/events/DragFields.h"
#include "platform/events/MouseEvent.h"

namespace velmora {

DESCRIBE(DragEvent)
{
    describeDragFields(info);
    info.field("mouseEvent", &DragEvent::mouseEvent);
}

const PropertyNames& DragEvent::instanceProperties() const
{
    static const PropertyNames names = withDragFields(Super::instanceProperties());
    return names;
}

} // namespace velmora
