/*
 * Turns any colour into a swatch position, exact if offered and otherwise nearest by number, and
 * passes it to the inherited selection. On opening, placePanel takes the offset for the preferred
 * side from flyoutPlace, puts the panel on the stage and then corrects its position there.
 */
#include "annotation/ui/pickers/kyColourSpectrumPicker.h"

#include "core/older/util/kyColour.h"
#include "platform/display/Stage.h"

namespace velmora::older {

namespace {

constexpr std::int64_t FARTHEST_MATCH = 1'000'000;
/// The tile palette's stand-in for white, and its position there.
constexpr Colour OFF_WHITE = 0xF4F4F4;
constexpr int OFF_WHITE_POSITION = 12;

} // namespace

DESCRIBE(kyColourSpectrumPicker)
{
    info.field("broadcastAllSelections", &kyColourSpectrumPicker::broadcastAllSelections_);
    info.field("hideOnStageClick", &kyColourSpectrumPicker::hideOnStageClick_);
    info.field("preferredFlyoutPosition", &kyColourSpectrumPicker::preferredFlyoutPosition_);
}

void kyColourSpectrumPicker::setSelectedColour(Colour colour)
{
    if (const std::optional<int> index = indexOf(colour)) {
        setSelectedIndex(*index);
        return;
    }
    if (tracing())
        warn("has no colour ", colour, " (", kyColour::toHexString(colour), ", nearest to ",
             kyColour::getClosestRGB(colour, "complete"), ")");
    setSelectedIndex(findClosestColour(colour));
    trace("using ", kyColour::toHexString(selectedColour()));
}

int kyColourSpectrumPicker::findClosestColour(Colour colour) const
{
    const std::vector<Colour>& offered = colours();
    // By number alone 0xFFFF00, 255 away from white, would beat the off-white at 723,723, so white
    // is matched before the search.
    if (colour == kyColour::WHITE && std::ssize(offered) > OFF_WHITE_POSITION &&
        offered[OFF_WHITE_POSITION] == OFF_WHITE)
        return OFF_WHITE_POSITION;

    // Remains the answer for an empty list or when nothing is nearer than a million: with only
    // black and white offered, 0x800000 is over eight million from both and gives black.
    int best = 0;
    std::int64_t bestDistance = FARTHEST_MATCH;
    for (int index = 0; index < std::ssize(offered); ++index) {
        const std::int64_t distance = std::abs(std::int64_t{offered[index]} - std::int64_t{colour});
        // Strict, so the first of equally near swatches wins.
        if (distance < bestDistance) {
            best = index;
            bestDistance = distance;
        }
    }
    return best;
}

void kyColourSpectrumPicker::hideMainButton()
{
    mainButton()->setVisible(false);
    mainSwatch_->setVisible(false);
}

void kyColourSpectrumPicker::showMainButton()
{
    mainButton()->setVisible(true);
    mainSwatch_->setVisible(true);
}

void kyColourSpectrumPicker::scaleSwatchPanel(double factor)
{
    if (isnan(factor)) {
        warn("cannot scale the swatch panel by ", factor);
        return;
    }
    swatchPanel()->setScaleX(factor);
    swatchPanel()->setScaleY(factor);
}

void kyColourSpectrumPicker::placePanel()
{
    if (hideOnStageClick_)
        stage()->addEventListener(Event::RESIZE, this, &kyColourSpectrumPicker::handleStageResize);

    const Ref<kyFadingObject> panel = swatchPanel();
    putPanelOnStage(Point{mainButton()->x(), mainButton()->y()} + flyoutPlace());
    // Lines up the right edges of panel and button: a panel 120 wide, put at 250, moves to 130.
    if (preferredFlyoutPosition_ == FlyoutPosition::BottomRight)
        panel->setX(panel->x() - panel->width());
    // Lifts a panel that would run past the bottom: 150 high at 500 on a stage of 600, it moves to
    // 450.
    panel->setY(min(panel->y(), stage()->stageHeight() - panel->height()));
}

Point kyColourSpectrumPicker::flyoutPlace() const
{
    switch (preferredFlyoutPosition_) {
    case FlyoutPosition::Right:
        return {swatchSize_.x + panelPadding(), 0};
    case FlyoutPosition::BottomRight:
        return swatchSize_;
    case FlyoutPosition::Left:
        return {-swatchPanel()->width() - panelPadding(), 0};
    case FlyoutPosition::Below:
        break;
    }
    return {0, swatchSize_.y};
}

void kyColourSpectrumPicker::handleStageResize(const Event& event)
{
    // Listens for one resize per opening; the event still knows the stage if the picker has left
    // it.
    event.currentTarget()->removeEventListener(Event::RESIZE, this, &kyColourSpectrumPicker::handleStageResize);
    swatchPanel()->setVisible(false);
}

} // namespace velmora::older
