/*
 * Gives a selectable frame its look and its test for a tap. A subclass passes the press to
 * rememberPress and the release to selectIfTapped, in that order.
 */
#include "core/ui/sizing/SelectionFrame.h"

#include "core/utils/SystemUtil.h"
#include "core/utils/kyColour.h"
#include "platform/events/MouseEvent.h"

namespace velmora {

DESCRIBE(SelectionFrame)
{
    info.property("isSelected", &SelectionFrame::isSelected, &SelectionFrame::setIsSelected);
    info.field("slopForSelection", &SelectionFrame::slopForSelection_);
    info.field("frameThickness", &SelectionFrame::frameThickness_);
}

INSTANCE_PROPERTIES(SelectionFrame, "frameThickness")

void SelectionFrame::construct()
{
    Super::construct();
    setSolidFillAlpha(0);
    setOutlineColour(kyColour::LIGHTGREY);
    setOutlineThickness(1);
    setMouseEnabled(true);
    // A button size of 40 allows a travel of just under 10.
    slopForSelection_ = round(SystemUtil::getButtonSize() / 4.0);
    addEventListener(Event::REMOVED_FROM_STAGE, this, &SelectionFrame::removedHandler);
}

void SelectionFrame::draw()
{
    Super::draw();
    drawFrame();
}

void SelectionFrame::rememberPress(const MouseEvent& press)
{
    pressPoint_ = press.stagePoint();
}

bool SelectionFrame::selectIfTapped(const MouseEvent& release)
{
    // The press point starts as NaN, which fails the comparison, so a release without a remembered
    // press selects nothing. A frame already selected answers false.
    const bool selects = !isSelected_ && Point::distance(pressPoint_, release.stagePoint()) < slopForSelection_;
    if (selects)
        setIsSelected(true);
    return selects;
}

} // namespace velmora
