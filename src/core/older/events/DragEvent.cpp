/*
 * Registers the drag fields through the helper inherited from `DragEventOf`.
 */
#include "core/older/events/DragEvent.h"

namespace velmora::older {

DESCRIBE(DragEvent)
{
    describeDragFields(info);
}

} // namespace velmora::older
