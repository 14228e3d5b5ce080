/*
 * Removes workspace elements by flying them to the recycle area's button and deleting them only
 * once the tween completes. A group shares one tween, while a single removal gets its own. Both
 * paths switch app interaction off, mark their elements and end in onRemovalTweenFinish, which
 * takes the elements from the tween's target list, removes them, records history if asked and
 * switches interaction back on.
 */
#include "apps/appKit/App.h"
#include "apps/appKit/panels/App_RecycleArea.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/tools/halvex/workspace/Halvex_Element.h"
#include "apps/tools/halvex/workspace/Halvex_Workspace.h"
#include "core/display/icons/RecycleBin1.h"
#include "platform/time/Tween.h"

#include <cmath>

// Elements fly into the recycle bin, shrinking and turning, and only then leave the workspace.

namespace velmora {

namespace {

/// The point of the bin's button that flights end on.
constexpr Point BIN_TARGET{-10, -10};
constexpr double SHORTEST_FLIGHT = 0.2;
constexpr double LONGEST_FLIGHT = 1.2;
constexpr double PIXELS_PER_SECOND = 1000;
constexpr double FULL_TURN = 360;
/// A burst of single flights larger than this stays silent.
constexpr int MOST_POOFS = 10;

std::vector<Tween::Goal> flightGoals(Point target, double endScale)
{
    return {{TweenProperty::x, target.x},
            {TweenProperty::y, target.y},
            {TweenProperty::scaleX, endScale},
            {TweenProperty::scaleY, endScale},
            {TweenProperty::rotation, FULL_TURN}};
}

} // namespace

// Gives the end point in the coordinates of the element's parent, the space in which its x and y
// are tweened. Without a bin or button, BIN_TARGET itself serves as the stage point; without a
// parent, the stage point is returned unconverted.
Point Halvex_Workspace::binTarget(const Ref<DisplayObject>& element) const
{
    const auto& bin = appTarget()->recycleArea();
    const Point onStage = bin && bin->recycle_btn() ? bin->recycle_btn()->localToGlobal(BIN_TARGET) : BIN_TARGET;
    return element->parent() ? element->parent()->globalToLocal(onStage) : onStage;
}

// Both points must be in the parent's coordinates. An element 300 across and 400 down from the
// target is 500 pixels away and takes 0.2 + 0.5 = 0.7 s; from 1000 pixels up, the time stays at
// 1.2 s.
Milliseconds Halvex_Workspace::flightDuration(const Ref<DisplayObject>& element, Point target) const
{
    const double distance = std::hypot(target.x - element->x(), target.y - element->y());
    return Tween::seconds(min(LONGEST_FLIGHT, SHORTEST_FLIGHT + distance / PIXELS_PER_SECOND));
}

void Halvex_Workspace::markForFlight(const Ref<Halvex_Element>& element)
{
    element->setBeingDeleted(true);
    element->setMouseEnabled(false);
    // Saved before the tween starts, since the flight changes rotation and the old angle would be
    // lost.
    element->setRotationPriorToDeletion(element->rotation());
}

void Halvex_Workspace::animateGroupRemoval(const std::vector<Ref<App_Element>>& elements, bool doAddToHistory)
{
    // This exit must come before interaction is switched off: the finished tween switches it back
    // on, and an empty list starts no tween.
    if (elements.empty())
        return;
    App& app = *appTarget();
    app.setAllowInteraction(false);
    app.deselectAll(true);
    if (const auto& bin = app.recycleArea())
        bin->showActive(false);
    const Ref<App_Element>& first = elements.front();
    first->setBeingDeleted(true);
    setNumberOfExpectedDeletions(0);
    // Target, duration and end scale all come from the first element and serve the whole group, so
    // the members are expected to share its parent's coordinates.
    const Point target = binTarget(first);
    const Milliseconds duration = flightDuration(first, target);
    currentObjectScaleX_ = first->scaleX();
    objectsBeingDeleted_.clear();
    std::vector<Ref<DisplayObject>> flying;
    for (const Ref<App_Element>& element : elements) {
        flying.push_back(element);
        if (const auto member = as<Halvex_Element>(element)) {
            markForFlight(member);
            objectsBeingDeleted_.push_back(member);
        }
    }
    const Ref<Tween> tween = Tween::to(flying, duration, flightGoals(target, currentObjectScaleX_ / 2));
    tween->setOnStart({this, [this](Tween&) { hideCopy(); }});
    tween->setOnComplete(
        {this, [this, doAddToHistory](Tween& done) { onRemovalTweenFinish(done, true, doAddToHistory); }});
}

void Halvex_Workspace::animatedRemoval(const Ref<Halvex_Element>& element, bool doAddToHistory)
{
    App& app = *appTarget();
    app.setAllowInteraction(false);
    setNumberOfExpectedDeletions(numberOfExpectedDeletions() - 1);
    if (const auto& bin = app.recycleArea())
        bin->showActive(false);
    const Point target = binTarget(element);
    currentObjectScaleX_ = element->scaleX();
    markForFlight(element);
    // The count was already lowered for this element: one that stood at 10 now reads 9 and the
    // sound plays, while one that stood at 11 reads 10 and the flight ends silently.
    const bool poof = numberOfExpectedDeletions() < MOST_POOFS;
    const Ref<Tween> tween = Tween::to({element}, flightDuration(element, target),
                                       flightGoals(target, currentObjectScaleX_ / 2), Easing::bounceOut);
    tween->setOnStart({this, [this](Tween&) { hideCopy(); }});
    tween->setOnComplete(
        {this, [this, poof, doAddToHistory](Tween& done) { onRemovalTweenFinish(done, poof, doAddToHistory); }});
}

void Halvex_Workspace::onRemovalTweenFinish(Tween& tween, bool playPoof, bool doAddToHistory)
{
    // The parameter hides the method of the same name, hence the explicit this.
    if (playPoof)
        this->playPoof();
    App& app = *appTarget();
    const Ref<App_MultiSelect> selector = app.multiSelector();
    bool record = doAddToHistory;
    recycledArray_.clear();
    for (const Ref<DisplayObject>& target : tween.targets()) {
        const auto element = as<Halvex_Element>(target);
        if (!element)
            continue;
        if (selector)
            selector->multiSelectObjectsArray()->remove(element);
        // The last removed element's answer decides whether history is written.
        record = removeRecycledElement(element, doAddToHistory);
        recycledArray_.push_back(element);
    }
    objectsBeingDeleted_.clear();
    app.setSkipNextAddToHistory(false);
    // The list is rebuilt because a vector of derived references does not convert to a vector of
    // App_Element references.
    if (record)
        app.addToHistory("recycle", std::vector<Ref<App_Element>>(recycledArray_.begin(), recycledArray_.end()));
    app.setAllowInteraction(true);
    updateCount();
    if (selector)
        selector->showCopyButtonIfNeeded();
}

bool Halvex_Workspace::removeRecycledElement(const Ref<App_Element>& element, bool doAddToHistory)
{
    removeElement(element);
    return doAddToHistory;
}

void Halvex_Workspace::playPoof()
{
    // Built on the first poof, then reused.
    if (!poofSound_)
        poofSound_.emplace("Poof");
    poofSound_->play();
}

} // namespace velmora
