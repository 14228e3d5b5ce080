#include "apps/tools/halvex/selection/Halvex_MultiSelect.h"

#include "apps/appKit/App.h"

namespace velmora {

DESCRIBE(Halvex_MultiSelect) {}

void Halvex_MultiSelect::construct()
{
    Super::construct();
    setMoveLeftMargin(6);
    setMoveTopMargin(100);
    setMoveRightMargin(6);
    setMoveBottomMargin(5);
    setSnapToGrid(true);
}

void Halvex_MultiSelect::setAppTarget(const Ref<App>& app)
{
    Super::setAppTarget(app);
}

double Halvex_MultiSelect::createCopyButton(double overrideButtonSize)
{
    return Super::createCopyButton(overrideButtonSize);
}

void Halvex_MultiSelect::multiSelectDragStartHandler(DragEvent& event)
{
    Super::multiSelectDragStartHandler(event);
}

void Halvex_MultiSelect::multiSelectDragMoveHandler(DragEvent& event)
{
    Super::multiSelectDragMoveHandler(event);
}

void Halvex_MultiSelect::multiSelectDragEndHandler(DragEvent& event)
{
    Super::multiSelectDragEndHandler(event);
}

void Halvex_MultiSelect::registerAllObjects(bool doSnap)
{
    Super::registerAllObjects(doSnap);
}

void Halvex_MultiSelect::registerObject(const Ref<DisplayObject>& object, bool registerAsSelected, bool doSnap,
                                        bool doCountUpdate)
{
    Super::registerObject(object, registerAsSelected, doSnap, doCountUpdate);
}

void Halvex_MultiSelect::restrictDraggingForObject(const Ref<DraggableInteractiveObject>& controller)
{
    Super::restrictDraggingForObject(controller);
}

void Halvex_MultiSelect::mouseEnableOtherAppPanels(bool enabled)
{
    mouseEnablePanels(otherAppPanels(), enabled);
}

int Halvex_MultiSelect::countAllObjects() const
{
    return Super::countAllObjects();
}

void Halvex_MultiSelect::updateObjectZoomFactor(double, double)
{
    resizeHighlights();
}

void Halvex_MultiSelect::reflectSelectedHorizontal(double horizontalReflectionY)
{
    Super::reflectSelectedHorizontal(horizontalReflectionY);
}

void Halvex_MultiSelect::reflectSelectedVertical(double verticalReflectionX)
{
    Super::reflectSelectedVertical(verticalReflectionX);
}

void Halvex_MultiSelect::reflectSelectedHorizontalAfterWait() {}

void Halvex_MultiSelect::reflectSelectedVerticalAfterWait() {}

std::vector<Ref<DisplayObjectContainer>> Halvex_MultiSelect::otherAppPanels() const
{
    return {};
}

bool Halvex_MultiSelect::isBusy() const
{
    return false;
}

void Halvex_MultiSelect::resetCopySearch() {}

void Halvex_MultiSelect::handleSettingChange(App_Event&) {}

} // namespace velmora
