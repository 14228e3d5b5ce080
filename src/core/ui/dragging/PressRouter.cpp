/*
 * Sends a mouse press on a dragger to the controllers registered for it. Routes are stored under
 * the dragger's address, so handlePress needs one lookup by the event's target and then checks
 * which parent the event has reached. Controllers are referred to weakly, so registering one does
 * not keep it alive.
 */
#include "core/ui/dragging/PressRouter.h"

#include "core/ui/dragging/DragController.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/events/MouseEvent.h"

#include <algorithm>

namespace velmora {

namespace {

/// The one press router of the run.
struct RouterOfRun {
    Ref<PressRouter> router = make<PressRouter>();
};

} // namespace

Ref<PressRouter> PressRouter::instance()
{
    return runState<RouterOfRun>().router;
}

void PressRouter::add(const Object* dragger, const Ref<DisplayObjectContainer>& parent, DragController* controller)
{
    parent->addEventListener(MouseEvent::MOUSE_DOWN, this, &PressRouter::handlePress);
    std::vector<Route>& routes = routes_[dragger];
    const auto same = [&](const Route& route) { return route.parent == parent && route.controller == controller; };
    if (std::none_of(routes.begin(), routes.end(), same))
        routes.push_back({parent, controller});
}

void PressRouter::remove(const Object* dragger, const DragController* controller)
{
    const auto found = routes_.find(dragger);
    if (found == routes_.end())
        return;
    // A controller that is being destroyed already reads as empty.
    std::erase_if(found->second,
                  [&](const Route& route) { return !route.controller || route.controller == controller; });
    if (found->second.empty())
        routes_.erase(found);
}

void PressRouter::handlePress(MouseEvent& event)
{
    const auto found = routes_.find(event.target().object());
    if (found == routes_.end())
        return;
    // A controller may add or remove routes while it handles the press, so the loop runs over a
    // copy.
    const std::vector<Route> routes = found->second;
    for (const Route& route : routes) {
        // An earlier controller in the loop may have caused this one to be destroyed. The parent
        // check keeps a press that bubbles through several parents from reaching one route twice.
        if (route.controller && route.parent == event.currentTarget())
            route.controller->onMousedDown(event);
    }
}

} // namespace velmora
