#include "apps/tools/halvex/Halvex.h"

#include "apps/tools/halvex/history/Halvex_History.h"
#include "apps/tools/halvex/panels/Halvex_StatusArea.h"

// Construction and the parts of a counting tool. The root's other concerns are in the Halvex*.cpp beside this.

namespace velmora {

DESCRIBE(Halvex) {}

void Halvex::construct()
{
    Super::construct();
}

Ref<Halvex_StatusArea> Halvex::halvexStatusArea() const
{
    return as<Halvex_StatusArea>(statusArea());
}

Ref<Halvex_History> Halvex::halvexHistory() const
{
    return as<Halvex_History>(appHistory());
}

void Halvex::setWorkspace(const Ref<Halvex_Workspace>& workspace)
{
    workspace_ = workspace;
}

} // namespace velmora
