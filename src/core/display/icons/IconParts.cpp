/*
 * Empties the list of an icon's recorded children first, then detaches them.
 */
#include "core/display/icons/IconParts.h"

namespace velmora {

void IconParts::removeAll()
{
    for (const Ref<DisplayObject>& part : std::exchange(parts_, {}))
        part->removeFromParent();
}

} // namespace velmora
