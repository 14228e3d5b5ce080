/*
 * Copies the selection through the base class and then has the workspace update its count, in that
 * order so that the count is taken after the copying.
 */
#include "apps/tools/corvano/selection/Corvano_MultiSelectCopyButton1.h"

#include "apps/tools/halvex/Halvex.h"
#include "apps/tools/halvex/workspace/Halvex_Workspace.h"

namespace velmora {

DESCRIBE(Corvano_MultiSelectCopyButton1) {}

Ref<App_MultiSelectObjectsArray> Corvano_MultiSelectCopyButton1::copySelected(bool moveOver)
{
    const Ref<App_MultiSelectObjectsArray> copies = Super::copySelected(moveOver);
    if (const Ref<Halvex> root = toolTarget(); root && root->workspace())
        root->workspace()->updateCount();
    return copies;
}

} // namespace velmora
