// What the floating controls of the selection and of a picture keep off.

#include "apps/appKit/App.h"
#include "apps/appKit/areas/App_AreaCollection.h"
#include "apps/appKit/areas/App_AreaSliding.h"
#include "apps/appKit/dialogs/App_DialogArea.h"
#include "apps/appKit/panels/App_StatusArea.h"
#include "core/display/shapes/Rectangle1.h"
#include "core/ui/buttons/Button1.h"
#include "platform/display/Stage.h"

namespace velmora {

namespace {

/// The boxes of the shown buttons under `object`; a button's own parts are not searched.
void addShownButtons(const Ref<DisplayObject>& object, const Ref<Stage>& stage, std::vector<Rectangle>& boxes)
{
    if (!object->visible())
        return;
    if (is<Button1>(object)) {
        boxes.push_back(object->getBounds(stage.get()));
        return;
    }
    const auto container = as<DisplayObjectContainer>(object);
    if (!container)
        return;
    for (int index = 0; index < container->numChildren(); ++index)
        addShownButtons(container->getChildAt(index), stage, boxes);
}

} // namespace

std::vector<Rectangle> App::panelButtonBoxes() const
{
    std::vector<Rectangle> boxes;
    const Ref<Stage> onStage = stage();
    if (!onStage || !appAreaCollection_)
        return boxes;
    for (const App_AreaArrayType& record : appAreaCollection_->appAreasArray()) {
        const Ref<App_Area>& area = record.area;
        // The busy indicator and the dialogs come and go above everything, and are no panels.
        if (!area || !area->visible() || !area->stage() || area == dialogArea_ || area == statusArea())
            continue;
        const std::size_t before = boxes.size();
        addShownButtons(area, onStage, boxes);
        const auto drawer = as<App_AreaSliding>(area);
        const bool isOpenDrawer = drawer && drawer->isOpen();
        if ((boxes.size() == before || isOpenDrawer) && area->backgroundLayer())
            boxes.push_back(area->backgroundLayer()->getBounds(onStage.get()));
    }
    return boxes;
}

} // namespace velmora
