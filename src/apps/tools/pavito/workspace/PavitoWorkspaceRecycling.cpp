/*
 * Removes tiles by flying them into the recycle bin, either one at a time or as a group. Both
 * entry points lock interaction, switch off the bin's active look, find the bin's point and record
 * the present scale. They then detach highlights and hand the tiles to one shared tween. The rest
 * of the removal waits for that tween's completion callback, which carries the history and sound
 * choices made at the start.
 */
#include "apps/tools/pavito/workspace/Pavito_Workspace.h"

#include "apps/appKit/panels/App_RecycleArea.h"
#include "apps/tools/halvex/workspace/Halvex_Element.h"
#include "apps/tools/pavito/Pavito.h"
#include "apps/tools/pavito/drawer/Pavito_SelectionPanel.h"
#include "platform/time/Tween.h"

// Tiles fly into the recycle bin with three full turns.

namespace velmora {

namespace {

constexpr double FULL_TURNS_IN_DEGREES = 1080;
/// Single flights beyond this many still to come fly in silence.
constexpr int POOF_LIMIT = 10;

} // namespace

// The highlight lies on the top layer, not inside the tile, so it would stay behind if it were not
// taken off before the flight.
void Pavito_Workspace::prepareForFlight(const Ref<Halvex_Element>& element)
{
    removeHighlight(element);
    markForFlight(element);
}

// Needs at least one target, since the first one's distance sets the duration for all, and needs
// `currentObjectScaleX` set beforehand: a scale of 0.8 makes the tiles shrink to 0.4.
void Pavito_Workspace::fly(const std::vector<Ref<DisplayObject>>& targets, Point target, Easing easing,
                           bool doAddToHistory, bool playPoof)
{
    const double endScale = currentObjectScaleX() / 2;
    const Ref<Tween> flight = Tween::to(targets, flightDuration(targets.front(), target),
                                        {{TweenProperty::x, target.x},
                                         {TweenProperty::y, target.y},
                                         {TweenProperty::scaleX, endScale},
                                         {TweenProperty::scaleY, endScale},
                                         {TweenProperty::rotation, FULL_TURNS_IN_DEGREES}},
                                        easing);
    flight->setOnStart({this, [this](Tween&) { hideCopy(); }});
    flight->setOnComplete({this, [this, doAddToHistory, playPoof](Tween& tween) {
                               onRemovalTweenFinish(tween, playPoof, doAddToHistory);
                           }});
}

void Pavito_Workspace::animateGroupRemoval(const std::vector<Ref<App_Element>>& elements, bool doAddToHistory)
{
    // The code below reads the first element, which an empty list does not have.
    if (elements.empty())
        return;
    const Ref<Pavito> root = tileRoot();
    root->setAllowInteraction(false);
    root->deselectAll(true);
    root->recycleArea()->showActive(false);
    setNumberOfExpectedDeletions(0);

    // The first element stands for the group: its bin point and its scale are used for all the
    // tiles.
    const Ref<App_Element>& first = elements.front();
    const Point target = binTarget(first);
    setCurrentObjectScaleX(first->scaleX());
    std::vector<Ref<DisplayObject>> targets;
    for (const Ref<App_Element>& element : elements) {
        // An element of another kind still flies, but without the highlight and flight marking.
        if (const auto counted = as<Halvex_Element>(element))
            prepareForFlight(counted);
        targets.push_back(element);
    }
    fly(targets, target, Easing::quadOut, doAddToHistory, true);
}

void Pavito_Workspace::animatedRemoval(const Ref<Halvex_Element>& element, bool doAddToHistory)
{
    const Ref<Pavito> root = tileRoot();
    root->setAllowInteraction(false);
    // Counted down before the sound is chosen below: 11 expected leaves 10, which is silent, while
    // 10 leaves 9, which is heard.
    setNumberOfExpectedDeletions(numberOfExpectedDeletions() - 1);
    // While the drawer is still handling an initial drop, the selection is left as it is.
    const Ref<Pavito_SelectionPanel> drawer = root->tileSelectionPanel();
    if (!drawer || !drawer->isHandlingInitialDrop())
        root->deselectAll(true);
    root->recycleArea()->showActive(false);

    const Point target = binTarget(element);
    setCurrentObjectScaleX(element->scaleX());
    prepareForFlight(element);
    fly({element}, target, Easing::bounceOut, doAddToHistory, numberOfExpectedDeletions() < POOF_LIMIT);
}

} // namespace velmora
