#include "apps/tools/halvex/drawer/Halvex_SelectionPanel.h"

#include "apps/tools/halvex/drawer/Halvex_Display.h"
#include "core/events/CloneEvent.h"
#include "core/events/DragEvent.h"

namespace velmora {

DESCRIBE(Halvex_SelectionPanel) {}

void Halvex_SelectionPanel::construct()
{
    Super::construct();
    clonedObjectTimer_ = make<Timer>(Milliseconds(CLONE_FADE_IN_DELAY), 1);
}

void Halvex_SelectionPanel::draw()
{
    Super::draw();
}

void Halvex_SelectionPanel::setToolTarget(const Ref<Halvex>& root)
{
    toolTarget_ = root;
}

int Halvex_SelectionPanel::getCurrentWidth() const
{
    return 0;
}

void Halvex_SelectionPanel::addSlidHandler() {}

void Halvex_SelectionPanel::removeSlidHandler() {}

void Halvex_SelectionPanel::fadeMe(bool doFade)
{
    setAlpha(doFade ? 0.08 : 1);
}

void Halvex_SelectionPanel::startObjectDrag(CloneEvent*) {}

void Halvex_SelectionPanel::dragMoveHandler(DragEvent&) {}

void Halvex_SelectionPanel::updateMultiplier() {}

void Halvex_SelectionPanel::resetConfirmed() {}

void Halvex_SelectionPanel::switchLanguage() {}

void Halvex_SelectionPanel::cloneDragHandler(CloneEvent&)
{
    warn("the tool's drawer starts the drag of a clone");
}

void Halvex_SelectionPanel::handleLanding(CloneEvent&)
{
    warn("the tool's drawer hands a landing clone to the workspace");
}

void Halvex_SelectionPanel::handleDrop(CloneEvent&) {}

void Halvex_SelectionPanel::slidHandler(App_Event&) {}

void Halvex_SelectionPanel::addMultiplierPickerToDisplay(double) {}

bool Halvex_SelectionPanel::setColoursToStandard()
{
    return false;
}

void Halvex_SelectionPanel::updateObjectZoomFactor(double, double)
{
    warn("the tool's drawer redraws its cloners");
}

void Halvex_SelectionPanel::updateColourPaletteType(const std::string&)
{
    warn("the tool's drawer changes the colours of its cloners");
}

void Halvex_SelectionPanel::cloneStartHandler(CloneEvent&) {}

void Halvex_SelectionPanel::reactToMultiplierChange(ListEvent&) {}

void Halvex_SelectionPanel::instantiateDisplay() {}
void Halvex_SelectionPanel::takeDisplayOut() {}
void Halvex_SelectionPanel::placeDropDownInFrame() {}
void Halvex_SelectionPanel::addMultiplierToolTip() {}
void Halvex_SelectionPanel::handleCloneLanding(CloneEvent&) {}
void Halvex_SelectionPanel::handleCloneEnd(CloneEvent&) {}
void Halvex_SelectionPanel::fadeInClone() {}
void Halvex_SelectionPanel::revealClone(const Ref<DisplayObject>&) {}
bool Halvex_SelectionPanel::isOverBin(DragEvent&) const
{
    return false;
}
void Halvex_SelectionPanel::redrawCloners() {}

} // namespace velmora
