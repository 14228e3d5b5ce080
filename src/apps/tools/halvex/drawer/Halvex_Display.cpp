#include "apps/tools/halvex/drawer/Halvex_Display.h"

#include "core/display/shapes/Rectangle1.h"
#include "core/events/CloneEvent.h"

namespace velmora {

DESCRIBE(Halvex_Display)
{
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
    reDispatch(event);
}

void Halvex_Display::reDispatch(CloneEvent& event)
{
    event.cloneEvent({}, true, this);
}

void Halvex_Display::clearCloners()
{
    cloneElementArray_.clear();
}

void Halvex_Display::addCloner(const Ref<Halvex_Element>& cloner, bool)
{
    cloneElementArray_.push_back(cloner);
}

} // namespace velmora
