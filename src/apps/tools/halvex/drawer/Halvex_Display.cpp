/*
 * Keeps the ordered list of a drawer's cloners and passes on the events of their controllers as
 * its own, so that the drawer listens to the display alone. A tool's display fills the list
 * through `addCloner` and empties it with `clearCloners` before drawing anew. The start of a drag
 * also records which cloner it came from; the other events go straight to `reDispatch`.
 */
#include "apps/tools/halvex/drawer/Halvex_Display.h"

#include "apps/tools/halvex/Halvex.h"
#include "apps/tools/halvex/settings/Halvex_Settings.h"
#include "apps/tools/halvex/workspace/Halvex_Element.h"
#include "core/display/shapes/Rectangle1.h"
#include "core/events/CloneEvent.h"
#include "core/ui/dragging/CloneableInteractiveObject.h"

#include <algorithm>

namespace velmora {

DESCRIBE(Halvex_Display)
{
    info.property("toolTarget", &Halvex_Display::toolTarget, &Halvex_Display::setToolTarget);
    info.property("isInfiniteCloner", &Halvex_Display::isInfiniteCloner, &Halvex_Display::setIsInfiniteCloner);
    info.property("elementSize", &Halvex_Display::elementSize, &Halvex_Display::setElementSize);
}

const PropertyNames& Halvex_Display::instanceProperties() const
{
    static const PropertyNames names = Super::instanceProperties().with({"elementSize"});
    return names;
}

void Halvex_Display::draw()
{
    warn("the tool's display draws its frame and its cloners");
}

Ref<Halvex_Element> Halvex_Display::getCloneAtPosition(unsigned)
{
    warn("the tool's display finds its cloners");
    return nullptr;
}

void Halvex_Display::startDragHandler(CloneEvent& event)
{
    // Compared by identity. A cloner that has left the list since its clone was made gives -1, as
    // before the first drag. The index is stored before the event goes on, so listeners can
    // already read it.
    const auto found = std::find_if(cloneElementArray_.begin(), cloneElementArray_.end(),
                                    [&](const Ref<Halvex_Element>& cloner) { return cloner == event.cloner; });
    currentDraggerIndex_ =
        found == cloneElementArray_.end() ? -1 : static_cast<int>(found - cloneElementArray_.begin());
    reDispatch(event);
}

void Halvex_Display::reDispatch(CloneEvent& event)
{
    event.cloneEvent({}, true, this);
}

void Halvex_Display::clearCloners()
{
    // `currentDraggerIndex_` isn't reset, so until the next drag it can refer to a place in the
    // former list.
    for (const Ref<Halvex_Element>& cloner : cloneElementArray_)
        cloner->removeFromParent();
    cloneElementArray_.clear();
}

void Halvex_Display::addCloner(const Ref<Halvex_Element>& cloner, bool fadeInClones)
{
    // Listed even when no controller follows, so `cloneElementArray` is complete in both modes.
    cloneElementArray_.push_back(cloner);
    if (!isInfiniteCloner_)
        return;
    // Both targets are read here, once for each cloner, so they must be set before the display
    // draws.
    const Ref<CloneableInteractiveObject> controller =
        CloneableInteractiveObject::createCloner({{"cloner", cloner},
                                                  {"makeCloneDraggable", true},
                                                  {"cloneTarget", cloneTarget()},
                                                  {"cloneDraggingTarget", cloneDraggingTarget()},
                                                  {"adjustScales", true},
                                                  {"lockCentre", true}});
    // The controller lives with its cloner, and with a clone under way until it lands, so a display that draws its
    // cloners anew during a drag still hears the landing.
    controller->addEventListener(CloneEvent::CLONE_DRAG, this, &Halvex_Display::startDragHandler);
    controller->addEventListener(CloneEvent::CLONE_LANDING, this, &Halvex_Display::reDispatch);
    controller->addEventListener(CloneEvent::CLONE_END, this, &Halvex_Display::reDispatch);
    const Ref<Halvex> root = toolTarget();
    // The drawer listens for starts under the same setting.
    if (fadeInClones && root && root->toolSettings()->clickSelectionToConfigure())
        controller->addEventListener(CloneEvent::CLONE_START, this, &Halvex_Display::reDispatch);
}

} // namespace velmora
