#include "apps/tools/halvex/Halvex.h"

// Element size, zoom factor and the reaction to a resize.

namespace velmora {

double Halvex::minElementSize()
{
    return lastMinElementSize_;
}

double Halvex::maxElementSize()
{
    return lastMaxElementSize_;
}

void Halvex::setMinElementSize() {}

void Halvex::setMaxElementSize() {}

void Halvex::setDefaultZoomFactor() {}

void Halvex::setZoomFactor(double, bool) {}

void Halvex::setPanelXOffset() {}

void Halvex::initiateResize(const Ref<Event>& event)
{
    Super::initiateResize(event);
}

void Halvex::autoFirefoxRefresh() {}

void Halvex::recalculateMultiSelectorMargins() {}

Halvex::GridDimensions Halvex::getGridDimensions() const
{
    return {};
}

void Halvex::restickAnnotationPanel(const std::string& side)
{
    Super::restickAnnotationPanel(side);
}

void Halvex::setWorkspaceSizeOnLoadParameters(const Record& sizes, int language)
{
    Super::setWorkspaceSizeOnLoadParameters(sizes, language);
}

} // namespace velmora
