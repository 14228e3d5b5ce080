/*
 * Sets the tool up hidden and starts a timer that later begins the real building through
 * checkForInit. Meanwhile it raises the shields, at once if there is a stage or else on being
 * added to one. The typed getters cast what the base class holds, while the workspace is kept in a
 * field here.
 */
#include "apps/tools/halvex/Halvex.h"

#include "apps/tools/halvex/history/Halvex_History.h"
#include "apps/tools/halvex/panels/Halvex_StatusArea.h"
#include "apps/tools/halvex/workspace/Halvex_Workspace.h"

// Construction and the parts of a counting tool. The root's other concerns are in the Halvex*.cpp beside this.

namespace velmora {

namespace {

constexpr Milliseconds INIT_DELAY = 1s;
constexpr double DESIGN_PIXELS_PER_INCH = 72;
constexpr double BUTTON_INCHES = 0.5;

} // namespace

DESCRIBE(Halvex) {}

void Halvex::construct()
{
    Super::construct();
    setVisible(false);
    setVersionString("Version 1.0.0");
    setDesignPixelsPerInch(DESIGN_PIXELS_PER_INCH);
    setStandardButtonInchesWidth(BUTTON_INCHES);
    setLockMobileIntoLandscape(true);
    setSelectionPanel_vPadding(2 * margin());
    // Building waits for this delay, and checkForInit then waits again if there is still no stage.
    initTimer_ = delayedCall(INIT_DELAY, this, &Halvex::checkForInit);
    if (stage())
        shieldsUp();
    else
        addEventListener(Event::ADDED_TO_STAGE, this, &Halvex::handleStageAdded);
    listeningForDrawerClose_ = false;
    listeningForDrawerOpen_ = false;
}

void Halvex::handleStageAdded(Event&)
{
    removeEventListener(Event::ADDED_TO_STAGE, this, &Halvex::handleStageAdded);
    shieldsUp();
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
