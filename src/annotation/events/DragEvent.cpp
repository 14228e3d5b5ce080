/*
 * Registers the drag payload's fields through the shared describeDragFields().
 */
#include "annotation/events/DragEvent.h"

namespace velmora::older {

DESCRIBE(DragEvent)
{
    describeDragFields(info);
}

} // namespace velmora::older
