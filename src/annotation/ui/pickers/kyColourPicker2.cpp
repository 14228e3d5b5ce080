/*
 * Lets only a changed position through to the base class, so choosing a colour already selected
 * reports nothing.
 */
#include "annotation/ui/pickers/kyColourPicker2.h"

namespace velmora::older {

DESCRIBE(kyColourPicker2) {}

void kyColourPicker2::setSelectedIndex(int index)
{
    if (index != selectedIndex())
        Super::setSelectedIndex(index);
}

void kyColourPicker2::setSelectedColour(Colour colour)
{
    const std::optional<int> index = indexOf(colour);
    if (!index)
        throw ColourNotFound();
    setSelectedIndex(*index);
}

void kyColourPicker2::showUnlistedColour(Colour colour)
{
    // Equals no position in the list, so the next swatch chosen counts as a change.
    selectedIndex_ = -1;
    paintMainSwatch(colour);
}

void kyColourPicker2::setPanelTarget(const Ref<DisplayObjectContainer>& target)
{
    // Held weakly: once the container is gone, placePanel uses the stage instead.
    panelTarget_ = target;
    if (target)
        target->addChild(swatchPanel());
}

void kyColourPicker2::placePanel()
{
    if (panelTarget_)
        panelTarget_->addChild(swatchPanel());
    else
        putPanelOnStage({mainButton()->x(), mainButton()->y() + swatchSize_.y});
}

} // namespace velmora::older
